#include "storage/RecoveryStore.h"

#include "app/KORError.h"
#include "app/VexaDialogs.h"
#include "catalogue/AppKOR.h"
#include "model/Project.h"
#include "storage/Logging.h"
#include "storage/ProjectFile.h"
#include "storage/RecoveryTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSet>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const QString CopySuffix = QStringLiteral(".projet");
const QString DescriptionSuffix = QStringLiteral(".json");
const QString LockSuffix = QStringLiteral(".lock");
const QString TempSuffix = QStringLiteral(".tmp");

const QString KeyNoDossier = QStringLiteral("projet");
const QString KeyFichier = QStringLiteral("fichier");
const QString KeyCopie = QStringLiteral("copie");

// A lock held for as long as the program runs: never taken for stale while its process lives, and
// taken over at once from a process that is gone.
std::unique_ptr<QLockFile> tryLock(const QString& path)
{
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

bool removeIfThere(const QString& path)
{
    if (!QFileInfo::exists(path) || QFile::remove(path))
        return true;
    qCWarning(lcStorage) << "cannot remove" << path;
    return false;
}

// Replaces `target` by `source` in one step (QFile::rename never overwrites).
bool replaceFile(const QString& source, const QString& target)
{
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0)
        return true;
    qCWarning(lcStorage) << "cannot rename" << source << "to" << target << ":" << std::strerror(errno);
    return false;
}

} // namespace

QString TKORRecoveryStore::DefaultFolder()
{
    return QDir(KORApp().LocalDataFolder()).filePath(QStringLiteral("recuperation"));
}

TKORRecoveryStore::TKORRecoveryStore(QString folder) : m_folder(std::move(folder)) {}

TKORRecoveryStore::~TKORRecoveryStore() = default;

QString TKORRecoveryStore::path(const QString& id, const QString& suffix) const
{
    return QDir(m_folder).filePath(id + suffix);
}

QString TKORRecoveryStore::DamagedFolder() const
{
    return QDir(m_folder).filePath(QStringLiteral("endommagees"));
}

QString TKORRecoveryStore::CopyFile() const
{
    return m_hasCopy ? path(m_id, CopySuffix) : QString();
}

void TKORRecoveryStore::report(const QString& message)
{
    qCWarning(lcStorage).noquote() << "recovery:" << message;
    KORApp().Dialogs().ShowDialogError(message);
}

bool TKORRecoveryStore::WriteCopy(TOVKORProject& project)
{
    try {
        // Made again should someone have removed it meanwhile.
        if (!QDir().mkpath(m_folder))
            throw EKORError(KORRecoveryTexts::DossierImpossible.arg(m_folder));
        // Unsaved work of the user: the folder and every file in it are the user's alone.
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (!m_lock) {
            const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            m_lock = tryLock(path(id, LockSuffix));
            if (!m_lock)
                throw EKORError(KORRecoveryTexts::VerrouImpossible.arg(path(id, LockSuffix)));
            m_id = id;
        }
        TOVKORProjectFile::SaveCopyToFile(project, path(m_id, CopySuffix), {}, true);
        m_hasCopy = true;
        writeDescription(project);
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        qCWarning(lcStorage).noquote() << "recovery copy not written:" << reason;
        // One message for a series of failures (a full disk would otherwise speak at every change).
        if (!m_failureReported) {
            m_failureReported = true;
            KORApp().Dialogs().ShowDialogError(KORRecoveryTexts::EcritureImpossible.arg(reason));
        }
        return false;
    }
    m_failureReported = false;
    return true;
}

void TKORRecoveryStore::writeDescription(const TOVKORProject& project)
{
    const QJsonObject description{
        {KeyNoDossier, project.NoDossier()},
        {KeyFichier, project.Filename()},
        {KeyCopie, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
    };
    const QString target = path(m_id, DescriptionSuffix);
    const QString temp = target + TempSuffix;
    QFile file(temp);
    const QByteArray bytes = QJsonDocument(description).toJson();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || file.write(bytes) != bytes.size() ||
        !file.flush()) {
        file.close();
        removeIfThere(temp);
        throw EKORError(KORRecoveryTexts::DescriptionImpossible.arg(target));
    }
    file.close();
    if (!replaceFile(temp, target)) {
        removeIfThere(temp);
        throw EKORError(KORRecoveryTexts::DescriptionImpossible.arg(target));
    }
}

void TKORRecoveryStore::removeFiles(const QString& id)
{
    // The description first: a copy without one is still offered, a description alone is not.
    const QString copy = path(id, CopySuffix);
    removeIfThere(path(id, DescriptionSuffix));
    removeIfThere(path(id, DescriptionSuffix + TempSuffix));
    // What a save of the copy cut short left behind (the folder is ours alone).
    for (const QString& left : QDir(m_folder).entryList({id + CopySuffix + QStringLiteral(".*") + TempSuffix}, QDir::Files))
        removeIfThere(QDir(m_folder).filePath(left));
    if (!removeIfThere(copy))
        report(KORRecoveryTexts::SuppressionImpossible.arg(copy));
}

