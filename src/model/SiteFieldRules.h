#pragma once
// The masks of the postal code and of the project number, and what a text gives through them: the
// step-1 page sets its fields' masks from here and the spreadsheet import reads cells through the same
// rules. The bounds of the number fields and the lengths of the text fields are in model/EntryLimits.h.

#include <QString>
#include <optional>

namespace TOVSiteFields {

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
