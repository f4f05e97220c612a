#pragma once
// What every save of the program obeys, whatever it writes (project, report, CSV): it writes only
// into a regular file (or a new one), never into a device, a FIFO, a socket or a folder; and the new
// content is written beside the target under a temporary name that nobody can guess or plant in
// advance, created exclusively, never through a link, and renamed over the target only when it is
// still the very file the program created.
#include <QString>
#include <memory>
#include <sys/types.h>

class QTemporaryFile;

namespace KORSafeFile {

// The French refusal when `path` exists and is not a regular file (a link is followed: a link to a
// regular file is accepted); empty when a save may write there.
QString NonRegularRefusal(const QString& path);

// Whether two paths name the same file on disk (the same device and inode); false when either is
// missing.
bool SameFile(const QString& a, const QString& b);

} // namespace KORSafeFile

// The temporary file of one save: created empty, exclusively, with an unpredictable name in the
// folder of the target, with the permissions the target will keep (those of the file it replaces,
// otherwise those the user's umask gives a new file; read and write for the owner alone with
// `ownerOnly`). Removed when the object goes unless Commit()
// put it in place; never removed when something else took its name meanwhile.
class TSafeTempFile
{
public:
    // Raises EKORError (with the file and the reason) when the file cannot be created.
    explicit TSafeTempFile(const QString& targetPath, bool ownerOnly = false);
    ~TSafeTempFile();
    TSafeTempFile(const TSafeTempFile&) = delete;
    TSafeTempFile& operator=(const TSafeTempFile&) = delete;

    const QString& Path() const { return m_path; }
    // Gives the temporary file the target's name atomically, once it is checked to be still the file
    // created here (a regular file, not a link planted in its place). Raises EKORError otherwise.
    void Commit();

private:
    bool StillOurs() const;

    QString m_target;
    QString m_path;
    std::unique_ptr<QTemporaryFile> m_file; // kept open: its inode identifies our file
    dev_t m_device = 0;
    ino_t m_inode = 0;
    bool m_committed = false;
};
