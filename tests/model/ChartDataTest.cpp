// The pictures of a request as data: which pictures each programme shows, their bars and texts, and
// totals equal to those of the summary grid, with the support left out while it is "N/D".
#include "model/ChartData.h"

#include "ModelEnv.h"
#include "model/SommaireRows.h"

#include <gtest/gtest.h>

using namespace modeltest;
using K = TKORGraphiqueKind;

namespace {

constexpr int Autre = 900;   // direct entry, category "Éclairage" (a root)
constexpr int Fenetre = 901; // direct entry, category "Enveloppe – Fenêtres"
const QChar Nbsp(0x00A0);

QString groupe(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(' '), Nbsp);
}

class ChartData : public ::testing::Test
{
protected:
    void start(TOVProgramme programme)
    {
        env.cat.addCategorie(10, QStringLiteral("Enveloppe"), 0, 2);
        env.cat.addCategorie(11, QStringLiteral("Fenêtres"), 10, 0);
        env.cat.addMesure(Autre, 1, QStringLiteral("Autre"), 9, CodeTarvo);
        env.cat.addMesure(Fenetre, 11, QStringLiteral("Fenêtre"), 9, CodeTarvo);
        env.start(programme);
    }
    TOVKORSite& batiment(const QString& nom)
    {
        TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Electrique, 12000.0);
        site.SetName(nom);
        return site;
    }
    void mesure(TOVKORSite& site, int id, int electrique, int combustible)
    {
        env.ajouter(site, id, [&](TOVKORMesureImplantee& m) {
            m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, electrique);
            m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, combustible);
        });
    }
    void montrerAppui()
    {
        env.projet->SetIsValid(true);
        env.projet->SetIsConfirmedByUser(true);
    }
    std::vector<K> kinds(const std::vector<TKORGraphique>& graphiques) const
    {
        std::vector<K> list;
        for (const TKORGraphique& g : graphiques)
            list.push_back(g.Kind);
        return list;
    }
    const TKORGraphique& un(const std::vector<TKORGraphique>& graphiques, K kind) const
    {
        for (const TKORGraphique& g : graphiques)
            if (g.Kind == kind)
                return g;
        throw std::runtime_error("picture absent");
    }
    QStringList libelles(const TKORGraphique& g) const
    {
        QStringList list;
        for (const TKORGraphiqueBarre& b : g.Barres)
            list << b.Libelle;
        return list;
    }
    // The totals of the summary grid's column over every building.
    double totalColonne(TKORSommaireColumn column) const
    {
        double total = 0.0;
        for (const TKORSommaireRow& row :
             BuildSommaireRows(*env.projet, SetSommaireProgrammeColumns(env.projet->OVProg())))
            total += row.Cell(column).Value;
        return total;
    }
    ModelEnv env;
};

} // namespace

