// Savings of implemented measures: every calculation mode on one small catalogue, with figures
// worked out by hand from the formulas (extended precision, one truncation at the end).
#include "ModelEnv.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/ProgrammeInfo.h"
#include "catalogue/VocationInfo.h"
#include "model/Explication.h"

#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>

using namespace modeltest;
using Eco = TOVKORTypeEconomie;
using Src = TOVKORSource;
using Esp = TOVKORTypeEspace;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

// Measures of the savings catalogue.
enum Mesures
{
    // Each value is the catalogue id handed to addMesure here and later to env().mesure and
    // env().ajouter. The numbers only need to be distinct; the loops below cast them to int to use
    // them as plain ids.
    M1 = 101,        // mode 1, two segments
    M1Filtre = 102,  // mode 1, rows restricted by nature / source / use type
    M2Aucun = 120,   // mode 2, AUCUN
    M2Pct = 121,     // mode 2, percentage of the building
    M2Surf = 122,    // mode 2, generic area
    M2Puiss = 123,   // mode 2, an input kind it does not know
    M3 = 130,        // mode 3, hours of the measure
    M4Mauvais = 131, // mode 4 with a schedule kind other than 5
    M5 = 150,        // mode 5, interior lighting
    M13 = 151,       // mode 13
    M7 = 152,        // mode 7
    M5Regule = 153,  // mode 5 with interior regulation
    M6 = 160,        // mode 6, exterior lighting, regulation 1
    M8 = 180,        // mode 8, direct entry
    M9 = 181,        // mode 9
    M10 = 110,       // mode 10
    M11 = 111,       // mode 11
    M12Pct = 112,    // mode 12, percentage
    M12Aucun = 113,  // mode 12, AUCUN
    M14Glaces = 140, // mode 14 with the ice-sheet option
    M14 = 141,       // mode 14 without it
    M15Aucun = 142,  // mode 15, AUCUN, ice sheets
    M15Surf = 143,   // mode 15, area, ice sheets
    M16 = 190,       // mode 16 (not provided)
    M0 = 191,        // mode 0 (not provided)
};

// Ids of the two tblGainControle rows inserted at the end of buildSavingsEnv; gain(id) looks them
// up in the application's control-gain list.
constexpr int GainMinuterie = 1; // 25 % interior and exterior, counters NULL
constexpr int GainVide = 2;      // every gain NULL

// Builds the catalogue the whole suite shares: measures with their calculation mode and input
// kind, curve rows, list choices and control gains, then starts the environment for
// ProgrammeOE_Presc. The caller owns the returned pointer, which TearDownTestSuite deletes.
ModelEnv* buildSavingsEnv()
{
    auto* env = new ModelEnv();
    CatalogueFixture& c = env->cat;
    // Wraps any value in a QVariant for the extra-parameter maps passed to addMesure.
    auto v = [](auto x) { return QVariant(x); };
    // Keys of the optional measure columns filled through the parameter maps below.
    const QString horaire = QStringLiteral("mesure_horaire");
    const QString typeHoraire = QStringLiteral("mesure_TypeHoraire");
    const QString liste = QStringLiteral("Mesure_TypeSaisiListeChoixID");
    const QString glaces = QStringLiteral("Mesure_AvecNbGlace");
    const QString regulation = QStringLiteral("Mesure_OptRegulationMode");
    const QString nb = QStringLiteral("mesure_CalculParam1NB");
    const QString be = QStringLiteral("mesure_CalculParam1BE");

    c.addMesure(M1, 1, QStringLiteral("Courbe mode 1"), 1, CodeSuperficie);
    // A curve row takes nature, source and use-type filters, the upper bound, then the admissible
    // slope and intercept and the electrical slope and intercept, as the expected results show.
    // This row gives admissible 1x + 0 and electrical 2x + 10 up to 100, so V = 100 yields 210 and
    // 100.
    c.addCourbe(M1, std::nullopt, std::nullopt, std::nullopt, 100, 1, 0, 2, 10);
    // The zero filters do not exclude the existing fuel building used by the CurveModes table. At
    // V = 100.5 this row gives 100.5 + 110 = 210.5 and 100.5, truncated to 210 and 100.
    c.addCourbe(M1, 0, 0, 0, 500, 1, 0, 1, 110);

    // Existing buildings only (nature 2) up to 1000; any nature up to 2000; fuel buildings only up
    // to 1500; another use type up to 1200.
    c.addMesure(M1Filtre, 1, QStringLiteral("Courbe filtrée"), 1, CodeSuperficie);
    c.addCourbe(M1Filtre, 2, std::nullopt, std::nullopt, 1000, 0, 11, 0, 111);
    // This 2000 row is added before the fuel row, yet a new fuel building gets 333 and not 222.
    // The lookup therefore follows the upper bounds and not the insertion order.
    c.addCourbe(M1Filtre, 0, std::nullopt, std::nullopt, 2000, 0, 22, 0, 222);
    c.addCourbe(M1Filtre, std::nullopt, 2, std::nullopt, 1500, 0, 33, 0, 333);
    c.addCourbe(M1Filtre, std::nullopt, std::nullopt, 7, 1200, 0, 44, 0, 444);

    // All four measures share one unfiltered segment (electrical 1x, admissible 0.5x up to 5000),
    // so they differ only in how mode 2 reads V and A. The power kind is the one
    // Mode2RefusesAnInputKindItDoesNotKnow expects to throw.
    for (auto [id, code] : {std::pair{M2Aucun, CodeAucun}, std::pair{M2Pct, CodePourcentage},
                            std::pair{M2Surf, CodeSuperficie}, std::pair{M2Puiss, CodePuissance}}) {
        c.addMesure(id, 1, QStringLiteral("CVCA %1").arg(id), 2, code);
        c.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 5000, 0.5, 0, 1, 0);
    }

    // List 2 holds choice 20 with P1 = 0.5. Schedule kind 5 with 2000 hours gives Hc = 2000, so E
    // = (3 × 0.5) × 2000 = 3000 in Modes3And4UseTheMeasureHours.
    c.addMesure(M3, 1, QStringLiteral("Fixe"), 3, CodeListe, {{liste, v(2)}, {typeHoraire, v(5)}, {horaire, v(2000)}});
    // These are the same inputs but with schedule kind 2, which makes Ajouter throw EKORError for
    // this mode-4 measure.
    c.addMesure(M4Mauvais, 1, QStringLiteral("Fixe mal décrite"), 4, CodeListe,
                {{liste, v(2)}, {typeHoraire, v(2)}, {horaire, v(2000)}});

    // The three lighting measures are identical except for their mode, so the LightingModes table
    // compares modes 5, 13 and 7 on the same inputs. Schedule kind 2 gives them the building's
    // interior hours, 3000 for use type 1.
    for (auto [id, mode] : {std::pair{M5, 5}, std::pair{M13, 13}, std::pair{M7, 7}})
        c.addMesure(id, 1, QStringLiteral("Éclairage %1").arg(mode), mode, CodePuissance,
                    {{typeHoraire, v(2)}, {nb, v(10.0)}, {be, v(10.0)}});
    // Regulation option 2 makes mode 5 fold the control gain into the power. A 25 % gain becomes
    // the factor 1.25 in ControlGainOfTheRegulationMode.
    c.addMesure(M5Regule, 1, QStringLiteral("Éclairage régulé"), 5, CodePuissance,
                {{typeHoraire, v(2)}, {nb, v(10.0)}, {be, v(10.0)}, {regulation, v(2)}});
    // List 3 holds choice 30 (P1 100, P2 60). Schedule kind 1 and regulation 1 give the exterior
    // hours and exterior gain that Mode6WithExteriorGain checks.
    c.addMesure(M6, 1, QStringLiteral("Remplacement"), 6, CodeListe,
                {{liste, v(3)}, {typeHoraire, v(1)}, {regulation, v(1)}});

    // Direct-entry measures have no curve and no list; their savings come only from the
    // consumptions set on the implanted measure.
    c.addMesure(M8, 1, QStringLiteral("TARVO"), 8, CodeTarvo);
    c.addMesure(M9, 1, QStringLiteral("Autre"), 9, CodeTarvo);

    // Modes 10 to 12 share two segments: 1x + 0 for both results up to 1500, then electrical 2x +
    // 5 and admissible 1x + 1 up to 3000. An area of 2000 selects the second segment and an area
    // of 5000 selects none.
    for (auto [id, mode, code] : {std::tuple{M10, 10, CodePuissance}, std::tuple{M11, 11, CodeAucun},
                                  std::tuple{M12Pct, 12, CodePourcentage}, std::tuple{M12Aucun, 12, CodeAucun}}) {
        c.addMesure(id, 1, QStringLiteral("Courbe %1").arg(id), mode, code);
        c.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 1500, 1, 0, 1, 0);
        c.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 3000, 1, 1, 2, 5);
    }

    // List 4 holds choice 40 with P1 = 40. The Mesure_AvecNbGlace flag set to 1 is what lets the
    // number of ice sheets multiply the results, as the IceSheets table shows.
    c.addMesure(M14Glaces, 1, QStringLiteral("Aréna"), 14, CodeListe, {{liste, v(4)}, {glaces, v(1)}});
    c.addMesure(M14, 1, QStringLiteral("Aréna sans glaces"), 14, CodeListe, {{liste, v(4)}});
    c.addMesure(M15Aucun, 1, QStringLiteral("Aréna fixe"), 15, CodeAucun, {{glaces, v(1)}});
    c.addMesure(M15Surf, 1, QStringLiteral("Aréna surface"), 15, CodeSuperficie, {{glaces, v(1)}});
    // All four arena measures get one segment: up to 100, electrical 10x + 5 and admissible 10x +
    // 0.
    for (int id : {int(M14Glaces), int(M14), int(M15Aucun), int(M15Surf)})
        c.addCourbe(id, std::nullopt, std::nullopt, std::nullopt, 100, 10, 0, 10, 5);

    // Modes 16 and 0 have no formula; ModeNotProvidedGivesMinusOneAndADialog expects -1 in each
    // result for them.
    c.addMesure(M16, 1, QStringLiteral("Mode 16"), 16, CodeAucun);
    c.addMesure(M0, 1, QStringLiteral("Mode 0"), 0, CodeAucun);

    // Inserts one list choice. listID ties it to the measures whose list id matches, and ParamVal1
    // and ParamVal2 become P1 and P2 of the formulas (mode 6 uses 100 − 60).
    auto choix = [&](int id, int listID, double p1, double p2) {
        c.insert(QStringLiteral("tblMesure_Choix"), {{QStringLiteral("id_mesureChoix"), id},
                                                     {QStringLiteral("MesureChoix_ListID"), listID},
                                                     {QStringLiteral("mesurechoix_desc"), QStringLiteral("choix")},
                                                     {QStringLiteral("MesureChoix_ParamVal1"), p1},
                                                     {QStringLiteral("MesureChoix_ParamVal2"), p2}});
    };
    choix(20, 2, 0.5, 0);
    choix(30, 3, 100, 60);
    choix(40, 4, 40, 0);

    c.insert(QStringLiteral("tblGainControle"), {{QStringLiteral("id_gainControle"), GainMinuterie},
                                                 {QStringLiteral("GainControleDesc"), QStringLiteral("Minuterie")},
                                                 {QStringLiteral("GainControle_PctInt"), 25.0},
                                                 {QStringLiteral("GainControle_PctExt"), 25.0}});
    // This row has only a description and no percentages, so GainControl() reads NaN for it and
    // the calculation refuses it with an error naming "Vide".
    c.insert(QStringLiteral("tblGainControle"), {{QStringLiteral("id_gainControle"), GainVide},
                                                 {QStringLiteral("GainControleDesc"), QStringLiteral("Vide")}});
    env->start(ProgrammeOE_Presc);
    return env;
}

