#pragma once
// The open and save dialogs of project files. The main window asks them through this interface so
// that a test can answer them without a modal dialog; the program uses the Qt file dialogs.
//
// Where the save dialog starts: in the folder of the open project's file, else in the user's
// documents folder, never in the program's folder (the current directory of the program).
#include <QString>
#include <optional>

class QWidget;

class IProjectFileDialogs
{
public:
    virtual ~IProjectFileDialogs() = default;
    // The file chosen to open, or nothing when the user cancelled. `filter` is the data module's
    // "description|pattern".
    virtual std::optional<QString> OpenProjectPath(QWidget* parent, const QString& folder, const QString& filter) = 0;
    // The file chosen to save into (`proposedPath`: folder and name offered), or nothing when the user
    // cancelled.
    virtual std::optional<QString> SaveProjectPath(QWidget* parent, const QString& proposedPath, const QString& filter,
                                                   const QString& defaultExt) = 0;
};

class TQtProjectFileDialogs : public IProjectFileDialogs
{
public:
    std::optional<QString> OpenProjectPath(QWidget* parent, const QString& folder, const QString& filter) override;
    std::optional<QString> SaveProjectPath(QWidget* parent, const QString& proposedPath, const QString& filter,
                                           const QString& defaultExt) override;
};

namespace KORProjectPaths {

// The Qt form "description (pattern)" of a "description|pattern" filter.
QString QtFilter(const QString& filter);
// The path the save dialog proposes: the folder of `currentFile` (else `documentsFolder`) and
// `proposedName` (else the current file's name without its extension, else `defaultName`), with the
// edition's extension `defaultExt` (".ovniv").
QString ProposedSavePath(const QString& currentFile, const QString& proposedName, const QString& documentsFolder,
                         const QString& defaultName, const QString& defaultExt);
// `path` with the extension `defaultExt` appended unless it already ends with it (letter case ignored).
QString WithExtension(const QString& path, const QString& defaultExt);
// The folder the open dialog starts in: that of `currentFile`, else `documentsFolder`.
QString OpenFolder(const QString& currentFile, const QString& documentsFolder);
// The user's documents folder (the home folder when there is none).
QString DocumentsFolder();

} // namespace KORProjectPaths