// Programme 2 (threshold 1 000 $): Aréna 22 345 kWh of lighting (support 1 117,25 -> 1 117 $);
// École a lighting measure E 1 000 / C 500 (admissible 1 000) and a window E 1 000 / C -800
// (admissible 200): its own admissible savings are min(2 000 - 300, 2 000) = 1 700, 500 more than
// its measures' 1 200; its support is (1 000 + 200) × 0,05 = 60 $.
TEST_F(ChartData, PrescriptiveProgrammeDrawsTheSupportOnlyOnceShown)
{
    start(ProgrammeOE_Presc);
    TOVKORSite& arena = batiment(QStringLiteral("Aréna"));
    mesure(arena, Autre, 22345, 2000);
    TOVKORSite& ecole = batiment(QStringLiteral("École"));
    mesure(ecole, Autre, 1000, 500);
    mesure(ecole, Fenetre, 1000, -800);

    // Not valid: the support is "N/D", and the threshold in dollars with it.
    EXPECT_EQ(kinds(BuildGraphiques(*env.projet)), (std::vector<K>{K::EconomiesParCategorie, K::EnergiesParBatiment}));

    montrerAppui();
    const auto graphiques = BuildGraphiques(*env.projet);
    ASSERT_EQ(kinds(graphiques),
              (std::vector<K>{K::AppuiParBatiment, K::EconomiesParCategorie, K::EnergiesParBatiment, K::Seuil}));

    const TKORGraphique& appui = un(graphiques, K::AppuiParBatiment);
    EXPECT_EQ(appui.Series, QStringList{QStringLiteral("Appui financier")});
    EXPECT_EQ(libelles(appui), (QStringList{QStringLiteral("1 - Aréna"), QStringLiteral("2 - École")}));
    EXPECT_EQ(appui.Barres[0].Textes, QStringList{groupe("1 117") + QStringLiteral(" $")});
    EXPECT_EQ(appui.Barres[1].SiteIndex, 1);
    EXPECT_EQ(appui.Total, env.projet->GetAppuiTotal());
    EXPECT_EQ(appui.Total, totalColonne(TKORSommaireColumn::TotalAppui));
    EXPECT_EQ(appui.TexteAlternatif(), QStringLiteral("Appui financier par bâtiment : 1 - Aréna : ") + groupe("1 117") +
                                           QStringLiteral(" $") + QStringLiteral(" ; 2 - École : 60 $ ; total : ") +
                                           groupe("1 177") + QStringLiteral(" $") + QStringLiteral("."));

    // Categories by their catalogue order, under their root; the buildings' rule shown apart.
    const TKORGraphique& categories = un(graphiques, K::EconomiesParCategorie);
    EXPECT_EQ(libelles(categories), (QStringList{QStringLiteral("Éclairage"), QStringLiteral("Enveloppe"),
                                                 QStringLiteral("Ajustement au total des bâtiments")}));
    EXPECT_EQ(categories.Barres[0].Total, 23345.0);
    EXPECT_EQ(categories.Barres[1].Total, 200.0);
    EXPECT_EQ(categories.Barres[2].Total, 500.0);
    EXPECT_TRUE(categories.Barres[2].Ajustement);
    EXPECT_EQ(categories.Total, env.projet->EconomiesAdmissiblesTotal());
    EXPECT_EQ(categories.TexteTotal, groupe("24 045") + QStringLiteral(" kWh"));

    const TKORGraphique& energies = un(graphiques, K::EnergiesParBatiment);
    EXPECT_FALSE(energies.Empile);
    EXPECT_EQ(energies.Barres[1].Valeurs, (std::vector<double>{2000.0, -300.0}));
    EXPECT_EQ(energies.Barres[1].Textes,
              (QStringList{groupe("2 000") + QStringLiteral(" kWh"), QStringLiteral("-300 kWh")}));
    EXPECT_EQ(energies.TotauxSeries.at(0), totalColonne(TKORSommaireColumn::Electrique));
    EXPECT_EQ(energies.TotauxSeries.at(1), totalColonne(TKORSommaireColumn::Combustible));

    const TKORGraphique& seuil = un(graphiques, K::Seuil);
    EXPECT_EQ(seuil.Pourcentage, 117); // 1 177 / 1 000, truncated, not capped
    EXPECT_EQ(seuil.TexteAlternatif(), QStringLiteral("Seuil minimal du programme : atteint ") + groupe("1 177") +
                                           QStringLiteral(" $") + QStringLiteral(" sur ") + groupe("1 000") +
                                           QStringLiteral(" $") + QStringLiteral(", soit 117") + Nbsp +
                                           QStringLiteral("%."));
}

