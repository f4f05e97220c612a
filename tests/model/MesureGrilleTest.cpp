// The measures grid as data: the cells of a measure of every input kind, the preview of summary
// mode, which columns show, and the CSV export. Figures worked out by hand in fr_CA (group
// separator U+00A0, decimal comma).
#include "MesureGrilleFixture.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/CsvMesures.h"
#include "model/MesureGrilleInfo.h"
#include "model/MesureGrilleRow.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace modeltest;
using namespace grilletest;
using Col = TOVMesureColonne;

namespace {

// No-break space, the fr_CA group separator that the cells use between thousands.
const QString nb(QChar(0x00A0));

// Turns a UTF-8 literal into the expected text by replacing each underscore with a no-break space,
// so "1_234 m²" is compared as 1 234 m² with U+00A0. A real underscore therefore cannot appear in
// an expectation written this way.
QString fr(const char* text)
{
    return QString::fromUtf8(text).replace(QStringLiteral("_"), nb);
}

// The order of steps is required: the grid measures are added to the catalogue before start(),
// then the building is created on the started project.
class GrilleEnv : public ModelEnv
{
public:
    explicit GrilleEnv(TOVProgramme programme = ProgrammeOE_Presc)
    {
        addMesuresGrille(*this);
        start(programme);
        site = &batiment();
    }
    // Points into the env's own project, so it stays valid only while that project is kept.
    TOVKORSite* site = nullptr;
};

struct KindCase
{
    const char* name;
    int mesure;
    // Receives the env as well, so a case can look up catalogue objects such as a list choice or
    // the timer control mode.
    std::function<void(GrilleEnv&, TOVKORMesureImplantee&)> fill;
    std::map<Col, QString> cells;              // "_" stands for U+00A0
    // An entry holding std::nullopt expects Key() to be empty, as for the power column of an area
    // measure.
    std::map<Col, std::optional<double>> keys; // checked keys (nothing: no value)
    // Compared as a whole with the row's bitset, so every column not listed must stay unfilled.
    std::vector<Col> remplies;                 // information columns filled
};

const std::vector<KindCase>& kindCases()
{
    using M = TOVKORMesureImplantee;
    // Built once on first use. The last two cases use the same ice-sheet measure: one sets two
    // sheets and a refrigerated space, the other sets nothing and expects "1 glace(s)" with no key
    // and "---" for the space type under programme 2.
    static const std::vector<KindCase> cases{
        {"SurfaceArrondieEtGroupee",
         MSurface,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(1234.4); },
         {{Col::Portee, "1_234 m²"}, {Col::Puissance, "---"}},
         {{Col::Portee, 1234.4}, {Col::Puissance, std::nullopt}},
         {Col::Portee}},
        {"PlanEau",
         MPlanEau,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(250); },
         {{Col::Portee, "250 m²"}},
         {},
         {Col::Portee}},
        {"Pourcentage",
         MPourcentage,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(40); },
         {{Col::Portee, "40 %"}},
         {},
         {Col::Portee}},
        {"HotteDeuxDecimales",
         MHotte,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(3.5); },
         {{Col::Portee, "3,50 m"}},
         {},
         {Col::Portee}},
        {"CopDeuxDecimales",
         MCop,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(4.25); },
         {{Col::Portee, "COP de 4,25"}},
         {},
         {Col::Portee}},
        {"Capacite",
         MCapacite,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(1500); },
         {{Col::Capacite, "1_500 TR"}},
         {{Col::Capacite, 1500.0}},
         {Col::Capacite}},
        {"Comptoir",
         MComptoir,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(12); },
         {{Col::Longueur, "12 pi"}},
         {},
         {Col::Longueur}},
        {"PuissanceEtOptions",
         MPuissance,
         [](GrilleEnv& env, M& m) {
             // Expected cells: 1200 W, 12 units, the fixture's timer with its 25 % gain, and 2500
             // overriding hours.
             m.SetSaisiValeur(1200);
             m.SetQuantite(12);
             m.SetModeControl(minuterie(env));
             m.SetHoraireOverride(true);
             m.SetHoraireAnnuelOverride(2500);
         },
         {{Col::Puissance, "1_200 W"},
          {Col::Quantite, "12"},
          {Col::Regulation, "Minuterie"},
          {Col::GainControle, "25"},
          {Col::Horaire, "2_500"},
          {Col::Portee, ""},
          {Col::Longueur, "---"}},
         {{Col::Puissance, 1200.0}, {Col::Quantite, 12.0}, {Col::Horaire, 2500.0}},
         {Col::Puissance, Col::Quantite, Col::Regulation, Col::Horaire}},
        {"PuissanceRecuperation",
         MRecup,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(75); },
         {{Col::Puissance, "75 kW"}},
         {},
         {Col::Puissance}},
        {"PuissanceChoisie",
         MMoteur,
         [](GrilleEnv& env, M& m) { m.SetSaisiChoix(choix(env, MMoteur, ChoixMoteur)); },
         {{Col::Puissance, "10 HP"}},
         {{Col::Puissance, 10.0}},
         {Col::Puissance}},
        {"TemperatureChoisie",
         MTemperature,
         [](GrilleEnv& env, M& m) { m.SetSaisiChoix(choix(env, MTemperature, ChoixTemperature)); },
         {{Col::Temperature, "21 °C"}},
         {{Col::Temperature, 21.0}},
         {Col::Temperature}},
        {"FluxLumineux",
         MFlux,
         [](GrilleEnv&, M& m) { m.SetSaisiValeur(3000); },
         {{Col::FluxLumineux, "3_000 Lumens"}},
         {},
         {Col::FluxLumineux}},
        {"GlacesEtEspaceRefrigere",
         MAucun,
         [](GrilleEnv&, M& m) {
             m.SetNbGlace(2);
             m.SetTypeEspace(TOVKORTypeEspace::RefrigereBasseTemperature);
         },
         {{Col::Quantite, "2 glace(s)"}, {Col::TypeEspace, "T° < 0°C"}},
         {{Col::Quantite, 2.0}},
         {Col::Quantite, Col::TypeEspace}},
        {"EspaceRegulierHorsProgramme1",
         MAucun,
         [](GrilleEnv&, M&) {},
         {{Col::Quantite, "1 glace(s)"}, {Col::TypeEspace, "---"}},
         {},
         {Col::Quantite}},
    };
    return cases;
}

