#pragma once
// kor-cli compute: builds the project that a JSON description gives (ComputeInput.h), runs the
// validation and prints the results as a French summary or as JSON (--json); --explain adds how
// each measure's figures were obtained.
#include <QString>

struct TCliCommand;

int RunComputeCommand(const TCliCommand& command);

// The usage lines of the command.
QString ComputeCommandUsage();
