/*
 * Builds the building summary: the nine-entry column table grouped in four bands, the column
 * visibility for a programme code, one row of formatted cells per building, and the project
 * totals. Rows and totals are computed from the project at each call, so they reflect the
 * measures' stored results at that moment; any overflow error raised by a building's or the
 * project's totals propagates out. Each cell keeps the numeric value next to its text.
 */
#include "model/SommaireRows.h"

#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"

namespace {

using C = TKORSommaireColumn;
using B = TKORSommaireBand;
using F = TKORSommaireFormat;

// Display texts of the grid and of the summary.
const QString UniteDollars = QStringLiteral("%1 $");
const QString UniteKwh = QStringLiteral("%1 kWh");

std::size_t indexOf(C column)
{
    // Columns index the table and each row's cells by their enum value.
    return static_cast<std::size_t>(column);
}

TKORSommaireCell nombre(double value, F format)
{
    TKORSommaireCell cell;
    cell.Value = value;
    switch (format) {
    case F::Entier:
        cell.Text = TOVNumberFormat::Entier(value);
        break;
    case F::Decimal3:
        cell.Text = TOVNumberFormat::Decimal3Groupe(value);
        break;
    case F::Position:
        // Position cells show a plain integer without grouping.
        cell.Text = QString::number(static_cast<long long>(value));
        break;
    case F::Texte:
        break;
    }
    return cell;
}

} // namespace

const std::array<TKORSommaireColumnInfo, KORSommaireColumnCount>& SommaireColumns()
{
    // Built once on first call; the entries must stay in the enum's order, because IsVisible and
    // the rows look a column up by its enum value.
    static const std::array<TKORSommaireColumnInfo, KORSommaireColumnCount> columns{{
        {C::No, B::Batiment, QStringLiteral("N°"), F::Position},
        {C::Identification, B::Batiment, QStringLiteral("Identification"), F::Texte},
        {C::Electrique, B::Economies, QStringLiteral("Électrique (kWh)"), F::Entier},
        {C::Combustible, B::Economies, QStringLiteral("Combustible (kWh éq.)"), F::Entier},
        {C::Admissible, B::Economies, QStringLiteral("admissible (kWh)"), F::Entier},
        {C::Base, B::MontantUnitaire, QStringLiteral("Base ($/kWh)"), F::Decimal3},
        {C::Bonification, B::MontantUnitaire, QStringLiteral("Bonification ($/kWh)"), F::Decimal3},
        {C::TotalKwh, B::MontantUnitaire, QStringLiteral("Total ($/kWh)"), F::Decimal3},
        {C::TotalAppui, B::Appui, QStringLiteral("Total ($)"), F::Entier},
    }};
    return columns;
}

QString SommaireBandCaption(TKORSommaireBand band)
{
    switch (band) {
    case B::Batiment:
        return QStringLiteral("Bâtiment");
    case B::Economies:
        return QStringLiteral("Économies d'énergie");
    case B::MontantUnitaire:
        return QStringLiteral("Montant unitaire de l'appui financier");
    case B::Appui:
        return QStringLiteral("Montant de l'appui financier préliminaire");
    }
    return {};
}

bool TKORSommaireColumns::IsVisible(TKORSommaireColumn column) const
{
    // A column shows only when both it and its band are visible.
    return m_visible.at(indexOf(column)) && IsBandVisible(SommaireColumns().at(indexOf(column)).Band);
}

TKORSommaireColumns SetSommaireProgrammeColumns(TOVProgramme programme, bool modeAnalyse)
{
    const bool surMesure = programme == ProgrammeOE_SurM;
    TKORSommaireColumns columns;
    // The savings band shows under code 3 or in analysis mode; under code 2 in analysis mode,
    // Admissible stays hidden while its band shows.
    columns.SetBandVisible(B::Economies, surMesure || modeAnalyse);
    columns.SetBandVisible(B::MontantUnitaire, surMesure);
    columns.SetVisible(C::Admissible, surMesure);
    columns.SetVisible(C::TotalKwh, surMesure);
    columns.SetVisible(C::Bonification, surMesure);
    return columns;
}

std::vector<TKORSommaireRow> BuildSommaireRows(const TOVKORProject& project, const TKORSommaireColumns& columns)
{
    // Rates are filled only when the Total ($/kWh) column shows, which needs its band too;
    // otherwise the three rate cells are flagged empty instead.
    const bool taux = columns.IsVisible(C::TotalKwh);
    std::vector<TKORSommaireRow> rows;
    rows.reserve(project.Sites().size());
    int position = 0;
    for (const auto& sitePtr : project.Sites()) {
        TOVKORSite& site = *sitePtr;
        TKORSommaireRow row;
        row.Site = &site;
        // The N° cell counts from 1 in Sites order; it is not the building's own number.
        row.Cells[indexOf(C::No)] = nombre(++position, F::Position);
        row.Cells[indexOf(C::Identification)].Text = site.Name();
        row.Cells[indexOf(C::Electrique)] = nombre(site.GetEconomiesElectrique(), F::Entier);
        row.Cells[indexOf(C::Combustible)] = nombre(site.GetEconomiesCombustible(), F::Entier);
        // Admissible savings are computed for every row, even when the column is hidden.
        row.Cells[indexOf(C::Admissible)] = nombre(site.GetEconomiesAdmissibles(), F::Entier);
        if (taux) {
            row.Cells[indexOf(C::Base)] = nombre(site.AppuiKWhBase(), F::Decimal3);
            row.Cells[indexOf(C::Bonification)] = nombre(site.AppuiKWhBonis(), F::Decimal3);
            row.Cells[indexOf(C::TotalKwh)] = nombre(site.GetkWHAppui(), F::Decimal3);
        } else {
            for (C blank : {C::Base, C::Bonification, C::TotalKwh})
                row.Cells[indexOf(blank)].Vide = true;
        }
        row.Cells[indexOf(C::TotalAppui)] = nombre(site.GetAppuiTotal(), F::Entier);
        rows.push_back(std::move(row));
    }
    return rows;
}

TKORSommaireTotaux BuildSommaireTotaux(const TOVKORProject& project)
{
    TKORSommaireTotaux totaux;
    // Each flag requires the previous one, in the order of GetShowAppui; GetIsAdmissible raises
    // for an unknown threshold mode, so the totals cannot be built then.
    totaux.Admissible = project.GetIsAdmissible();
    totaux.Valide = totaux.Admissible && project.IsValid();
    totaux.Disponible = totaux.Valide && project.IsConfirmedByUser();
    totaux.AppuiTotal = UniteDollars.arg(TOVNumberFormat::Entier(project.GetAppuiTotal()));
    totaux.EconomiesTotal = UniteKwh.arg(TOVNumberFormat::Entier(project.EconomiesAdmissiblesTotal()));
    totaux.PourcentageSeuil = project.GetPourcentageSeuil();
    return totaux;
}
