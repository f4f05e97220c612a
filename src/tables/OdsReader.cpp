/*
 * Reads the content.xml entry of an OpenDocument archive with a streaming XML reader, turning each
 * table element into one sheet. lireTable counts element depth to find its table's end and expands
 * repeated rows and columns into one Set per cell, but only for rows that hold a value. Merged
 * ranges are only recorded while reading and filled once the whole table is read, when its last
 * row and column with a value are known. celluleDe takes a cell's typed value from its attributes
 * and texteCellule its displayed text; all sheets share one counter through their builders.
 */
#include "tables/OdsReader.h"

#include "app/KORError.h"
#include "tables/Archive.h"
#include "tables/Texts.h"
#include "tables/XmlPart.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString Contenu = QStringLiteral("content.xml");

// A merged range: its first cell (row counted from 1, column from 0) and its size in rows and
// columns.
struct Fusion
{
    int Ligne;
    int Colonne;
    int Lignes;
    int Colonnes;
};

// An attribute by its local name: OpenDocument writes them with the prefix of their namespace
// ("table:name"), whatever prefix the file declares.
QStringView attribut(const QXmlStreamAttributes& attributes, QLatin1String nom)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == nom)
            return a.value();
    return {};
}

int entier(const QXmlStreamAttributes& attributes, QLatin1String nom, int defaut)
{
    bool ok = false;
    const int valeur = attribut(attributes, nom).toInt(&ok);
    // A missing, non-numeric, zero or negative value gives the default; a larger one is capped at
    // TTableLimits::LigneMax, for counts of columns and spans too.
    return ok && valeur >= 1 ? std::min(valeur, TTableLimits::LigneMax) : defaut;
}

// The text of a cell: its paragraphs joined by line feeds, with the spaces, tabs and line breaks that
// OpenDocument writes as elements. The reader is left on the cell's end.
QString texteCellule(QXmlStreamReader& xml)
{
    QString texte;
    int paragraphes = 0;
    // Depth 1 is the cell element already open; the loop ends when the cell's end element brings
    // it back to 0.
    int profondeur = 1;
    while (profondeur > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++profondeur;
            const QStringView nom = xml.name();
            if (nom == QLatin1String("p") || nom == QLatin1String("h")) {
                // Every paragraph after the first is preceded by a line feed, so paragraphs "a"
                // and "b" give "a\nb".
                if (paragraphes++ > 0)
                    texte += QLatin1Char('\n');
            } else if (nom == QLatin1String("s")) {
                // The c attribute gives the number of spaces, 1 when absent, capped at 1000.
                texte += QString(std::min(entier(xml.attributes(), QLatin1String("c"), 1), 1000), QLatin1Char(' '));
            } else if (nom == QLatin1String("tab")) {
                texte += QLatin1Char('\t');
            } else if (nom == QLatin1String("line-break")) {
                texte += QLatin1Char('\n');
            } else if (nom == QLatin1String("annotation")) {
                // skipCurrentElement consumes the annotation through its end element, which the
                // loop then never sees, so the depth added above is taken back here.
                xml.skipCurrentElement(); // a comment is not the cell's value
                --profondeur;
            }
        } else if (xml.isEndElement()) {
            --profondeur;
        } else if (xml.isCharacters() && paragraphes > 0) {
            texte += xml.text();
        }
        // Checked after every event, so an oversized cell stops the read as soon as it passes the
        // limit.
        if (texte.size() > TTableLimits::OctetsParPartie)
            throw EKORError(KORTablesTexts::ClasseurTropGrand);
    }
    return texte;
}

TTableCell celluleDe(QXmlStreamReader& xml)
{
    // The attributes are copied before texteCellule moves the reader past the cell's start
    // element, after which xml.attributes() would describe another token.
    const QXmlStreamAttributes attributes = xml.attributes();
    const QString type = attribut(attributes, QLatin1String("value-type")).toString();
    const QString texte = texteCellule(xml);
    if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency")) {
        bool ok = false;
        const double nombre = attribut(attributes, QLatin1String("value")).toDouble(&ok);
        // A numeric type whose value attribute is missing, unreadable or not finite falls through
        // to the displayed text.
        if (ok && std::isfinite(nombre))
            return TTableCell::FromNumber(nombre);
    } else if (type == QLatin1String("boolean")) {
        return TTableCell::FromBoolean(attribut(attributes, QLatin1String("boolean-value")) == QLatin1String("true"));
    } else if (type == QLatin1String("date")) {
        // Dates and times keep the text of their value attribute, not the text shown in the cell.
        return TTableCell::FromText(attribut(attributes, QLatin1String("date-value")).toString());
    } else if (type == QLatin1String("time")) {
        return TTableCell::FromText(attribut(attributes, QLatin1String("time-value")).toString());
    }
    return TTableCell::FromText(texte);
}

