#pragma once
// kor-cli report: the entry report (default) or the summary report (--summary) of a project, with
// the analysis columns on request (--analysis), as HTML on the output stream, into an HTML file
// (-o) and/or a PDF file (--pdf). The project comes from a project file, loaded with the edition
// and version check, or from an input description (a ".json" file, the input of compute) built as
// compute builds it; either is then validated as the step-3 page does, so that the support shows
// exactly when the program would show it. Exit codes: 0 done, 1 usage, 2 failure or refused
// input, 3 project file refused, 4 catalogue not loaded.
#include "app/VexaAppCustom.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

// `args` are the arguments after "report"; `catalogue` the --catalogue path (empty: the setting).
// Writing a PDF needs a QGuiApplication (kor-cli's main creates one on the offscreen platform).
int RunReportCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                     const QString& catalogue, QTextStream& out, QTextStream& err);

// The usage lines of the command.
QString ReportCommandUsage();
