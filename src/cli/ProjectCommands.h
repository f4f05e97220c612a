#pragma once
// kor-cli create and show: the project file from the command line. create builds the project that
// a compute input describes, exactly as compute builds it, and saves it as a project file (an
// existing file is replaced only with --force); show loads a project file with the edition and
// version check, runs the validation and prints what compute prints (or, with --changes, what moved
// since the file's last save). A refused file ends with exit 3 and the system's message.
#include <QString>

class TOVKORProject;
struct TOVKORChiffresEnregistres;
struct TCliCommand;

int RunCreateCommand(const TCliCommand& command);
int RunShowCommand(const TCliCommand& command);

// The usage lines of both commands.
QString ProjectCommandsUsage();

// Loads the project file `path` (absolute, existing) into `project`; a refusal ends the command
// with exit 3 (the dialogs showed why, or the message is written). With `stored`, also collects the
// figures of the file's last save.
void ChargerProjet(TOVKORProject& project, const QString& path, TOVKORChiffresEnregistres* stored = nullptr);
