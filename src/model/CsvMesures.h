#pragma once
// The measures grid as CSV text for a French-locale spreadsheet: semicolon separator, decimal
// comma, numbers without thousands separator, fields quoted when they hold a semicolon, a double
// quote or a line break (a double quote doubled), lines ended by CRLF. The file is written in
// UTF-8 with a byte-order mark by its caller, so that the spreadsheet reads accents correctly.
#include "model/MesureGrilleRow.h"

#include <QString>
#include <vector>

namespace TOVCsv {

// One field, quoted when needed.
QString Champ(const QString& text);

// A header line of the columns' captions, then one line per row: for a column that holds a
// number (TOVMesureGrille::NombreCsv) the row's key written with a decimal comma and no grouping
// (whole numbers without decimals, dollars with two), otherwise the cell as the grid shows it.
QString MesuresCsv(const std::vector<const TOVMesureGrilleRow*>& rows, const std::vector<TOVMesureColonne>& colonnes);

} // namespace TOVCsv
