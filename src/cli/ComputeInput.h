#pragma once
// The input of kor-cli compute (also read by create and report): a JSON description of a project,
// turned into the project exactly as a user would build it through the program: new project,
// step-1 fields through the building setters, the step-2 transition, each measure through the
// editor's entry rules (with its "alsoTo" copies to alike buildings), the bonus of each
// custom-programme building as the bonus dialog stores it, and the user's confirmation. A refused
// input raises TCliFailure (exit 2) or EKORError with its message.
#include "catalogue/Vocabulary.h"

#include <QJsonObject>
#include <QString>
#include <memory>

class IVexaDialogs;
class TOVKORProject;

// The four energies in the order of the arrays of the input and of the results.
inline constexpr TOVKORTypeEnergie ComputeEnergies[4] = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                         TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// The JSON object of an input file (an absolute path).
QJsonObject ReadComputeInput(const QString& path);
// The project that `input` describes; the catalogue must be loaded. Refusals of the program (the
// step-2 transition, the editor's check) are shown through `dialogs` and raise TCliFailure without
// a message.
std::unique_ptr<TOVKORProject> BuildComputeProject(const QJsonObject& input, IVexaDialogs& dialogs);
