#pragma once
// The measures grid as CSV text for a French-locale spreadsheet: semicolon separator, decimal
// comma, fields quoted when they hold a semicolon, a double quote or a line break (a double quote
// doubled), lines ended by CRLF. The file is written in UTF-8 with a byte-order mark by its caller,
// so that the spreadsheet reads accents correctly.
//
// Numbers are numbers a spreadsheet can add up: no thousands separator and no unit inside the cell.
// The unit goes into the column heading ("Appui total ($)"), or, for "Portée" and "Puissance" whose
// rows hold values of several units, into a column of its own right after ("Unité (Portée)").
// A cell without a value (the grid's "---") stays empty; texts lose the blanks around them (" 1 - Siège" is
// written "1 - Siège").
#include "model/MesureGrilleRow.h"

#include <QString>
#include <vector>

namespace TOVCsv {

// One field, quoted when needed.
QString Champ(const QString& text);

// A header line, then one line per row, for the columns given in their order.
QString MesuresCsv(const std::vector<const TOVMesureGrilleRow*>& rows, const std::vector<TOVMesureColonne>& colonnes);

} // namespace TOVCsv
