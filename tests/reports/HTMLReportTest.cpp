// The entry and summary reports: their structure, columns, figures and texts, built from projects
// made with the model on the fixture catalogue of ReportFixture.h.
#include "reports/HTMLReport.h"

#include "ReportFixture.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using namespace ReportIds;

// Builds a report into an empty list and joins it with the fixture's JoinReport, for tests that
// search the whole document rather than single lines.
QString joined(const TOVKORProject& project, bool detaille, bool analyse)
{
    QStringList sl;
    GetHTMLReport(project, sl, detaille, analyse);
    return JoinReport(sl);
}

// Seeds the list with a line that no report produces, so that
// HeadIdentificationAndEntryOnlyBlocks, which expects "<html>" at index 0, also proves
// GetHTMLReport replaces the list's content instead of appending to it.
QStringList lines(const TOVKORProject& project, bool detaille, bool analyse)
{
    QStringList sl{QStringLiteral("stale line")};
    GetHTMLReport(project, sl, detaille, analyse);
    return sl;
}

// The texts of the cells of an HTML row line, in order.
QStringList cells(const QString& row)
{
    // The lazy group stops at the first "</td>", so several cells written on one line come out as
    // separate texts; the captured text is the raw inner HTML, so entities such as "&nbsp;" or
    // "&lt;" stay as written.
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"));
    QStringList texts;
    auto it = cell.globalMatch(row);
    while (it.hasNext())
        texts << it.next().captured(1);
    return texts;
}

// Number of columns a row covers (colspan counted).
int span(const QString& row)
{
    // The colspan group is only read when it comes right after "<td"; any other cell, or a colspan
    // placed after another attribute, counts as one column. Example: a totals row "<td
    // colspan=\"4\" ...>2 sites</td>" followed by one amount cell gives 4 + 1 = 5.
    static const QRegularExpression cell(QStringLiteral("<td(?: colspan=\"(\\d+)\")?[^>]*>"));
    int total = 0;
    auto it = cell.globalMatch(row);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // An absent optional group captures an empty string, which is what tells a plain cell from
        // a spanning one.
        total += m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
    }
    return total;
}

// The first line that contains `part`, -1 when none.
qsizetype findLine(const QStringList& sl, const QString& part)
{
    // Matches on a substring, not the whole line, and returns the first hit, so a search part must
    // be specific enough not to match an earlier table.
    for (qsizetype i = 0; i < sl.size(); ++i) {
        if (sl[i].contains(part))
            return i;
    }
    return -1;
}

// The lines of the building table: header, one row per building, totals row.
QStringList buildingTable(const QStringList& sl)
{
    // The building table is the first line carrying this header class; the change list of the
    // entry report, placed before it, uses its own table and does not start with this row.
    const qsizetype header = findLine(sl, QStringLiteral("<tr class=\"GrilleEnteteCentre\">"));
    // No header gives an empty list, so the callers' size assertions fail cleanly instead of
    // indexing past the end.
    if (header < 0)
        return {};
    QStringList rows;
    // Copies from the header up to, but not including, the first line that is exactly "</table>",
    // or to the end of the list when there is none; this relies on each row of that table being
    // written on one line.
    for (qsizetype i = header; i < sl.size() && sl[i] != QLatin1String("</table>"); ++i)
        rows << sl[i];
    return rows;
}

// "1 250 kWh" with the locale's group separator between the digits.
QString n(const QString& digits)
{
    // Replaces only a space with a digit on both sides: "1 250 kWh" becomes "1", separator, "250
    // kWh", while the space before the unit stays a plain space.
    static const QRegularExpression between(QStringLiteral("(?<=\\d) (?=\\d)"));
    QString text = digits;
    return text.replace(between, QLocale().groupSeparator());
}

// Each test gets a fresh ReportFixture, so projects and catalogue changes never leak between
// tests.
class HTMLReportTest : public ::testing::Test
{
protected:
    ReportFixture fx;
};

// One row of the column table: the programme, whether analysis mode is on, the expected header
// texts in order, and the colspan of the label cell in the totals row.
struct ColumnsCase
{
    TOVProgramme programme;
    bool analyse;
    QStringList header;
    int totalsSpan;
};

// The totals row spans the descriptive columns with its label and keeps one cell per figure
// column. Programme 1: 4 + 1 = 5 columns, or 4 + 3 = 7 in analysis mode; programme 3: 5 + 3 = 8.
TEST_F(HTMLReportTest, BuildingTableColumnsAndSpansFollowProgrammeAndAnalysisMode)
{
    const QString site = QStringLiteral("Site"), voc = QStringLiteral("Vocation"), nat = QStringLiteral("Nature"),
                  src = QStringLiteral("Source"), sup = QStringLiteral("Superficie"),
                  adm = QStringLiteral("Économies admissibles"), elec = QStringLiteral("Économies électriques"),
                  unit = QStringLiteral("Montant unitaire total"), appui = QStringLiteral("Appui financier");
    const std::vector<ColumnsCase> cases{
        {1, false, {site, nat, src, sup, appui}, 4},
        {1, true, {site, nat, src, sup, elec, adm, appui}, 4},
        {2, false, {site, voc, nat, src, sup, appui}, 5},
        {2, true, {site, voc, nat, src, sup, elec, adm, appui}, 5},
        {3, false, {site, voc, nat, src, sup, adm, unit, appui}, 5},
        // Programme 3 has its own pair of columns whatever the mode.
        {3, true, {site, voc, nat, src, sup, adm, unit, appui}, 5},
    };
    for (const ColumnsCase& c : cases) {
        // Names the case in each failure message, since all six cases share the same assertions.
        SCOPED_TRACE(QStringLiteral("programme %1, analyse %2").arg(c.programme).arg(c.analyse).toStdString());
        auto project = fx.projet(c.programme, 2);
        // Entry report (detaille true), with analysis mode taken from the case.
        const QStringList table = buildingTable(lines(*project, true, c.analyse));
        ASSERT_EQ(table.size(), 4); // header, two buildings, totals
        EXPECT_EQ(cells(table[0]), c.header);
        const int columns = static_cast<int>(c.header.size());
        // Every body row must cover as many columns as the header, whatever spans it uses.
        EXPECT_EQ(span(table[1]), columns);
        EXPECT_EQ(span(table[2]), columns);
        EXPECT_EQ(span(table[3]), columns);
        // "2 sites" in plural for two buildings; "1 site" is checked in
        // SiteCountAndMeasureSubtitles.
        EXPECT_TRUE(table[3].startsWith(
            QStringLiteral("<tr><td colspan=\"%1\" class=\"GrilleDetailGauche\">2 sites</td>").arg(c.totalsSpan)))
            << table[3].toStdString();
    }
}

