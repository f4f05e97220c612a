#pragma once
// kor-cli: drives the program's own code without a screen. RunKorCli() takes the arguments (without
// the program name) and two text streams, so the commands run in-process in tests; main() only
// hands it the process's arguments and standard streams. The dialogs of the core are written to
// the error stream. Exit codes: KorCliExit in CliCommand.h.
#include "app/VexaAppCustom.h"

#include <QStringList>
#include <QTextStream>

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the application context of the run (tests give their folder and environment).
// Relative paths of the arguments are taken from the current folder at the call.
int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err, const TVexaAppContext& context);

// The usage text.
QString KorCliUsage();