// One catalogue for the whole suite; each test gets a fresh project and clean dialogs, and every
// in-memory adjustment of the catalogue is set by the test that relies on it.
class Savings : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_env = buildSavingsEnv(); }
    static void TearDownTestSuite()
    {
        // The pointer is reset so that a later SetUp's ASSERT_NE stops any test running without an
        // environment.
        delete s_env;
        s_env = nullptr;
    }
    // Cross effects are cleared at every level the lookup visits (measure, use type, programme)
    // because several tests set them on the shared catalogue. A leftover value would silently
    // change another test's XE or XC.
    void SetUp() override
    {
        ASSERT_NE(s_env, nullptr);
        // Each test gets a fresh project, so sites and implanted measures never carry over between
        // tests.
        env().projet = std::make_unique<TOVKORProject>();
        env().projet->SetOVProg(ProgrammeOE_Presc);
        env().dialogs->Clear();
        for (int id : {int(M5), int(M13), int(M7), int(M5Regule), int(M6)})
            env().mesure(id).FEffetX.Clear();
        env().app->Vocations().Get(VocationBureaux).FEffetX.Clear();
        for (TOVProgramme p : {ProgrammeSI_Presc, ProgrammeOE_Presc, ProgrammeOE_SurM})
            env().app->ProgOVInfoList().Get(p).EffetsX.Clear();
    }
    // Valid only between SetUpTestSuite and TearDownTestSuite.
    static ModelEnv& env() { return *s_env; }

    // Finds the choice through the measure's own list, so choiceID must belong to the list that
    // this measure points at (20 in list 2, 30 in list 3, 40 in list 4).
    TOVKORMesureChoix* choix(int mesureID, int choixID) const
    {
        return env().mesure(mesureID).FSaisiInfo.LstChoix().Find(choixID);
    }
    TOVKORGainControl* gain(int id) const { return env().app->LstEclGainControl().Find(id); }

    // Returns the electrical, fuel and admissible savings in that order, which is the order of
    // every R in the tables below.
    static std::array<std::int32_t, 3> resultats(const TOVKORMesureImplantee& m)
    {
        return {m.GetEconomie(Eco::Electrique), m.GetEconomie(Eco::Combustible), m.GetEconomie(Eco::Admissible)};
    }

    static ModelEnv* s_env;
};

ModelEnv* Savings::s_env = nullptr;

using R = std::array<std::int32_t, 3>;

TEST_F(Savings, NewMeasureHoldsTheNotComputedMark)
{
    TOVKORMesureImplantee m(-1);
    // 9999 in all three results marks a measure never computed. Each constructed measure also gets
    // its own non-null id.
    EXPECT_EQ(resultats(m), (R{9999, 9999, 9999}));
    EXPECT_FALSE(m.ID().isNull());
    EXPECT_NE(TOVKORMesureImplantee().ID(), m.ID());
}

// ---- curve modes ----------------------------------------------------------------------------

struct CourbeCas
{
    const char* nom;
    int mesure;
    // valeur and quantite are V and Q of the measure. area goes to the existing fuel building,
    // which modes 2 and 10 to 12 use as A.
    double valeur;
    double quantite;
    double area;
    // Expected electrical, fuel and admissible savings.
    R attendu;
    QString message;  // the error dialog expected, empty for none
    double recherche; // lookup value the trace must show
};

// Parameterised over CourbeCas while sharing the Savings catalogue and its per-test reset.
class CurveModes : public Savings, public ::testing::WithParamInterface<CourbeCas>
{
};

