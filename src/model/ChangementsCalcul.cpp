/*
 * Builds the list of figures that moved between a file's last save and its recomputed project,
 * then formats that list as text. ComparerChiffres runs three passes over the stored rows: project
 * totals rebuilt from the stored measure and building rows, then each stored building matched by
 * its DBID, then each stored measure matched by building and sequential number. A figure is listed
 * only when its stored value is known and differs exactly from the recomputed one. The text
 * functions read only the resulting plain data.
 */
#include "model/ChangementsCalcul.h"

#include "catalogue/MesureInfo.h"
#include "model/Appui.h"
#include "model/ChangementsTexts.h"
#include "model/EconomiesAdmissibles.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/NumberFormat.h"
#include "model/Project.h"
#include "model/Site.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace {

namespace T = KORChangementsTexts;

// Adds `chiffre` to `changement` when the stored value is known and differs from the recomputed one.
void comparer(TOVKORChangement& changement, TOVKORChiffre chiffre, const std::optional<double>& avant, double apres)
{
    // A stored figure that was NULL or unreadable is never reported; values are compared exactly,
    // so any difference in the last digit counts.
    if (avant && *avant != apres)
        changement.Chiffres.push_back({chiffre, *avant, apres, {}, {}});
}

// The name a measure is known by in the lists of the program: the user's description for a measure
// whose catalogue entry is "Autre", otherwise the catalogue's name.
QString nomMesure(const TOVKORMesureImplantee& mesure)
{
    const TOVKORMesureInfo* info = mesure.MesureInfo();
    // A measure with no catalogue entry has an empty name.
    if (!info)
        return QString();
    // An "Autre" measure with an empty description falls back to the catalogue's name.
    if (info->FSaisiInfo.TypeSaisie() == TOVKORTypeSaisieMesure::SpecialAutre && !mesure.DescModele().isEmpty())
        return mesure.DescModele();
    return info->FNom;
}

// The stored savings of one building, from its stored measure rows (those the loader dropped too).
struct SommesEnregistrees
{
    // Sums are kept in 64 bits; the cast truncates each stored value toward zero as it is added.
    std::int64_t Electrique = 0;
    std::int64_t Batiment = 0;
};

// The project's stored totals, by the rules the project applies to its live figures.
void ajouterTotauxProjet(TOVKORChangementsCalcul& result, const TOVKORProject& project,
                         const TOVKORChiffresEnregistres& stored)
{
    // Every stored building gets an entry, even one with no measure rows, so each stored building
    // is passed once to EconomiesAdmissiblesDe.
    QHash<std::int32_t, SommesEnregistrees> sommes;
    for (const TOVKORSiteEnregistre& site : stored.Sites)
        sommes.insert(site.DBID, {});
    bool economiesConnues = true;
    for (const TOVKORMesureEnregistree& m : stored.Mesures) {
        auto it = sommes.find(m.SiteDBID);
        if (it == sommes.end())
            continue; // a row of no building counts in no building's total
        // One measure row missing either figure makes the project's stored total unknown, so that
        // figure is not compared; the loop still goes on through the other rows.
        if (!m.Electrique || !m.Combustible) {
            economiesConnues = false;
            continue;
        }
        it->Electrique += static_cast<std::int64_t>(*m.Electrique);
        it->Batiment += static_cast<std::int64_t>(*m.Electrique) + static_cast<std::int64_t>(*m.Combustible);
    }
    std::int64_t admissibles = 0;
    // Admissible savings are derived for each building from that building's own sums, then added
    // up.
    for (const SommesEnregistrees& s : sommes)
        admissibles += EconomiesAdmissiblesDe(s.Batiment, s.Electrique);

    double appui = 0.0;
    bool appuiConnu = true;
    // A single building without a stored total leaves the project's stored support unknown.
    for (const TOVKORSiteEnregistre& site : stored.Sites) {
        if (!site.AppuiTotal)
            appuiConnu = false;
        else
            appui += *site.AppuiTotal;
    }

    TOVKORChangement projet;
    projet.Portee = TOVKORPorteeChangement::Projet;
    comparer(projet, TOVKORChiffre::EconomiesAdmissiblesTotal,
             economiesConnues ? std::optional<double>(static_cast<double>(admissibles)) : std::nullopt,
             project.EconomiesAdmissiblesTotal());
    const double appuiApres = project.GetAppuiTotal();
    // The summed building totals go through ArrondiDollars before the exact comparison with the
    // recomputed project total.
    const std::optional<double> appuiAvant = appuiConnu ? std::optional<double>(ArrondiDollars(appui)) : std::nullopt;
    comparer(projet, TOVKORChiffre::AppuiTotalProjet, appuiAvant, appuiApres);
    // The project appears only when one of its two totals moved.
    if (projet.Chiffres.empty())
        return;
    // A stored 1200 $ and a recomputed 1250 $ give +50 $. With an unknown stored support the
    // change stays 0, even if the admissible total moved.
    if (appuiAvant)
        projet.EcartDollars = appuiApres - *appuiAvant;
    result.Changements.push_back(std::move(projet));
}

