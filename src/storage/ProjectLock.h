#pragma once
// The lock of an open project: a lock file beside the project file (".<name>.lock", QLockFile), held
// for as long as one window has the project open, so that a second window, or kor-cli replacing the
// file, learns that the project is open elsewhere, by whom and since when, instead of silently
// losing the other's work at the next save. A lock left by a program that has ended is taken over.
// A folder where no lock can be made (a read-only medium) locks nothing: the project opens as before.
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

class TKORProjectLock
{
public:
    // Tries to take the lock of `projectFile`; Held() tells whether it was taken.
    explicit TKORProjectLock(const QString& projectFile);
    ~TKORProjectLock();
    TKORProjectLock(const TKORProjectLock&) = delete;
    TKORProjectLock& operator=(const TKORProjectLock&) = delete;

    bool Held() const { return m_lock != nullptr; }
    const QString& ProjectFile() const { return m_projectFile; }

    // The lock file of a project file.
    static QString LockFileName(const QString& projectFile);
    // When another live program holds the lock of `projectFile`: the sentence that says so, naming
    // the user, the computer and the time it was opened; none otherwise.
    static std::optional<QString> OpenElsewhere(const QString& projectFile);
    // The question of a window asked to open a project that is open elsewhere.
    static QString OpenReadOnlyQuestion(const QString& openElsewhere);
    // The refusal of a save over a project that is open elsewhere.
    static QString SaveRefusal(const QString& openElsewhere);

private:
    QString m_projectFile;
    std::unique_ptr<QLockFile> m_lock;
};
