#pragma once
// The screenshot mode of the program: with the environment variable KOR_SCREENSHOTS naming a folder,
// the main window, once shown (and once the project named on the command line is open), saves a PNG
// of each of its pages and of each tab of the "Fichier" menu into that folder, then closes without
// asking anything. scripts/screenshots.sh uses it to show the window as a user sees it.
#include <QString>

class TfrmKORMain;

namespace KORScreenshots {

inline const char* const EnvironmentVariable = "KOR_SCREENSHOTS";

// The folder asked for, or empty when the mode is off.
QString RequestedFolder();
// Saves the pictures of `window` into `folder`; returns the files written.
QStringList Take(TfrmKORMain& window, const QString& folder);

} // namespace KORScreenshots
