#pragma once
// What "Terminer" of the measure editor (and each measure of kor-cli's input) writes into the
// project, all or nothing: the creation of
// one measure per receiving building (consecutive numbers, each building's clamped area, each
// measure computed once) and the change of an existing measure's inputs. When a calculation throws
// or meets a calculation mode not foreseen, or a building cannot receive the measure, the project
// is left exactly as it was (no measure added, no number used, the old inputs and results kept) and
// the reason is shown once through the dialog service. A value that no curve segment covers is no
// failure: the measure is written with 0 savings and the message of the missing curve is shown
// once. On success the project is marked modified.
#include <memory>
#include <vector>

class IVexaDialogs;
class TOVKORMesureImplantee;
class TOVKORProject;
class TOVKORSite;
struct TOVKORSaisieLayout;
struct TOVKORSaisieValeurs;

namespace KORSaisie {

// Adds `mesure` (inputs applied, not yet numbered) to the first of `sites` and a duplicate of it
// to each further building, in list order. A building to which the measure is not offered
// refuses the whole addition before anything is created. `created` receives the measures, the
// first one first. False when nothing was added (the reason was shown).
bool AjouterMesures(TOVKORProject& project, const std::vector<TOVKORSite*>& sites,
                    std::unique_ptr<TOVKORMesureImplantee> mesure, IVexaDialogs& dialogs,
                    std::vector<TOVKORMesureImplantee*>* created = nullptr);

// Writes the inputs into `mesure` (held by a building of the project) and recomputes it. The new
// inputs are first computed on a copy, so that a failing calculation leaves the measure as it
// was. False when the measure was not changed (the reason was shown).
bool ModifierMesure(TOVKORProject& project, const TOVKORSaisieLayout& layout, const TOVKORSaisieValeurs& valeurs,
                    TOVKORMesureImplantee& mesure, IVexaDialogs& dialogs);

} // namespace KORSaisie
