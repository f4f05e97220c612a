#pragma once
// TOVKORProjectFile: the project file. A project (TOVKORProject) with its buildings, their
// implemented measures and their ticked bonus items is kept in one SQLCipher database keyed with
// the project password of the application object, in six tables (ProjectFileSchema.h).
//
// Saving writes a complete new file each time, all rows in one transaction, into a temporary file
// beside the target, created exclusively under an unpredictable name (TSafeTempFile); only a
// committed and flushed file is renamed over the target, so the name never holds a half-written
// file, and no other file of the folder is touched. A target that is not a regular file (a device,
// a FIFO) is refused. While the project's own previous version is being replaced it is also kept as
// "<file>.bak" (when no file of that name is there already), deleted once the new file is in place. Loading rebuilds the objects
// from the rows, looks the catalogue references up again in the catalogue of the application
// object and recomputes every measure.
//
// The operations belong to the project; they live here because the model does not know the file.
// They take the project they fill or write and own nothing; no connection stays open after them.
// User interface thread only, like the model.
#include <QString>
#include <cstdint>
#include <functional>

class TOVKORProject;
struct TOVKORChiffresEnregistres;
class TOVDatabase;

class TOVKORProjectFile
{
public:
    // Called after each row written by a save, with the number of rows written so far (tests use
    // it to stop a save midway).
    using RowObserver = std::function<void(int rowsWritten)>;

    // Writes the project into `sProjectFile` (a full path); the project's
    // Filename becomes that path and its modified flag is cleared. Any failure raises EKORError
    // with the reason; the file that was there before is then left as it was.
    static void SaveToFile(TOVKORProject& project, const QString& sProjectFile, const RowObserver& observer = {});
    // Writes a copy of the project into `sCopyFile`, in the same format and with the same safety as
    // SaveToFile, but the project keeps its Filename and its modified flag: the copy is not a save.
    // No backup is made of a file already at that path. With `ownerOnly` the copy is readable by its
    // owner alone (0600). Failures raise EKORError as SaveToFile does.
    static void SaveCopyToFile(TOVKORProject& project, const QString& sCopyFile, const RowObserver& observer = {},
                               bool ownerOnly = false);

    // Fills an empty, freshly created project from `sProjectFile`. Returns false when the file is
    // refused (not a project file of this password, or of another edition or version unless
    // `ignoreProgAndVersion`): the user was told why through the dialog service. Measure rows that
    // cannot be rebuilt with the catalogue in use are left out, and listed to the user in one
    // information message. A file whose rows cannot be read back (a damaged page, a missing column, a
    // bonus row naming no building, a use type not in the catalogue) raises EKORError naming the file;
    // the reason goes to the diagnostic log.
    // With `stored`, also collects the figures the file holds of its last save (each measure's and
    // building's, and the version of the program that wrote it), which the load itself never uses:
    // the caller compares them with the recomputed project (model/ChangementsCalcul.h).
    static bool LoadFromFile(TOVKORProject& project, const QString& sProjectFile, bool ignoreProgAndVersion = false,
                             TOVKORChiffresEnregistres* stored = nullptr);

    // Opens an existing project file with the project password, read-only as it lies on disk (a
    // journal beside it is never applied: reading never changes the file): two attempts, then
    // EKORError "Format inconnu".
    static TOVDatabase OpenProjectFile(const QString& sProjectFile);

    // The backup name used while saving `sProjectFile` over the project's own file.
    static QString BackupFileName(const QString& sProjectFile) { return sProjectFile + QStringLiteral(".bak"); }

    // The refusal text for a file of another edition or version.
    static QString AutreVersionMessage(const QString& fileProgName, const QString& fileVersion,
                                       const QString& progExeName);
};
