#pragma once
// The results of kor-cli compute and show: the validation of the project (as the step-3 page runs
// it), then the figures of each building and measure, the project's totals, the validation tree and
// the messages shown, as JSON or as a French summary.
#include <QStringList>
#include <QTextStream>

class TOVKORProject;

void WriteComputeResults(TOVKORProject& project, const QStringList& messages, bool json, bool explain,
                         QTextStream& out);