TEST_F(HTMLReportTest, AnalysisModeRowsAndTotalsOfProgramme2)
{
    // Three buildings; the third gets no measure, so its row shows zero figures.
    auto project = fx.projet(2, 3);
    fx.ajouter(*project, project->Site(0), MesureSuperficie, 800);
    fx.ajouter(*project, project->Site(1), MesureSuperficie, 450);
    // Called after the measures are added; the rows below expect dollar amounts in the last
    // column, not "N/D".
    ReportFixture::montrerAppui(*project);

    // Summary report (detaille false) in analysis mode: header, three buildings and the totals row
    // make five lines.
    const QStringList table = buildingTable(lines(*project, false, true));
    ASSERT_EQ(table.size(), 5);
    // 800 kWh at 0,05 $/kWh = 40 $; 450 kWh: 22,5 $, rounded to the even neighbour 22 $.
    EXPECT_EQ(cells(table[1]),
              (QStringList{QStringLiteral("Bâtiment 1"), QStringLiteral("Bureaux"), QStringLiteral("Bâtiment existant"),
                           QStringLiteral("Combustible"), n(QStringLiteral("1 500 m²")), QStringLiteral("800 kWh"),
                           QStringLiteral("800 kWh"), QStringLiteral("40 $")}));
    // mid(5) skips the five descriptive cells of programme 2 (site, vocation, nature, source,
    // area) and keeps the three figure columns.
    EXPECT_EQ(cells(table[2]).mid(5),
              (QStringList{QStringLiteral("450 kWh"), QStringLiteral("450 kWh"), QStringLiteral("22 $")}));
    // A building without measures still gets a full row, with zeros rather than empty cells.
    EXPECT_EQ(cells(table[3]).mid(5),
              (QStringList{QStringLiteral("0 kWh"), QStringLiteral("0 kWh"), QStringLiteral("0 $")}));
    // Totals: 800 + 450 = 1 250 kWh in both energy columns, and 40 + 22 = 62 $, the sum of the
    // rounded row amounts.
    EXPECT_EQ(cells(table[4]), (QStringList{QStringLiteral("3 sites"), n(QStringLiteral("1 250 kWh")),
                                            n(QStringLiteral("1 250 kWh")), QStringLiteral("62 $")}));
    // Figures are right-aligned while the first cell, checked next, is left-aligned without a
    // colspan.
    EXPECT_TRUE(table[1].contains(QStringLiteral("<td class=\"GrilleDetailDroite\">800 kWh</td>")));
    EXPECT_TRUE(table[1].startsWith(QStringLiteral("<tr><td class=\"GrilleDetailGauche\">Bâtiment 1</td>")));
}

TEST_F(HTMLReportTest, Programme3RowTotalsAndBlockFigures)
{
    // SealIt must succeed before the base rate is known; the assertion stops the test early
    // instead of checking amounts against an unsealed project.
    auto project = fx.projet(3, 1);
    ASSERT_TRUE(project->SealIt()); // base rate of an existing building: 0,07 $/kWh
    TOVKORSite& site = project->Site(0);
    // Ticking a bonus item together with a bonus of 0,01 $/kWh raises the unit amount from 0,07 to
    // 0,08 $/kWh.
    site.SetAppuiSelectionner(Item11, true);
    site.SetAppuiBonis(0.01);
    fx.ajouter(*project, site, MesureSuperficie, 20000);
    ReportFixture::montrerAppui(*project);

    const QStringList sl = lines(*project, true, false);
    const QStringList table = buildingTable(sl);
    // One building: header, its row, totals.
    ASSERT_EQ(table.size(), 3);
    // 20 000 kWh × (0,07 + 0,01) $/kWh = 1 600 $.
    EXPECT_EQ(cells(table[1]).mid(4), (QStringList{n(QStringLiteral("12 000 m²")), n(QStringLiteral("20 000 kWh")),
                                                   QStringLiteral("0,080 $/kWh"), n(QStringLiteral("1 600 $"))}));
    // The unit amount has no total, so its totals cell holds a non-breaking space, while energy
    // and support are summed.
    EXPECT_EQ(cells(table[2]), (QStringList{QStringLiteral("1 site"), n(QStringLiteral("20 000 kWh")),
                                            QStringLiteral("&nbsp;"), n(QStringLiteral("1 600 $"))}));

    // Joined with plain newlines so the block rows are found independently of how JoinReport joins
    // lines.
    const QString doc = sl.join(QLatin1Char('\n'));
    // The block writes the unit amount with two decimals, where the table row above uses three
    // ("0,080 $/kWh").
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td>Montant unitaire total</td>"
                                            "<td class=\"GrilleDetailDroite\">0,08 $/kWh</td></tr>")));
    // n() only touches the space between "1" and "600"; the markup that follows has no digit pairs
    // around a space.
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<tr><td>Montant de l’appui financier</td><td class=\"GrilleDetailDroite\">") +
                     n(QStringLiteral("1 600 $</td></tr>"))));
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td>Totales</td><td class=\"GrilleDetailDroite\">") +
                             n(QStringLiteral("20 000 kWh</td></tr>"))));
}

