#pragma once
// kor-cli: drives the program's own code without a screen. RunKorCli() takes the arguments (without
// the program name) and two text streams, so the commands run in-process in tests; main() only
// hands it the process's arguments and standard streams. The dialogs of the core are written to
// the error stream.
#include "app/VexaAppCustom.h"

#include <QStringList>
#include <QTextStream>

// Exit codes of kor-cli.
namespace KorCliExit {
inline constexpr int Done = 0;
inline constexpr int Usage = 1;              // bad arguments; the usage text was written
inline constexpr int Failed = 2;             // the command could not be carried out (message written)
inline constexpr int CatalogueNotLoaded = 4; // the catalogue could not be opened or loaded
} // namespace KorCliExit

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the application context of the run (tests give their folder and environment).
int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err, const TVexaAppContext& context);

// The usage text.
QString KorCliUsage();
