/*
 * Takes or probes a project's lock file and builds the French sentences about it. Both the
 * constructor and OpenElsewhere create the lock the same way and try it once, without waiting. The
 * constructor keeps the lock only when it was taken. OpenElsewhere takes the lock just to test it
 * and names a holder only when the failure is a real conflict.
 */
#include "storage/ProjectLock.h"

#include "storage/Logging.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>

namespace {

namespace Texts {
// %1: the project file, %2: the user, %3: the computer, %4: the date, %5: the time.
const QString OuvertAilleurs =
    QStringLiteral("Le projet « %1 » est déjà ouvert ailleurs : par %2 sur l’ordinateur %3, depuis le %4 à %5.");
const QString LectureSeule = QStringLiteral(
    "%1\n\nVoulez-vous l’ouvrir en lecture seule ? Vos modifications ne pourront être enregistrées que sous un "
    "autre nom.");
const QString EnregistrementRefuse =
    QStringLiteral("%1\n\nLe projet n’a pas été enregistré : enregistrez-le sous un autre nom.");
const QString Inconnu = QStringLiteral("(inconnu)");
} // namespace Texts

std::unique_ptr<QLockFile> newLock(const QString& projectFile)
{
    auto lock = std::make_unique<QLockFile>(TKORProjectLock::LockFileName(projectFile));
    // Never taken for stale while its program lives; taken over at once from a program that is gone.
    lock->setStaleLockTime(0);
    return lock;
}

} // namespace

TKORProjectLock::TKORProjectLock(const QString& projectFile) : m_projectFile(projectFile)
{
    auto lock = newLock(projectFile);
    // tryLock(0) returns at once. On failure the lock is dropped and Held() stays false, so the
    // project opens unlocked.
    if (lock->tryLock(0))
        m_lock = std::move(lock);
    else
        qCInfo(lcStorage) << "project lock not taken for" << projectFile << "error" << lock->error();
}

TKORProjectLock::~TKORProjectLock() = default;

QString TKORProjectLock::LockFileName(const QString& projectFile)
{
    const QFileInfo info(projectFile);
    // For example, "/d/p.prj" gives "/d/.p.prj.lock".
    return info.dir().filePath(QStringLiteral(".") + info.fileName() + QStringLiteral(".lock"));
}

std::optional<QString> TKORProjectLock::OpenElsewhere(const QString& projectFile)
{
    auto lock = newLock(projectFile);
    if (lock->tryLock(0)) {
        // Released at once, so a probe never leaves this process holding the lock.
        lock->unlock();
        return std::nullopt;
    }
    if (lock->error() != QLockFile::LockFailedError)
        return std::nullopt; // no lock can be made there: nobody holds one
    qint64 pid = 0;
    QString host;
    QString application;
    lock->getLockInfo(&pid, &host, &application);
    const QFileInfo info(LockFileName(projectFile));
    // QLockFile's info carries no user, so the lock file's owner is named instead. An empty owner
    // prints "(inconnu)".
    const QString user = info.owner().isEmpty() ? Texts::Inconnu : info.owner();
    const QLocale french(QLocale::French, QLocale::Canada);
    // The lock file's last change is given as the time the project was opened.
    const QDateTime since = info.lastModified();
    return Texts::OuvertAilleurs.arg(projectFile, user, host.isEmpty() ? Texts::Inconnu : host,
                                     french.toString(since.date(), QStringLiteral("d MMMM yyyy")),
                                     french.toString(since.time(), QStringLiteral("HH:mm")));
}

QString TKORProjectLock::OpenReadOnlyQuestion(const QString& openElsewhere)
{
    return Texts::LectureSeule.arg(openElsewhere);
}

QString TKORProjectLock::SaveRefusal(const QString& openElsewhere)
{
    return Texts::EnregistrementRefuse.arg(openElsewhere);
}