TEST_F(HTMLReportTest, Programme3BlockHidesTheSupportWhenTheTableDoes)
{
    auto project = fx.projet(3, 1);
    // The same base rate of 0,07 $/kWh as in the previous test, without the bonus item.
    ASSERT_TRUE(project->SealIt());
    fx.ajouter(*project, project->Site(0), MesureSuperficie, 20000);
    // Admissible and valid, but not confirmed by the user: the table says "N/D", so must the block.
    project->SetIsValid(true);
    // Valid but not confirmed: the amount must be withheld everywhere in the report.
    project->SetIsConfirmedByUser(false);

    const QStringList sl = lines(*project, true, false);
    // Last cell of the only building row, the support column.
    EXPECT_EQ(cells(buildingTable(sl)[1]).last(), QStringLiteral("N/D"));
    const QString doc = sl.join(QLatin1Char('\n'));
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td>Montant de l’appui financier</td>"
                                            "<td class=\"GrilleDetailDroite\">N/D</td></tr>")))
        << doc.toStdString();
    // 20 000 kWh × 0,07 $/kWh = 1 400 $ is the amount that would appear if the withheld support
    // leaked anywhere into the document.
    EXPECT_FALSE(doc.contains(n(QStringLiteral("1 400 $"))));
}

// One gate of the support: the measure's admissible savings, the project's validity and the user's
// confirmation, and whether amounts are expected.
struct AppuiCase
{
    const char* name;
    // 999 is one short of the threshold, 1 000 exactly meets it.
    double valeur; // admissible savings of the only measure; the threshold is 1 000 kWh
    bool valid;
    bool confirmed;
    bool shows;
};

TEST_F(HTMLReportTest, SupportIsNotAvailableUnlessAdmissibleValidAndConfirmed)
{
    // Each failing case breaks exactly one of the three conditions, so each condition is shown to
    // be required on its own.
    const std::vector<AppuiCase> cases{
        {"all three", 1000, true, true, true},
        {"not admissible", 999, true, true, false},
        {"not valid", 1000, false, true, false},
        {"not confirmed", 1000, true, false, false},
    };
    for (const AppuiCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same gate must hold for all three programmes.
        for (TOVProgramme programme : {TOVProgramme(1), TOVProgramme(2), TOVProgramme(3)}) {
            auto project = fx.projet(programme, 2);
            fx.ajouter(*project, project->Site(0), MesureSuperficie, c.valeur);
            project->SetIsValid(c.valid);
            project->SetIsConfirmedByUser(c.confirmed);
            // Summary report in analysis mode, where the support column is last for every
            // programme.
            const QStringList table = buildingTable(lines(*project, false, true));
            ASSERT_EQ(table.size(), 4);
            // Rows 1 to 3 are the measured building, the building without measures, and the
            // totals; all three follow the project-wide gate, not the row's own savings.
            for (int row = 1; row < 4; ++row) {
                const QString last = cells(table[row]).last();
                if (c.shows)
                    EXPECT_TRUE(last.endsWith(QStringLiteral(" $"))) << last.toStdString();
                else
                    EXPECT_EQ(last, QStringLiteral("N/D"));
            }
        }
    }
}

TEST_F(HTMLReportTest, SiteCountAndMeasureSubtitles)
{
    // One building: the count reads "1 site", without an "s".
    auto one = fx.projet(2, 1);
    EXPECT_TRUE(joined(*one, true, false).contains(QStringLiteral(">1 site</td>")));

    // Buildings with zero, one and two measures, to compare the three subtitle forms.
    auto three = fx.projet(2, 3);
    fx.ajouter(*three, three->Site(1), MesureAucun);
    fx.ajouter(*three, three->Site(2), MesureAucun);
    fx.ajouter(*three, three->Site(2), MesureAlpha);
    for (bool detaille : {true, false}) {
        const QString doc = joined(*three, detaille, false);
        EXPECT_TRUE(doc.contains(QStringLiteral(">3 sites</td>")));
        // Zero and one measure use the singular "Mesure", two use "Mesures"; each count is written
        // in parentheses.
        const qsizetype zero = doc.indexOf(QStringLiteral(">Mesure (0)</td>"));
        const qsizetype un = doc.indexOf(QStringLiteral(">Mesure (1)</td>"));
        const qsizetype deux = doc.indexOf(QStringLiteral(">Mesures (2)</td>"));
        // Besides the wording, the subtitles must come in building order in both report kinds.
        EXPECT_TRUE(zero >= 0 && zero < un && un < deux) << zero << " " << un << " " << deux;
    }
}