// These are the curve-not-found texts: mode 1 names EnvTherm, mode 2 CVCA, and modes 10 to 15
// tblMesureCourbe, as the table cases pair them.
const QString EnvTherm = QStringLiteral("Aucune information trouvée dans la base de données EnvTherm");
const QString CVCA = QStringLiteral("Aucune information trouvée dans la base de données CVCA");
const QString Courbe = QStringLiteral("Aucune information trouvée dans la base de données tblMesureCourbe");

TEST_P(CurveModes, LinesOfTheCoveringSegment)
{
    const CourbeCas& c = GetParam();
    TOVKORSite& site = env().batiment(TOVKORNature::BatimentExistant, Src::Combustible, c.area);
    TOVKORMesureImplantee& m = env().ajouter(site, c.mesure, [&](TOVKORMesureImplantee& x) {
        x.SetSaisiValeur(c.valeur);
        x.SetQuantite(c.quantite);
    });
    EXPECT_EQ(resultats(m), c.attendu);
    // With no expected message, any dialog fails the test and its text is printed. Otherwise
    // exactly one error dialog with that text must appear.
    if (c.message.isEmpty()) {
        EXPECT_EQ(env().dialogs->Count(), 0) << env().dialogs->Texts().join(u'\n').toStdString();
    } else {
        ASSERT_EQ(env().dialogs->Count(), 1);
        EXPECT_EQ(env().dialogs->Last().Text, c.message);
        EXPECT_EQ(env().dialogs->Last().Operation, TVexaDlgOperation::Error);
    }
    // This is an exact comparison: the traced lookup value is the raw V or A, untruncated, so
    // 100.5 stays 100.5.
    EXPECT_EQ(m.Explication().ValeurRecherche, c.recherche);
}

