#pragma once
// Reads an .xlsx workbook (Office Open XML) into a TTableWorkbook: its sheets in workbook order, their
// cells from the shared strings, inline strings, numbers (dates are numbers there), booleans, cached
// results of formulas and error values; a merged range gives every cell of the range the value of its
// first cell. Anything that is not a readable workbook raises EKORError with the reason.
#include "tables/TableData.h"

#include <QByteArray>

namespace TXlsxReader {
TTableWorkbook Lire(const QByteArray& bytes);
}