void TKORRecoveryStore::DiscardCopy()
{
    if (!m_lock)
        return;
    removeFiles(m_id);
    m_lock.reset(); // unlocks and removes the lock file
    m_hasCopy = false;
    m_failureReported = false;
    qCInfo(lcStorage) << "recovery copy discarded";
}

QList<TKORRecoveryCopy> TKORRecoveryStore::ClaimOrphanCopies()
{
    QList<TKORRecoveryCopy> copies;
    QSet<QString> ids;
    for (const QFileInfo& entry : QDir(m_folder).entryInfoList(QDir::Files))
        ids.insert(entry.baseName());
    for (const QString& id : ids) {
        if (id.isEmpty() || (m_lock && id == m_id) || m_claimed.count(id))
            continue;
        std::unique_ptr<QLockFile> lock = tryLock(path(id, LockSuffix));
        if (!lock)
            continue; // the live copy of a running program (or a lock this user cannot take)
        TKORRecoveryCopy copy;
        copy.Id = id;
        copy.CopyFile = path(id, CopySuffix);
        if (!QFileInfo::exists(copy.CopyFile)) {
            // What an interrupted first copy or discard left: nothing to offer.
            removeFiles(id);
            continue;
        }
        QFile file(path(id, DescriptionSuffix));
        if (file.open(QIODevice::ReadOnly)) {
            const QJsonObject description = QJsonDocument::fromJson(file.readAll()).object();
            copy.NoDossier = description.value(KeyNoDossier).toString();
            copy.OriginalFile = description.value(KeyFichier).toString();
            copy.Time = QDateTime::fromString(description.value(KeyCopie).toString(), Qt::ISODateWithMs);
        }
        // Without its description (a crash between the two writes) the copy is still offered, dated
        // by its file.
        if (!copy.Time.isValid())
            copy.Time = QFileInfo(copy.CopyFile).lastModified();
        copies.append(copy);
        m_claimed[id] = std::move(lock);
    }
    std::sort(copies.begin(), copies.end(),
              [](const TKORRecoveryCopy& a, const TKORRecoveryCopy& b) { return a.Time > b.Time; });
    return copies;
}

bool TKORRecoveryStore::Restore(const TKORRecoveryCopy& copy, TOVKORProject& project)
{
    bool loaded = false;
    try {
        // A refusal was told to the user by the loader.
        loaded = TOVKORProjectFile::LoadFromFile(project, copy.CopyFile, false);
    } catch (const std::exception& e) {
        const auto* kor = dynamic_cast<const EKORError*>(&e);
        KORApp().Dialogs().ShowDialogError(kor ? kor->message() : QString::fromUtf8(e.what()));
    }
    if (!loaded) {
        setAside(copy);
        return false;
    }
    project.SetFilename(copy.OriginalFile);
    project.DataChanged();
    // The changes live in one copy at all times: this program's own first, then the old one goes.
    if (WriteCopy(project))
        Remove(copy);
    else
        Release(copy);
    qCInfo(lcStorage) << "recovery copy restored" << copy.CopyFile;
    return true;
}

void TKORRecoveryStore::setAside(const TKORRecoveryCopy& copy)
{
    const QString folder = DamagedFolder();
    const QString target = QDir(folder).filePath(copy.Id + CopySuffix);
    if (QDir().mkpath(folder) && replaceFile(copy.CopyFile, target)) {
        replaceFile(path(copy.Id, DescriptionSuffix), QDir(folder).filePath(copy.Id + DescriptionSuffix));
        removeFiles(copy.Id);
        Release(copy);
        KORApp().Dialogs().ShowDialogInformation(KORRecoveryTexts::MiseDeCote.arg(target));
        return;
    }
    // Not to be offered at every start: a copy that can be neither read nor moved goes.
    Remove(copy);
}

void TKORRecoveryStore::Remove(const TKORRecoveryCopy& copy)
{
    removeFiles(copy.Id);
    Release(copy);
}

void TKORRecoveryStore::Release(const TKORRecoveryCopy& copy)
{
    m_claimed.erase(copy.Id);
}

QString TKORRecoveryStore::QuestionText(const TKORRecoveryCopy& copy)
{
    const QString time = copy.Time.toLocalTime().toString(KORRecoveryTexts::FormatDate);
    const QString number = copy.NoDossier.trimmed();
    if (number.isEmpty())
        return KORRecoveryTexts::CopieTrouveeSansNumero.arg(time);
    return KORRecoveryTexts::CopieTrouvee.arg(number, time);
}