// Worked cases: with percentage 33 on area 2001, 2001 × 33 / 100 = 660.33 and 1000.5 × 33 / 100 =
// 330.165 truncate to 660 and 330. Mode 12 by percentage evaluates at x = 2000 × 50 / 100 = 1000,
// giving 2005 and 1001, while AUCUN evaluates at 2000, giving 4005 and 2001. Mode 11 at Q = 7
// gives 19 and 8.
INSTANTIATE_TEST_SUITE_P(
    Table, CurveModes,
    ::testing::Values(
        // Mode 1: segments up to 100 (2x + 10 / 1x + 0) and 500 (1x + 110 / 1x + 0).
        CourbeCas{"Mode1_BorneIncluse", M1, 100, 0, 2000, {210, 0, 100}, {}, 100},
        CourbeCas{"Mode1_SegmentSuivant_Troncature", M1, 100.5, 0, 2000, {210, 0, 100}, {}, 100.5},
        CourbeCas{"Mode1_Zero", M1, 0, 0, 2000, {10, 0, 0}, {}, 0},
        CourbeCas{"Mode1_AucunSegment", M1, 600, 0, 2000, {0, 0, 0}, EnvTherm, 600},
        // Mode 2 (segment 1x + 0 / 0.5x + 0 up to 5000): AUCUN at A, percentage scales the lines at A.
        CourbeCas{"Mode2_Aucun_EnA", M2Aucun, 7, 0, 2000, {2000, 0, 1000}, {}, 2000},
        CourbeCas{"Mode2_Pourcentage", M2Pct, 50, 0, 2000, {1000, 0, 500}, {}, 2000},
        CourbeCas{"Mode2_Pourcentage_Troncature", M2Pct, 33, 0, 2001, {660, 0, 330}, {}, 2001},
        CourbeCas{"Mode2_Superficie_EnV", M2Surf, 300, 0, 2000, {300, 0, 150}, {}, 300},
        CourbeCas{"Mode2_AucunSegment", M2Aucun, 0, 0, 6000, {0, 0, 0}, CVCA, 6000},
        // Modes 10 to 12: segment chosen by the area (2000 -> up to 3000: 2x + 5 / 1x + 1).
        CourbeCas{"Mode10_EnV", M10, 10, 0, 2000, {25, 0, 11}, {}, 2000},
        CourbeCas{"Mode11_EnQ", M11, 0, 7, 2000, {19, 0, 8}, {}, 2000},
        CourbeCas{"Mode12_Pourcentage_RechercheA_EnVA", M12Pct, 50, 0, 2000, {2005, 0, 1001}, {}, 2000},
        CourbeCas{"Mode12_Aucun_EnA", M12Aucun, 50, 0, 2000, {4005, 0, 2001}, {}, 2000},
        CourbeCas{"Mode10_AucunSegment", M10, 10, 0, 5000, {0, 0, 0}, Courbe, 5000},
        // Mode 15 (10x + 5 / 10x + 0 up to 100): AUCUN looks up 0; ice-sheet option with N = 1.
        CourbeCas{"Mode15_Aucun_Zero", M15Aucun, 30, 0, 2000, {5, 0, 0}, {}, 0},
        CourbeCas{"Mode15_Superficie", M15Surf, 20, 0, 2000, {205, 0, 200}, {}, 20},
        CourbeCas{"Mode15_AucunSegment", M15Surf, 101, 0, 2000, {0, 0, 0}, Courbe, 101}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Savings, MeasureWithoutCurveSegmentSavesNothing)
{
    // A measure computed with a segment, then recomputed where no segment covers the building's
    // area (as when a project is reopened with a catalogue that lost the rows): every result and
    // the support fall to 0, the message is shown once, the trace says why.
    const auto g = [](QString text) { return text.replace(u'_', QLocale().groupSeparator()); };
    for (int id : {int(M10), int(M11), int(M12Aucun)}) {
        TOVKORSite& site = env().batiment(TOVKORNature::BatimentExistant, Src::Combustible, 2000);
        auto& m = env().ajouter(site, id, [](auto& x) {
            x.SetSaisiValeur(10);
            x.SetQuantite(7);
        });
        // A positive result first shows that the segment up to 3000 applied, so the later zeros
        // come from the missing segment and not from the inputs.
        ASSERT_GT(m.GetEconomie(Eco::Electrique), 0) << id;
        // Cleared so that the single expected dialog is the one raised by the recompute.
        env().dialogs->Clear();
        // 5000 lies beyond 3000, the bound of the last segment.
        site.SetArea(5000);
        m.UpdateEconomie(*env().projet);
        EXPECT_EQ(resultats(m), (R{0, 0, 0})) << id;
        EXPECT_EQ(m.GetAppui(), 0.0);
        // The site total falls to zero as well, since each pass creates a new site holding only
        // this measure.
        EXPECT_EQ(site.GetAppuiTotal(), 0.0);
        ASSERT_EQ(env().dialogs->Count(), 1);
        EXPECT_EQ(env().dialogs->Last().Text, Courbe);
        EXPECT_EQ(m.Explication().Issue, TOVKORIssueCalcul::CourbeIntrouvable);
        EXPECT_EQ(m.GetExplication(),
                  (QStringList{
                      QStringLiteral("Mode de calcul %1.").arg(env().mesure(id).FSaisiInfo.CodeModeCalcul()),
                      g(QStringLiteral("Courbe : valeur de recherche 5_000 (pValeurMax).")),
                      g(QStringLiteral("Aucun segment de courbe ne couvre la valeur 5_000 : la mesure n’économise rien.")),
                      QStringLiteral("Résultats : électrique 0 kWh, combustible 0 kWh, admissible 0 kWh."),
                      QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
                      QStringLiteral("Appui de la mesure = Adm 0 × 0,05 $/kWh = 0 $, arrondi au dollar : 0 $."),
                  }))
            << id;
    }
}

TEST_F(Savings, CurveRowFiltersByNatureSourceAndUseType)
{
    // Existing fuel building of use type 1, value 10: the nature-2 row (up to 1000) covers it.
    TOVKORSite& existant = env().batiment(TOVKORNature::BatimentExistant, Src::Combustible);
    // The lookup value is V = 10, which every row's bound covers, so only the filters decide which
    // row applies.
    auto& a = env().ajouter(existant, M1Filtre, [](auto& m) { m.SetSaisiValeur(10); });
    EXPECT_EQ(a.GetEconomie(Eco::Electrique), 111);
    // A new fuel building skips it; the fuel row (up to 1500) comes next; the row of use type 7
    // (up to 1200) never applies.
    TOVKORSite& nouveau = env().batiment(TOVKORNature::NouveauBatiment, Src::Combustible);
    auto& b = env().ajouter(nouveau, M1Filtre, [](auto& m) { m.SetSaisiValeur(10); });
    EXPECT_EQ(b.GetEconomie(Eco::Electrique), 333);
    // A new all-electric building gets the row for any nature (NatureID 0, up to 2000).
    TOVKORSite& electrique = env().batiment(TOVKORNature::NouveauBatiment, Src::Electrique);
    auto& c = env().ajouter(electrique, M1Filtre, [](auto& m) { m.SetSaisiValeur(10); });
    EXPECT_EQ(c.GetEconomie(Eco::Electrique), 222);
    // The admissible result comes from the same row: 0x + 22.
    EXPECT_EQ(c.GetEconomie(Eco::Admissible), 22);
}

TEST_F(Savings, Mode2RefusesAnInputKindItDoesNotKnow)
{
    TOVKORSite& site = env().batiment();
    // The measure is built by hand and attached with SetListe instead of Ajouter, so
    // UpdateEconomie runs directly without the measure being added to the list.
    auto m = std::make_unique<TOVKORMesureImplantee>(1);
    m->SetMesureInfo(&env().mesure(M2Puiss));
    m->SetListe(&site.MesureImplantee());
    try {
        m->UpdateEconomie(*env().projet);
        FAIL() << "mode 2 accepted a power input";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error Message"));
    }
    // After the throw, all three results read 0 and no dialog was shown; the refusal travels only
    // as the exception.
    EXPECT_EQ(resultats(*m), (R{0, 0, 0}));
    EXPECT_EQ(env().dialogs->Count(), 0);
}

struct GlaceCas
{
    const char* nom;
    int mesure;
    // Ice sheets given to the measure; only M14Glaces, which carries the option, multiplies by
    // them.
    int nbGlace;
    R attendu;
};

class IceSheets : public Savings, public ::testing::WithParamInterface<GlaceCas>
{
};

TEST_P(IceSheets, MultiplyOnlyWithTheOption)
{
    const GlaceCas& c = GetParam();
    TOVKORSite& site = env().batiment();
    auto& m = env().ajouter(site, c.mesure, [&](auto& x) {
        x.SetSaisiChoix(choix(c.mesure, 40)); // P1 = 40: lines 10 × 40 + 5 and 10 × 40
        x.SetNbGlace(c.nbGlace);
    });
    EXPECT_EQ(resultats(m), c.attendu);
    // The lookup uses P1 of choice 40 as the area parameter, and the trace records this.
    EXPECT_EQ(m.Explication().ValeurRecherche, 40.0);
    EXPECT_TRUE(m.Explication().ParametreArea);
}

// With the option, 405 × 3 = 1215 and 400 × 3 = 1200. Without it, N = 3 changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, IceSheets,
                         ::testing::Values(GlaceCas{"Mode14_TroisGlaces", M14Glaces, 3, {1215, 0, 1200}},
                                           GlaceCas{"Mode14_UneGlace", M14Glaces, 1, {405, 0, 400}},
                                           GlaceCas{"Mode14_SansOption", M14, 3, {405, 0, 400}}),
                         [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Savings, IceSheetProductBeyond32BitsIsAnError)
{
    TOVKORSite& site = env().batiment();
    // Choice parameters live in the shared catalogue, so the value is set here rather than
    // assumed.
    choix(M14Glaces, 40)->FParam1 = 40;
    auto m = std::make_unique<TOVKORMesureImplantee>(1);
    m->SetMesureInfo(&env().mesure(M14Glaces));
    m->SetSaisiChoix(choix(M14Glaces, 40));
    m->SetNbGlace(6000000); // 405 × 6 000 000 does not fit 32 bits
    // 2,430,000,000 exceeds 2,147,483,647. The throw happens inside Ajouter and the list stays
    // empty: a failed calculation keeps no measure.
    EXPECT_THROW(site.MesureImplantee().Ajouter(std::move(m)), EKORError);
    EXPECT_EQ(site.MesureImplantee().Count(), 0);
}

// ---- lighting formulas ----------------------------------------------------------------------

struct EclairageCas
{
    const char* nom;
    int mesure;
    // F is the factor for existing buildings; V and Q are the entered value and quantity. With no
    // gain, P = ((F × V) × 1) × Q.
    double F, V, Q;
    double XE, XC; // set in the measure's table for (Combustible, Regulier)
    // override switches the hours override on; heuresOverride gives the hours it supplies.
    bool override;
    std::int32_t heuresOverride;
    R attendu;
};

class LightingModes : public Savings, public ::testing::WithParamInterface<EclairageCas>
{
};

TEST_P(LightingModes, PowerHoursAndCrossEffects)
{
    const EclairageCas& c = GetParam();
    TOVKORMesureInfo& info = env().mesure(c.mesure);
    // Factors and cross effects are written into the shared catalogue for each case; SetUp clears
    // the cross effects before the next test.
    info.FSaisiInfo.FFact.Set(TOVKORNature::BatimentExistant, c.F);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Electrique, c.XE);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, c.XC);
    // Interior hours of use type 1: 3000.
    TOVKORSite& site = env().batiment();
    auto& m = env().ajouter(site, c.mesure, [&](auto& x) {
        x.SetSaisiValeur(c.V);
        x.SetQuantite(c.Q);
        x.SetHoraireOverride(c.override);
        x.SetHoraireAnnuelOverride(c.heuresOverride);
    });
    EXPECT_EQ(resultats(m), c.attendu);
    // Horaire() reports the default 3000 even when an override is active; only the hours used by
    // the formula change.
    EXPECT_EQ(m.Horaire(), 3000);
}

