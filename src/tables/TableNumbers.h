#pragma once
// Reading a number that a spreadsheet cell holds as text ("1 234,5", "1.234,5", "1,234.5", "12500"):
// blanks (spaces, no-break spaces) and apostrophes are digit grouping; when a comma and a point both
// appear, the last one is the decimal separator; a separator that appears more than once groups
// digits; a single one is the sheet's decimal separator, or the other one when it is followed by
// exactly three digits (a thousands separator). Groups must then be of three digits.
#include <QChar>
#include <QString>
#include <optional>

namespace TTableNombres {
std::optional<double> Lire(const QString& texte, QChar decimaleDuTableau);
}