void ajouterBatiments(std::vector<TOVKORChangement>& changements, const TOVKORProject& project,
                      const TOVKORChiffresEnregistres& stored)
{
    for (const TOVKORSiteEnregistre& enregistre : stored.Sites) {
        const TOVKORSite* site = project.FindSiteByDBID(enregistre.DBID);
        // A stored building missing from the loaded project yields no building entry; its measure
        // rows are then reported as dropped.
        if (!site)
            continue;
        TOVKORChangement c;
        c.Portee = TOVKORPorteeChangement::Batiment;
        c.SiteNo = site->No();
        c.SiteNom = site->Name();
        comparer(c, TOVKORChiffre::AppuiParKwh, enregistre.AppuiParKwh, site->GetkWHAppui());
        const double appui = site->GetAppuiTotal();
        comparer(c, TOVKORChiffre::AppuiTotal, enregistre.AppuiTotal, appui);
        if (c.Chiffres.empty())
            continue;
        // A rate that moved while the stored total is unknown gives an entry with no dollar
        // change.
        if (enregistre.AppuiTotal)
            c.EcartDollars = appui - *enregistre.AppuiTotal;
        changements.push_back(std::move(c));
    }
}

void ajouterMesures(std::vector<TOVKORChangement>& changements, const TOVKORProject& project,
                    const TOVKORChiffresEnregistres& stored)
{
    // Loaded measures already matched to a row. Two stored rows with the same number in one
    // building therefore match two different measures, taken in ParNumero order.
    QSet<const TOVKORMesureImplantee*> vues;
    for (const TOVKORMesureEnregistree& enregistree : stored.Mesures) {
        const TOVKORSite* site = project.FindSiteByDBID(enregistree.SiteDBID);
        TOVKORChangement c;
        c.Portee = TOVKORPorteeChangement::Mesure;
        c.NoSequentiel = enregistree.NoSequentiel;
        // Without the building, SiteNo and SiteNom keep their defaults and the row is treated as
        // dropped.
        if (site) {
            c.SiteNo = site->No();
            c.SiteNom = site->Name();
        }
        // The measure of that number in that building, each loaded measure answering one row only.
        const TOVKORMesureImplantee* mesure = nullptr;
        if (site) {
            for (const TOVKORMesureImplantee* m : site->MesureImplantee().ParNumero()) {
                if (m->NoSequentiel() == enregistree.NoSequentiel && !vues.contains(m)) {
                    mesure = m;
                    break;
                }
            }
        }
        // A dropped measure lists each known stored figure with no after value. Its dollar change
        // is minus the stored support: 340.50 $ stored gives −340.50 $, or 0 when the support is
        // unknown.
        if (!mesure) {
            c.Retiree = true;
            c.MesureNom = enregistree.Nom;
            const std::pair<TOVKORChiffre, std::optional<double>> chiffres[] = {
                {TOVKORChiffre::Electrique, enregistree.Electrique},
                {TOVKORChiffre::Combustible, enregistree.Combustible},
                {TOVKORChiffre::Admissible, enregistree.Admissible},
                {TOVKORChiffre::Appui, enregistree.Appui}};
            for (const auto& [chiffre, avant] : chiffres) {
                if (avant)
                    c.Chiffres.push_back({chiffre, *avant, std::nullopt, {}, {}});
            }
            c.EcartDollars = enregistree.Appui ? -*enregistree.Appui : 0.0;
            changements.push_back(std::move(c));
            continue;
        }
        vues.insert(mesure);
        c.MesureNom = nomMesure(*mesure);
        comparer(c, TOVKORChiffre::Electrique, enregistree.Electrique,
                 mesure->GetEconomie(TOVKORTypeEconomie::Electrique));
        comparer(c, TOVKORChiffre::Combustible, enregistree.Combustible,
                 mesure->GetEconomie(TOVKORTypeEconomie::Combustible));
        comparer(c, TOVKORChiffre::Admissible, enregistree.Admissible,
                 mesure->GetEconomie(TOVKORTypeEconomie::Admissible));
        const double appui = mesure->GetAppui();
        comparer(c, TOVKORChiffre::Appui, enregistree.Appui, appui);
        // Same condition as comparer, so a dollar change exists only when the support figure
        // itself is listed.
        if (enregistree.Appui && *enregistree.Appui != appui)
            c.EcartDollars = appui - *enregistree.Appui;
        // The name test uses the catalogue's name, not nomMesure, so an "Autre" measure with a
        // description still compares its stored catalogue name. An empty stored name is never
        // compared.
        const QString nomCatalogue = mesure->MesureInfo() ? mesure->MesureInfo()->FNom : QString();
        // For Nom, AvantApres shows the two texts and ignores the numbers.
        if (!enregistree.Nom.isEmpty() && enregistree.Nom != nomCatalogue)
            c.Chiffres.push_back({TOVKORChiffre::Nom, 0.0, 0.0, enregistree.Nom, nomCatalogue});
        // A matched measure with nothing moved adds no entry, though it stays in vues.
        if (!c.Chiffres.empty())
            changements.push_back(std::move(c));
    }
}

} // namespace

