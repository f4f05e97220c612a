#include "app/SafeFile.h"

#include "app/KORError.h"
#include "app/Logging.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace Texts {
const QString PasUnFichier =
    QStringLiteral("« %1 » n’est pas un fichier ordinaire (périphérique, tube ou dossier) : rien n’y est écrit.");
const QString TemporaireImpossible =
    QStringLiteral("le fichier temporaire ne peut pas être créé dans le dossier « %1 » (%2).");
const QString TemporaireRemplace =
    QStringLiteral("le fichier temporaire « %1 » a été remplacé par un autre pendant l’enregistrement.");
const QString RemplacementImpossible = QStringLiteral("le fichier « %1 » ne peut pas être remplacé (%2).");
} // namespace Texts

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The permissions a new file gets from the user's umask.
mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

QString KORSafeFile::NonRegularRefusal(const QString& path)
{
    struct stat st{};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QString(); // a new file (or a folder the write itself will report)
    return S_ISREG(st.st_mode) ? QString() : Texts::PasUnFichier.arg(path);
}

bool KORSafeFile::SameFile(const QString& a, const QString& b)
{
    struct stat sa{};
    struct stat sb{};
    return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

TSafeTempFile::TSafeTempFile(const QString& targetPath, bool ownerOnly) : m_target(targetPath)
{
    if (const QString refusal = KORSafeFile::NonRegularRefusal(targetPath); !refusal.isEmpty())
        throw EKORError(refusal);
    // A link at the target is followed, as an editor does: the file it names is the one replaced.
    const QFileInfo target(targetPath);
    if (target.isSymLink() && target.exists())
        m_target = target.canonicalFilePath();
    const QFileInfo resolved(m_target);

    // QTemporaryFile creates the file with O_CREAT | O_EXCL under a random name: a name planted in
    // advance (a link, another user's file) makes it draw another name, never open it.
    m_file = std::make_unique<QTemporaryFile>(resolved.absoluteFilePath() + QStringLiteral(".XXXXXX.tmp"));
    m_file->setAutoRemove(false);
    if (!m_file->open())
        throw EKORError(Texts::TemporaireImpossible.arg(resolved.absolutePath(), m_file->errorString()));
    m_path = m_file->fileName();
    struct stat st{};
    ::fstat(m_file->handle(), &st);
    m_device = st.st_dev;
    m_inode = st.st_ino;
    // The file replaced keeps its permissions; a new one gets what the user's umask gives.
    struct stat previous{};
    mode_t mode = 0600;
    if (!ownerOnly)
        mode = ::stat(QFile::encodeName(m_target).constData(), &previous) == 0 ? (previous.st_mode & 07777)
                                                                              : newFileMode();
    if (::fchmod(m_file->handle(), mode) != 0)
        qCWarning(lcApp) << "cannot set the permissions of" << m_path << ":" << std::strerror(errno);
}

TSafeTempFile::~TSafeTempFile()
{
    if (!m_committed && StillOurs())
        ::unlink(QFile::encodeName(m_path).constData());
}

bool TSafeTempFile::StillOurs() const
{
    struct stat st{};
    return ::lstat(QFile::encodeName(m_path).constData(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_dev == m_device && st.st_ino == m_inode;
}

void TSafeTempFile::Commit()
{
    if (!StillOurs())
        throw EKORError(Texts::TemporaireRemplace.arg(m_path));
    // The target may have become something else since the start of the save.
    if (const QString refusal = KORSafeFile::NonRegularRefusal(m_target); !refusal.isEmpty())
        throw EKORError(refusal);
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0)
        throw EKORError(Texts::RemplacementImpossible.arg(m_target, systemReason(errno)));
    m_committed = true;
}
