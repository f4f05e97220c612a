// The list of what moved since the last save as HTML: its own document for the window's dialog, and a
// section of the entry report placed after the identification table (never in the summary report,
// never without a change). Names come from the user and the catalogue, so they are escaped.
#include "reports/ChangementsReport.h"

#include "ReportFixture.h"
#include "model/ChangementsCalcul.h"
#include "reports/HTMLReport.h"

#include <gtest/gtest.h>

namespace {

// A list as the comparison makes it: the project's totals, a measure whose support moved, a measure
// dropped at load, another program version.
TOVKORChangementsCalcul Liste()
{
    TOVKORChangementsCalcul list;
    list.VersionFichier = QStringLiteral("1.2.0.100");
    list.VersionProgiciel = QStringLiteral("1.2.3.252");
    TOVKORChangement projet;
    projet.Chiffres = {{TOVKORChiffre::EconomiesAdmissiblesTotal, 59200, 60200, {}, {}},
                       {TOVKORChiffre::AppuiTotalProjet, 5410, 6664, {}, {}}};
    projet.EcartDollars = 1254;
    TOVKORChangement toiture;
    toiture.Portee = TOVKORPorteeChangement::Mesure;
    toiture.SiteNo = 1;
    toiture.SiteNom = QStringLiteral("Siège <Nord> & fils");
    toiture.NoSequentiel = 2;
    toiture.MesureNom = QStringLiteral("Isolation de la toiture");
    toiture.Chiffres = {{TOVKORChiffre::Appui, 3800, 4920, {}, {}}};
    toiture.EcartDollars = 1120;
    TOVKORChangement retiree;
    retiree.Portee = TOVKORPorteeChangement::Mesure;
    retiree.SiteNo = 2;
    retiree.SiteNom = QStringLiteral("Annexe");
    retiree.NoSequentiel = 4;
    retiree.MesureNom = QStringLiteral("Toiture blanche");
    retiree.Retiree = true;
    retiree.Chiffres = {{TOVKORChiffre::Electrique, 2000, std::nullopt, {}, {}},
                        {TOVKORChiffre::Appui, 90, std::nullopt, {}, {}}};
    retiree.EcartDollars = -90;
    list.Changements = {projet, toiture, retiree};
    return list;
}

qsizetype indexOf(const QStringList& sl, const QString& start)
{
    for (qsizetype i = 0; i < sl.size(); ++i)
        if (sl[i].startsWith(start))
            return i;
    return -1;
}

} // namespace

TEST(ChangementsReport, EntryReportShowsTheListAfterTheIdentification)
{
    ReportFixture fx;
    auto project = fx.projet(ProgrammeOE_Presc, 2);
    const TOVKORChangementsCalcul list = Liste();
    const QString section = QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" class=\"Grille\" "
                                           "id=\"ChangementsCalcul\">");

    QStringList entry;
    GetHTMLReport(*project, entry, true, false, &list);
    const qsizetype identification = indexOf(entry, QStringLiteral("<tr class=\"GrilleEnteteSousTitre\">"));
    const qsizetype at = indexOf(entry, section);
    const qsizetype buildings = indexOf(entry, QStringLiteral("<tr class=\"GrilleEnteteCentre\">"));
    ASSERT_GE(identification, 0);
    ASSERT_GT(at, identification);
    EXPECT_LT(at, buildings);

    // Not in the summary report, not without a list, not for an empty list.
    for (const bool detaille : {true, false}) {
        QStringList without;
        GetHTMLReport(*project, without, detaille, false, detaille ? nullptr : &list);
        EXPECT_LT(indexOf(without, section), 0) << detaille;
    }
    const TOVKORChangementsCalcul vide;
    QStringList empty;
    GetHTMLReport(*project, empty, true, false, &vide);
    EXPECT_LT(indexOf(empty, section), 0);
}

TEST(ChangementsReport, TableRowsEscapeNamesAndSpanTheFiguresOfOneEntry)
{
    ReportFixture fx; // the fr_CA number formats and a running application object
    QStringList sl;
    GetHTMLChangements(Liste(), QStringLiteral("MAJ <1>"), sl);
    // Numbers compared with plain spaces between thousands, whatever the locale's separator.
    const QString html = JoinReport(sl).replace(QLocale().groupSeparator(), QStringLiteral(" "));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<title>Changements depuis le dernier enregistrement : MAJ &lt;1&gt;</title>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Version du progiciel : 1.2.0.100 au dernier enregistrement, "
                                             "1.2.3.252 maintenant")));
    // The project's two figures share one cell of the object and of the change in dollars.
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td rowspan=\"2\" class=\"GrilleDetailGauche\">Projet</td>"
                                             "<td class=\"GrilleDetailGauche\">Total des économies admissibles</td>"
                                             "<td class=\"GrilleDetailDroite\">59 200 kWh</td>"
                                             "<td class=\"GrilleDetailDroite\">60 200 kWh</td>"
                                             "<td rowspan=\"2\" class=\"GrilleDetailDroite\">+1 254,00 $</td></tr>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td class=\"GrilleDetailGauche\">Bâtiment 1 – Siège &lt;Nord&gt; "
                                             "&amp; fils, mesure 2 – Isolation de la toiture</td>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Bâtiment 2 – Annexe, mesure 4 – Toiture blanche<br><i>Mesure retirée "
                                             "au chargement</i>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td class=\"GrilleDetailDroite\">2 000 kWh</td>"
                                             "<td class=\"GrilleDetailDroite\">retirée</td>")))
        << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("\u221290,00 $")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Nord>")));
}