// Admissible is min(E, E + C) taken on truncated values. In Mode7_Derogation, C = 2500 × 1000 ×
// −0.125 / 1000 = −312.5 truncates toward zero to −312, so Adm = 1875 − 312 = 1563. With a
// positive XC, min(4500, 5250) keeps 4500.
INSTANTIATE_TEST_SUITE_P(
    Table, LightingModes,
    ::testing::Values(
        // P = ((10 × 100) × 1) × 2 = 2000; E = 3000 × 2000 × 0.75 / 1000; C = 3000 × 2000 × -0.125 / 1000.
        EclairageCas{"Mode5", M5, 10, 100, 2, -0.25, -0.125, false, 0, {4500, -750, 3750}},
        EclairageCas{"Mode5_FuelPositif", M5, 10, 100, 2, -0.25, 0.125, false, 0, {4500, 750, 4500}},
        // 1 + XE for the 64-bit -0.1 lies just below 0.9 in extended precision: 5399, not 5400.
        EclairageCas{"Mode5_PrecisionEtendue", M5, 10, 100, 2, -0.1, -0.125, false, 0, {5399, -750, 4649}},
        EclairageCas{"Mode13", M13, 10, 100, 2, -0.25, -0.125, false, 0, {4500, -750, 3750}},
        // Mode 7 ignores the quantity: P = 1000.
        EclairageCas{"Mode7_SansQuantite", M7, 10, 100, 2, -0.25, -0.125, false, 0, {2250, -375, 1875}},
        // Override 2500 h: E = 2500 × 1500 / 1000, C = 2500 × -250 / 1000.
        EclairageCas{"Mode5_Derogation", M5, 10, 100, 2, -0.25, -0.125, true, 2500, {3750, -625, 3125}},
        EclairageCas{"Mode7_Derogation", M7, 10, 100, 2, -0.25, -0.125, true, 2500, {1875, -312, 1563}},
        // Override on with 0 hours: replaced by the default 3000 before the calculation.
        EclairageCas{"Mode5_DerogationZero", M5, 10, 100, 2, -0.25, -0.125, true, 0, {4500, -750, 3750}},
        // Override off: the override hours play no part.
        EclairageCas{"Mode5_DerogationInactive", M5, 10, 100, 2, -0.25, -0.125, false, 2500, {4500, -750, 3750}}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Savings, Mode6WithExteriorGain)
{
    // P = ((1 + 25/100) × (100 − 60)) × 10 = 500; exterior hours of use type 1: 4000.
    TOVKORMesureInfo& info = env().mesure(M6);
    // With zero cross effects, E = H × P / 1000 with no correction, and C stays 0.
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Electrique, 0.0);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, 0.0);
    TOVKORSite& site = env().batiment();
    auto& m = env().ajouter(site, M6, [&](auto& x) {
        x.SetSaisiChoix(choix(M6, 30));
        x.SetQuantite(10);
        // Minuterie supplies the 25 % used as the gain g, which GainControl() reports.
        x.SetModeControl(gain(GainMinuterie));
    });
    EXPECT_EQ(resultats(m), (R{2000, 0, 2000}));
    EXPECT_EQ(m.GainControl(), 25.0);
    EXPECT_EQ(m.HoraireUtilise(), 4000);
    // An override replaces H in mode 6 too: 2500 × 500 / 1000.
    m.SetHoraireOverride(true);
    m.SetHoraireAnnuelOverride(2500);
    // UpdateEconomie recomputes with the override now active, so H becomes 2500 instead of the
    // exterior 4000.
    m.UpdateEconomie(*env().projet);
    EXPECT_EQ(resultats(m), (R{1250, 0, 1250}));
}

TEST_F(Savings, Modes3And4UseTheMeasureHours)
{
    TOVKORSite& site = env().batiment();
    // E = (3 × 0.5) × 2000; the override does not apply.
    auto& m = env().ajouter(site, M3, [&](auto& x) {
        x.SetSaisiChoix(choix(M3, 20));
        x.SetQuantite(3);
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2500);
    });
    EXPECT_EQ(resultats(m), (R{3000, 0, 3000}));
    // Horaire() gives the measure's own 2000 hours; the 2500-hour override plays no part in mode
    // 3.
    EXPECT_EQ(m.Horaire(), 2000);

    auto mauvais = std::make_unique<TOVKORMesureImplantee>(2);
    mauvais->SetMesureInfo(&env().mesure(M4Mauvais));
    mauvais->SetSaisiChoix(choix(M4Mauvais, 20));
    // Schedule kind 2 is refused for this mode-4 measure, and the list still holds only the mode-3
    // measure.
    EXPECT_THROW(site.MesureImplantee().Ajouter(std::move(mauvais)), EKORError);
    EXPECT_EQ(site.MesureImplantee().Count(), 1);
}

TEST_F(Savings, ControlGainOfTheRegulationMode)
{
    TOVKORMesureInfo& info = env().mesure(M5Regule);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Electrique, 0.0);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, 0.0);
    TOVKORSite& site = env().batiment();
    // P = ((10 × 100) × 1.25) × 1 = 1250; E = 3000 × 1250 / 1000.
    auto& m = env().ajouter(site, M5Regule, [&](auto& x) {
        x.SetSaisiValeur(100);
        x.SetQuantite(1);
        x.SetModeControl(gain(GainMinuterie));
    });
    // Zero cross effects leave E = 3000 × 1250 / 1000 = 3750 and Adm = min(3750, 3750 + 0) = 3750.
    EXPECT_EQ(resultats(m), (R{3750, 0, 3750}));

    // A gain left empty by the catalogue stops the calculation with a message, not a figure.
    m.SetModeControl(gain(GainVide));
    // GainVide has no percentages, so the gain reads NaN instead of a number.
    EXPECT_TRUE(std::isnan(m.GainControl()));
    try {
        m.UpdateEconomie(*env().projet);
        FAIL() << "a NaN gain produced a result";
    } catch (const EKORError& e) {
        EXPECT_THAT(e.message().toStdString(), ::testing::HasSubstr("Vide"));
    }
    // Without any control mode, the same refusal.
    m.SetModeControl(nullptr);
    EXPECT_THROW(m.UpdateEconomie(*env().projet), EKORError);
}

// ---- cross effects --------------------------------------------------------------------------

TEST_F(Savings, CrossEffectLevels)
{
    // The measure has no fuel factor for (Combustible, Regulier); the use type says -0.2 and the
    // programme -0.3.
    TOVKORMesureInfo& info = env().mesure(M5);
    info.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Electrique, -0.05);
    env().app->Vocations().Get(VocationBureaux).FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, -0.2);
    for (TOVProgramme p : {ProgrammeSI_Presc, ProgrammeOE_Presc, ProgrammeOE_SurM})
        env().app->ProgOVInfoList().Get(p).EffetsX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, -0.3);

    struct Cas
    {
        TOVProgramme programme;
        double attendu;
        TOVKORNiveauEffetX niveau;
    };
    // The OE programmes take the use type's -0.2 over the programme's -0.3, while the SI programme
    // takes the programme's -0.3. In all three cases the electrical factor comes from the measure.
    for (const Cas& c : {Cas{ProgrammeOE_Presc, -0.2, TOVKORNiveauEffetX::Vocation},
                         Cas{ProgrammeOE_SurM, -0.2, TOVKORNiveauEffetX::Vocation},
                         Cas{ProgrammeSI_Presc, -0.3, TOVKORNiveauEffetX::Programme}}) {
        // A standalone project for each case lets the programme vary without touching the
        // fixture's project.
        TOVKORProject projet;
        projet.SetOVProg(c.programme);
        TOVKORSite& site = projet.CreerSite();
        site.SetNature(TOVKORNature::BatimentExistant);
        site.SetSource(Src::Combustible);
        site.SetVocationID(VocationBureaux);
        TOVKORMesureImplantee m(1);
        m.SetMesureInfo(&info);
        // Starts at Aucun so the assertion sees the level that EffetCroises writes through the
        // pointer.
        TOVKORNiveauEffetX niveau = TOVKORNiveauEffetX::Aucun;
        EXPECT_EQ(m.EffetCroises(Eco::Combustible, projet, site, &niveau), c.attendu) << int(c.programme);
        EXPECT_EQ(niveau, c.niveau);
        EXPECT_EQ(m.EffetCroises(Eco::Electrique, projet, site, &niveau), -0.05);
        EXPECT_EQ(niveau, TOVKORNiveauEffetX::Mesure);
    }
}