TEST_F(HTMLReportTest, RulesSeparateMeasuresButNeverPrecedeTheFirst)
{
    // Three measures on the first building and one on the second.
    auto project = fx.projet(2, 2);
    fx.ajouter(*project, project->Site(0), MesureAucun);
    fx.ajouter(*project, project->Site(0), MesureAlpha);
    fx.ajouter(*project, project->Site(0), MesureBeta);
    fx.ajouter(*project, project->Site(1), MesureBeta);
    const QStringList sl = lines(*project, true, false);
    const QString rule = QStringLiteral("<tr><td colspan=\"2\"><hr></td></tr>");
    // Rules go only between two measures of a building: 3 measures give 2 rules, 1 measure gives
    // none, 2 in all.
    EXPECT_EQ(sl.count(rule), 2);
    for (const QString& subtitle : {QStringLiteral(">Mesures (3)</td>"), QStringLiteral(">Mesure (1)</td>")}) {
        const qsizetype at = findLine(sl, subtitle);
        ASSERT_GE(at, 0);
        // Under each subtitle the nested table opens first, and the line after it is a measure
        // rather than a rule, so no rule precedes the first measure.
        EXPECT_EQ(sl[at + 1], QStringLiteral("<tr><td colspan=\"2\"><table border=\"0\" class=\"SousGrille\">"));
        EXPECT_NE(sl[at + 2], rule);
    }
    // The summary report lists the measures without rules.
    EXPECT_FALSE(joined(*project, false, false).contains(QStringLiteral("<hr>")));
}

// One case of the bonus section: the programme, the kind of report, whether items are ticked, and
// whether the section is expected.
struct BonusCase
{
    const char* name;
    TOVProgramme programme;
    bool detaille;
    bool tick;
    bool shown;
};

TEST_F(HTMLReportTest, BonusSectionOnlyForProgramme3EntryReportsWithTickedItems)
{
    // Each case after the first removes one condition: the entry report, a ticked item, or
    // programme 3.
    const std::vector<BonusCase> cases{
        {"programme 3, entry report, items", 3, true, true, true},
        {"programme 3, summary report", 3, false, true, false},
        {"programme 3, no item", 3, true, false, false},
        {"programme 2", 2, true, true, false},
    };
    for (const BonusCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = fx.projet(c.programme, 1);
        // Two items ticked and a third explicitly left unticked, so the list must hold exactly two
        // entries.
        if (c.tick) {
            project->Site(0).SetAppuiSelectionner(Item21, true);
            project->Site(0).SetAppuiSelectionner(Item11, true);
            project->Site(0).SetAppuiSelectionner(Item12, false);
        }
        // Analysis mode is off for every case; only programme, report kind and ticks vary.
        const QString doc = joined(*project, c.detaille, false);
        // The section's title decides presence; its content is only checked when it is expected.
        EXPECT_EQ(doc.contains(QStringLiteral("Grille de bonification du montant unitaire de base")), c.shown);
        // The leading and trailing newlines in the expected text make the list match as one
        // complete line.
        if (c.shown) {
            // Items in the order of the grid, numbers and escaped descriptions, on one line.
            EXPECT_TRUE(
                doc.contains(QStringLiteral("\n<tr><td colspan=\"2\"><ul><li>1 - Commissionnement &lt;complet&gt;</li>"
                                            "<li>1 - Récupération de chaleur</li></ul></td></tr>\n")));
        }
    }
}

TEST_F(HTMLReportTest, MeasuresAreListedByCategoryThenNameIgnoringCase)
{
    auto project = fx.projet(2, 1);
    TOVKORSite& site = project->Site(0);
    // Each measure gets the sequence number given in its comment, in order of addition, and keeps
    // it in the report whatever its place in the list.
    fx.ajouter(*project, site, MesureSuperficie, 10); // 1
    fx.ajouter(*project, site, MesureBeta);           // 2
    fx.ajouter(*project, site, MesureAlpha);          // 3
    fx.ajouter(*project, site, MesureAucun);          // 4
    // The summary report writes each measure as one line with upper-case <UL><LI> tags.
    const QString doc = joined(*project, false, false);
    const QString dash = QStringLiteral(" \u2013 ");
    // "Autres" sorts before "Éclairage"; inside "Autres" the names compare without case, so
    // "alpha" comes before "Aucune saisie", then "Beta".
    const QStringList expected{
        QStringLiteral("3") + dash + QStringLiteral("Autres") + dash + QStringLiteral("alpha"),
        QStringLiteral("4") + dash + QStringLiteral("Autres") + dash + QStringLiteral("Aucune saisie"),
        QStringLiteral("2") + dash + QStringLiteral("Autres") + dash + QStringLiteral("Beta"),
        QStringLiteral("1") + dash + QStringLiteral("Éclairage") + dash + QStringLiteral("Intérieur") + dash +
            QStringLiteral("Superficie"),
    };
    qsizetype previous = -1;
    for (const QString& line : expected) {
        // The whole row is matched, so a measure listed with extra or missing parts counts as
        // absent.
        const qsizetype at = doc.indexOf(QStringLiteral("<tr><td colspan=\"2\"><UL><LI>") + line +
                                         QStringLiteral("</LI></UL></td></tr>"));
        // Starting from -1, a missing first line (index -1) fails too; each next line must come
        // later than the one before.
        EXPECT_GT(at, previous) << line.toStdString();
        previous = at;
    }
}

// One kind of input: the measure's catalogue id, its entered value, an optional extra set-up, and
// the detail items expected.
struct DetailCase
{
    const char* name;
    int mesureID;
    double valeur;
    // Left empty in most cases; the loop calls it only when it is set.
    std::function<void(TOVKORMesureImplantee&, ReportFixture&)> configurer;
    QStringList items; // between "<UL>" and "</UL>"
};

