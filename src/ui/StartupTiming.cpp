#include "ui/StartupTiming.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {

// Seconds since boot at which this process started (field 22 of /proc/self/stat, in clock ticks);
// negative when it cannot be read.
double processStartSinceBoot()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1.0;
    const QString text = QString::fromLatin1(stat.readAll());
    // The command name (field 2) may hold spaces: count the fields after its closing parenthesis.
    const QStringList fields = text.mid(text.lastIndexOf(QLatin1Char(')')) + 2).split(QLatin1Char(' '));
    constexpr int StartTimeAfterName = 22 - 3;
    if (fields.size() <= StartTimeAfterName)
        return -1.0;
    bool ok = false;
    const double ticks = fields[StartTimeAfterName].toDouble(&ok);
    const long perSecond = sysconf(_SC_CLK_TCK);
    return ok && perSecond > 0 ? ticks / double(perSecond) : -1.0;
}

class TStartupTiming : public QObject
{
public:
    TStartupTiming(QWidget& window, QString launch) : QObject(&window), m_launch(std::move(launch))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_done) {
            m_done = true;
            const double ms = MillisecondsSinceLaunch(m_launch);
            std::fprintf(stderr, "KOR_STARTUP_TIMING %.1f ms\n", ms);
            std::fflush(stderr);
            // Let this paint finish, then end the run.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString m_launch;
    bool m_done = false;
};

} // namespace

double MillisecondsSinceLaunch(const QString& variableValue)
{
    bool isTime = false;
    const qint64 launchNs = variableValue.toLongLong(&isTime);
    // A launch time is a count of nanoseconds since the epoch (19 digits today).
    if (isTime && launchNs > 1000000000000000000LL) {
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const qint64 nowNs = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
        return double(nowNs - launchNs) / 1e6;
    }
    const double start = processStartSinceBoot();
    if (start < 0.0)
        return -1.0;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    return (double(boot.tv_sec) + double(boot.tv_nsec) / 1e9 - start) * 1000.0;
}

void InstallStartupTiming(QWidget& mainWindow)
{
    if (!qEnvironmentVariableIsSet(StartupTimingVariable))
        return;
    new TStartupTiming(mainWindow, qEnvironmentVariable(StartupTimingVariable));
}