TEST_F(Savings, AllElectricBuildingHasNoFuelCrossEffect)
{
    // No level has a fuel factor for all-electric buildings; the electrical one comes from the
    // programme. P = 2000, E = 3000 × 2000 × 0.75 / 1000, C = 0.
    env()
        .app->ProgOVInfoList()
        .Get(ProgrammeOE_Presc)
        .EffetsX.Set(Src::Electrique, Esp::Regulier, Eco::Electrique, -0.25);
    env().mesure(M5).FSaisiInfo.FFact.Set(TOVKORNature::BatimentExistant, 10);
    // In an all-electric building, the measure's factors for fuel buildings do not apply; XE -0.25
    // comes from the programme's Electrique entry.
    TOVKORSite& site = env().batiment(TOVKORNature::BatimentExistant, Src::Electrique);
    auto& m = env().ajouter(site, M5, [](auto& x) {
        x.SetSaisiValeur(100);
        x.SetQuantite(2);
    });
    // Adm = min(4500, 4500 + 0) = 4500.
    EXPECT_EQ(resultats(m), (R{4500, 0, 4500}));
    EXPECT_EQ(m.Explication().XC.Niveau, TOVKORNiveauEffetX::ToutElectrique);
    EXPECT_EQ(m.Explication().XE.Niveau, TOVKORNiveauEffetX::Programme);
}

TEST_F(Savings, MissingCrossEffectStopsTheCalculationWithAMessage)
{
    // A fuel building without any electrical factor: an error, not a crash, and no measure kept.
    env().mesure(M5).FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, -0.1);
    TOVKORSite& site = env().batiment(TOVKORNature::BatimentExistant, Src::Combustible);
    auto m = std::make_unique<TOVKORMesureImplantee>(1);
    m->SetMesureInfo(&env().mesure(M5));
    m->SetQuantite(1);
    try {
        site.MesureImplantee().Ajouter(std::move(m));
        FAIL() << "no cross effect, yet a result";
    } catch (const EKORError& e) {
        // The message must name the missing electrical side and the measure "Éclairage 5".
        EXPECT_THAT(e.message().toStdString(), ::testing::HasSubstr("électrique"));
        EXPECT_THAT(e.message().toStdString(), ::testing::HasSubstr("Éclairage 5"));
    }
    EXPECT_EQ(site.MesureImplantee().Count(), 0);
    // The same measure in an all-electric building still lacks its electrical factor.
    TOVKORSite& tae = env().batiment(TOVKORNature::BatimentExistant, Src::Electrique);
    TOVKORMesureImplantee x(2);
    x.SetMesureInfo(&env().mesure(M5));
    EXPECT_THROW(x.EffetCroises(Eco::Electrique, *env().projet, tae), EKORError);
    // The fuel factor of an all-electric building reads 0 without throwing, even though the
    // electrical lookup throws.
    EXPECT_EQ(x.EffetCroises(Eco::Combustible, *env().projet, tae), 0.0);
}

// ---- direct entry, unknown modes, overflow --------------------------------------------------

TEST_F(Savings, DirectEntryModes)
{
    TOVKORSite& site = env().batiment();
    struct Cas
    {
        int mesure;
        double elec, gaz, propane, mazout;
        R attendu;
    };
    // For M8, fuel 100.9 + 50 − 20.5 = 130.4 truncates to 130, and Adm = min(1000, 1130) = 1000.
    // For M9, C = −300.2 becomes −300 and Adm = min(1000, 700) = 700. Truncation is toward zero,
    // so −50.9 gives −50 and Adm = −50.
    for (const Cas& c : {Cas{M8, 1000.7, 100.9, 50, -20.5, {1000, 130, 1000}},
                         Cas{M9, 1000, -300.2, 0, 0, {1000, -300, 700}}, Cas{M8, -50.9, 0, 0, 0, {-50, 0, -50}}}) {
        auto& m = env().ajouter(site, c.mesure, [&](auto& x) {
            x.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, c.elec);
            x.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, c.gaz);
            x.SetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Kwh, c.propane);
            x.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, c.mazout);
            // Gross values play no part in the calculation.
            x.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy, 1e9);
        });
        EXPECT_EQ(resultats(m), c.attendu) << c.mesure << " " << c.elec;
    }
}

TEST_F(Savings, ResultBeyond32BitsIsAnErrorNotAWrap)
{
    TOVKORSite& site = env().batiment();
    auto m = std::make_unique<TOVKORMesureImplantee>(1);
    m->SetMesureInfo(&env().mesure(M8));
    // 3e9 exceeds 2,147,483,647, the largest int32.
    m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 3e9);
    EXPECT_THROW(site.MesureImplantee().Ajouter(std::move(m)), EKORError);
    // Largest value that fits.
    auto& ok = env().ajouter(site, M8, [](auto& x) {
        x.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 2147483647.9);
    });
    // 2147483647.9 truncates to exactly the int32 maximum, so it is accepted.
    EXPECT_EQ(ok.GetEconomie(Eco::Electrique), 2147483647);
    // E + C of the admissible rule overflows.
    auto somme = std::make_unique<TOVKORMesureImplantee>(3);
    somme->SetMesureInfo(&env().mesure(M8));
    // Each part fits, but the E + C = 4,000,000,000 needed by the admissible rule does not.
    somme->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 2000000000);
    somme->SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, 2000000000);
    EXPECT_THROW(site.MesureImplantee().Ajouter(std::move(somme)), EKORError);
    // Building totals that overflow are errors too.
    env().ajouter(site, M8,
                  [](auto& x) { x.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 10); });
    // The site now holds 2147483647 kWh and 10 kWh, whose sum overflows both the electrical and
    // the admissible totals.
    EXPECT_THROW(site.GetEconomiesElectrique(), EKORError);
    EXPECT_THROW(site.GetEconomiesAdmissibles(), EKORError);
}

TEST_F(Savings, ModeNotProvidedGivesMinusOneAndADialog)
{
    TOVKORSite& site = env().batiment();
    for (auto [id, mode] : {std::pair{M16, 16}, std::pair{M0, 0}}) {
        // Cleared on each pass so that Count() and Last() see only this measure's dialog.
        env().dialogs->Clear();
        auto& m = env().ajouter(site, id);
        // -1 marks a mode with no formula, which is distinct from the 9999 of a measure never
        // computed.
        EXPECT_EQ(resultats(m), (R{-1, -1, -1}));
        ASSERT_EQ(env().dialogs->Count(), 1);
        EXPECT_EQ(env().dialogs->Last().Text, QStringLiteral("calcul cas %1 non prévu").arg(mode));
    }
}

// ---- initialisation, duplication, list ------------------------------------------------------

TEST_F(Savings, InitValeurTakesSupportClassAndDefaultHours)
{
    TOVKORSite& site = env().batiment();
    TOVKORMesureImplantee m(1);
    m.SetMesureInfo(&env().mesure(M5));
    // InitValeur fills the support rate, the class text and the hours from the project and site
    // without computing any savings.
    m.InitValeur(*env().projet, site);
    EXPECT_EQ(m.AppuiParKwh(), 0.05);
    EXPECT_EQ(m.TypeAppuiDollParKwh(), 0.05);
    EXPECT_EQ(m.TypeAppuiDesc(), QStringLiteral("A(5¢)"));
    EXPECT_EQ(m.Horaire(), 3000);
    EXPECT_EQ(m.HoraireAnnuelOverride(), 3000); // an override starts from the default
    EXPECT_EQ(m.HoraireUtilise(), 3000);
    m.SetHoraireAnnuelOverride(1234);
    // A second InitValeur keeps the 1234 override hours already entered, while the hours used stay
    // at the default until the override is switched on.
    m.InitValeur(*env().projet, site);
    EXPECT_EQ(m.HoraireAnnuelOverride(), 1234);
    EXPECT_EQ(m.HoraireUtilise(), 3000);
    m.SetHoraireOverride(true);
    EXPECT_EQ(m.HoraireUtilise(), 1234);

    // A class id of 0 gives rate 0 and keeps the text.
    env().mesure(M5).SetClasseAppui(ProgrammeOE_Presc, TOVKORNature::BatimentExistant, 0);
    m.InitValeur(*env().projet, site);
    EXPECT_EQ(m.AppuiParKwh(), 0.0);
    EXPECT_EQ(m.TypeAppuiDesc(), QStringLiteral("A(5¢)"));
    env().mesure(M5).SetClasseAppui(ProgrammeOE_Presc, TOVKORNature::BatimentExistant, 1);

    // A building without nature has no support class to take.
    TOVKORSite& vide = env().projet->CreerSite();
    // A site fresh from CreerSite has no nature, so no support class can be taken for it.
    EXPECT_THROW(m.InitValeur(*env().projet, vide), EKORError);
}