TEST_F(HTMLReportTest, DetailItemsOfEachInputKindAndOption)
{
    // Taken from the locale so the expected grouped numbers match whatever separator it uses.
    const QString g = QLocale().groupSeparator();
    auto choix = [](TOVKORMesureImplantee& m, ReportFixture&) {
        // Selects the ChoixMoteur entry from the measure's own list of choices, so the detail
        // shows that choice's text.
        m.SetSaisiChoix(m.MesureInfo()->FSaisiInfo.LstChoix().Find(ChoixMoteur));
    };
    // Sets every option a luminous-flux measure offers, so each adds its item.
    auto toutesOptions = [](TOVKORMesureImplantee& m, ReportFixture& f) {
        m.SetQuantite(24);
        m.SetModeControl(f.app().LstEclGainControl().Find(ControlePresence));
        m.SetDescModele(QStringLiteral("DEL-40 <X>"));
        m.SetIsDLCPremium(true);
        m.SetIsECSElectrique(true);
        m.SetTypeEspace(TOVKORTypeEspace::RefrigereBasseTemperature);
        m.SetHoraireOverride(true);
        m.SetHoraireAnnuelOverride(2500);
        m.SetNbGlace(2);
    };
    // Four kWh entries appear in the expected list; the expected list has no line for the 258
    // entered with the Energy unit.
    auto consommations = [](TOVKORMesureImplantee& m, ReportFixture&) {
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000);
        m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, 2000);
        m.SetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Kwh, 300);
        m.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, 40);
        m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy, 258);
        m.SetDescModele(QStringLiteral("Ma mesure"));
    };
    // The entered savings come as one item holding a nested list, one energy per line, with the
    // grouped numbers.
    const QStringList economies{QStringLiteral("<LI>Économies saisies "),
                                QStringLiteral("<UL>"),
                                QStringLiteral("<LI>Électricité : 1") + g + QStringLiteral("000 kWh</LI>"),
                                QStringLiteral("<LI>Gaz naturel : 2") + g + QStringLiteral("000 kWh</LI>"),
                                QStringLiteral("<LI>Propane : 300 kWh</LI>"),
                                QStringLiteral("<LI>Mazout : 40 kWh</LI>"),
                                QStringLiteral("</UL>"),
                                QStringLiteral("</LI>")};
    // The items of every option before the hours, and the last one.
    const QStringList avantHoraire{QStringLiteral("<LI>Flux lumineux : 3") + g + QStringLiteral("200 lumens</LI>"),
                                   QStringLiteral("<LI>Quantité : 24</LI>"),
                                   QStringLiteral("<LI>Régulation ajoutée : Détecteur de présence</LI>"),
                                   QStringLiteral("<LI>Numéro de modèle : DEL-40 &lt;X&gt;</LI>"),
                                   QStringLiteral("<LI>DLC Premium : Oui</LI>"),
                                   QStringLiteral("<LI>Source d’énergie tout à l’électricité : Oui</LI>"),
                                   QStringLiteral("<LI>Type d’espace : T° &lt; 0°C</LI>")};
    // Shared by both luminous-flux cases with options, as their last item.
    const QString nombreGlaces = QStringLiteral("<LI>Nombre de glaces : 2 glace(s)</LI>");
    // The value of each case goes through the measure's number format, so one catalogue id per
    // format is enough.
    const std::vector<DetailCase> cases{
        // The general form: shortest, the locale's decimal separator, no grouping.
        {"generic area",
         MesureSuperficie,
         12345.5,
         {},
         {QStringLiteral("<LI>Superficie de l’élément visé : 12345,5 m²</LI>")}},
        {"percentage",
         MesurePourcentage,
         40,
         {},
         {QStringLiteral("<LI>Pourcentage du bâtiment auquel est appliquée la mesure : 40 %</LI>")}},
        {"hood", MesureHotte, 2.25, {}, {QStringLiteral("<LI>Longueur de hotte : 2,25 m</LI>")}},
        // "#,##0": rounded, grouped.
        {"pool area",
         MesurePlanEau,
         1234.6,
         {},
         {QStringLiteral("<LI>Superficie du plan d’eau : 1") + g + QStringLiteral("235 m²</LI>")}},
        {"capacity", MesureCapacite, 50, {}, {QStringLiteral("<LI>Capacité visée : 50 TR</LI>")}},
        {"counter", MesureComptoir, 12, {}, {QStringLiteral("<LI>Longueur de comptoirs : 12 pi</LI>")}},
        {"power", MesurePuissance, 1500, {}, {QStringLiteral("<LI>Puissance : 1") + g + QStringLiteral("500 W</LI>")}},
        {"recovery",
         MesureRecup,
         75,
         {},
         {QStringLiteral("<LI>Puissance de l’équipement de récupération : 75 kW</LI>")}},
        // A COP as entered: up to two decimals, no trailing zero, the locale's decimal comma.
        {"COP one decimal", MesureCOP, 3.2, {}, {QStringLiteral("<LI>COP de conception : COP de 3,2</LI>")}},
        {"COP whole", MesureCOP, 3, {}, {QStringLiteral("<LI>COP de conception : COP de 3</LI>")}},
        {"COP two decimals", MesureCOP, 3.25, {}, {QStringLiteral("<LI>COP de conception : COP de 3,25</LI>")}},
        {"COP second decimal zero", MesureCOP, 4.5, {}, {QStringLiteral("<LI>COP de conception : COP de 4,5</LI>")}},
        {"list with a choice",
         MesureMoteur,
         0,
         choix,
         {QStringLiteral("<LI>Puissance du moteur : Moteur de 10 HP</LI>")}},
        {"list without a choice", MesureMoteur, 0, {}, {}},
        {"no input", MesureAucun, 0, {}, {}},
        {"every option", MesureFlux, 3200, toutesOptions,
         avantHoraire +
             QStringList{QStringLiteral("<LI>Horaire : 2") + g + QStringLiteral("500 h</LI>"), nombreGlaces}},
        // The justification of the hours, under its "Horaire" line, escaped, a line break as a space.
        {"hours with their justification", MesureFlux, 3200,
         [&](TOVKORMesureImplantee& m, ReportFixture& f) {
             // Reuses every option, then adds the justification; the CRLF inside it must come out
             // as one space and "&" as "&amp;".
             toutesOptions(m, f);
             m.SetHoraireJust(QStringLiteral("Ouvert la nuit\r\n& les fins de semaine"));
         },
         avantHoraire + QStringList{QStringLiteral("<LI>Horaire : 2") + g + QStringLiteral("500 h"),
                                    QStringLiteral("<UL>"),
                                    QStringLiteral("<LI style=\"white-space: normal\">Justificatif : Ouvert la nuit &amp; les fins de semaine</LI>"),
                                    QStringLiteral("</UL>"), QStringLiteral("</LI>"), nombreGlaces}},
        // Options offered but not chosen: no control mode, options unticked, regular space under
        // programme 2, no override.
        {"options not chosen",
         MesureFlux,
         800,
         {},
         {QStringLiteral("<LI>Flux lumineux : 800 lumens</LI>"), QStringLiteral("<LI>Quantité : 0</LI>"),
          QStringLiteral("<LI>Numéro de modèle : </LI>"), QStringLiteral("<LI>Nombre de glaces : 1 glace(s)</LI>")}},
        {"TARVO", MesureTarvo, 0, consommations, economies},
        {"other", MesureAutre, 0, consommations, economies},
    };
    // Each case starts from a new project of programme 2 with one building, the programme under
    // which "options not chosen" shows no space type.
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto project = fx.projet(2, 1);
        TOVKORMesureImplantee& mesure =
            fx.ajouter(*project, project->Site(0), c.mesureID, c.valeur, [&](TOVKORMesureImplantee& m) {
                if (c.configurer)
                    c.configurer(m, fx);
            });
        // The stale line plus the exact comparison below show GetInfoPourRapport replaces the
        // list's content.
        QStringList sl{QStringLiteral("stale")};
        // Returns true even when there is no item, as in "no input", whose result is only "<UL>"
        // and "</UL>".
        EXPECT_TRUE(GetInfoPourRapport(mesure, sl));
        EXPECT_EQ(sl, QStringList{QStringLiteral("<UL>")} + c.items + QStringList{QStringLiteral("</UL>")});
    }
}

