#pragma once
// TKORRecoveryStore: the recovery copies of projects with unsaved changes, so that a crash or a power
// cut never costs the user more than the last few seconds of work.
//
// The copies live in the user's application-data folder ("recuperation"), never beside the project:
// for each running program at most one copy "<id>.projet" (a project file in the usual encrypted
// format, written with the project file's safe save), its description "<id>.json" (project number,
// original file, time of the copy) and a lock "<id>.lock" held while the program runs. A copy whose
// lock nobody holds was left by a program that ended without saving nor discarding: it is offered
// at the next start. Two programs running at once never offer each other's live copy.
//
// Every file operation that fails is reported through the dialog service and logged; none raises,
// and none ever touches the user's project file. Owned by the main window; user interface thread only.
#include <QDateTime>
#include <QList>
#include <QString>
#include <map>
#include <memory>

class QLockFile;
class TOVKORProject;

// A copy left by a program that is no longer running.
struct TKORRecoveryCopy
{
    QString Id;           // the name shared by the copy, its description and its lock
    QString CopyFile;     // the project copy
    QString NoDossier;    // the project number when the copy was written (may be empty)
    QString OriginalFile; // the project's file then; empty for a project never saved
    QDateTime Time;       // when the copy was written
};

class TKORRecoveryStore
{
public:
    // The user's folder of recovery copies: "recuperation" in the local application-data folder of
    // the application object (a test installation has its own).
    static QString DefaultFolder();

    explicit TKORRecoveryStore(QString folder = DefaultFolder());
    // Releases every lock but keeps this program's copy: ending without a save nor a discard (the
    // window never asked the user) must not lose the changes.
    ~TKORRecoveryStore();
    TKORRecoveryStore(const TKORRecoveryStore&) = delete;
    TKORRecoveryStore& operator=(const TKORRecoveryStore&) = delete;

    const QString& Folder() const { return m_folder; }

    // This program's copy of `project`, replaced at each call. The project keeps its file name and
    // its modified flag. False when it could not be written: the first failure of a series is
    // reported, the next ones only logged, until a copy succeeds again.
    bool WriteCopy(TOVKORProject& project);
    // Removes this program's copy (after a save, or when the user gave the changes up).
    void DiscardCopy();
    // This program's copy, empty when there is none.
    QString CopyFile() const;

    // The copies left by programs no longer running, most recent first. Each one listed is held by
    // this program (another one starting now will not offer it) until it is restored, removed or
    // released.
    QList<TKORRecoveryCopy> ClaimOrphanCopies();
    // Fills the empty `project` from `copy`: a modified project whose file name is the original file
    // (or none), so that a save writes back where the user expects. Its own copy is written at once;
    // only then is `copy` removed (kept, and released, should that write fail). A copy that cannot be
    // read (damaged, another key or version) is reported with the loader's own message and moved to
    // the "endommagees" folder, never offered again nor destroyed. True when restored.
    bool Restore(const TKORRecoveryCopy& copy, TOVKORProject& project);
    // Removes `copy` ("Ignorer").
    void Remove(const TKORRecoveryCopy& copy);
    // Lets `copy` go without touching it: offered again at the next start.
    void Release(const TKORRecoveryCopy& copy);

    // "Une copie de récupération du projet 123 datant du 16/12/2026 19:42 a été trouvée. ..."
    static QString QuestionText(const TKORRecoveryCopy& copy);
    // The folder where copies that cannot be read are put aside.
    QString DamagedFolder() const;

private:
    QString path(const QString& id, const QString& suffix) const;
    bool ensureFolder();
    void writeDescription(const TOVKORProject& project);
    void removeFiles(const QString& id);
    void setAside(const TKORRecoveryCopy& copy);
    void report(const QString& message);

    QString m_folder;
    QString m_id; // this program's copy
    std::unique_ptr<QLockFile> m_lock;
    bool m_hasCopy = false;
    bool m_failureReported = false;
    std::map<QString, std::unique_ptr<QLockFile>> m_claimed; // orphan copies held by this program
};