TEST_F(Savings, DuplicateCopiesTheInputsUnderANewIdentity)
{
    TOVKORSite& site = env().batiment();
    auto& m = env().ajouter(site, M8, [&](auto& x) {
        x.SetSaisiValeur(12.5);
        x.SetSaisiChoix(choix(M6, 30));
        x.SetQuantite(10);
        x.SetNbGlace(2);
        x.SetModeControl(gain(GainMinuterie));
        x.SetDescModele(QStringLiteral("Modèle X"));
        x.SetModeSaisiConsBrut(true);
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2500);
        x.SetHoraireJust(QStringLiteral("relevé"));
        x.SetTypeEspace(Esp::ProductionNonRefrigere);
        x.SetIsDLCPremium(true);
        x.SetIsECSElectrique(true);
        x.SetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Energy, 7);
        x.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, 8);
    });
    // M8 with 8 kWh of fuel oil gives C = 8, E = 0 and Adm = min(0, 8) = 0; the propane entered as
    // Energy plays no part.
    ASSERT_EQ(resultats(m), (R{0, 8, 0}));
    // The copy takes sequence number 42 and a new id, has no list and has not been computed yet,
    // but it points at the same measure, choice and gain and copies every input and support value.
    std::unique_ptr<TOVKORMesureImplantee> d = m.Duplicate(42);
    EXPECT_NE(d->ID(), m.ID());
    EXPECT_EQ(d->NoSequentiel(), 42);
    EXPECT_EQ(d->Liste(), nullptr);
    EXPECT_EQ(resultats(*d), (R{9999, 9999, 9999}));
    EXPECT_EQ(d->MesureInfo(), m.MesureInfo());
    EXPECT_EQ(d->SaisiValeur(), 12.5);
    EXPECT_EQ(d->SaisiChoix(), m.SaisiChoix());
    EXPECT_EQ(d->Quantite(), 10);
    EXPECT_EQ(d->NbGlace(), 2);
    EXPECT_EQ(d->ModeControl(), m.ModeControl());
    EXPECT_EQ(d->DescModele(), QStringLiteral("Modèle X"));
    EXPECT_TRUE(d->ModeSaisiConsBrut());
    EXPECT_TRUE(d->HoraireOverride());
    EXPECT_EQ(d->HoraireAnnuelOverride(), 2500);
    EXPECT_EQ(d->HoraireJust(), QStringLiteral("relevé"));
    EXPECT_EQ(d->TypeEspace(), Esp::ProductionNonRefrigere);
    EXPECT_TRUE(d->IsDLCPremium());
    EXPECT_TRUE(d->IsECSElectrique());
    EXPECT_EQ(d->AppuiParKwh(), 0.05);
    EXPECT_EQ(d->TypeAppuiDesc(), QStringLiteral("A(5¢)"));
    EXPECT_EQ(d->TypeAppuiDollParKwh(), 0.05);
    EXPECT_EQ(d->Horaire(), m.Horaire());
    EXPECT_EQ(d->GetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Energy), 7);
    EXPECT_EQ(d->GetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh), 8);

    // Added to another building, the copy is computed there.
    TOVKORSite& autre = env().batiment();
    // Ajouter attaches the copy to the other site's list and computes it there, giving the same
    // figures.
    TOVKORMesureImplantee& ajoutee = autre.MesureImplantee().Ajouter(std::move(d));
    EXPECT_EQ(resultats(ajoutee), (R{0, 8, 0}));
    EXPECT_EQ(ajoutee.Liste(), &autre.MesureImplantee());
}

TEST_F(Savings, ListRemovesAndOrdersByCategoryAndName)
{
    TOVKORSite& site = env().batiment();
    // Same category: by name without regard to case ("mode 0" < "Mode 16" < "tarvo").
    auto& tarvo = env().ajouter(site, M8);
    auto& m16 = env().ajouter(site, M16);
    auto& m0 = env().ajouter(site, M0);
    std::vector<TOVKORMesureImplantee*> attendu{&m0, &m16, &tarvo};
    // Catalogue names are changed in place to check ordering without regard to case, then restored
    // before the ParNumero check.
    env().mesure(M8).FNom = QStringLiteral("tarvo");
    env().mesure(M0).FNom = QStringLiteral("mode 0");
    EXPECT_EQ(site.MesureImplantee().GetEnumerator(), attendu);
    env().mesure(M8).FNom = QStringLiteral("TARVO");
    env().mesure(M0).FNom = QStringLiteral("Mode 0");
    EXPECT_EQ(site.MesureImplantee().ParNumero(), (std::vector<TOVKORMesureImplantee*>{&tarvo, &m16, &m0}));

    EXPECT_EQ(site.MesureImplantee().Find(m16.ID()), &m16);
    const QUuid id = m16.ID();
    // Remove returns true the first time and false for an id already gone.
    EXPECT_TRUE(site.MesureImplantee().Remove(id));
    EXPECT_FALSE(site.MesureImplantee().Remove(id));
    EXPECT_EQ(site.MesureImplantee().Find(id), nullptr);
    EXPECT_EQ(site.MesureImplantee().Count(), 2);
}

