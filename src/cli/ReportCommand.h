#pragma once
// kor-cli report: the entry report (default) or the summary report (--summary) of a project, with
// the analysis columns on request (--analysis), as HTML on the output stream, into an HTML file
// (-o) and/or a PDF file (--pdf). The project comes from a project file, loaded with the edition
// and version check, or from an input description (a ".json" file, the input of compute) built as
// compute builds it; either is then validated as the step-3 page does, so that the support shows
// exactly when the program would show it. The entry report of a project file lists what the
// catalogue in use moved since the file's last save, as the window's report does after opening it.
// Writing a PDF needs a QGuiApplication (kor-cli's main creates one on the offscreen platform).
#include <QString>

struct TCliCommand;

int RunReportCommand(const TCliCommand& command);

// The usage lines of the command.
QString ReportCommandUsage();
