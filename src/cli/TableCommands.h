#pragma once
// kor-cli import and export: spreadsheets in and out. import reads a table of buildings (.xlsx, .ods
// or .csv) by the same rules as the window and saves the new project; when a cell is refused, every
// refusal is written to the error stream, nothing is written and the exit code is 2. export writes
// a project file's buildings, measures and summary to an .xlsx.
#include <QString>

struct TCliCommand;

int RunImportCommand(const TCliCommand& command);
int RunExportCommand(const TCliCommand& command);

// The usage lines of both commands.
QString TableCommandsUsage();
