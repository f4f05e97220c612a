#pragma once
// The user's own settings of the program (organisation "Orvalie", application "KOR"): the
// analysis-mode token, the recent project files, the folder of the file dialogs, the main window's geometry. Tests point them at a
// file of their temporary folder so that no test reads or writes the settings of the person who
// runs it.
#include <QSettings>
#include <QString>
#include <memory>

namespace KORUserSettings {

// The settings to read or write now; each call gives a fresh object over the same store.
std::unique_ptr<QSettings> Open();
// The folder of the file chosen last in a file dialog of the program (empty before the first).
QString LastFolder();
// Remembers the folder of `filePath` as the one chosen last.
void RememberFolderOf(const QString& filePath);
// The folder a file dialog starts in without an open file: the last one chosen, else the documents.
QString DialogFolder();
// Makes Open() use the INI file `path` (empty: the user's settings again).
void UseFileForTests(const QString& path);

} // namespace KORUserSettings
