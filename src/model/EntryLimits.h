#pragma once
// What the entry fields of the window accept, in one place for the window and for kor-cli: the number
// of buildings of a new project, the longest text of each text field, the settings of the number
// fields of step 1 and of the measure editor's fixed fields, and the check of a value that reaches a
// field from outside the window (kor-cli's input), which the window's own fields never let through.
#include "catalogue/Vocabulary.h"
#include "model/EntryRules.h"

#include <QString>
#include <optional>

struct TOVKORChampNombre;

namespace KOREntryLimits {

// Buildings of a new project (the welcome page).
inline constexpr int BatimentsMin = 1;
inline constexpr int BatimentsMax = 100;

// Longest texts of the text fields. The file number and the postal code are held by their masks.
inline constexpr int NoDossierMax = 10; // mask ">AAAN-99990"
inline constexpr int NomMax = 100;
inline constexpr int AdresseMax = 100;
inline constexpr int VilleMax = 100;
inline constexpr int CodePostalMax = 7; // mask ">A9A 9A9"
inline constexpr int DescModeleMax = 200;
inline constexpr int AutreNomMax = 250;
inline constexpr int JustificatifMax = 1000;

// Step 1: floor area (m²), a consumption in its own unit, a consumption in kWh for `energie`.
TOVNumberFieldRules SuperficieBatiment();
TOVNumberFieldRules ConsommationQuantite();
TOVNumberFieldRules ConsommationKwh(TOVKORTypeEnergie energie);

// Measure editor: annual hours of the override, gross and equivalent values of a "Mesure Autre",
// the values of a "Mesure TARVO" for `energie`, and a field of the input page (value, quantity).
TOVNumberFieldRules HoraireAnnuel();
TOVNumberFieldRules AutreBrut();
TOVNumberFieldRules AutreKwh();
TOVNumberFieldRules TARVO(TOVKORTypeEnergie energie);
TOVNumberFieldRules ChampSaisie(const TOVKORChampNombre& champ);

// Why a value given from outside is not one the field holds (beyond its bounds, or with more decimals
// than it takes), as the end of a French sentence ("doit être ..."); none when the field holds it.
// The window bounds and rounds what is typed; a value from elsewhere is refused instead, so that what
// is computed is what is saved.
std::optional<QString> ValeurRefusee(double value, const TOVNumberFieldRules& rules);

// Why a text given from outside is longer than its field takes; none when it fits.
std::optional<QString> TexteRefuse(const QString& text, int maxLength);

} // namespace KOREntryLimits