// Carries only the parameter; each test builds its own GrilleEnv.
class GrilleKindTest : public ::testing::TestWithParam<KindCase>
{
};

} // namespace

TEST_P(GrilleKindTest, CellsOfTheInputKind)
{
    const KindCase& c = GetParam();
    // A new env per case makes the measure number 1 in building 1, which the common checks at the
    // end rely on.
    GrilleEnv env;
    // Enters 1000 kWh of electrical savings first, then applies the case's own fill.
    TOVKORMesureImplantee& m =
        ajouterMesure(env, *env.site, c.mesure, [&](TOVKORMesureImplantee& x) { c.fill(env, x); });
    const TOVMesureGrilleRow row = BuildMesureGrilleRow(m);

    // Each mismatch is tagged with the column caption, so the failing column can be identified.
    for (const auto& [col, text] : c.cells)
        EXPECT_EQ(row.Cell(col), fr(text.toUtf8().constData())) << TOVMesureGrille::Caption(col).toStdString();
    for (const auto& [col, key] : c.keys)
        EXPECT_EQ(row.Key(col), key) << TOVMesureGrille::Caption(col).toStdString();
    // Builds the expected bitset from the list of filled columns to compare it with the row's
    // bitset.
    std::bitset<MesureColonneCount> remplies;
    for (Col col : c.remplies)
        remplies.set(static_cast<std::size_t>(col));
    EXPECT_EQ(row.Remplies, remplies);

    // What every computed measure of programme 2 shows: 1 000 kWh entered, class A at 0.05 $/kWh.
    EXPECT_EQ(row.Cell(Col::GainElectriqueOld), fr("1_000"));
    EXPECT_EQ(row.Cell(Col::GainCombustibleOld), QStringLiteral("0"));
    EXPECT_EQ(row.Cell(Col::GainsElectrique), QString()) << "band 2 belongs to programme 3";
    EXPECT_EQ(row.Cell(Col::AppuiType), fr("A(5¢)"));
    EXPECT_EQ(row.Cell(Col::AppuiMesure), QStringLiteral("50,00"));
    EXPECT_EQ(row.Key(Col::AppuiMesure), 50.0);
    // No cross effect anywhere in the catalogue for a fuel building: the cell stays empty.
    EXPECT_EQ(row.Affiche(Col::EffetCroiseElectrique), QStringLiteral("---"));
    EXPECT_EQ(row.Cell(Col::NumSeqMesure), QStringLiteral("1"));
    // The building label starts with a space; the CSV export drops it.
    EXPECT_EQ(row.Cell(Col::Batiment), QStringLiteral(" 1 - Bâtiment 1"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GrilleKindTest, ::testing::ValuesIn(kindCases()),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(MesureGrilleRow, IdentificationAndCategories)
{
    GrilleEnv env;
    // A flux measure with no entered value, used for its name, category and building columns.
    const TOVMesureGrilleRow lampe = BuildMesureGrilleRow(ajouterMesure(env, *env.site, MFlux));
    EXPECT_EQ(lampe.Cell(Col::Nom), QStringLiteral("Flux"));
    // The full category joins the main category and the sub-category with an en dash.
    EXPECT_EQ(lampe.Cell(Col::Categorie), QStringLiteral("Éclairage – Lampes"));
    EXPECT_EQ(lampe.Cell(Col::CategorieMain), QStringLiteral("Éclairage"));
    EXPECT_EQ(lampe.Cell(Col::SousCategorie), QStringLiteral("Lampes"));
    EXPECT_EQ(lampe.Cell(Col::NumBatiment), QStringLiteral("1"));
    EXPECT_EQ(lampe.Cell(Col::NomBatiment), QStringLiteral("Bâtiment 1"));
    // With no value entered, Cell is empty while Affiche renders "---".
    EXPECT_EQ(lampe.Cell(Col::Portee), QString());
    EXPECT_EQ(lampe.Affiche(Col::Portee), QStringLiteral("---"));
}

// Autre shows the model description typed by the user, while TARVO keeps its catalogue name.
// Neither has a support type, a support amount, filled columns or a preview.
TEST(MesureGrilleRow, SpecialKindsShowTheUsersNameAndNoSupport)
{
    GrilleEnv env;
    for (int id : {int(MAutre), int(MTarvo)}) {
        TOVKORMesureImplantee& m = ajouterMesure(
            env, *env.site, id, [](TOVKORMesureImplantee& x) { x.SetDescModele(QStringLiteral("Pompe X")); });
        const TOVMesureGrilleRow row = BuildMesureGrilleRow(m);
        EXPECT_EQ(row.Cell(Col::Nom), id == MAutre ? QStringLiteral("Pompe X") : QStringLiteral("TARVO"));
        EXPECT_EQ(row.Cell(Col::AppuiType), QStringLiteral("---"));
        EXPECT_EQ(row.Cell(Col::AppuiMesure), QString());
        EXPECT_EQ(row.Affiche(Col::AppuiMesure), QStringLiteral("---"));
        EXPECT_FALSE(row.Key(Col::AppuiMesure).has_value());
        EXPECT_TRUE(row.Remplies.none());
        EXPECT_TRUE(row.Apercu.isEmpty());
    }
}

TEST(MesureGrilleRow, AnalysisColumnsOfModeFiveAndCrossEffects)
{
    GrilleEnv env;
    // A reference into the catalogue entry; the changes made after the measure is added still show
    // in the row, because the row reads the catalogue when it is built.
    TOVKORMesureInfo& info = env.mesure(MPuissance);
    // Cross effects for a fuel source in a regular space, matching the default building (the
    // existing-building factor of 1.2 below is the one shown).
    info.FEffetX.Set(TOVKORSource::Combustible, TOVKORTypeEspace::Regulier, TOVKORTypeEconomie::Electrique, 0.05);
    info.FEffetX.Set(TOVKORSource::Combustible, TOVKORTypeEspace::Regulier, TOVKORTypeEconomie::Combustible, 12.5);
    TOVKORMesureImplantee& m =
        ajouterMesure(env, *env.site, MPuissance, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(12500); });
    // The row shows the catalogue as it stands: a measure of mode 5 with its factor by nature.
    info.FSaisiInfo.FModeCalcul = TOVKORModeCalcul::Eclairage5;
    info.FSaisiInfo.FFact.Set(TOVKORNature::BatimentExistant, 1.2);

    const TOVMesureGrilleRow row = BuildMesureGrilleRow(m);
    EXPECT_EQ(row.Cell(Col::Facteur), QStringLiteral("1,2"));
    EXPECT_EQ(row.Cell(Col::ValeurSaisi), fr("12_500"));
    EXPECT_EQ(row.Cell(Col::PuissanceInstalle), QStringLiteral("---"));
    EXPECT_EQ(row.Cell(Col::EffetCroiseElectrique), QStringLiteral("0,05"));
    EXPECT_EQ(row.Cell(Col::EffetCroiseCombustible), QStringLiteral("12,5"));
    EXPECT_EQ(row.Key(Col::EffetCroiseCombustible), 12.5);
    // No control mode chosen: its cells stay empty instead of stopping the grid.
    EXPECT_EQ(row.Cell(Col::Regulation), QStringLiteral("---"));
    EXPECT_EQ(row.Affiche(Col::PuissanceExistant), QStringLiteral("---"));
}

// Under this programme the default regular space type shows "Bureaux" and counts as filled,
// whereas programme 2 shows "---" and leaves it unfilled.
TEST(MesureGrilleRow, SpaceTypeRegularShowsInProgrammeOneOnly)
{
    GrilleEnv env(ProgrammeSI_Presc);
    const TOVMesureGrilleRow row = BuildMesureGrilleRow(ajouterMesure(env, *env.site, MAucun));
    EXPECT_EQ(row.Cell(Col::TypeEspace), QStringLiteral("Bureaux"));
    EXPECT_TRUE(row.Remplie(Col::TypeEspace));
}

TEST(MesureGrilleRow, ProgrammeThreeFillsTheSavingsBand)
{
    GrilleEnv env(ProgrammeOE_SurM);
    // 1234567 kWh comes out with two group separators as 1 234 567, and the key keeps the raw
    // number.
    const TOVMesureGrilleRow row = BuildMesureGrilleRow(ajouterMesure(env, *env.site, MFlux, 1234567.0));
    EXPECT_EQ(row.Cell(Col::GainsElectrique), fr("1_234_567"));
    EXPECT_EQ(row.Cell(Col::GainsCombustible), QStringLiteral("0"));
    EXPECT_EQ(row.Key(Col::GainsElectrique), 1234567.0);
}

// Measures are numbered in the order they are added across the project (flux 1, COP 2, area 3).
// The rows are sorted by building first, then by number, so the second building's measure 1 comes
// last.
TEST(MesureGrilleRow, RowsOfAProjectByBuildingThenNumber)
{
    GrilleEnv env;
    TOVKORSite& second = env.batiment();
    ajouterMesure(env, second, MFlux);
    ajouterMesure(env, *env.site, MCop);
    ajouterMesure(env, *env.site, MSurface);
    const std::vector<TOVMesureGrilleRow> rows = BuildMesureGrilleRows(*env.projet);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Cell(Col::NumSeqMesure), QStringLiteral("2"));
    EXPECT_EQ(rows[1].Cell(Col::NumSeqMesure), QStringLiteral("3"));
    EXPECT_EQ(rows[2].Cell(Col::NumSeqMesure), QStringLiteral("1"));
    EXPECT_EQ(rows[2].Site, &second);
}

TEST(MesureGrilleInfo, PreviewLinesShowTheChoicesAndOneLineJustification)
{
    GrilleEnv env;
    TOVKORMesureImplantee& m = ajouterMesure(env, *env.site, MPuissance, [&](TOVKORMesureImplantee& x) {
        x.SetSaisiValeur(1200);
        x.SetQuantite(12);
        x.SetModeControl(minuterie(env));
        x.SetIsDLCPremium(false);
        x.SetIsECSElectrique(true);
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2500);
        // The justification mixes CRLF and LF breaks to show that both become single spaces in the
        // preview.
        x.SetHoraireJust(QStringLiteral("ligne 1\r\nligne 2\nligne 3"));
    });
    // With DLC Premium off and electric hot water on, only the all-electric line appears, as
    // "Oui". The hours carry the unit h, and the justification is folded into one caption line
    // with an empty value.
    const QList<TOVInfoLigne> expected{
        {QStringLiteral("Puissance"), fr("1_200 W")},
        {QStringLiteral("Quantité"), QStringLiteral("12")},
        {QStringLiteral("Régulation ajoutée"), QStringLiteral("Minuterie")},
        {QStringLiteral("Source d’énergie tout à l’électricité"), QStringLiteral("Oui")},
        {QStringLiteral("Horaire"), fr("2_500 h")},
        {QStringLiteral("Justificatif : ligne 1 ligne 2 ligne 3"), QString(), 1},
    };
    EXPECT_EQ(GetInfoPourGrille(m), expected);
    EXPECT_EQ(m.HoraireJust(), QStringLiteral("ligne 1\r\nligne 2\nligne 3")) << "the stored text keeps its breaks";

    // The RTF overload fills the list and returns true when there are lines.
    QStringList rtf;
    ASSERT_TRUE(GetInfoPourGrille(m, rtf));
    // Nine lines: a header, a paragraph format with a right tab stop, the six preview lines, and a
    // closing brace.
    ASSERT_EQ(rtf.size(), 9);
    EXPECT_EQ(rtf[0], QStringLiteral("{\\rtf1\\ansi\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil Segoe UI;}}"));
    EXPECT_EQ(rtf[1], QStringLiteral("\\pard\\sl240\\slmult1\\tqr\\tx4320\\f0\\fs16\\lang12 "));
    // Each preview line is written as the caption, a tab to the right-aligned value, then \par.
    EXPECT_EQ(rtf[2], QStringLiteral("Puissance\\tab ") + fr("1_200 W") + QStringLiteral("\\par"));
    EXPECT_EQ(rtf[7], QStringLiteral("Justificatif : ligne 1 ligne 2 ligne 3\\par"));
    EXPECT_EQ(rtf[8], QStringLiteral("}"));

    // The other choice of each option.
    m.SetIsDLCPremium(true);
    m.SetIsECSElectrique(false);
    const QList<TOVInfoLigne> lignes = GetInfoPourGrille(m);
    EXPECT_EQ(lignes[3], (TOVInfoLigne{QStringLiteral("DLC Premium"), QStringLiteral("Oui")}));
    EXPECT_EQ(lignes[4].Caption, QStringLiteral("Horaire"));
}

