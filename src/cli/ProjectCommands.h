#pragma once
// kor-cli create and show: the project file from the command line. create builds the project that
// a compute input describes, exactly as compute builds it, and saves it as a project file (an
// existing file is replaced only with --force); show loads a project file with the edition and
// version check, recomputes it, runs the validation and prints what compute prints. Exit codes:
// 0 done, 1 usage, 2 failure, 3 file refused (the system's message on the error stream),
// 4 catalogue not loaded.
#include "app/VexaAppCustom.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// `args` are the arguments after the command's name; `catalogue` the --catalogue path (empty: the
// setting).
int RunCreateCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                     const QString& catalogue, QTextStream& out, QTextStream& err);
int RunShowCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                   const QString& catalogue, QTextStream& out, QTextStream& err);

// The usage lines of both commands.
QString ProjectCommandsUsage();