TEST_F(HTMLReportTest, SpaceTypeRegularIsShownUnderProgramme1Only)
{
    // The default space type reads "Bureaux"; its line must appear under programme 1 and be absent
    // under programme 3.
    for (TOVProgramme programme : {TOVProgramme(1), TOVProgramme(3)}) {
        auto project = fx.projet(programme, 1);
        TOVKORMesureImplantee& mesure = fx.ajouter(*project, project->Site(0), MesureFlux, 100);
        QStringList sl;
        GetInfoPourRapport(mesure, sl);
        EXPECT_EQ(sl.contains(QStringLiteral("<LI>Type d’espace : Bureaux</LI>")), programme == 1);
    }
}

TEST_F(HTMLReportTest, EntryReportMeasureRowsWithLuminousFluxAndUserDescription)
{
    auto project = fx.projet(2, 1);
    // Quantity and flux make the right cell "24 x 3 200 Lumens", joined with non-breaking spaces.
    fx.ajouter(*project, project->Site(0), MesureFlux, 3200, [](TOVKORMesureImplantee& m) { m.SetQuantite(24); });
    // A user description replaces the name in the measure's row and is escaped like any other user
    // text.
    fx.ajouter(*project, project->Site(0), MesureAutre, 0,
               [](TOVKORMesureImplantee& m) { m.SetDescModele(QStringLiteral("Ma mesure <spéciale> & co")); });
    const QStringList sl = lines(*project, true, false);
    const QString dash = QStringLiteral(" \u2013 ");
    const QString autre =
        QStringLiteral("<tr><td>2") + dash + QStringLiteral("Autres") + dash +
        QStringLiteral("Ma mesure &lt;spéciale&gt; &amp; co</td><td class=\"GrilleDetailDroite\"></td></tr>");
    const QString flux = QStringLiteral("<tr><td>1") + dash + QStringLiteral("Éclairage") + dash +
                         QStringLiteral("Intérieur") + dash +
                         QStringLiteral("Luminaires DEL</td><td class=\"GrilleDetailDroite\">24&nbsp;x&nbsp;3") +
                         QLocale().groupSeparator() + QStringLiteral("200&nbsp;Lumens</td></tr>");
    // indexOf needs the whole line to match, so each row must be exactly as expected.
    const qsizetype atAutre = sl.indexOf(autre);
    const qsizetype atFlux = sl.indexOf(flux);
    ASSERT_GE(atAutre, 0);
    ASSERT_GE(atFlux, 0);
    // Each line text row is followed by the row of its detail list.
    EXPECT_EQ(sl[atAutre + 1], QStringLiteral("<tr><td colspan=\"2\">"));
    EXPECT_EQ(sl[atAutre + 2], QStringLiteral("<UL>"));
    EXPECT_EQ(sl[atFlux + 1], QStringLiteral("<tr><td colspan=\"2\">"));
}