TEST_F(Savings, ExplanationJoinsEveryStepOfEachFamily)
{
    // Lighting: F 10, V 100, Q 2, H 3000; XE -0.1 of the measure (1 + XE lies just below 0.9 in
    // extended precision), XC -0.125 of the programme.
    TOVKORMesureInfo& eclairage = env().mesure(M5);
    eclairage.FSaisiInfo.FFact.Set(TOVKORNature::BatimentExistant, 10);
    eclairage.FEffetX.Set(Src::Combustible, Esp::Regulier, Eco::Electrique, -0.1);
    env()
        .app->ProgOVInfoList()
        .Get(ProgrammeOE_Presc)
        .EffetsX.Set(Src::Combustible, Esp::Regulier, Eco::Combustible, -0.125);

    struct Cas
    {
        const char* famille;
        int mesure;
        // Sets the measure's inputs before Ajouter computes it.
        std::function<void(TOVKORMesureImplantee&)> saisir;
        QStringList attendu; // "_" stands for the locale's group separator
    };
    // In the arena case, E and Adm are truncated first and then multiplied by N. Support 330 ×
    // 0.05 = 16.5 also lands on the even dollar 16, and 50.05 lands on 50.
    const std::vector<Cas> cas{
        {"courbe, droites à x",
         M12Pct,
         [](auto& x) { x.SetSaisiValeur(50); },
         {QStringLiteral("Mode de calcul 12."), QStringLiteral("Courbe : valeur de recherche 2_000 (pValeurMax)."),
          QStringLiteral("Segment jusqu’à 3_000 : électrique = 2 × x + 5 ; admissible = 1 × x + 1."),
          QStringLiteral("Droites évaluées à x = 1_000."),
          QStringLiteral("Électrique E = T((m 2 × x 1_000) + b 5) = T(2_005) = 2_005 kWh."),
          QStringLiteral("Combustible C = 0 kWh : une courbe ne donne aucune économie de combustible."),
          QStringLiteral("Admissible Adm = T((m 1 × x 1_000) + b 1) = T(1_001) = 1_001 kWh."),
          QStringLiteral("Résultats : électrique 2_005 kWh, combustible 0 kWh, admissible 1_001 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 1_001 × 0,05 $/kWh = 50,05 $, arrondi au dollar : 50 $.")}},
        {"courbe, pourcentage",
         M2Pct,
         [](auto& x) { x.SetSaisiValeur(33); },
         // Area 2000, segment 1x + 0 / 0.5x + 0: E = 2000 × 33 / 100 = 660, Adm = 1000 × 33 / 100 = 330.
         {QStringLiteral("Mode de calcul 2."), QStringLiteral("Courbe : valeur de recherche 2_000 (pValeurMax)."),
          QStringLiteral("Segment jusqu’à 5_000 : électrique = 1 × x + 0 ; admissible = 0,5 × x + 0."),
          QStringLiteral("Droites évaluées à x = 2_000, puis multipliées par 33 / 100."),
          QStringLiteral("Électrique E = T((((m 1 × A 2_000) + b 0) × V 33) / 100) = T(660) = 660 kWh."),
          QStringLiteral("Combustible C = 0 kWh : une courbe ne donne aucune économie de combustible."),
          QStringLiteral("Admissible Adm = T((((m 0,5 × A 2_000) + b 0) × V 33) / 100) = T(330) = 330 kWh."),
          QStringLiteral("Résultats : électrique 660 kWh, combustible 0 kWh, admissible 330 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 330 × 0,05 $/kWh = 16,5 $, arrondi au dollar : 16 $.")}},
        {"courbe, glaces",
         M14Glaces,
         [this](auto& x) {
             x.SetSaisiChoix(choix(M14Glaces, 40));
             x.SetNbGlace(3);
         },
         {QStringLiteral("Mode de calcul 14."), QStringLiteral("Courbe : valeur de recherche 40 (pArea)."),
          QStringLiteral("Segment jusqu’à 100 : électrique = 10 × x + 5 ; admissible = 10 × x + 0."),
          QStringLiteral("Droites évaluées à x = 40."),
          QStringLiteral("Électrique E = T((m 10 × x 40) + b 5) = T(405) = 405 kWh."),
          QStringLiteral("Combustible C = 0 kWh : une courbe ne donne aucune économie de combustible."),
          QStringLiteral("Admissible Adm = T((m 10 × x 40) + b 0) = T(400) = 400 kWh."),
          QStringLiteral("Nombre de glaces N = 3 : électrique 405 × N = 1_215 kWh, combustible 0 × N = 0 kWh, "
                         "admissible 400 × N = 1_200 kWh."),
          QStringLiteral("Résultats : électrique 1_215 kWh, combustible 0 kWh, admissible 1_200 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 1_200 × 0,05 $/kWh = 60 $, arrondi au dollar : 60 $.")}},
        {"éclairage",
         M5,
         [](auto& x) {
             x.SetSaisiValeur(100);
             x.SetQuantite(2);
         },
         // E: 3000 × (2000 × (1 + XE)) / 1000 = 5400 − 75 × 2^-51 in extended precision, truncated
         // to 5399; C = 3000 × (2000 × −0.125) / 1000 = −750; support 4649 × 0.05 = 232.45.
         {QStringLiteral("Mode de calcul 5."),
          QStringLiteral("Puissance P = ((F 10 × V 100) × (1 + g 0 / 100)) × Q 2 = 2_000."),
          QStringLiteral("Heures : 3_000 h/an, horaire par défaut."),
          QStringLiteral("Effet croisé électrique XE = -0,1 (niveau : mesure)."),
          QStringLiteral("Effet croisé combustible XC = -0,125 (niveau : programme)."),
          QStringLiteral("Électrique E = T((H 3_000 × (P 2_000 × (1 + XE -0,1))) / 1000) = T(5_399,99999999999997) = "
                         "5_399 kWh."),
          QStringLiteral("Combustible C = T((H 3_000 × (P 2_000 × XC -0,125)) / 1000) = T(-750) = -750 kWh."),
          QStringLiteral("Admissible Adm = min(E 5_399 ; E + C 4_649) = 4_649 kWh."),
          QStringLiteral("Résultats : électrique 5_399 kWh, combustible -750 kWh, admissible 4_649 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 4_649 × 0,05 $/kWh = 232,45 $, arrondi au dollar : 232 $.")}},
        {"liste",
         M3,
         [this](auto& x) {
             x.SetSaisiChoix(choix(M3, 20));
             x.SetQuantite(3);
         },
         {QStringLiteral("Mode de calcul 3."), QStringLiteral("Quantité Q = 3, paramètre du choix P1 = 0,5."),
          QStringLiteral("Heures : 2_000 h/an, fixées par la mesure."),
          QStringLiteral("Électrique E = T((Q 3 × P1 0,5) × Hc 2_000) = T(3_000) = 3_000 kWh."),
          QStringLiteral("Combustible C = 0 kWh : un choix de liste ne donne aucune économie de combustible."),
          QStringLiteral("Admissible Adm = min(E 3_000 ; E + C 3_000) = 3_000 kWh."),
          QStringLiteral("Résultats : électrique 3_000 kWh, combustible 0 kWh, admissible 3_000 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 3_000 × 0,05 $/kWh = 150 $, arrondi au dollar : 150 $.")}},
        {"saisie directe",
         M9,
         [](auto& x) {
             x.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1250);
             x.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, 100.9);
         },
         // Support 1250 × 0.05 = 62.5: half to the even dollar, 62.
         {QStringLiteral("Mode de calcul 9."),
          QStringLiteral("Économies saisies : électricité 1_250 kWh, gaz naturel 100,9 kWh, propane 0 kWh, mazout 0 kWh."),
          QStringLiteral("Électrique E = T(électricité 1_250) = 1_250 kWh."),
          QStringLiteral("Combustible C = T((gaz naturel 100,9 + propane 0) + mazout 0) = T(100,9) = 100 kWh."),
          QStringLiteral("Admissible Adm = min(E 1_250 ; E + C 1_350) = 1_250 kWh."),
          QStringLiteral("Résultats : électrique 1_250 kWh, combustible 100 kWh, admissible 1_250 kWh."),
          QStringLiteral("Appui : classe A, 0,05 $/kWh admissible."),
          QStringLiteral("Appui de la mesure = Adm 1_250 × 0,05 $/kWh = 62,5 $, arrondi au dollar : 62 $.")}},
    };
    TOVKORSite& site = env().batiment();
    // All cases share one site; each explanation belongs to its own measure, so the traces do not
    // mix.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.famille);
        auto& m = env().ajouter(site, c.mesure, c.saisir);
        QStringList attendu;
        // ligne is a copy, so replace leaves the case table unchanged.
        for (QString ligne : c.attendu)
            attendu << ligne.replace(u'_', QLocale().groupSeparator());
        EXPECT_EQ(m.GetExplication(), attendu);
    }

    // An hours override names both hours; a measure never computed says so.
    auto& derogation = env().ajouter(site, M5, [](auto& x) {
        x.SetSaisiValeur(100);
        x.SetQuantite(2);
        x.SetHoraireOverride(true);
        x.SetHoraireAnnuelOverride(2500);
    });
    // Only the hours line is checked here, since the other steps of the lighting trace are covered
    // above.
    EXPECT_TRUE(derogation.GetExplication().contains(
        QStringLiteral("Heures : 2_500 h/an, horaire modifié (par défaut : 3_000 h/an).")
            .replace(u'_', QLocale().groupSeparator())));
    // A freshly constructed measure that has never been computed has a one-line explanation.
    EXPECT_EQ(TOVKORMesureImplantee(1).GetExplication(),
              QStringList{QStringLiteral("La mesure n’a pas encore été calculée.")});
}

} // namespace