TTableSheet lireTable(QXmlStreamReader& xml, int* compteur)
{
    TTableSheetBuilder feuille(attribut(xml.attributes(), QLatin1String("name")).toString(), compteur);
    std::vector<Fusion> fusions;
    int ligne = 0;
    int derniereLigne = 0;
    int derniereColonne = 0;
    // Depth 1 is the table element. A row's content is consumed by the inner loop, which stops at
    // the row's end element, so that end is counted by hand below.
    int profondeur = 1;
    while (profondeur > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --profondeur;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++profondeur;
        if (xml.name() != QLatin1String("table-row"))
            continue;
        const int repetitions = entier(xml.attributes(), QLatin1String("number-rows-repeated"), 1);
        // The rows premiere..ligne all receive the same cells: with ligne at 4 and 3 repetitions,
        // rows 5, 6 and 7.
        const int premiere = ligne + 1;
        std::vector<std::pair<int, TTableCell>> cellules; // the row once, by column
        int colonne = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("table-row"))
                break;
            if (!xml.isStartElement())
                continue;
            const QStringView nom = xml.name();
            // Any other child of a row is skipped whole, with its content.
            if (nom != QLatin1String("table-cell") && nom != QLatin1String("covered-table-cell")) {
                xml.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attributes = xml.attributes();
            const int colonnes = entier(attributes, QLatin1String("number-columns-repeated"), 1);
            const int lignesFusion = entier(attributes, QLatin1String("number-rows-spanned"), 1);
            const int colonnesFusion = entier(attributes, QLatin1String("number-columns-spanned"), 1);
            const bool couverte = nom == QLatin1String("covered-table-cell");
            // celluleDe consumes the cell through its end element.
            const TTableCell cell = celluleDe(xml);
            // Covered and empty cells still move the column on but store nothing; a merged range
            // is recorded only when its first cell has a value.
            if (!couverte && !cell.EstVide()) {
                for (int k = 0; k < colonnes; ++k)
                    cellules.emplace_back(colonne + k, cell);
                if (lignesFusion > 1 || colonnesFusion > 1)
                    fusions.push_back(Fusion{premiere, colonne, lignesFusion, colonnesFusion});
            }
            // The column is capped at TTableLimits::ColonneMax, so a large trailing repetition
            // cannot push it further.
            colonne = std::min(colonne + colonnes, TTableLimits::ColonneMax);
        }
        --profondeur; // the row's end was read above
        // The row number moves on for empty rows too, so later rows keep their numbers.
        ligne = std::min(ligne + repetitions, TTableLimits::LigneMax);
        // An empty row, even one repeated many times, stores nothing and leaves derniereLigne
        // unchanged.
        if (cellules.empty())
            continue;
        for (int r = premiere; r <= ligne; ++r)
            for (const auto& [c, cell] : cellules)
                feuille.Set(r, c, cell);
        derniereLigne = ligne;
        // cellules.back() holds the largest column, because cells are appended from left to right.
        derniereColonne = std::max(derniereColonne, cellules.back().first);
    }
    // Merged ranges as far as the table holds values.
    for (const Fusion& f : fusions) {
        // Get gives null where the first cell holds no value, and the range is then left alone.
        const TTableCell* source = feuille.Get(f.Ligne, f.Colonne);
        if (!source)
            continue;
        // The value is copied before the Set calls below change the builder.
        const TTableCell valeur = *source;
        // Cells past the last row or column holding a value are not filled, so a merge reaching
        // beyond the data does not extend the sheet; cells that already hold a value keep it.
        for (int r = f.Ligne; r < f.Ligne + f.Lignes && r <= derniereLigne; ++r)
            for (int c = f.Colonne; c < f.Colonne + f.Colonnes && c <= derniereColonne; ++c)
                if (!feuille.Get(r, c))
                    feuille.Set(r, c, valeur);
    }
    return feuille.Sheet();
}

} // namespace

namespace TOdsReader {

TTableWorkbook Lire(const QByteArray& bytes)
{
    const TTableArchive archive(bytes);
    QXmlStreamReader xml(archive.Lire(Contenu));
    TTableWorkbook workbook;
    int compteur = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        // Tables become sheets in document order, all sharing the one counter.
        if (xml.isStartElement() && xml.name() == QLatin1String("table"))
            workbook.push_back(lireTable(xml, &compteur));
    }
    TXmlPart::VerifierFin(xml, Contenu);
    return workbook;
}

} // namespace TOdsReader
