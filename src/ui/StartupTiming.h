#pragma once
// A measure of the start-up for developers: when the environment variable KOR_STARTUP_TIMING is set,
// the first paint of the main window writes to stderr the milliseconds elapsed since the launch, then
// ends the event loop. The variable may hold the launch time in nanoseconds since the epoch
// (`KOR_STARTUP_TIMING=$(date +%s%N) kor`, scripts/measure-startup.sh); any other value counts from
// the start of the process as the system recorded it (to the clock tick, 10 ms).
#include <QString>

class QWidget;

// The variable that asks for the measure.
inline const char* const StartupTimingVariable = "KOR_STARTUP_TIMING";

// Milliseconds from the launch named by `variableValue` (see above) to now; negative when unknown.
double MillisecondsSinceLaunch(const QString& variableValue);

// Watches `mainWindow` when the variable is set; does nothing otherwise.
void InstallStartupTiming(QWidget& mainWindow);
