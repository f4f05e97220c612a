/*
 * Picks the reader from the file extension and checks the file's size before loading it whole into
 * memory. It then hands the bytes to the xlsx, ods or csv reader. Any EKORError from a reader is
 * raised again inside a message that names the file.
 */
#include "tables/TableReader.h"

#include "app/KORError.h"
#include "tables/CsvReader.h"
#include "tables/OdsReader.h"
#include "tables/Texts.h"
#include "tables/XlsxReader.h"

#include <QFile>
#include <QFileInfo>

namespace TTableReader {

TTableWorkbook Lire(const QByteArray& bytes, Genre genre, const QString& nom)
{
    switch (genre) {
    case Genre::Xlsx:
        return TXlsxReader::Lire(bytes);
    case Genre::Ods:
        return TOdsReader::Lire(bytes);
    case Genre::Csv:
        return TCsvReader::Lire(bytes, nom);
    }
    return {};
}

TTableWorkbook LireFichier(const QString& chemin)
{
    const QFileInfo info(chemin);
    const QString extension = info.suffix().toLower();
    Genre genre;
    // The suffix was lowered, so "Table.XLSX" is read as xlsx; a file without extension falls to
    // the unknown-type error.
    if (extension == QLatin1String("xlsx"))
        genre = Genre::Xlsx;
    else if (extension == QLatin1String("ods"))
        genre = Genre::Ods;
    else if (extension == QLatin1String("csv"))
        genre = Genre::Csv;
    else
        throw EKORError(KORTablesTexts::TypeInconnu.arg(info.fileName()));

    QFile file(chemin);
    if (!file.open(QIODevice::ReadOnly))
        throw EKORError(KORTablesTexts::FichierIllisible.arg(info.fileName(), file.errorString()));
    // The size limit of one archive part also bounds the whole file, and it is checked before
    // readAll so an oversized file is never loaded.
    if (file.size() > TTableLimits::OctetsParPartie)
        throw EKORError(KORTablesTexts::FichierIllisible.arg(info.fileName(), KORTablesTexts::ClasseurTropGrand));
    const QByteArray bytes = file.readAll();
    try {
        // completeBaseName keeps every dot but the last, so "a.b.csv" names its sheet "a.b".
        return Lire(bytes, genre, info.completeBaseName());
    } catch (const EKORError& e) {
        // Only the message of the reader's error is kept, wrapped so that the user sees which file
        // failed.
        throw EKORError(KORTablesTexts::FichierIllisible.arg(info.fileName(), e.message()));
    }
}

} // namespace TTableReader
