#pragma once
// kor-cli build-catalogue and check-catalogue: the catalogue maintainer's commands. build-catalogue
// compiles SQL scripts into an encrypted catalogue (key: the catalogue password setting); check-
// catalogue loads a catalogue, counts its lists and lists the findings to mend before shipping it
// (findings do not change the exit code).
#include <QString>

struct TCliCommand;

int RunBuildCatalogueCommand(const TCliCommand& command);
int RunCheckCatalogueCommand(const TCliCommand& command);

// The usage lines of both commands.
QString CatalogueCommandsUsage();
