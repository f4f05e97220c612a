/*
 * Implements the display text of a cell, the sheet builder and the conversion of a 0-based column
 * number to letters. The builder stores cells row by row in sorted maps. It counts them against
 * the workbook-wide limit through a counter that every builder of one file shares.
 */
#include "tables/TableData.h"

#include "app/KORError.h"
#include "tables/Texts.h"

#include <charconv>

QString TTableCell::Affichage() const
{
    switch (Type) {
    case Kind::Texte:
        return Texte;
    case Kind::Booleen:
        return Nombre != 0.0 ? QStringLiteral("VRAI") : QStringLiteral("FAUX");
    case Kind::Nombre: {
        char buffer[64];
        // std::to_chars without a format gives the shortest text that reads back to the same
        // double, with a point whatever the locale, e.g. 0.1 gives "0.1"; QString::number is only
        // the fallback when the buffer is refused.
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, Nombre);
        return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString::number(Nombre);
    }
    }
    return Texte;
}

void TTableSheetBuilder::Set(int ligne, int colonne, const TTableCell& cell)
{
    // Rows are 1-based up to LigneMax and columns 0-based below ColonneMax; this check comes
    // before the empty test, so even an empty cell out of range is refused.
    if (ligne < 1 || ligne > TTableLimits::LigneMax || colonne < 0 || colonne >= TTableLimits::ColonneMax)
        throw EKORError(KORTablesTexts::CelluleHorsFeuille);
    if (cell.EstVide())
        return;
    auto& row = m_lignes[ligne];
    // The counter grows only when insert_or_assign adds a new column, so writing the same cell
    // again does not count twice; the counter is shared by every sheet of the file.
    if (row.insert_or_assign(colonne, cell).second && ++*m_compteur > TTableLimits::CellulesMax)
        throw EKORError(KORTablesTexts::ClasseurTropGrand);
}

const TTableCell* TTableSheetBuilder::Get(int ligne, int colonne) const
{
    const auto row = m_lignes.find(ligne);
    if (row == m_lignes.end())
        return nullptr;
    const auto cell = row->second.find(colonne);
    return cell == row->second.end() ? nullptr : &cell->second;
}

TTableSheet TTableSheetBuilder::Sheet() const
{
    // std::map keeps rows in increasing number, which gives Lignes the order its field promises.
    TTableSheet sheet{m_nom, {}};
    sheet.Lignes.reserve(m_lignes.size());
    for (const auto& [numero, cellules] : m_lignes)
        sheet.Lignes.push_back(TTableRow{numero, cellules});
    return sheet;
}

QString NomColonne(int colonne)
{
    QString name;
    // Bijective base 26: for column 27, n=28 gives 'B', then n=1 gives 'A', so "AB"; column 25
    // gives "Z".
    for (int n = colonne + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(QLatin1Char('A').unicode() + (n - 1) % 26));
    return name;
}