// The preview keeps the value as entered, without grouping or rounding ("1234,4 m²"), unlike the
// grid cell, which shows "1 234 m²".
TEST(MesureGrilleInfo, PreviewOfAnAreaIsInItsShortestForm)
{
    GrilleEnv env;
    const TOVKORMesureImplantee& m =
        ajouterMesure(env, *env.site, MSurface, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(1234.4); });
    EXPECT_EQ(GetInfoPourGrille(m),
              (QList<TOVInfoLigne>{{QStringLiteral("Superficie de l’élément visé"), QStringLiteral("1234,4 m²")}}));
    // Starts non-empty to show that a measure with no preview returns false and clears the list
    // rather than leaving stale lines.
    QStringList rtf{QStringLiteral("ancien")};
    EXPECT_FALSE(GetInfoPourGrille(ajouterMesure(env, *env.site, MTarvo), rtf));
    EXPECT_TRUE(rtf.isEmpty());
}

namespace {

// Sets one bit per listed column, so expected visibility sets can be written as lists.
std::bitset<MesureColonneCount> colonnes(std::initializer_list<Col> cols)
{
    std::bitset<MesureColonneCount> b;
    for (Col c : cols)
        b.set(static_cast<std::size_t>(c));
    return b;
}

} // namespace

TEST(MesureGrilleColonnes, VisibleByFilledColumnsProgrammeAndMode)
{
    GrilleEnv env;
    ajouterMesure(env, *env.site, MPuissance, [&](TOVKORMesureImplantee& x) {
        x.SetModeControl(minuterie(env));
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2000);
    });
    ajouterMesure(env, *env.site, MSurface);
    const auto rows = BuildMesureGrilleRows(*env.projet);

    // With no project, no column is visible.
    EXPECT_EQ(ColonnesVisibles(nullptr, rows, {}), colonnes({}));
    // Programme 2 does not allow overriding the hours here: "Horaire (h)" stays hidden.
    EXPECT_EQ(ColonnesVisibles(env.projet.get(), rows, {}),
              colonnes({Col::NumSeqMesure, Col::Nom, Col::Portee, Col::Puissance, Col::Quantite, Col::Regulation}));
    // The programme info is read on each call, so enabling hour overrides here makes the filled
    // Horaire column visible.
    env.app->ProgOVInfoList().Get(ProgrammeOE_Presc).FCanOverrideHoraire = true;
    EXPECT_TRUE(ColonnesVisibles(env.projet.get(), rows, {}).test(static_cast<std::size_t>(Col::Horaire)));

    // With only the second option set, filled columns are ignored and just the two identification
    // columns remain.
    EXPECT_EQ(ColonnesVisibles(env.projet.get(), rows, {false, true}), colonnes({Col::NumSeqMesure, Col::Nom}));

    // With both options set: the identification columns plus every column from PuissanceExistant
    // to the end of the enumeration, whether filled or not.
    std::bitset<MesureColonneCount> analyse = colonnes(
        {Col::NumSeqMesure, Col::NumBatiment, Col::NomBatiment, Col::CategorieMain, Col::SousCategorie, Col::Nom});
    for (int c = static_cast<int>(Col::PuissanceExistant); c < MesureColonneCount; ++c)
        analyse.set(static_cast<std::size_t>(c));
    EXPECT_EQ(ColonnesVisibles(env.projet.get(), rows, {true, true}), analyse);
}

