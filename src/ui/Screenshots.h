#pragma once
// The screenshot mode of the program: with the environment variable KOR_SCREENSHOTS naming a folder,
// the main window, once shown (and once the project named on the command line is open), saves a PNG
// of each of its pages and of each tab of the "Fichier" menu into that folder, then closes without
// asking anything. A message box opened meanwhile (a measure left out at load, a question) never
// waits for a user: it is saved as a picture of its own and answered with its default button.
// scripts/screenshots.sh uses it to show the window as a user sees it.
#include <QString>

class QDialog;
class TfrmKORMain;

namespace KORScreenshots {

inline const char* const EnvironmentVariable = "KOR_SCREENSHOTS";

// The folder asked for, or empty when the mode is off.
QString RequestedFolder();
// Saves the pictures of `window` into `folder`; returns the files written.
QStringList Take(TfrmKORMain& window, const QString& folder);
// In the screenshot mode, shows `box` without waiting, saves its picture into the folder asked for
// and hides it again; returns the file written, empty when the mode is off (the box is then left alone).
QString TakeBox(QDialog& box);

} // namespace KORScreenshots