TEST_F(HTMLReportTest, HeadIdentificationAndEntryOnlyBlocks)
{
    // Programme 3, two buildings: one is made a new building with an address, the other gets a
    // reference consumption.
    auto project = fx.projet(3, 2);
    project->Site(0).SetNature(TOVKORNature::NouveauBatiment);
    project->Site(0).SetAddress(QStringLiteral("12, rue des Érables"));
    project->Site(0).SetCity(QStringLiteral("Québec"));
    project->Site(0).SetPostalCode(QStringLiteral("G1R 2B5"));
    project->Site(1).SetConsRef(TOVKORTypeEnergie::GazNaturel, 1000); // 7 750 kWh equivalent

    const QStringList entry = lines(*project, true, false);
    // At least the four head lines, the closing tag and something between them.
    ASSERT_GE(entry.size(), 6);
    EXPECT_EQ(entry.mid(0, 4), (QStringList{QStringLiteral("<html>"), QStringLiteral("<head>"),
                                            QStringLiteral("<meta charset=\"utf-8\">"),
                                            QStringLiteral("<title>Rapport de saisie : Projet ABC1-23456</title>")}));
    EXPECT_EQ(entry.last(), QStringLiteral("</html>"));
    const QString doc = entry.join(QLatin1Char('\n'));
    // Never saved: empty file name.
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<tr><td class=\"GrilleDetailCaption\">Nom du fichier </td><td></td></tr>")));
    // Programme 3 reads "Bâtiments" with the "sur mesure" volet; programmes 1 and 2 are in
    // ProgrammeAndVoletTexts.
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<tr><td class=\"GrilleDetailCaption\">Programme</td><td>Bâtiments</td></tr>")));
    EXPECT_TRUE(
        doc.contains(QStringLiteral("<tr><td class=\"GrilleDetailCaption\">Volet</td><td>sur mesure</td></tr>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td class=\"GrilleDetailCaption\">Version du progiciel</td><td>") +
                             fx.app().ProgExeName() + QStringLiteral(" ") + fx.app().ProgVersion() +
                             QStringLiteral("</td></tr>")));
    // Address and city are separated by a comma, city and postal code by two spaces.
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td colspan=\"2\">12, rue des Érables, Québec  G1R 2B5</td></tr>")));
    // The two buildings differ in nature, so both consumption headings appear.
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td colspan=\"2\" class=\"GrilleDetailCentre\">Consommation d’énergie "
                                            "annuelle de référence établie par TARVO</td></tr>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td colspan=\"2\" class=\"GrilleDetailCentre\">Consommation d’énergie "
                                            "annuelle avant les travaux</td></tr>")));
    EXPECT_TRUE(doc.contains(QStringLiteral("<tr><td>Gaz naturel ( kWh équ.)</td><td class=\"GrilleDetailDroite\">7") +
                             QLocale().groupSeparator() + QStringLiteral("750 kWh</td></tr>")));
    // The "Totales" line and the support subtitle appear twice, once for each of the two
    // buildings.
    EXPECT_EQ(countOf(doc, QStringLiteral(">Totales</td>")), 2);
    EXPECT_EQ(countOf(doc, QStringLiteral("GrilleEnteteSousTitre\">Appui financier</td></tr>")), 2);

    // Same project as a summary report: a different title, and none of the entry-only blocks.
    const QString summary = joined(*project, false, false);
    EXPECT_TRUE(summary.contains(QStringLiteral("<title>Rapport synthèse : Projet ABC1-23456</title>")));
    EXPECT_FALSE(summary.contains(QStringLiteral("rue des Érables")));
    EXPECT_FALSE(summary.contains(QStringLiteral("Consommation d’énergie")));
    EXPECT_FALSE(summary.contains(QStringLiteral(">Totales</td>")));
    EXPECT_FALSE(summary.contains(QStringLiteral("GrilleEnteteSousTitre\">Appui financier")));
    // The summary keeps its own figure labels, twice for the two buildings.
    EXPECT_EQ(countOf(summary, QStringLiteral(">Électriques</td>")), 2);
    EXPECT_EQ(countOf(summary, QStringLiteral(">Admissibles</td>")), 2);
}

TEST_F(HTMLReportTest, ProgrammeAndVoletTexts)
{
    // Programme number, the programme's text and the volet's text.
    const std::vector<std::tuple<TOVProgramme, QString, QString>> cases{
        {1, QStringLiteral("Systèmes industriels"), QStringLiteral("Mesures prescriptives")},
        {2, QStringLiteral("Bâtiments"), QStringLiteral("prescriptif")},
    };
    for (const auto& [programme, texte, volet] : cases) {
        auto project = fx.projet(programme, 1);
        const QString doc = joined(*project, true, false);
        EXPECT_TRUE(doc.contains(QStringLiteral("Programme</td><td>") + texte + QStringLiteral("</td>")));
        EXPECT_TRUE(doc.contains(QStringLiteral("Volet</td><td>") + volet + QStringLiteral("</td>")));
    }
}

TEST_F(HTMLReportTest, UserAndCatalogueTextsAreEscaped)
{
    auto project = fx.projet(2, 1);
    // Every user-entered field gets markup and "&" characters, so each place that writes one must
    // escape it.
    project->SetNoDossier(QStringLiteral("<script>alert(1)</script>"));
    // The report shows the file's base name, without folder or extension, escaped.
    project->SetFilename(QStringLiteral("/tmp/dossiers/Projet <1> & co.ovniv"));
    TOVKORSite& site = project->Site(0);
    site.SetName(QStringLiteral("Tour <A> & \"B\""));
    site.SetAddress(QStringLiteral("1 & 2 <rue>"));
    // A catalogue vocation whose name holds markup, as the trailing comment shows, so catalogue
    // texts are escaped too.
    site.SetVocationID(2); // "Commerce <détail> & services"
    for (bool detaille : {true, false}) {
        const QString doc = joined(*project, detaille, false);
        EXPECT_FALSE(doc.contains(QStringLiteral("<script>")));
        EXPECT_FALSE(doc.contains(QStringLiteral("<A>")));
        EXPECT_FALSE(doc.contains(QStringLiteral("<détail>")));
        // The project number is also escaped inside the title.
        EXPECT_TRUE(doc.contains(QStringLiteral("Projet &lt;script&gt;alert(1)&lt;/script&gt;</title>")));
        EXPECT_TRUE(doc.contains(QStringLiteral(">Tour &lt;A&gt; &amp; &quot;B&quot;</td>")));
        EXPECT_TRUE(doc.contains(QStringLiteral(">Commerce &lt;détail&gt; &amp; services</td>")));
        EXPECT_TRUE(doc.contains(QStringLiteral("Nom du fichier </td><td>Projet &lt;1&gt; &amp; co</td>")));
        // The address only appears in the entry report, so its escaped form is expected there
        // alone.
        EXPECT_EQ(doc.contains(QStringLiteral(">1 &amp; 2 &lt;rue&gt;, ")), detaille);
    }
}

