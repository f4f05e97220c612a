#pragma once
// The settings of the building fields of step 1, in one place: the bounds and decimals of the area
// and consumption fields, the longest name, address and city, the masks of the postal code and of the
// project number, and the most buildings a project holds. The step-1 page builds its fields from them
// and the spreadsheet import checks every cell against the same settings.
#include "catalogue/Vocabulary.h"
#include "model/EntryRules.h"

#include <QString>
#include <optional>

namespace TOVSiteFields {

// Longest name, address and city of a building.
inline constexpr int LongueurTexteMax = 100;
// The most buildings a new project holds (the number field of the new-project page).
inline constexpr int NombreBatimentsMax = 100;

// Floor area: no decimals, positive only, at most 1 000 000 m².
TOVNumberFieldRules Superficie();
// Consumption in the energy's own unit (kWh, m³, litres): no decimals, positive only, at most 100 000 000.
TOVNumberFieldRules Quantite();
// Consumption in kWh (equivalent): the quantity's maximum times the energy's kWh factor.
TOVNumberFieldRules KWh(TOVKORTypeEnergie energie);

// Input masks of the text fields (letters upper-cased, literals kept, "_" for a blank).
// Postal code: letter, digit, letter, space, digit, letter, digit.
inline const QString MasqueCodePostal = QStringLiteral(">A9A 9A9;_");
// Project number: three letters, a letter or digit, a hyphen, four digits and an optional fifth.
inline const QString MasqueNumeroDossier = QStringLiteral(">AAAN-99990;_");

// The postal code a text gives through the mask: blanks ignored, letters upper-cased, written
// "A9A 9A9"; none when the characters do not fit the mask.
std::optional<QString> CodePostal(const QString& text);
// The project number a text gives through the mask ("ABC1-2345" or "ABC1-23456"): blanks around
// it ignored, letters upper-cased; none when it does not fit.
std::optional<QString> NumeroDossier(const QString& text);

} // namespace TOVSiteFields