TEST(MesureGrilleColonnes, SavingsBandOfProgrammeThreeNeedsARow)
{
    GrilleEnv env(ProgrammeOE_SurM);
    // With no rows, only the sequence number and name show.
    EXPECT_EQ(ColonnesVisibles(env.projet.get(), {}, {}), colonnes({Col::NumSeqMesure, Col::Nom}));
    ajouterMesure(env, *env.site, MSurface);
    const auto rows = BuildMesureGrilleRows(*env.projet);
    // Once a single row exists, the programme 3 savings band shows even though this area measure
    // fills nothing.
    EXPECT_EQ(ColonnesVisibles(env.projet.get(), rows, {}),
              colonnes({Col::NumSeqMesure, Col::Nom, Col::GainsElectrique, Col::GainsCombustible}))
        << "band 1 (Portée) belongs to programme 2";
    // The savings band is not part of the analysis set.
    EXPECT_FALSE(
        ColonnesVisibles(env.projet.get(), rows, {true, true}).test(static_cast<std::size_t>(Col::GainsElectrique)));
}

TEST(CsvMesures, FrenchSpreadsheetTextOfTheRowsAndColumnsGiven)
{
    // Expected format: semicolon separators, CRLF line ends, numbers without grouping or unit (but
    // with a decimal comma, as in "50,00"), and an empty field where the grid shows "---".
    GrilleEnv env;
    ajouterMesure(env, *env.site, MPuissance, [](TOVKORMesureImplantee& x) {
        x.SetSaisiValeur(1200);
        x.SetQuantite(12);
    });
    ajouterMesure(
        env, *env.site, MAutre, [](TOVKORMesureImplantee& x) { x.SetDescModele(QStringLiteral("Pompe \"A\"; B")); },
        1234567.0);
    const auto rows = BuildMesureGrilleRows(*env.projet);
    const std::vector<Col> cols{Col::Nom,         Col::Puissance, Col::GainElectriqueOld,
                                Col::AppuiMesure, Col::Quantite,  Col::EffetCroiseElectrique};
    // Rows are passed by pointer and the columns as a list, so the caller chooses which rows
    // appear and in what column order.
    const QString csv = TOVCsv::MesuresCsv({&rows[0], &rows[1]}, cols);
    // Numbers without grouping or unit, the units in the headings (a unit column for "Puissance",
    // whose rows mix W and kW), no "---" for a value that is missing.
    EXPECT_EQ(csv, QStringLiteral("Nom de la mesure;Puissance;Unité (Puissance);Gain électrique (kWh);Appui total ($);"
                                  "Quantité;Effets croisés électrique\r\n"
                                  "DEL;1200;W;1000;50,00;12;\r\n"
                                  "\"Pompe \"\"A\"\"; B\";;;1234567;;;\r\n"));
}