TOVKORChangementsCalcul ComparerChiffres(const TOVKORProject& project, const TOVKORChiffresEnregistres& stored,
                                         const QString& versionProgiciel)
{
    TOVKORChangementsCalcul result;
    result.VersionFichier = stored.VersionProgiciel;
    result.VersionProgiciel = versionProgiciel;
    // The project entry goes straight into the result, ahead of the sort, so it stays first
    // whatever its dollar change.
    ajouterTotauxProjet(result, project, stored);

    std::vector<TOVKORChangement> autres;
    ajouterBatiments(autres, project, stored);
    ajouterMesures(autres, project, stored);
    // The largest change in dollars first; a building before its measures at equal change.
    std::stable_sort(autres.begin(), autres.end(), [](const TOVKORChangement& a, const TOVKORChangement& b) {
        // Absolute values are compared, so a measure at −80 $ sorts before a building at +50 $.
        // Scope order follows the enum, Batiment before Mesure; full ties keep their insertion
        // order because the sort is stable.
        const double ea = std::fabs(a.EcartDollars);
        const double eb = std::fabs(b.EcartDollars);
        if (ea != eb)
            return ea > eb;
        if (a.Portee != b.Portee)
            return a.Portee < b.Portee;
        if (a.SiteNo != b.SiteNo)
            return a.SiteNo < b.SiteNo;
        return a.NoSequentiel < b.NoSequentiel;
    });
    for (TOVKORChangement& c : autres)
        result.Changements.push_back(std::move(c));
    return result;
}

