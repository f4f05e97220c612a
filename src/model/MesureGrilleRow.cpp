/*
 * Builds the row model of the measures grid. BuildMesureGrilleRow fills one row's cell texts,
 * numeric sort keys, units and the set of cells holding real data. BuildMesureGrilleRows does this
 * for every measure of every building, in number order. A fixed table gives each column its
 * caption, band, sortability, numeric nature and CSV number form, read through the TOVMesureGrille
 * accessors. ColonnesVisibles combines the project's programme, the grid modes and the union of
 * the rows' Remplies bits to decide which columns show; BandPermise ties bands 1 and 2 to one
 * programme each.
 */
#include "model/MesureGrilleRow.h"

#include "app/KORError.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/MesureSaisieCaptions.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Units.h"

#include <QRegularExpression>
#include <cmath>

namespace {

using Col = TOVMesureColonne;
using Kind = TOVKORTypeSaisieMesure;
using Option = TOVKORMesureSaisieOption;
using Captions = TOVKORMesureSaisieInfoCaptions;
using Eco = TOVKORTypeEconomie;

// The text of a cell without a value, also returned by SansValeur.
const QString Tirets = QStringLiteral("---");

// One column's fixed properties: its caption, the band BandPermise tests, whether it can be
// sorted, whether it is numeric, and its number form in CSV.
struct ColonneInfo
{
    const char16_t* Caption;
    int Band;
    bool Sortable;
    bool Numerique;
    TOVMesureNombre Csv;
};

using N = TOVMesureNombre;

// In the order of TOVMesureColonne.
const std::array<ColonneInfo, MesureColonneCount> Colonnes{{
    {u"Id.", 0, false, true, N::Entier},
    {u"Num.", 0, true, true, N::Entier},
    {u"Nom bâtiment", 0, true, false, N::Aucun},
    {u"Catégorie principale", 0, true, false, N::Aucun},
    {u"Sous-catégorie", 0, true, false, N::Aucun},
    {u"Nom de la mesure", 0, true, false, N::Aucun},
    {u"Catégorie", 0, true, false, N::Aucun},
    {u"Bâtiment", 0, true, false, N::Aucun},
    {u"Portée", 1, true, true, N::Reel},
    {u"Électrique (kWh)", 2, true, true, N::Entier},
    {u"Combustible (kWh éq.)", 2, true, true, N::Entier},
    {u"Puissance", 3, true, true, N::Reel},
    {u"Flux lumineux", 3, true, true, N::Reel},
    {u"Quantité", 3, true, true, N::Entier},
    {u"Longueur", 3, true, true, N::Reel},
    {u"Capacité", 3, true, true, N::Reel},
    {u"Température", 3, true, true, N::Aucun},
    {u"Horaire (h)", 3, true, true, N::Entier},
    {u"Type régulation", 3, true, false, N::Aucun},
    {u"Type d’espace", 3, true, false, N::Aucun},
    {u"Puissance existant (W)", 4, true, false, N::Aucun},
    {u"Puissance installé (W)", 4, true, false, N::Aucun},
    {u"Nouv vs Exist (W)", 4, true, false, N::Aucun},
    {u"Valeur Saisi", 4, true, true, N::Reel},
    {u"Gain régulation (%)", 4, true, true, N::Reel},
    {u"Facteur", 4, true, true, N::Reel},
    {u"Effets croisés électrique", 4, true, true, N::Reel},
    {u"Effets croisés combustible (%)", 4, true, true, N::Reel},
    {u"Gain électrique", 4, true, true, N::Entier},
    {u"Gain combustible (kWh)", 4, true, true, N::Entier},
    {u"Type appui", 4, true, false, N::Aucun},
    {u"Appui total", 4, true, true, N::Decimal2},
}};

const ColonneInfo& colonneInfo(Col c)
{
    // The enum value is the index, so the table must stay in TOVMesureColonne order with
    // MesureColonneCount entries.
    return Colonnes[static_cast<std::size_t>(c)];
}

// The number a list item's description starts with ("1 200 W", "7,5 HP", "35 °C"), for sorting.
std::optional<double> nombreEnTete(const QString& text)
{
    // The capture allows a minus sign, digits separated by spaces, no-break spaces or narrow
    // no-break spaces, and one decimal part after a point or a comma.
    static const QRegularExpression re(QStringLiteral("^\\s*(-?\\d[\\d \\x{00A0}\\x{202F}]*(?:[.,]\\d+)?)"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    QString digits = m.captured(1);
    // Example: "1 200 W" captures "1 200 ", which becomes "1200" and gives 1200. "7,5 HP" becomes
    // "7.5" and gives 7.5. Text that does not start with a digit gives nothing, and the cell then
    // has no sort key.
    digits.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F));
    digits.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = digits.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Writes into the row's parallel arrays by column: Cells for the text, Keys for the sort value,
// Unites for the unit, and the Remplies bit that ColonnesVisibles reads to know a column holds
// data.
class RowFiller
{
public:
    explicit RowFiller(TOVMesureGrilleRow& row) : m_row(row) {}

    // text touches only the cell and leaves the key and Remplies as they were.
    void text(Col c, const QString& value) { m_row.Cells[static_cast<std::size_t>(c)] = value; }
    void number(Col c, const QString& value, std::optional<double> key)
    {
        text(c, value);
        m_row.Keys[static_cast<std::size_t>(c)] = key;
    }
    // A real shown in its shortest form; NaN (a value the catalogue left empty) stays "---".
    void reel(Col c, double value)
    {
        if (std::isnan(value))
            return;
        // reel goes through number, not fill, so its columns are never marked as filled.
        number(c, TOVNumberFormat::Nombre(value), value);
    }
    // Only fill, and valeur through it, sets Remplies. A cell written with text or number still
    // looks empty to ColonnesVisibles.
    void fill(Col c, const QString& value, std::optional<double> key = std::nullopt)
    {
        number(c, value, key);
        m_row.Remplies.set(static_cast<std::size_t>(c));
    }
    // The entered value, shown with its unit.
    void valeur(Col c, const QString& value, double key, const QString& unite)
    {
        fill(c, value, key);
        m_row.Unites[static_cast<std::size_t>(c)] = unite;
    }

private:
    TOVMesureGrilleRow& m_row;
};

// A value the model refuses to give leaves the cell as it was reset.
template <typename F> void sansErreur(F&& f)
{
    // Only EKORError is swallowed; any other exception propagates to the caller.
    try {
        f();
    } catch (const EKORError&) {
    }
}

} // namespace

namespace TOVMesureGrille {

QString Caption(TOVMesureColonne colonne)
{
    // Captions are stored as UTF-16 literals and converted at each call.
    return QString::fromUtf16(colonneInfo(colonne).Caption);
}

int Band(TOVMesureColonne colonne)
{
    return colonneInfo(colonne).Band;
}

bool Sortable(TOVMesureColonne colonne)
{
    return colonneInfo(colonne).Sortable;
}

bool Numerique(TOVMesureColonne colonne)
{
    return colonneInfo(colonne).Numerique;
}

TOVMesureNombre NombreCsv(TOVMesureColonne colonne)
{
    return colonneInfo(colonne).Csv;
}

QString TexteAffiche(TOVMesureColonne colonne, const QString& cellule)
{
    // Only Portee and AppuiMesure turn an empty cell into dashes. The support cell is emptied for
    // special kinds, and Portee is never reset, so it stays empty when the kind fills another
    // column.
    if (!cellule.isEmpty())
        return cellule;
    if (colonne == Col::AppuiMesure || colonne == Col::Portee)
        return Tirets;
    return cellule;
}

const QString& SansValeur()
{
    return Tirets;
}

} // namespace TOVMesureGrille

TOVMesureGrilleRow BuildMesureGrilleRow(const TOVKORMesureImplantee& mesure)
{
    TOVMesureGrilleRow row;
    RowFiller f(row);
    // A measure without a list has no building and no project. The building cells then stay
    // unwritten, and the programme is ProgrammeAucun, which refuses bands 1 and 2.
    const TOVKORSite* site = mesure.Liste() ? mesure.Liste()->Site() : nullptr;
    const TOVKORProject* project = mesure.Liste() ? mesure.Liste()->Projet() : nullptr;
    const TOVProgramme programme = project ? project->OVProg() : ProgrammeAucun;
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    const Kind kind = info ? info->FSaisiInfo.TypeSaisie() : Kind::undefined;
    row.Site = site;
    row.Mesure = &mesure;

    // Identification.
    f.number(Col::NumSeqMesure, QString::number(mesure.NoSequentiel()), mesure.NoSequentiel());
    if (site) {
        f.number(Col::NumBatiment, QString::number(site->No()), site->No());
        f.text(Col::NomBatiment, site->Name());
        f.text(Col::Batiment, site->GetNoEtNom());
    }
    if (info) {
        f.text(Col::Nom, mesure.NomAffiche());
        // The category texts may throw EKORError. Cells written before the throw keep their text,
        // and the later ones are left unwritten.
        sansErreur([&] {
            f.text(Col::Categorie, info->GetCategorieFullDesc());
            f.text(Col::CategorieMain, info->GetCategorieMainDesc());
            f.text(Col::SousCategorie, info->GetCategorieFullSautMainDesc());
        });
    }

    // Detail cells reset.
    for (Col c : {Col::Puissance, Col::FluxLumineux, Col::Quantite, Col::Longueur, Col::Capacite, Col::Temperature,
                  Col::Regulation, Col::TypeEspace, Col::Horaire, Col::PuissanceExistant, Col::PuissanceInstalle,
                  Col::GainControle, Col::NouvVsExist, Col::ValeurSaisi, Col::Facteur, Col::EffetCroiseElectrique,
                  Col::EffetCroiseCombustible})
        f.text(c, Tirets);
    // Gains and support start at "0" with a key of 0, so a row without a catalogue measure still
    // sorts numerically in these columns. The detail cells above get dashes without a key being
    // written.
    for (Col c : {Col::GainElectriqueOld, Col::GainCombustibleOld, Col::AppuiMesure})
        f.number(c, QStringLiteral("0"), 0.0);

    // A row without a catalogue measure stops here, with only the identification and the reset
    // cells.
    if (!info)
        return row;
    const TOVKORMesureSaisieInfo& saisie = info->FSaisiInfo;
    const double v = mesure.SaisiValeur();

    // The cell of the input kind.
    const QString unite = UniteSaisie(kind);
    switch (kind) {
    case Kind::SuperficieGenerique_m2:
    case Kind::SuperficiePlanEau_m2:
    case Kind::PourcentageBatiment_percent:
        // Areas and percentages show whole, while the sort key keeps the unrounded value v.
        f.valeur(Col::Portee, Captions::FormatValue(kind, TOVNumberFormat::Entier(v)), v, unite);
        break;
    case Kind::LongeurHotte_m:
    case Kind::COPConception:
        // Hood lengths and COPs show with two decimals and grouping.
        f.valeur(Col::Portee, Captions::FormatValue(kind, TOVNumberFormat::Decimal2Groupe(v)), v, unite);
        break;
    case Kind::CapaciteRefrigAlimentaire_TR:
        // These kinds append their unit by hand rather than through the caption's unit format.
        f.valeur(Col::Capacite, TOVNumberFormat::Entier(v) + QStringLiteral(" TR"), v, unite);
        break;
    case Kind::LongueurComptoir_pi:
        f.valeur(Col::Longueur, TOVNumberFormat::Entier(v) + QStringLiteral(" pi"), v, unite);
        break;
    case Kind::Puissance_Watt:
        f.valeur(Col::Puissance, TOVNumberFormat::Entier(v) + QStringLiteral(" W"), v, unite);
        break;
    case Kind::PuissanceEquipRecup_KW:
        f.valeur(Col::Puissance, Captions::FormatValue(kind, TOVNumberFormat::Entier(v)), v, unite);
        break;
    case Kind::PuissanceVentilateurTourRefroid_lst:
    case Kind::PuissanceMoteur_lst:
    case Kind::PuissanceGenerique_lst:
        if (const TOVKORMesureChoix* choix = mesure.SaisiChoix())
            f.fill(Col::Puissance, choix->FDesc, nombreEnTete(choix->FDesc));
        break;
    case Kind::TemperatureCondensationMin_lst:
        if (const TOVKORMesureChoix* choix = mesure.SaisiChoix())
            f.fill(Col::Temperature, Captions::FormatValue(kind, choix->FDesc), nombreEnTete(choix->FDesc));
        break;
    case Kind::FluxLumineux_lumen:
        f.valeur(Col::FluxLumineux, TOVNumberFormat::Entier(v) + QStringLiteral(" Lumens"), v, unite);
        break;
    case Kind::undefined:
    case Kind::AUCUN:
    case Kind::SpecialTARVO:
    case Kind::SpecialAutre:
        break;
    }

    // Options.
    if (saisie.GetOpt(Option::Quantite))
        f.fill(Col::Quantite, TOVNumberFormat::Entier(mesure.Quantite()), mesure.Quantite());
    else if (saisie.GetOpt(Option::NombreGlaces))
        f.fill(Col::Quantite, Captions::FormatValue(Option::NombreGlaces, QString::number(mesure.NbGlace())),
               mesure.NbGlace());
    // The control gain is written whenever regulation is offered, even with no mode chosen. A NaN
    // gain leaves the dashes.
    if (saisie.GetOpt(Option::Regulation)) {
        if (const TOVKORGainControl* control = mesure.ModeControl())
            f.fill(Col::Regulation, control->FDesc);
        sansErreur([&] { f.reel(Col::GainControle, mesure.GainControl()); });
    }
    // The same rule as LigneOption applies: a regular space shows only in ProgrammeSI_Presc.
    if (saisie.GetOpt(Option::TypeEspace) &&
        (mesure.TypeEspace() != TOVKORTypeEspace::Regulier || programme == ProgrammeSI_Presc))
        f.fill(Col::TypeEspace, typeEspaceText(mesure.TypeEspace()));
    if (saisie.GetOpt(Option::OverrideHoraire) && mesure.HoraireOverride())
        f.fill(Col::Horaire, TOVNumberFormat::Entier(mesure.HoraireAnnuelOverride()), mesure.HoraireAnnuelOverride());

    const double electrique = mesure.GetEconomie(Eco::Electrique);
    const double combustible = mesure.GetEconomie(Eco::Combustible);
    // The band 2 gain cells are written only in ProgrammeOE_SurM. The Old columns below always
    // receive the same two values.
    if (BandPermise(programme, 2)) {
        f.number(Col::GainsElectrique, TOVNumberFormat::Entier(electrique), electrique);
        f.number(Col::GainsCombustible, TOVNumberFormat::Entier(combustible), combustible);
    }

    // Support.
    if (kind == Kind::SpecialTARVO || kind == Kind::SpecialAutre) {
        // Special kinds show dashes as the support type and an empty support cell with no key,
        // which TexteAffiche displays as dashes.
        f.text(Col::AppuiType, Tirets);
        f.number(Col::AppuiMesure, QString(), std::nullopt);
    } else {
        f.text(Col::AppuiType, mesure.TypeAppuiDesc());
        f.number(Col::AppuiMesure, TOVNumberFormat::Decimal2Groupe(mesure.GetAppui()), mesure.GetAppui());
    }

    // The factor and the entered value show only for mode Eclairage5. The factor needs the
    // building's nature, so a measure without a building keeps its dashes there.
    if (saisie.FModeCalcul == TOVKORModeCalcul::Eclairage5) {
        if (site)
            sansErreur([&] { f.reel(Col::Facteur, saisie.Fact(site->Nature())); });
        f.reel(Col::ValeurSaisi, v);
    }

    // The cross effects may throw; the cell then keeps its dashes.
    sansErreur([&] { f.reel(Col::EffetCroiseElectrique, mesure.EffetCroises(Eco::Electrique)); });
    sansErreur([&] { f.reel(Col::EffetCroiseCombustible, mesure.EffetCroises(Eco::Combustible)); });
    f.number(Col::GainElectriqueOld, TOVNumberFormat::Entier(electrique), electrique);
    f.number(Col::GainCombustibleOld, TOVNumberFormat::Entier(combustible), combustible);
    row.Apercu = GetInfoPourGrille(mesure);
    return row;
}

std::vector<TOVMesureGrilleRow> BuildMesureGrilleRows(const TOVKORProject& project)
{
    std::vector<TOVMesureGrilleRow> rows;
    // Counting first lets the vector reserve once. The second pass takes each building's measures
    // in number order.
    std::size_t count = 0;
    for (const auto& site : project.Sites())
        count += static_cast<std::size_t>(site->MesureImplantee().Count());
    rows.reserve(count);
    for (const auto& site : project.Sites())
        for (const TOVKORMesureImplantee* mesure : site->MesureImplantee().ParNumero())
            rows.push_back(BuildMesureGrilleRow(*mesure));
    return rows;
}

bool BandPermise(TOVProgramme programme, int band)
{
    // Band 1 is allowed only in ProgrammeOE_Presc and band 2 only in ProgrammeOE_SurM. Any other
    // band in 0..MesureBandCount-1 is allowed in every programme; a negative or too large band is
    // refused.
    switch (band) {
    case 1:
        return programme == ProgrammeOE_Presc;
    case 2:
        return programme == ProgrammeOE_SurM;
    default:
        return band >= 0 && band < MesureBandCount;
    }
}

std::bitset<MesureColonneCount>
ColonnesVisibles(const TOVKORProject* project, const std::vector<TOVMesureGrilleRow>& rows, TOVMesureGrilleModes modes)
{
    std::bitset<MesureColonneCount> visibles;
    // Without a project, no column is visible.
    if (!project)
        return visibles;
    auto show = [&visibles](Col c, bool on = true) { visibles.set(static_cast<std::size_t>(c), on); };
    const TOVProgramme programme = project->OVProg();

    show(Col::NumSeqMesure);
    show(Col::Nom);
    // The building and category columns follow the Analyse mode.
    for (Col c : {Col::NumBatiment, Col::NomBatiment, Col::CategorieMain, Col::SousCategorie})
        show(c, modes.Analyse);

    std::bitset<MesureColonneCount> remplies;
    // A column counts as filled if any row filled it, so a single row with a capacity shows that
    // column for every row.
    for (const TOVMesureGrilleRow& row : rows)
        remplies |= row.Remplies;
    auto remplie = [&remplies](Col c) { return remplies.test(static_cast<std::size_t>(c)); };

    // Portee needs band 1, a mode other than summary, and at least one filled row.
    if (BandPermise(programme, 1) && !modes.Resume)
        show(Col::Portee, remplie(Col::Portee));
    // The band 2 gains show in ProgrammeOE_SurM when there is at least one row and the grid is not
    // in analysis mode, whether or not their cells were marked as filled.
    if (BandPermise(programme, 2) && !rows.empty() && !modes.Analyse) {
        show(Col::GainsElectrique);
        show(Col::GainsCombustible);
    }
    if (!modes.Resume) {
        for (Col c : {Col::Capacite, Col::Longueur, Col::Puissance, Col::FluxLumineux, Col::Quantite, Col::Regulation,
                      Col::Temperature, Col::TypeEspace})
            show(c, remplie(c));
        // The hours column also needs the programme to allow overriding the hours.
        show(Col::Horaire, remplie(Col::Horaire) && project->ProgrammeInfo().FCanOverrideHoraire);
    }
    // Analysis mode shows every column from PuissanceExistant to the end of the enum, filled or
    // not.
    if (modes.Analyse)
        for (int c = static_cast<int>(Col::PuissanceExistant); c < MesureColonneCount; ++c)
            show(static_cast<Col>(c));
    return visibles;
}