// Programme 3, one building of 50 010 kWh at 0,05 + 0,06 $/kWh: 5 501,1 -> 5 501 $, of which the
// base 2 500,5 -> 2 500 $ (half to even) and the bonus the rest, 3 001 $.
TEST_F(ChartData, CustomProgrammeSplitsASingleBuildingIntoBaseAndBonus)
{
    start(ProgrammeOE_SurM); // threshold 50 000 kWh
    TOVKORSite& tour = batiment(QStringLiteral("Tour"));
    mesure(tour, Autre, 50010, 0);
    tour.SetAppuiKWhBase(0.05);
    tour.SetAppuiBonis(0.06);
    montrerAppui();

    auto graphiques = BuildGraphiques(*env.projet);
    const TKORGraphique& appui = un(graphiques, K::AppuiParBatiment);
    EXPECT_TRUE(appui.Empile);
    EXPECT_EQ(appui.Series, (QStringList{QStringLiteral("Base"), QStringLiteral("Bonification")}));
    ASSERT_EQ(appui.Barres.size(), 1u);
    EXPECT_EQ(appui.Barres[0].Valeurs, (std::vector<double>{2500.0, 3001.0}));
    EXPECT_EQ(appui.Total, 5501.0);
    EXPECT_EQ(appui.Total, totalColonne(TKORSommaireColumn::TotalAppui));
    EXPECT_EQ(appui.TexteAlternatif(), QStringLiteral("Appui financier par bâtiment : 1 - Tour : Base ") +
                                           groupe("2 500") + QStringLiteral(" $") + QStringLiteral(", Bonification ") +
                                           groupe("3 001") + QStringLiteral(" $") + QStringLiteral(" (total ") +
                                           groupe("5 501") + QStringLiteral(" $") + QStringLiteral(") ; total : ") +
                                           groupe("5 501") + QStringLiteral(" $") + QStringLiteral("."));
    EXPECT_EQ(un(graphiques, K::Seuil).Pourcentage, 100);
    EXPECT_EQ(un(graphiques, K::Seuil).TexteSeuil, groupe("50 000") + QStringLiteral(" kWh"));

    // Without bonus, one building's support would only repeat the total: not drawn; the savings
    // still are, and the threshold counted in kWh does not depend on the support.
    tour.ClearAppuiSelectionner();
    graphiques = BuildGraphiques(*env.projet);
    EXPECT_EQ(kinds(graphiques), (std::vector<K>{K::EconomiesParCategorie, K::EnergiesParBatiment, K::Seuil}));
    env.projet->SetIsValid(false);
    EXPECT_EQ(kinds(BuildGraphiques(*env.projet)),
              (std::vector<K>{K::EconomiesParCategorie, K::EnergiesParBatiment, K::Seuil}));
}

// Programme 1, seventeen buildings of 1 000 to 17 000 kWh: the fourteen largest keep their bar in
// project order, the three smallest share the last one; every total stays whole.
TEST_F(ChartData, ManyBuildingsKeepTheLargestAndSumTheOthers)
{
    start(ProgrammeSI_Presc);
    for (int i = 1; i <= 17; ++i)
        mesure(batiment(QStringLiteral("B%1").arg(i)), Autre, 1000 * i, 0);
    montrerAppui();
    const auto graphiques = BuildGraphiques(*env.projet);
    const TKORGraphique& energies = un(graphiques, K::EnergiesParBatiment);
    ASSERT_EQ(energies.Barres.size(), std::size_t(GraphiqueBarresMax));
    EXPECT_EQ(energies.Barres.front().Libelle, QStringLiteral("4 - B4"));
    EXPECT_EQ(energies.Barres.front().SiteIndex, 3);
    EXPECT_EQ(energies.Barres.back().Libelle, QStringLiteral("Autres bâtiments (3)"));
    EXPECT_EQ(energies.Barres.back().SiteIndex, -1);
    EXPECT_EQ(energies.Barres.back().Valeurs.at(0), 6000.0);
    EXPECT_EQ(energies.TotauxSeries.at(0), 153000.0);
    const TKORGraphique& appui = un(graphiques, K::AppuiParBatiment);
    EXPECT_EQ(appui.Barres.size(), std::size_t(GraphiqueBarresMax));
    EXPECT_EQ(appui.Total, env.projet->GetAppuiTotal());
    EXPECT_EQ(appui.Total, totalColonne(TKORSommaireColumn::TotalAppui));
}

TEST_F(ChartData, AProjectWithoutSavingsDrawsOnlyItsThreshold)
{
    start(ProgrammeOE_SurM);
    batiment(QStringLiteral("Vide")).SetAppuiKWhBase(0.05);
    montrerAppui();
    const auto graphiques = BuildGraphiques(*env.projet);
    ASSERT_EQ(kinds(graphiques), std::vector<K>{K::Seuil});
    EXPECT_EQ(graphiques[0].Pourcentage, 0);
}