TEST(ReportStylesTest, StyleElementLineByLine)
{
    // AddReportStyles appends after the existing line instead of replacing the list.
    QStringList sl{QStringLiteral("kept")};
    AddReportStyles(sl);
    ASSERT_GE(sl.size(), 6);
    EXPECT_EQ(sl[0], QStringLiteral("kept"));
    // The style element carries its id on its first line.
    EXPECT_TRUE(sl[1].startsWith(QStringLiteral("<style ")) && sl[1].contains(QStringLiteral("id=\"KOR_styles\"")));
    EXPECT_EQ(sl[2], QStringLiteral("<!--"));
    EXPECT_EQ(sl.mid(3, 4),
              (QStringList{QStringLiteral("body"), QStringLiteral("{"),
                           QStringLiteral("        font-family: Arial, Helvetica, sans-serif;"), QStringLiteral("}")}));
    // The .Grille rules, checked whole, end with the next selector so the block's closing brace is
    // checked too.
    EXPECT_EQ(
        sl.mid(7, 14),
        (QStringList{QStringLiteral("    .Grille"), QStringLiteral("    {"), QStringLiteral("        padding: 2px;"),
                     QStringLiteral("        color: #000000;"), QStringLiteral("        font-size: 8.0pt;"),
                     QStringLiteral("        font-style: normal;"), QStringLiteral("        text-decoration: none;"),
                     QStringLiteral("        text-align: left;"), QStringLiteral("        vertical-align: middle;"),
                     QStringLiteral("        border: .5pt solid windowtext;"),
                     QStringLiteral("        white-space: nowrap;"), QStringLiteral("        width: 675px;"),
                     QStringLiteral("    }"), QStringLiteral("    .SousGrille")}));
    // The comment wrapper closes just before the element ends.
    EXPECT_EQ(sl[sl.size() - 2], QStringLiteral("-->"));
    EXPECT_EQ(sl.last(), QStringLiteral("</style>"));

    // Every selector in order, each followed by its opening brace.
    const QStringList selectors{
        QStringLiteral("body"),
        QStringLiteral("    .Grille"),
        QStringLiteral("    .SousGrille"),
        QStringLiteral("    .GrilleEntete"),
        QStringLiteral("    .GrilleEnteteCentre"),
        QStringLiteral("    .GrilleLigneVide"),
        QStringLiteral("    .GrilleEnteteSousTitre"),
        QStringLiteral("    .GrilleCategorieMesure"),
        QStringLiteral("    .GrilleEnteteColTitre"),
        QStringLiteral("    .GrilleEnteteSousTitreCentre"),
        QStringLiteral("    .GrilleDetailCaption"),
        QStringLiteral("    .GrilleDetailCaptionCentre"),
        QStringLiteral("    .GrilleDetailCaptionDroite"),
        QStringLiteral("    .GrilleDetailDroite"),
        QStringLiteral("    .GrilleDetailCentre"),
        QStringLiteral("    .GrilleDetailGauche"),
    };
    QStringList found;
    // A selector is any line followed by an opening brace, trimmed; the loop stops one short so i
    // + 1 stays in range.
    for (qsizetype i = 0; i + 1 < sl.size(); ++i) {
        if (sl[i + 1].trimmed() == QLatin1String("{"))
            found << sl[i];
    }
    EXPECT_EQ(found, selectors);

    // Returns the trimmed properties between the selector's braces; starting at at + 2 skips the
    // selector line and its "{".
    auto block = [&sl](const QString& selector) {
        const qsizetype at = sl.indexOf(selector);
        QStringList props;
        for (qsizetype i = at + 2; i < sl.size() && sl[i].trimmed() != QLatin1String("}"); ++i)
            props << sl[i].trimmed();
        return props;
    };
    // mid(7) keeps the last three properties of .SousGrille.
    EXPECT_EQ(block(QStringLiteral("    .SousGrille")).mid(7),
              (QStringList{QStringLiteral("border: 0pt solid windowtext;"), QStringLiteral("white-space: nowrap;"),
                           QStringLiteral("width: 100%;")}));
    EXPECT_EQ(block(QStringLiteral("    .GrilleEnteteCentre")),
              (QStringList{QStringLiteral("padding: 1px;"), QStringLiteral("text-align: center;"),
                           QStringLiteral("font-size: 12.0pt;"), QStringLiteral("font-weight: bold;"),
                           QStringLiteral("background: #9F9C85;"), QStringLiteral("width: auto;"),
                           QStringLiteral("color: #FFFFFF;")}));
    EXPECT_EQ(block(QStringLiteral("    .GrilleDetailCaptionDroite")),
              (QStringList{QStringLiteral("padding: 1px;"), QStringLiteral("font-size: 8.0pt;"),
                           QStringLiteral("width: auto;"), QStringLiteral("font-weight: bold;"),
                           QStringLiteral("background-color: #EDF4F7;"), QStringLiteral("text-align: right;"),
                           QStringLiteral("padding-right: 6px;")}));
    // mid(1, 1) is the block's second property.
    EXPECT_EQ(block(QStringLiteral("    .GrilleEnteteSousTitreCentre")).mid(1, 1),
              QStringList{QStringLiteral("text-align: center;")});
}

} // namespace
