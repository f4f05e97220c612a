#pragma once
// Reads an .ods workbook (OpenDocument spreadsheet) into a TTableWorkbook: the tables of content.xml in
// order, their cells by value type (numbers, percentages and currencies as numbers, booleans, dates
// and times as written, text from the paragraphs), repeated rows and columns, and merged cells, which
// give every cell of the range the value of their first cell. Anything else raises EKORError.
#include "tables/TableData.h"

#include <QByteArray>

namespace TOdsReader {
TTableWorkbook Lire(const QByteArray& bytes);
}
