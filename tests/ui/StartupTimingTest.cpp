// The start-up measure of KOR_STARTUP_TIMING: the time since a launch given in nanoseconds or since the
// process start, and the real program printing it at its first paint and ending by itself.
#include "ui/StartupTiming.h"

#include "UiTestSupport.h"
#include "support/SourceTree.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <ctime>
#include <gtest/gtest.h>

namespace {

QString nanosecondsAgo(qint64 ms)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return QString::number(qint64(now.tv_sec) * 1000000000LL + now.tv_nsec - ms * 1000000LL);
}

} // namespace

TEST(StartupTiming, CountsFromTheLaunchTimeGivenOrFromTheProcessStart)
{
    const double fromLaunch = MillisecondsSinceLaunch(nanosecondsAgo(1500));
    EXPECT_GE(fromLaunch, 1500.0);
    EXPECT_LT(fromLaunch, 2500.0);

    // This process started before the test ran, and not a day ago.
    const double fromStart = MillisecondsSinceLaunch(QStringLiteral("1"));
    EXPECT_GT(fromStart, 0.0);
    EXPECT_LT(fromStart, 86400000.0);
}

TEST(StartupTiming, TheProgramPrintsTheTimeToItsWindowThenEnds)
{
    TempDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.file(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.file(QStringLiteral(".cache")));
    environment.insert(QString::fromLatin1(StartupTimingVariable), nanosecondsAgo(0));
    QElapsedTimer clock;
    clock.start();
    QProcess kor;
    kor.setProcessEnvironment(environment);
    kor.start(kor::test::BuiltProgram("kor"), {});
    ASSERT_TRUE(kor.waitForFinished(60000));
    const double elapsed = double(clock.elapsed());
    EXPECT_EQ(kor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kor.exitCode(), 0);
    const QString err = QString::fromUtf8(kor.readAllStandardError());
    const QRegularExpressionMatch line = QRegularExpression(QStringLiteral("^KOR_STARTUP_TIMING ([0-9]+\\.[0-9]) ms$"),
                                                            QRegularExpression::MultilineOption)
                                             .match(err);
    ASSERT_TRUE(line.hasMatch()) << err.toStdString();
    const double printed = line.captured(1).toDouble();
    EXPECT_GT(printed, 0.0);
    EXPECT_LE(printed, elapsed + 1.0);
}
