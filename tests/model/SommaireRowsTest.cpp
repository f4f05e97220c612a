// The summary grid of the step-3 page as data: the columns each programme shows, the cells of a
// building's row with their formats, and the request summary under the grid.
#include "ModelEnv.h"
#include "model/SommaireRows.h"

#include <gtest/gtest.h>

using namespace modeltest;
using C = TKORSommaireColumn;

namespace {

constexpr int Autre = 900; // direct entry of the savings, class A (0.05 $/kWh) everywhere
// No-break space, the separator the expected texts use between groups of thousands.
const QChar Nbsp(0x00A0);

// Turns a plain-space number such as "12 345" into the no-break-space form that the summary cells
// and totals carry.
QString groupe(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(' '), Nbsp);
}

class SommaireRows : public ::testing::Test
{
protected:
    // Adds the direct-entry measure to the catalogue before the environment starts, so that
    // batiment can place it on each building.
    void start(TOVProgramme programme)
    {
        env.cat.addMesure(Autre, 1, QStringLiteral("Autre"), 9, CodeTarvo);
        env.start(programme);
    }
    // Adds an existing all-electric building and gives it one Autre measure whose electrical and
    // combustible savings are entered directly in kWh. The returned reference lets a test set its
    // support rates afterwards.
    TOVKORSite& batiment(const QString& nom, int electrique, int combustible)
    {
        TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Electrique, 12000.0);
        site.SetName(nom);
        env.ajouter(site, Autre, [&](TOVKORMesureImplantee& m) {
            m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, electrique);
            m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, combustible);
        });
        return site;
    }
    // Keeps only the displayed text of each cell, in column order, so that a whole row can be
    // compared with one list.
    QStringList texts(const TKORSommaireRow& row) const
    {
        QStringList list;
        for (const TKORSommaireCell& cell : row.Cells)
            list << cell.Text;
        return list;
    }
    ModelEnv env;
};

} // namespace

TEST(SommaireColumns, EachProgrammeShowsItsColumns)
{
    struct Case
    {
        TOVProgramme Programme;
        bool Analyse;
        std::vector<C> Visible;
    };
    const std::vector<C> tout{C::No,   C::Identification, C::Electrique, C::Combustible, C::Admissible,
                              C::Base, C::Bonification,   C::TotalKwh,   C::TotalAppui};
    const std::vector<Case> cases{
        {ProgrammeSI_Presc, false, {C::No, C::Identification, C::TotalAppui}},
        {ProgrammeOE_Presc, false, {C::No, C::Identification, C::TotalAppui}},
        {ProgrammeOE_Presc, true, {C::No, C::Identification, C::Electrique, C::Combustible, C::TotalAppui}},
        {ProgrammeOE_SurM, false, tout},
        {ProgrammeOE_SurM, true, tout},
    };
    for (const Case& c : cases) {
        // The second argument is the analysis flag. Under OE_Presc it adds the Electrique and
        // Combustible columns; under SI_Presc and OE_SurM it changes nothing here.
        const TKORSommaireColumns columns = SetSommaireProgrammeColumns(c.Programme, c.Analyse);
        std::vector<C> visible;
        // Walks the columns in their fixed order, so the expected lists must follow that order.
        for (const TKORSommaireColumnInfo& info : SommaireColumns())
            if (columns.IsVisible(info.Column))
                visible.push_back(info.Column);
        EXPECT_EQ(visible, c.Visible) << int(c.Programme) << " analyse " << c.Analyse;
    }
    // Index 3 is the Combustible column and index 8 is TotalAppui, whose band caption is checked.
    EXPECT_EQ(SommaireColumns().at(3).Caption, QStringLiteral("Combustible (kWh éq.)"));
    EXPECT_EQ(SommaireBandCaption(SommaireColumns().at(8).Band),
              QStringLiteral("Montant de l'appui financier préliminaire"));
}