namespace TOVKORChangementsTextes {

QString Libelle(TOVKORChiffre chiffre)
{
    // AppuiTotal shares the measure support caption; AppuiTotalProjet has its own.
    switch (chiffre) {
    case TOVKORChiffre::Electrique:
        return T::Electrique;
    case TOVKORChiffre::Combustible:
        return T::Combustible;
    case TOVKORChiffre::Admissible:
        return T::Admissible;
    case TOVKORChiffre::Appui:
    case TOVKORChiffre::AppuiTotal:
        return T::Appui;
    case TOVKORChiffre::AppuiParKwh:
        return T::AppuiParKwh;
    case TOVKORChiffre::EconomiesAdmissiblesTotal:
        return T::EconomiesAdmissiblesTotal;
    case TOVKORChiffre::AppuiTotalProjet:
        return T::AppuiTotalProjet;
    case TOVKORChiffre::Nom:
        return T::Nom;
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

QString Cle(TOVKORChiffre chiffre)
{
    // The keys of the same figures in the results of kor-cli compute and show.
    switch (chiffre) {
    case TOVKORChiffre::Electrique:
        return QStringLiteral("electrique");
    case TOVKORChiffre::Combustible:
        return QStringLiteral("combustible");
    case TOVKORChiffre::Admissible:
        return QStringLiteral("admissible");
    case TOVKORChiffre::Appui:
        return QStringLiteral("appui");
    case TOVKORChiffre::AppuiParKwh:
        return QStringLiteral("kwhAppui");
    case TOVKORChiffre::AppuiTotal:
    case TOVKORChiffre::AppuiTotalProjet:
        return QStringLiteral("appuiTotal");
    case TOVKORChiffre::EconomiesAdmissiblesTotal:
        return QStringLiteral("economiesAdmissiblesTotal");
    case TOVKORChiffre::Nom:
        return QStringLiteral("nom");
    }
    return QString();
}

QString Valeur(TOVKORChiffre chiffre, double value)
{
    switch (chiffre) {
    case TOVKORChiffre::Electrique:
    case TOVKORChiffre::Admissible:
    case TOVKORChiffre::EconomiesAdmissiblesTotal:
        return TOVNumberFormat::Entier(value) + QStringLiteral(" kWh");
    case TOVKORChiffre::Combustible:
        return TOVNumberFormat::Entier(value) + QStringLiteral(" kWh éq.");
    case TOVKORChiffre::Appui:
        return TOVNumberFormat::Decimal2Groupe(value) + QStringLiteral(" $");
    case TOVKORChiffre::AppuiTotal:
    case TOVKORChiffre::AppuiTotalProjet:
        return TOVNumberFormat::Entier(value) + QStringLiteral(" $");
    case TOVKORChiffre::AppuiParKwh:
        return TOVNumberFormat::Decimal3Groupe(value) + QStringLiteral(" $/kWh");
    // Nom has no numeric form and gives an empty string; names are shown through their texts in
    // AvantApres.
    case TOVKORChiffre::Nom:
        break;
    }
    return QString();
}

QString AvantApres(const TOVKORChangementChiffre& c)
{
    if (c.Chiffre == TOVKORChiffre::Nom)
        return T::AvantApres.arg(c.TexteAvant, c.TexteApres);
    // A figure with no after value, as for a dropped measure, shows T::Retiree in its place.
    return T::AvantApres.arg(Valeur(c.Chiffre, c.Avant), c.Apres ? Valeur(c.Chiffre, *c.Apres) : T::Retiree);
}

QString Ecart(double dollars)
{
    const QString montant = TOVNumberFormat::Decimal2Groupe(std::fabs(dollars)) + QStringLiteral(" $");
    // A change that rounds to no cent shows without a sign.
    if (montant == TOVNumberFormat::Decimal2Groupe(0.0) + QStringLiteral(" $"))
        return montant;
    // A positive change gets "+"; a negative one gets the Unicode minus sign U+2212 rather than a
    // hyphen.
    return (dollars > 0.0 ? QStringLiteral("+") : QStringLiteral("\u2212")) + montant;
}

QString Objet(const TOVKORChangement& c)
{
    if (c.Portee == TOVKORPorteeChangement::Projet)
        return T::Projet;
    // The building label is built for buildings and measures alike; a measure's label nests it.
    const QString batiment = T::Batiment.arg(c.SiteNo).arg(c.SiteNom);
    if (c.Portee == TOVKORPorteeChangement::Batiment)
        return batiment;
    return T::Mesure.arg(batiment).arg(c.NoSequentiel).arg(c.MesureNom);
}

QString LigneVersions(const TOVKORChangementsCalcul& changements)
{
    // Also empty when the file's version is unknown; the versions are compared case-insensitively.
    if (!changements.VersionsDifferentes())
        return QString();
    return T::Versions.arg(changements.VersionFichier, changements.VersionProgiciel);
}

QStringList Lignes(const TOVKORChangementsCalcul& changements)
{
    QStringList lines;
    // No change gives no lines at all, not even the title.
    if (changements.Vide())
        return lines;
    lines << T::Titre;
    if (const QString versions = LigneVersions(changements); !versions.isEmpty())
        lines << versions;
    for (const TOVKORChangement& c : changements.Changements) {
        // A blank line before each entry.
        lines << QString();
        QString titre = Objet(c);
        if (c.Retiree)
            titre += QStringLiteral(" : ") + T::MesureRetiree;
        lines << titre;
        for (const TOVKORChangementChiffre& chiffre : c.Chiffres)
            lines << QStringLiteral("  ") + Libelle(chiffre.Chiffre) + QStringLiteral(" : ") + AvantApres(chiffre);
        // No dollar line when the change is exactly 0, as for a dropped measure with no stored
        // support.
        if (c.EcartDollars != 0.0)
            lines << QStringLiteral("  ") + T::Ecart.arg(Ecart(c.EcartDollars));
    }
    return lines;
}

} // namespace TOVKORChangementsTextes
