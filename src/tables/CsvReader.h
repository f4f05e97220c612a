#pragma once
// Reads a text table (.csv) into a one-sheet TTableWorkbook. The encoding is UTF-8 (with or without
// its byte-order mark) when the bytes are valid UTF-8, otherwise Windows-1252. The separator is the
// one of ";", tab and "," that splits the first non-empty line into the most fields (";" first on a
// tie). Fields may be quoted with '"' ('""' inside stands for one), and a quoted field may hold the
// separator and line breaks. Every field is read as text: numbers are read by the import's rules.
#include "tables/TableData.h"

#include <QByteArray>
#include <QString>

namespace TCsvReader {

TTableWorkbook Lire(const QByteArray& bytes, const QString& nomFeuille);
// The bytes as text: UTF-8 when they are valid UTF-8 (its byte-order mark dropped), else Windows-1252.
QString Decoder(const QByteArray& bytes);
// The separator of a text table.
QChar Separateur(const QString& texte);

} // namespace TCsvReader