TEST_F(SommaireRows, PrescriptiveProgrammeLeavesTheRatesBlank)
{
    start(ProgrammeOE_Presc);
    batiment(QStringLiteral("Aréna"), 12345, 2000);
    batiment(QStringLiteral("École"), 10, 0);
    const auto rows = BuildSommaireRows(*env.projet, SetSommaireProgrammeColumns(ProgrammeOE_Presc));
    ASSERT_EQ(rows.size(), 2u);
    // Admissible: min(12 345 + 2 000, 12 345); support 12 345 × 0,05 = 617,25 -> 617.
    EXPECT_EQ(texts(rows[0]), (QStringList{QStringLiteral("1"), QStringLiteral("Aréna"), groupe("12 345"),
                                           groupe("2 000"), groupe("12 345"), QString(), QString(), QString(),
                                           QStringLiteral("617")}));
    // Vide marks a blank cell apart from its text, which is also empty here.
    EXPECT_TRUE(rows[0].Cell(C::Base).Vide);
    EXPECT_TRUE(rows[0].Cell(C::TotalKwh).Vide);
    // Value keeps the raw number behind the grouped text "12 345".
    EXPECT_EQ(rows[0].Cell(C::Electrique).Value, 12345.0);
    // Each row points back to its building, and rows follow the project's building order.
    EXPECT_EQ(rows[0].Site, &env.projet->Site(0));
    // 10 × 0,05 = 0,5: half to even, 0.
    EXPECT_EQ(texts(rows[1]).first(), QStringLiteral("2"));
    EXPECT_EQ(rows[1].Cell(C::TotalAppui).Text, QStringLiteral("0"));
}

TEST_F(SommaireRows, CustomProgrammeShowsTheRatesOfTheBuilding)
{
    start(ProgrammeOE_SurM);
    TOVKORSite& site = batiment(QStringLiteral("Tour"), 20000, 0);
    // Base 0,05 plus bonus 0,06 gives the 0,110 shown in TotalKwh. Rates are shown with three
    // decimals and a comma.
    site.SetAppuiKWhBase(0.05);
    site.SetAppuiBonis(0.06);
    const auto rows = BuildSommaireRows(*env.projet, SetSommaireProgrammeColumns(ProgrammeOE_SurM));
    ASSERT_EQ(rows.size(), 1u);
    // 20 000 × (0,05 + 0,06) = 2 200 $.
    EXPECT_EQ(texts(rows[0]), (QStringList{QStringLiteral("1"), QStringLiteral("Tour"), groupe("20 000"),
                                           QStringLiteral("0"), groupe("20 000"), QStringLiteral("0,050"),
                                           QStringLiteral("0,060"), QStringLiteral("0,110"), groupe("2 200")}));
    // The raw sum 0.05 + 0.06 is not exactly 0.11 in binary, hence the tolerant compare.
    EXPECT_DOUBLE_EQ(rows[0].Cell(C::TotalKwh).Value, 0.11);
}

TEST_F(SommaireRows, TotalsShowOnlyForAnAdmissibleValidConfirmedProject)
{
    start(ProgrammeOE_SurM); // threshold 50 000 kWh
    TOVKORSite& premier = batiment(QStringLiteral("A"), 20000, 0);
    premier.SetAppuiKWhBase(0.05);
    TKORSommaireTotaux totaux = BuildSommaireTotaux(*env.projet);
    EXPECT_FALSE(totaux.Admissible);
    // 20 000 kWh of a 50 000 kWh threshold gives 40.
    EXPECT_EQ(totaux.PourcentageSeuil, 40);
    // 20 000 kWh × 0,05 $ = 1 000 $, shown even before the project is admissible.
    EXPECT_EQ(totaux.AppuiTotal, groupe("1 000") + QStringLiteral(" $"));
    EXPECT_EQ(totaux.EconomiesTotal, groupe("20 000") + QStringLiteral(" kWh"));

    // 20 000 + 40 000 = 60 000 kWh, which crosses the 50 000 kWh threshold.
    batiment(QStringLiteral("B"), 40000, 0).SetAppuiKWhBase(0.05);
    env.projet->SetIsValid(true);
    totaux = BuildSommaireTotaux(*env.projet);
    EXPECT_TRUE(totaux.Admissible);
    EXPECT_TRUE(totaux.Valide);
    EXPECT_FALSE(totaux.Disponible); // not confirmed yet
    EXPECT_EQ(totaux.PourcentageSeuil, 100); // 120 % stops at 100
    env.projet->SetIsConfirmedByUser(true);
    EXPECT_TRUE(BuildSommaireTotaux(*env.projet).Disponible);
    // Dropping validity hides the totals even though the user has confirmed.
    env.projet->SetIsValid(false);
    totaux = BuildSommaireTotaux(*env.projet);
    EXPECT_FALSE(totaux.Valide);
    EXPECT_FALSE(totaux.Disponible);
    // (20 000 + 40 000) × 0,05 = 3 000 $. The amount is still built while the project is invalid.
    EXPECT_EQ(totaux.AppuiTotal, groupe("3 000") + QStringLiteral(" $"));
}
