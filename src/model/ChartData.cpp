/*
 * Turns a project's figures into picture data. Each builder fills a TKORGraphique with bars made
 * by barre, which formats every value and sums it into the bar's total. Per-building builders fold
 * surplus buildings into one bar with regrouperBatiments before totaliser computes the per-series
 * and overall totals, so grouping never changes the totals. BuildGraphiques calls the builders in
 * a fixed order and drops the pictures that would be empty or redundant. TexteAlternatif later
 * rewrites a finished picture as one sentence from its stored texts.
 */
#include "model/ChartData.h"

#include "app/KORError.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/Appui.h"
#include "model/ChartTexts.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>

namespace T = KORChartTexts;

namespace {

enum class Unite
{
    Dollars,
    Kwh,
};

// Formats the value with TOVNumberFormat::Entier, then puts it into the Dollars or Kwh text of
// KORChartTexts.
QString texte(double value, Unite unite)
{
    const QString nombre = TOVNumberFormat::Entier(value);
    return unite == Unite::Dollars ? T::Dollars.arg(nombre) : T::Kwh.arg(nombre);
}

// Textes gets one formatted text per value, in the same order. Total is their plain sum, formatted
// again for TexteTotal, so a bar with values 600 and 150 gets a Total of 750.
TKORGraphiqueBarre barre(const QString& libelle, int siteIndex, std::vector<double> valeurs, Unite unite)
{
    TKORGraphiqueBarre b;
    b.Libelle = libelle;
    b.SiteIndex = siteIndex;
    b.Valeurs = std::move(valeurs);
    for (double v : b.Valeurs) {
        b.Textes << texte(v, unite);
        b.Total += v;
    }
    b.TexteTotal = texte(b.Total, unite);
    return b;
}

// A blank or all-space name takes the default name with the 1-based position, so index 0 reads as
// building 1 either way.
QString libelleBatiment(const TOVKORSite& site, int index)
{
    const QString nom = site.Name().trimmed().isEmpty() ? KORModelTexts::NomBatimentDefaut.arg(index + 1) : site.Name();
    return T::Batiment.arg(index + 1).arg(nom);
}

// Per-series totals and the picture's total.
void totaliser(TKORGraphique& g, Unite unite)
{
    // Sized by the series, not by the bars: a bar holding more values than there are series makes
    // .at throw std::out_of_range.
    g.TotauxSeries.assign(static_cast<std::size_t>(g.Series.size()), 0.0);
    for (const TKORGraphiqueBarre& b : g.Barres)
        for (std::size_t i = 0; i < b.Valeurs.size(); ++i)
            g.TotauxSeries.at(i) += b.Valeurs[i];
    g.Total = std::accumulate(g.TotauxSeries.begin(), g.TotauxSeries.end(), 0.0);
    g.TexteTotal = texte(g.Total, unite);
}

bool toutZero(const TKORGraphique& g)
{
    return std::all_of(g.Barres.begin(), g.Barres.end(), [](const TKORGraphiqueBarre& b) {
        return std::all_of(b.Valeurs.begin(), b.Valeurs.end(), [](double v) { return v == 0.0; });
    });
}

// Beyond GraphiqueBarresMax buildings, keeps the largest (by the size of their values) in project
// order and sums the others in one last bar, so the totals stay those of every building.
void regrouperBatiments(TKORGraphique& g, Unite unite)
{
    // Example with a maximum of 15 and 20 buildings: the 14 largest keep their own bars, and the
    // other 6 are summed into a fifteenth bar labelled with 6.
    if (static_cast<int>(g.Barres.size()) <= GraphiqueBarresMax)
        return;
    // Size is the sum of absolute values, so a bar with -500 and 300 ranks as 800.
    const auto taille = [](const TKORGraphiqueBarre& b) {
        double t = 0.0;
        for (double v : b.Valeurs)
            t += std::abs(v);
        return t;
    };
    std::vector<std::size_t> ordre(g.Barres.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // stable_sort keeps project order among equal sizes, so the earlier building wins a tie.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](std::size_t a, std::size_t b) { return taille(g.Barres[a]) > taille(g.Barres[b]); });
    const std::size_t gardees = GraphiqueBarresMax - 1;
    std::vector<bool> garder(g.Barres.size(), false);
    for (std::size_t i = 0; i < gardees; ++i)
        garder[ordre[i]] = true;
    std::vector<TKORGraphiqueBarre> barres;
    std::vector<double> autres(static_cast<std::size_t>(g.Series.size()), 0.0);
    int nbAutres = 0;
    // Walking by original index keeps the kept bars in project order. A kept bar is moved out and
    // skipped, so no moved-from bar is read.
    for (std::size_t i = 0; i < g.Barres.size(); ++i) {
        if (garder[i]) {
            barres.push_back(std::move(g.Barres[i]));
            continue;
        }
        ++nbAutres;
        for (std::size_t s = 0; s < autres.size(); ++s)
            autres[s] += g.Barres[i].Valeurs.at(s);
    }
    barres.push_back(barre(T::AutresBatiments.arg(nbAutres), -1, std::move(autres), unite));
    g.Barres = std::move(barres);
}

TKORGraphique appuiParBatiment(const TOVKORProject& project)
{
    TKORGraphique g;
    g.Kind = TKORGraphiqueKind::AppuiParBatiment;
    g.Titre = T::TitreAppui;
    g.TitreCourt = T::CourtAppui;
    const bool surMesure = project.OVProg() == ProgrammeOE_SurM;
    g.Empile = surMesure;
    g.Series = surMesure ? QStringList{T::SerieBase, T::SerieBonification} : QStringList{T::SerieAppui};
    for (int i = 0; i < project.SiteCount(); ++i) {
        const TOVKORSite& site = project.Site(i);
        const double total = site.GetAppuiTotal();
        std::vector<double> valeurs{total};
        if (surMesure) {
            // The base part rounded as the building's total is; the bonus is the rest, so the two
            // parts add up to the building's support exactly.
            const double base = ArrondiDollars(site.GetEconomiesAdmissibles() * site.AppuiKWhBase());
            // Example: 12 000 admissible kWh at 0.05 $ give a base of 600 $; with a building total
            // of 750 $, the bonus is 150 $.
            valeurs = {base, total - base};
        }
        g.Barres.push_back(barre(libelleBatiment(site, i), i, std::move(valeurs), Unite::Dollars));
    }
    // Grouping runs before totaliser, so the grouped bar is counted once and the totals still
    // cover every building.
    regrouperBatiments(g, Unite::Dollars);
    totaliser(g, Unite::Dollars);
    return g;
}

TKORGraphique energiesParBatiment(const TOVKORProject& project)
{
    TKORGraphique g;
    g.Kind = TKORGraphiqueKind::EnergiesParBatiment;
    g.Titre = T::TitreEnergies;
    g.TitreCourt = T::CourtEnergies;
    g.Series = {T::SerieElectriques, T::SerieCombustible};
    for (int i = 0; i < project.SiteCount(); ++i) {
        const TOVKORSite& site = project.Site(i);
        g.Barres.push_back(barre(libelleBatiment(site, i), i,
                                 {double(site.GetEconomiesElectrique()), double(site.GetEconomiesCombustible())},
                                 Unite::Kwh));
    }
    regrouperBatiments(g, Unite::Kwh);
    totaliser(g, Unite::Kwh);
    return g;
}

// The root of a measure's category: its name and where it stands in the catalogue's order.
std::tuple<int, QString> categoriePrincipale(const TOVKORMesureImplantee& mesure)
{
    // A measure without a catalogue entry takes the largest int as its order, so it sorts after
    // every real category under the no-category label.
    if (!mesure.MesureInfo())
        return {std::numeric_limits<int>::max(), T::SansCategorie};
    const TOVKORCategorieMesureInfo* racine = nullptr;
    // racine keeps the last category the walk reaches.
    mesure.MesureInfo()->GetCategorie().ForSelfAndAncestors([&](const TOVKORCategorieMesureInfo& c) { racine = &c; });
    return {racine->FOrdre, racine->FNom};
}

TKORGraphique economiesParCategorie(const TOVKORProject& project)
{
    TKORGraphique g;
    g.Kind = TKORGraphiqueKind::EconomiesParCategorie;
    g.Titre = T::TitreCategories;
    g.TitreCourt = T::CourtCategories;
    g.Series = {T::SerieAdmissibles};
    // Keyed by (catalogue order, name), so the bars come out in catalogue order. Roots with equal
    // order stay apart by name.
    std::map<std::tuple<int, QString>, double> parCategorie;
    double mesures = 0.0;
    for (const auto& site : project.Sites())
        for (const auto& [id, mesure] : site->MesureImplantee()) {
            const double adm = mesure->GetEconomie(TOVKORTypeEconomie::Admissible);
            parCategorie[categoriePrincipale(*mesure)] += adm;
            mesures += adm;
        }
    for (const auto& [cle, valeur] : parCategorie)
        g.Barres.push_back(barre(std::get<1>(cle), -1, {valeur}, Unite::Kwh));
    // A building's admissible savings are the smaller of its total and electrical savings, taken on
    // the building's sums: they may differ from the sum of its measures' own admissible savings.
    // The difference is shown as such, so that the picture adds up to the tables' total.
    const double ecart = double(project.EconomiesAdmissiblesTotal()) - mesures;
    // Example: measures summing to 10 000 kWh against a project total of 9 200 kWh give a -800 kWh
    // adjustment bar, so the picture totals 9 200 kWh.
    if (ecart != 0.0) {
        g.Barres.push_back(barre(T::AjustementBatiments, -1, {ecart}, Unite::Kwh));
        g.Barres.back().Ajustement = true;
    }
    totaliser(g, Unite::Kwh);
    return g;
}

TKORGraphique seuil(const TOVKORProject& project, Unite unite)
{
    TKORGraphique g;
    g.Kind = TKORGraphiqueKind::Seuil;
    g.Titre = T::TitreSeuil;
    g.TitreCourt = T::CourtSeuil;
    g.Series = {T::SerieAtteint};
    const double atteint = unite == Unite::Kwh ? double(project.EconomiesAdmissiblesTotal()) : project.GetAppuiTotal();
    g.Seuil = project.ProgrammeInfo().FProgSeuil;
    g.TexteSeuil = texte(g.Seuil, unite);
    // Truncated toward zero in long double: 45 678 reached over a 50 000 threshold gives 91, and
    // 60 000 reached gives 120. A threshold of zero or less counts as 100.
    g.Pourcentage =
        g.Seuil > 0.0 ? static_cast<int>(std::trunc(static_cast<long double>(atteint) / g.Seuil * 100.0L)) : 100;
    g.Barres.push_back(barre(T::SerieAtteint, -1, {atteint}, unite));
    totaliser(g, unite);
    return g;
}

} // namespace

QString TKORGraphique::TexteAlternatif() const
{
    QStringList parties;
    if (Kind == TKORGraphiqueKind::Seuil) {
        parties << T::AlternatifSeuil.arg(TexteTotal, TexteSeuil, T::Pourcentage.arg(Pourcentage));
        return T::Alternatif.arg(Titre, parties.join(T::AlternatifSeparateur));
    }
    for (const TKORGraphiqueBarre& b : Barres) {
        QString valeur = b.TexteTotal;
        // With several series, each value is named. Stacked bars also repeat the bar's total;
        // side-by-side bars do not.
        if (Series.size() > 1) {
            QStringList series;
            for (qsizetype s = 0; s < Series.size(); ++s)
                series << T::AlternatifSerie.arg(Series[s], b.Textes.at(s));
            valeur = Empile ? T::AlternatifSeries.arg(series.join(QStringLiteral(", ")), b.TexteTotal)
                            : series.join(QStringLiteral(", "));
        }
        parties << T::AlternatifBarre.arg(b.Libelle, valeur);
    }
    // Side-by-side series end with one total per series, in dollars only for the support picture.
    // Any other picture ends with its single overall total.
    if (Series.size() > 1 && !Empile) {
        QStringList totaux;
        for (qsizetype s = 0; s < Series.size(); ++s)
            totaux << T::AlternatifSerie.arg(
                Series[s], texte(TotauxSeries.at(static_cast<std::size_t>(s)),
                                 Kind == TKORGraphiqueKind::AppuiParBatiment ? Unite::Dollars : Unite::Kwh));
        parties << T::AlternatifTotal.arg(totaux.join(QStringLiteral(", ")));
    } else {
        parties << T::AlternatifTotal.arg(TexteTotal);
    }
    return T::Alternatif.arg(Titre, parties.join(T::AlternatifSeparateur));
}

std::vector<TKORGraphique> BuildGraphiques(const TOVKORProject& project)
{
    std::vector<TKORGraphique> graphiques;
    const bool appuiVisible = project.GetShowAppui();
    const bool surMesure = project.OVProg() == ProgrammeOE_SurM;

    if (appuiVisible && project.SiteCount() > 0) {
        TKORGraphique appui = appuiParBatiment(project);
        // One building without bonus: the picture would only repeat the total.
        const bool ditQuelqueChose =
            project.SiteCount() > 1 || (surMesure && appui.TotauxSeries.size() > 1 && appui.TotauxSeries[1] != 0.0);
        if (ditQuelqueChose && !toutZero(appui))
            graphiques.push_back(std::move(appui));
    }
    TKORGraphique categories = economiesParCategorie(project);
    if (!toutZero(categories))
        graphiques.push_back(std::move(categories));
    TKORGraphique energies = energiesParBatiment(project);
    if (!toutZero(energies))
        graphiques.push_back(std::move(energies));

    // The threshold picture is added even when its value is zero. In kWh mode, it does not depend
    // on whether the support is shown.
    switch (project.ProgrammeInfo().FProgModeAdm) {
    case TOVKORModeAdmissibilite::Kwh:
        graphiques.push_back(seuil(project, Unite::Kwh));
        break;
    case TOVKORModeAdmissibilite::Dollars:
        if (appuiVisible)
            graphiques.push_back(seuil(project, Unite::Dollars));
        break;
    default:
        throw EKORError(KORModelTexts::AdmissibiliteInconnue);
    }
    return graphiques;
}
