#pragma once
// Reads a spreadsheet file of any of the kinds the import accepts, chosen by its extension (case
// ignored): .xlsx, .ods or .csv. A file of another kind, unreadable or damaged raises EKORError with
// the system's message, naming the file.
#include "tables/TableData.h"

#include <QByteArray>
#include <QString>

namespace TTableReader {

enum class Genre
{
    Xlsx,
    Ods,
    Csv,
};

TTableWorkbook LireFichier(const QString& chemin);
// The bytes of a file of that kind; `nom` names the sheet of a .csv (its file name without extension).
TTableWorkbook Lire(const QByteArray& bytes, Genre genre, const QString& nom);

} // namespace TTableReader