TEST(CsvMesures, EachEnteredValueIsANumberInItsOwnColumnAndNamesLoseTheirLeadingSpace)
{
    // Portée gets its own unit column, while the flux unit is named in its heading. An empty
    // entered value leaves both the number and the unit field empty.
    GrilleEnv env;
    ajouterMesure(env, *env.site, MSurface, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(1234.5); });
    ajouterMesure(env, *env.site, MFlux, [](TOVKORMesureImplantee& x) { x.SetSaisiValeur(3000); });
    const auto rows = BuildMesureGrilleRows(*env.projet);
    const QString csv = TOVCsv::MesuresCsv({&rows[0], &rows[1]}, {Col::Batiment, Col::Portee, Col::FluxLumineux});
    EXPECT_EQ(csv, QStringLiteral("Bâtiment;Portée;Unité (Portée);Flux lumineux (lumens)\r\n"
                                  "1 - Bâtiment 1;1234,5;m²;\r\n"
                                  "1 - Bâtiment 1;;;3000\r\n"));
}

TEST(CsvMesures, FieldsQuotedOnlyWhenNeeded)
{
    // A field is quoted only when it holds a semicolon, a line break or a double quote; a comma is
    // not a separator here. Inner quotes are doubled.
    EXPECT_EQ(TOVCsv::Champ(QStringLiteral("simple, texte")), QStringLiteral("simple, texte"));
    EXPECT_EQ(TOVCsv::Champ(QStringLiteral("a;b")), QStringLiteral("\"a;b\""));
    EXPECT_EQ(TOVCsv::Champ(QStringLiteral("ligne\nsuite")), QStringLiteral("\"ligne\nsuite\""));
    EXPECT_EQ(TOVCsv::Champ(QStringLiteral("dit \"oui\"")), QStringLiteral("\"dit \"\"oui\"\"\""));
}
