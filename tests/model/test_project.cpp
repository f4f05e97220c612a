// Project and buildings, support and bonus totals, number formats: the rules of the model on a
// small catalogue, figures worked out by hand.
#include "ModelEnv.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/Appui.h"
#include "model/Bonus.h"
#include "model/NumberFormat.h"
#include "model/Units.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace modeltest;
using Energie = TOVKORTypeEnergie;
using Nat = TOVKORNature;
using Src = TOVKORSource;

namespace {

// These are the catalogue measure IDs registered in SetUpTestSuite; each trailing comment names
// the property set on that measure.
constexpr int Tarvo = 180;          // direct entry: class A (0.05 $/kWh) everywhere
constexpr int TarvoB = 181;         // class B (0.07 $/kWh)
constexpr int TarvoSansAppui = 182; // no class for programme 2
constexpr int Interieur = 183;      // schedule kind 2
constexpr int Exterieur = 184;      // schedule kind 1
constexpr int HoraireFixe = 185;    // schedule kind 5

// One ModelEnv, with its catalogue, is shared by every test of the suite and by the ConsRef and
// Definedness tests derived from it. Each test gets a fresh project on ProgrammeOE_Presc and an
// empty dialog log, so anything a test changes in the shared environment must be put back.
class Project : public ::testing::Test
{
protected:
    // The extra key/value pairs passed to addMesure set catalogue properties on the measure: the
    // support class under the OE_Presc_BE key, the schedule kind and fixed hours. All measures are
    // added before start is called.
    static void SetUpTestSuite()
    {
        s_env = new ModelEnv();
        CatalogueFixture& c = s_env->cat;
        c.addMesure(Tarvo, 1, QStringLiteral("TARVO"), 8, CodeTarvo);
        const QString oePrescBE = QStringLiteral("Mesure_TypeAppui_OE_Presc_BE");
        c.addMesure(TarvoB, 1, QStringLiteral("TARVO B"), 8, CodeTarvo, {{oePrescBE, 2}});
        c.addMesure(TarvoSansAppui, 1, QStringLiteral("TARVO 0"), 8, CodeTarvo, {{oePrescBE, 0}});
        c.addMesure(Interieur, 1, QStringLiteral("Intérieur"), 8, CodeTarvo,
                    {{QStringLiteral("mesure_TypeHoraire"), 2}});
        c.addMesure(Exterieur, 1, QStringLiteral("Extérieur"), 8, CodeTarvo,
                    {{QStringLiteral("mesure_TypeHoraire"), 1}});
        c.addMesure(HoraireFixe, 1, QStringLiteral("Fixe"), 8, CodeTarvo,
                    {{QStringLiteral("mesure_TypeHoraire"), 5}, {QStringLiteral("mesure_horaire"), 1234}});
        s_env->start(ProgrammeOE_Presc);
    }
    static void TearDownTestSuite()
    {
        // The pointer is reset to null so that SetUp's assertion fails instead of touching a
        // deleted environment.
        delete s_env;
        s_env = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_env, nullptr);
        // This replaces the previous test's project. Clearing the dialogs afterwards makes Count()
        // see only this test's messages.
        env().projet = std::make_unique<TOVKORProject>();
        env().projet->SetOVProg(ProgrammeOE_Presc);
        env().dialogs->Clear();
    }
    static ModelEnv& env() { return *s_env; }
    TOVKORProject& projet() { return *env().projet; }

    // A measure of direct entry with these electrical and fuel kWh.
    TOVKORMesureImplantee& economie(TOVKORSite& site, double elec, double fuel, int mesure = Tarvo)
    {
        // The measure is added through the shared environment, with electricity and natural gas as
        // the fuel part, both entered directly in kWh. The stored measure is returned so a test
        // can change it later.
        return env().ajouter(site, mesure, [&](TOVKORMesureImplantee& m) {
            m.SetConsommation(Energie::Electricite, TOVKORTypeEnergieUnit::Kwh, elec);
            m.SetConsommation(Energie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, fuel);
        });
    }

    static ModelEnv* s_env;
};

ModelEnv* Project::s_env = nullptr;

// ---- reference consumption ------------------------------------------------------------------

struct ConsCas
{
    const char* nom;
    TOVProgramme programme;
    Nat nature;
    Energie energie;
    std::int32_t valeur;
    std::int32_t kwh; // expected kWh value (the previous value 11 when nothing is converted)
};

class ConsRef : public Project, public ::testing::WithParamInterface<ConsCas>
{
};

// The kWh value is first set to 11. A case where SetConsRef does no conversion then reads back 11,
// which shows nothing was written.
TEST_P(ConsRef, KWhEquivalentOfExistingBuildingsUnderProgrammes2And3)
{
    const ConsCas& c = GetParam();
    projet().SetOVProg(c.programme);
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(c.nature);
    site.SetConsRefkWh(c.energie, 11);
    site.SetConsRef(c.energie, c.valeur);
    EXPECT_EQ(site.GetConsRef(c.energie), c.valeur);
    EXPECT_EQ(site.GetConsRefkWh(c.energie), c.kwh);
}

// Worked cases: gas is 1000 m³ × 7.75 = 7750; propane's 100000 → 532000 gives a factor of 5.32, so
// 1 → 5.32 truncated to 5; fuel oil is 10 → 75; and -1 gas → -7.75 truncated toward zero, giving
// -7. Electricity is unchanged. New buildings, programme 1 and an undefined nature leave the kWh
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsRef,
    ::testing::Values(ConsCas{"Gaz", 2, Nat::BatimentExistant, Energie::GazNaturel, 1000, 7750},
                      ConsCas{"Propane_Troncature", 2, Nat::BatimentExistant, Energie::Propane, 1, 5},
                      ConsCas{"Mazout", 3, Nat::BatimentExistant, Energie::Mazout, 10, 75},
                      ConsCas{"Electricite", 3, Nat::BatimentExistant, Energie::Electricite, 12345, 12345},
                      ConsCas{"Negatif_VersZero", 2, Nat::BatimentExistant, Energie::GazNaturel, -1, -7},
                      ConsCas{"Propane_Grand", 2, Nat::BatimentExistant, Energie::Propane, 100000, 532000},
                      ConsCas{"NouveauBatiment_Intact", 2, Nat::NouveauBatiment, Energie::GazNaturel, 1000, 11},
                      ConsCas{"Programme1_Intact", 1, Nat::BatimentExistant, Energie::GazNaturel, 1000, 11},
                      ConsCas{"NatureNonDefinie_Intact", 3, Nat::NonDefini, Energie::Mazout, 1000, 11}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Project, KWhEquivalentBeyond32BitsIsAnError)
{
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(Nat::BatimentExistant);
    // 300 000 000 m3 × 7.75 = 2 325 000 000 does not fit.
    EXPECT_THROW(site.SetConsRef(Energie::GazNaturel, 300000000), EKORError);
    // The failed conversion writes nothing, so a new building keeps 0.
    EXPECT_EQ(site.GetConsRefkWh(Energie::GazNaturel), 0);
    // 277 094 664 × 7.75 = 2 147 483 646 fits; one more cubic metre does not.
    EXPECT_EQ(TOVKORSite::KWhEquivalent(Energie::GazNaturel, 277094664), 2147483646);
    // Int32 max is 2 147 483 647, and 277 094 665 × 7.75 = 2 147 483 653.75, which exceeds it.
    EXPECT_THROW(TOVKORSite::KWhEquivalent(Energie::GazNaturel, 277094665), EKORError);
}

// ---- definedness and area -------------------------------------------------------------------

struct DefCas
{
    const char* nom;
    TOVProgramme programme;
    Nat nature;
    Src source;
    double area;
    int vocation; // -1: none
    bool defini;
    bool areaValide;
};

class Definedness : public Project, public ::testing::WithParamInterface<DefCas>
{
};

TEST_P(Definedness, RulesOfTheProgramme)
{
    const DefCas& c = GetParam();
    projet().SetOVProg(c.programme);
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(c.nature);
    site.SetSource(c.source);
    site.SetArea(c.area);
    // A negative vocation leaves the site's own default use type in place.
    if (c.vocation > 0)
        site.SetVocationID(c.vocation);
    EXPECT_EQ(site.IsCorrectlyDefined(), c.defini);
    EXPECT_EQ(site.IsAreaValid(), c.areaValide);
    // With a single building, the project-wide checks must agree with the building's own checks.
    EXPECT_EQ(projet().AllBuildingsDefined(), c.defini);
    EXPECT_EQ(projet().AllBuildingsAreaValid(), c.areaValide);
}

// Programme 1 needs no use type, while programmes 2 and 3 do. For area, programme 2 accepts only
// below 10 000 m², and programme 3 accepts only from 10 000 m² up. A zero area, a missing nature
// or a missing source makes the building undefined, but a zero area still counts as a valid area.
// Without a programme, both checks fail.
INSTANTIATE_TEST_SUITE_P(
    Table, Definedness,
    ::testing::Values(DefCas{"P1_SansUsage", 1, Nat::BatimentExistant, Src::Combustible, 500, -1, true, true},
                      DefCas{"P2_SansUsage", 2, Nat::BatimentExistant, Src::Combustible, 500, -1, false, true},
                      DefCas{"P3_SansUsage", 3, Nat::BatimentExistant, Src::Combustible, 12500, -1, false, true},
                      DefCas{"P2_Complet", 2, Nat::NouveauBatiment, Src::Electrique, 500, 1, true, true},
                      DefCas{"P2_10000_Invalide", 2, Nat::NouveauBatiment, Src::Electrique, 10000, 1, true, false},
                      DefCas{"P2_JusteSous", 2, Nat::NouveauBatiment, Src::Electrique, 9999.99, 1, true, true},
                      DefCas{"P3_10000_Valide", 3, Nat::NouveauBatiment, Src::Electrique, 10000, 1, true, true},
                      DefCas{"P3_JusteSous", 3, Nat::NouveauBatiment, Src::Electrique, 9999.99, 1, true, false},
                      DefCas{"P1_AireZero", 1, Nat::NouveauBatiment, Src::Electrique, 0, -1, false, true},
                      DefCas{"P1_SansNature", 1, Nat::NonDefini, Src::Electrique, 500, -1, false, true},
                      DefCas{"P1_SansSource", 1, Nat::NouveauBatiment, Src::NonDefini, 500, -1, false, true},
                      DefCas{"SansProgramme", 0, Nat::NouveauBatiment, Src::Electrique, 500, 1, false, false}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Project, UseTypeSetterDerivesTheCalculationUseType)
{
    TOVKORSite& site = projet().CreerSite();
    // Setting the use type derives the calculation use type: VocationAnnexe computes as
    // VocationBureaux.
    site.SetVocationID(VocationAnnexe);
    EXPECT_EQ(site.VocationID(), VocationAnnexe);
    EXPECT_EQ(site.VocationCalculID(), VocationBureaux);
    // Setting the calculation use type also overwrites the use type itself.
    site.SetVocationCalculID(VocationBureaux);
    EXPECT_EQ(site.VocationID(), VocationBureaux);
    EXPECT_EQ(site.VocationCalculID(), VocationBureaux);
    EXPECT_THROW(site.SetVocationID(77), EKORError);
    EXPECT_EQ(site.VocationID(), 77); // already changed when the lookup fails
}

// ---- savings totals -------------------------------------------------------------------------

TEST_F(Project, AdmissibleSavingsOfABuilding)
{
    struct Cas
    {
        double elec, fuel;
        std::int32_t admissibles;
    };
    // All cases fit min(electric, electric + fuel), floored at zero. So 1000 − 300 gives 700, a
    // fuel gain of 300 is not added (1000 stays 1000), and a negative electric value of −50 gives
    // 0.
    for (const Cas& c : {Cas{1000, -300, 700}, Cas{1000, 300, 1000}, Cas{-50, 0, 0}}) {
        TOVKORSite& site = projet().CreerSite();
        site.SetNature(Nat::BatimentExistant);
        economie(site, c.elec, c.fuel);
        EXPECT_EQ(site.GetEconomiesAdmissibles(), c.admissibles) << c.elec << " " << c.fuel;
    }
    // Totals are recomputed from the measures at each call: no refresh step.
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(Nat::BatimentExistant);
    economie(site, 1000, -300);
    TOVKORMesureImplantee& m = economie(site, 200, 50);
    EXPECT_EQ(site.GetEconomiesElectrique(), 1200);
    EXPECT_EQ(site.GetEconomiesCombustible(), -250);
    EXPECT_EQ(site.GetEconomiesBatiment(), 950);
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 950);
    // The gas value goes from 50 to 400, so fuel becomes −300 + 400 = 100. The building total
    // becomes 1200 + 100 = 1300, and admissible savings become min(1200, 1300) = 1200.
    m.SetConsommation(Energie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, 400);
    m.UpdateEconomie(projet());
    EXPECT_EQ(site.GetEconomiesBatiment(), 1300);
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 1200);
    // The total adds the four buildings created in this test.
    EXPECT_EQ(projet().EconomiesAdmissiblesTotal(), 700 + 1000 + 0 + 1200);
}

TEST_F(Project, ProjectTotalBeyond32BitsIsAnError)
{
    for (int i = 0; i < 2; ++i) {
        TOVKORSite& site = projet().CreerSite();
        site.SetNature(Nat::BatimentExistant);
        // Each building's 2 000 000 000 fits in 32 bits, but their sum of 4 000 000 000 does not.
        // The project total therefore throws.
        economie(site, 2000000000, 0);
    }
    EXPECT_THROW(projet().EconomiesAdmissiblesTotal(), EKORError);
}

// ---- creation, numbers, names ---------------------------------------------------------------

TEST_F(Project, NewProjectFromTheWelcomeChoices)
{
    // The two welcome choices map to programmes as follows: both true gives 1, only the second
    // true gives 3, and neither gives 2.
    EXPECT_EQ(TOVKORProject::ProgrammeDesChoix(true, true), 1);
    EXPECT_EQ(TOVKORProject::ProgrammeDesChoix(false, true), 3);
    EXPECT_EQ(TOVKORProject::ProgrammeDesChoix(false, false), 2);

    // CreerNouveau(programme, count) numbers the buildings from 1 and names them "Bâtiment n".
    // Each building points back to its project, with use type -1 and an undefined nature.
    std::unique_ptr<TOVKORProject> p = TOVKORProject::CreerNouveau(3, 3);
    EXPECT_EQ(p->OVProg(), 3);
    ASSERT_EQ(p->SiteCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p->Site(i).No(), i + 1);
        EXPECT_EQ(p->Site(i).Name(), QStringLiteral("Bâtiment %1").arg(i + 1));
        EXPECT_EQ(p->Site(i).Projet(), p.get());
        EXPECT_EQ(p->Site(i).VocationID(), -1);
        EXPECT_EQ(p->Site(i).Nature(), Nat::NonDefini);
    }
    EXPECT_FALSE(p->IsModified());
    EXPECT_FALSE(p->IsSealed());
    EXPECT_EQ(p->DernNoMesure(), 0);
    // Each call increments DernNoMesure and returns the new value, without marking the project
    // modified.
    EXPECT_EQ(p->GetProchainNoMesure(), 1);
    EXPECT_EQ(p->GetProchainNoMesure(), 2);
    EXPECT_FALSE(p->IsModified());
    p->SetDernNoMesure(std::numeric_limits<std::int32_t>::max());
    // At int32 max the next number would overflow, so the call throws.
    EXPECT_THROW(p->GetProchainNoMesure(), EKORError);
}

TEST_F(Project, NumberAndName)
{
    TOVKORSite& site = projet().CreerSite();
    site.SetName(QStringLiteral("Usine"));
    // The number is right-aligned in two characters and only its last two digits are kept, so 7
    // becomes " 7" and 123 becomes "23".
    for (auto [no, attendu] : {std::pair{12, "12 - Usine"}, std::pair{7, " 7 - Usine"}, std::pair{123, "23 - Usine"}}) {
        site.SetNo(no);
        EXPECT_EQ(site.GetNoEtNom(), QString::fromUtf8(attendu));
    }
}

TEST_F(Project, FlagsAndModification)
{
    TOVKORProject& p = projet();
    p.ClearModified();
    p.SetNoDossier(QString());
    // Setting the same empty number leaves the flag clear. The later lines show that the
    // comparison is case-sensitive, since "abc" after "ABC" marks a change.
    EXPECT_FALSE(p.IsModified());
    p.SetNoDossier(QStringLiteral("ABC1-23456"));
    EXPECT_TRUE(p.IsModified());
    p.ClearModified();
    p.SetNoDossier(QStringLiteral("ABC1-23456"));
    EXPECT_FALSE(p.IsModified());
    p.SetNoDossier(QStringLiteral("abc1-23456"));
    EXPECT_TRUE(p.IsModified());
    p.ClearModified();
    p.SetOVProg(2);
    // SetOVProg with the current programme leaves the flag clear; only a different value marks it.
    EXPECT_FALSE(p.IsModified());
    p.SetOVProg(3);
    EXPECT_TRUE(p.IsModified());
    p.ClearModified();
    p.SetIsValid(true);
    // Validity does not mark the project modified, while user confirmation does, even when set to
    // false.
    EXPECT_FALSE(p.IsModified());
    p.SetIsConfirmedByUser(false);
    EXPECT_TRUE(p.IsModified());
    p.ClearModified();
    p.DataChanged();
    EXPECT_TRUE(p.IsModified());
}

// ---- hours ----------------------------------------------------------------------------------

TEST_F(Project, DefaultLightingHours)
{
    struct Cas
    {
        TOVProgramme programme;
        int type;
        std::int32_t heures;
    };
    // Programme 1: the programme's 4100 / 3100; programmes 2 and 3: the use type's 4000 / 3000
    // (use type 2 computes as use type 1).
    for (const Cas& c : {Cas{1, 1, 4100}, Cas{1, 2, 3100}, Cas{1, 4, 3100}, Cas{1, 3, 0}, Cas{1, 0, 0}, Cas{2, 1, 4000},
                         Cas{2, 2, 3000}, Cas{3, 4, 3000}, Cas{3, 6, 0}}) {
        // Each case uses its own project, so changing the programme never touches the fixture's
        // project.
        TOVKORProject p;
        p.SetOVProg(c.programme);
        TOVKORSite& site = p.CreerSite();
        site.SetVocationID(VocationAnnexe);
        // Under VocationAnnexe, codes 1 and 2 give the two hour values and code 4 gives the same
        // as code 2. Codes 3, 0 and 6 give 0.
        EXPECT_EQ(site.GetHoraireParDefaut(typeHoraireDuCode(c.type)), c.heures) << int(c.programme) << " " << c.type;
    }
    TOVKORSite& site = projet().CreerSite();
    site.SetVocationID(VocationBureaux);
    try {
        // Schedule code 5 has no default and throws "Pas possible".
        site.GetHoraireParDefaut(typeHoraireDuCode(5));
        FAIL();
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pas possible"));
    }
    // A measure with hours of its own takes the catalogue's.
    site.SetNature(Nat::BatimentExistant);
    auto& fixe = env().ajouter(site, HoraireFixe);
    EXPECT_EQ(fixe.Horaire(), 1234);
    // Measures without their own hours take the use type's defaults: exterior (kind 1) gets 4000
    // and interior (kind 2) gets 3000.
    EXPECT_EQ(env().ajouter(site, Exterieur).Horaire(), 4000);
    EXPECT_EQ(env().ajouter(site, Interieur).Horaire(), 3000);
}

// ---- admissibility --------------------------------------------------------------------------

TEST_F(Project, AdmissibilityThresholds)
{
    // The separator is read from the default locale, so the expected texts follow whatever locale
    // the tests run under.
    const QString sep = QLocale().groupSeparator();
    // Programme 1: mode 1, 50 000 kWh.
    projet().SetOVProg(1);
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(Nat::BatimentExistant);
    economie(site, 49999, 0);
    EXPECT_FALSE(projet().GetIsAdmissible());
    // 49 999 / 50 000 is 99.998 %, reported as 99, so the percentage is not rounded up.
    EXPECT_EQ(projet().GetPourcentageSeuil(), 99);
    economie(site, 1, 0);
    // One more kWh brings the total to exactly 50 000, and reaching the threshold is enough.
    EXPECT_TRUE(projet().GetIsAdmissible());
    EXPECT_EQ(projet().GetSeuilAdmissibiliteString(), QStringLiteral("50") + sep + QStringLiteral("000 kWh"));
    EXPECT_EQ(projet().GetPourcentageSeuil(), 100);
    projet().SetIsValid(true);
    // Support is shown only when the project is both valid and confirmed by the user.
    EXPECT_FALSE(projet().GetShowAppui());
    projet().SetIsConfirmedByUser(true);
    EXPECT_TRUE(projet().GetShowAppui());

    // Programme 2: mode 2, 1 000 $ of support: 20 000 kWh at 0.05 $/kWh = 1 000 $.
    TOVKORProject p2;
    p2.SetOVProg(2);
    TOVKORSite& s2 = p2.CreerSite();
    s2.SetNature(Nat::BatimentExistant);
    auto m = std::make_unique<TOVKORMesureImplantee>(1);
    m->SetMesureInfo(&env().mesure(Tarvo));
    // 19 980 kWh × 0.05 $/kWh is 999 $, one dollar short of the 1 000 $ threshold, giving 99 %.
    m->SetConsommation(Energie::Electricite, TOVKORTypeEnergieUnit::Kwh, 19980); // 999 $
    TOVKORMesureImplantee& mesure = s2.MesureImplantee().Ajouter(std::move(m));
    EXPECT_FALSE(p2.GetIsAdmissible());
    EXPECT_EQ(p2.GetPourcentageSeuil(), 99);
    mesure.SetConsommation(Energie::Electricite, TOVKORTypeEnergieUnit::Kwh, 20000);
    mesure.UpdateEconomie(p2);
    EXPECT_TRUE(p2.GetIsAdmissible());
    EXPECT_EQ(p2.GetSeuilAdmissibiliteString(), QStringLiteral("1") + sep + QStringLiteral("000 $"));

    // Another mode: an error for the test, an empty text for the threshold.
    TOVProgrammeInfo& info = env().app->ProgOVInfoList().Get(3);
    info.FProgModeAdm = TOVKORModeAdmissibilite::NonPrevu;
    TOVKORProject p3;
    p3.SetOVProg(3);
    try {
        p3.GetIsAdmissible();
        FAIL();
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Admissibilité ??"));
    }
    // An unknown mode yields an empty threshold text rather than an error.
    EXPECT_EQ(p3.GetSeuilAdmissibiliteString(), QString());
    info.FProgModeAdm = TOVKORModeAdmissibilite::Kwh;
    // A project without a programme has no programme definition.
    TOVKORProject p0;
    EXPECT_THROW(p0.GetIsAdmissible(), EKORError);
}

// ---- sealing --------------------------------------------------------------------------------

TEST_F(Project, SealingRefusesIncompleteBuildingsAndSetsBaseRates)
{
    std::unique_ptr<TOVKORProject> p = TOVKORProject::CreerNouveau(3, 2);
    TOVKORSite& a = p->Site(0);
    TOVKORSite& b = p->Site(1);
    for (TOVKORSite* s : {&a, &b}) {
        s->SetSource(Src::Electrique);
        s->SetArea(12000);
        s->SetVocationID(VocationBureaux);
        s->SetAppuiBonis(0.5);
    }
    a.SetNature(Nat::NouveauBatiment);
    // Building b still has an undefined nature. Sealing refuses, shows a single message, and
    // leaves b's bonus at 0.5 untouched.
    EXPECT_FALSE(p->SealIt());
    EXPECT_FALSE(p->IsSealed());
    ASSERT_EQ(env().dialogs->Count(), 1);
    EXPECT_EQ(env().dialogs->Last().Text, QStringLiteral("Tous les bâtiments ne sont pas correctement saisis."));
    EXPECT_EQ(b.AppuiKWhBonis(), 0.5);

    b.SetNature(Nat::BatimentExistant);
    p->ClearModified();
    // Once every building is defined, sealing succeeds without marking the project modified. It
    // sets each building's base rate from the grid of its nature and resets the bonus to 0.
    EXPECT_TRUE(p->SealIt());
    EXPECT_TRUE(p->IsSealed());
    EXPECT_FALSE(p->IsModified());
    EXPECT_EQ(a.AppuiKWhBase(), 0.04); // new buildings' grid
    EXPECT_EQ(b.AppuiKWhBase(), 0.05); // existing buildings' grid
    EXPECT_EQ(a.AppuiKWhBonis(), 0.0);
    EXPECT_EQ(b.AppuiKWhBonis(), 0.0);
}

// ---- support --------------------------------------------------------------------------------

TEST(Support, RoundingHalfToEven)
{
    struct Cas
    {
        double montant, arrondi;
    };
    // Exact halves round to the even dollar, including −2.5 → −2, while 2.5000001 is past the half
    // and rounds up. The last case shows 2199.999999 → 2200, which lets products such as 20 000 ×
    // 0.11 land on whole dollars.
    for (const Cas& c : {Cas{72.5, 72}, Cas{73.5, 74}, Cas{73.31, 73}, Cas{0.5, 0}, Cas{1.5, 2}, Cas{2.5000001, 3},
                         Cas{-2.5, -2}, Cas{2199.999999, 2200}})
        EXPECT_EQ(ArrondiDollars(c.montant), c.arrondi) << c.montant;
}

TEST(Support, ClassText)
{
    EXPECT_EQ(TypeAppuiDescription(QStringLiteral("A"), 0.05), QStringLiteral("A(5¢)"));
    // The rate is shown in whole cents, and halves fall on the even cent: 12.5 → 12 and 37.5 → 38.
    EXPECT_EQ(TypeAppuiDescription(QStringLiteral("C"), 0.125), QStringLiteral("C(12¢)"));
    EXPECT_EQ(TypeAppuiDescription(QStringLiteral("D"), 0.375), QStringLiteral("D(38¢)"));
    EXPECT_EQ(TypeAppuiDescription(QStringLiteral("E"), 0.1), QStringLiteral("E(10¢)"));
}

TEST_F(Project, SupportOfMeasuresUnderProgramme2)
{
    TOVKORSite& site = projet().CreerSite();
    site.SetNature(Nat::BatimentExistant);
    // 1000 kWh at 0.05 + 333 kWh at 0.07 = 50 + 23.31 = 73.31 -> 73.
    EXPECT_DOUBLE_EQ(economie(site, 1000, 0).GetAppui(), 50.0);
    // The OE_Presc_BE class 2 set in the catalogue gives class B at 7 ¢.
    TOVKORMesureImplantee& b = economie(site, 333, 0, TarvoB);
    EXPECT_EQ(b.TypeAppuiDesc(), QStringLiteral("B(7¢)"));
    EXPECT_DOUBLE_EQ(b.GetAppui(), 23.31);
    // The measures' support is summed first, then rounded: 50 + 23.31 = 73.31 → 73.
    EXPECT_EQ(site.GetAppuiTotal(), 73.0);
    // A measure without a class: no support, but its savings still count.
    TOVKORMesureImplantee& zero = economie(site, 500, 0, TarvoSansAppui);
    EXPECT_EQ(zero.AppuiParKwh(), 0.0);
    EXPECT_EQ(zero.GetAppui(), 0.0);
    EXPECT_EQ(site.GetAppuiTotal(), 73.0);
    // The admissible total is 1000 + 333 + 500 = 1833, including the measure whose class gives no
    // support.
    EXPECT_EQ(site.GetEconomiesAdmissibles(), 1833);
    // Building totals are rounded before the project sums them: 72.5 -> 72 twice = 144, not 145.
    TOVKORProject p;
    p.SetOVProg(2);
    for (int i = 0; i < 2; ++i) {
        TOVKORSite& s = p.CreerSite();
        s.SetNature(Nat::BatimentExistant);
        auto m = std::make_unique<TOVKORMesureImplantee>(i + 1);
        m->SetMesureInfo(&env().mesure(Tarvo));
        // 1450 kWh × 0.05 $/kWh = 72.5 $, which rounds to 72 because of the half-to-even rule.
        m->SetConsommation(Energie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1450); // 72.5 $
        s.MesureImplantee().Ajouter(std::move(m));
        EXPECT_EQ(s.GetAppuiTotal(), 72.0);
    }
    EXPECT_EQ(p.GetAppuiTotal(), 144.0);
}

TOVKORGrilleAppui grilleExemple()
{
    // The grid has a base and maximum of 0.05. It holds one kind-1 group, two kind-2 groups and
    // one kind-9 group whose items are never counted.
    TOVKORGrilleAppui g;
    g.FAppuiBase = 0.05;
    g.FAppuiMax = 0.05;
    auto groupe = [&](int id, int type, std::initializer_list<std::pair<int, double>> items) {
        auto gr = std::make_unique<TOVKORAppuiGroupe>();
        gr->FID = id;
        gr->FTypeAppui = typeSectionAppuiDuCode(type);
        for (auto [itemID, taux] : items) {
            auto it = std::make_unique<TOVKORAppuiGroupeItem>();
            it->FID = itemID;
            it->FAppui = taux;
            gr->FItems.Add(std::move(it));
        }
        g.FGroups.Add(std::move(gr));
    };
    groupe(1, 1, {{11, 0.01}, {12, 0.04}});
    groupe(2, 2, {{21, 0.02}, {22, 0.02}});
    groupe(3, 2, {{31, 0.03}});
    groupe(4, 9, {{41, 0.5}}); // a kind without a list: never counted
    return g;
}

TEST(Bonus, TotalsCapOnlyTheSecondKind)
{
    const TOVKORGrilleAppui g = grilleExemple();
    struct Cas
    {
        QSet<std::int32_t> coches;
        double t1, t2, plafonne, bonus;
    };
    // T1 sums the ticked kind-1 items, and T2 sums the ticked kind-2 items across both groups.
    // T2Plafonne is T2 capped at AppuiMax, and Bonus = T1 + T2Plafonne. For example, {11,21,22,31}
    // gives 0.01 + min(0.07, 0.05) = 0.06. T1 is never capped: 0.05 + 0.05 = 0.10.
    for (const Cas& c :
         {Cas{{11, 21, 22, 31}, 0.01, 0.07, 0.05, 0.06}, Cas{{11, 21}, 0.01, 0.02, 0.02, 0.03}, Cas{{}, 0, 0, 0, 0},
          Cas{{11, 12, 21, 22, 31, 41}, 0.05, 0.07, 0.05, 0.10}, Cas{{21, 31}, 0, 0.05, 0.05, 0.05}}) {
        const TOVKORBonusTotals t = ComputeBonus(g, c.coches);
        EXPECT_DOUBLE_EQ(t.T1, c.t1);
        EXPECT_DOUBLE_EQ(t.T2, c.t2);
        EXPECT_DOUBLE_EQ(t.T2Plafonne, c.plafonne);
        EXPECT_DOUBLE_EQ(t.Bonus, c.bonus);
        EXPECT_EQ(t.AppuiMax, 0.05);
    }
    const TOVKORBonusTotals t = ComputeBonus(g, QSet<std::int32_t>{11, 21, 22, 31});
    EXPECT_EQ(t.BonificationText(), QStringLiteral("Bonification admissible : 0,060 $/kWh"));
    // Both texts print three decimals with a comma.
    EXPECT_EQ(t.MaximumText(), QStringLiteral("Maximum cumulatif des sections 2 à 5 : 0,050 $/kWh"));
    EXPECT_EQ(t.PlafonneText(), QStringLiteral("0,050 $/kWh"));
    EXPECT_EQ(ComputeBonus(g, QSet<std::int32_t>{}).BonificationText(),
              QStringLiteral("Bonification admissible : 0,000 $/kWh"));
}

TEST_F(Project, Programme3SupportIsBasePlusBonus)
{
    std::unique_ptr<TOVKORProject> p = TOVKORProject::CreerNouveau(3, 1);
    TOVKORSite& site = p->Site(0);
    site.SetNature(Nat::BatimentExistant);
    site.SetSource(Src::Combustible);
    site.SetArea(15000);
    site.SetVocationID(VocationBureaux);
    ASSERT_TRUE(p->SealIt());
    ASSERT_EQ(site.AppuiKWhBase(), 0.05);

    const TOVKORGrilleAppui g = grilleExemple();
    // StoreBonus stores the bonus on the building: base 0.05 + bonus 0.06 gives a rate of 0.11.
    const TOVKORBonusTotals t = StoreBonus(site, g, {11, 21, 22, 31});
    EXPECT_DOUBLE_EQ(site.AppuiKWhBonis(), 0.06);
    EXPECT_DOUBLE_EQ(site.GetkWHAppui(), 0.11);
    EXPECT_DOUBLE_EQ(t.Bonus, 0.06);
    // Every item of both lists is stored, unticked ones as false; the other kind is left alone.
    EXPECT_TRUE(site.GetAppuiSelectionner(11));
    EXPECT_FALSE(site.GetAppuiSelectionner(12));
    EXPECT_TRUE(site.AppuiSelectionner().contains(12));
    EXPECT_FALSE(site.AppuiSelectionner().contains(41));
    // Recomputing from the building's stored selection gives the same bonus as the ticked set.
    EXPECT_DOUBLE_EQ(ComputeBonus(g, site).Bonus, 0.06);

    // 20 000 admissible kWh × 0.11 = 2 200 $; the measure's own rate plays no part.
    auto m = std::make_unique<TOVKORMesureImplantee>(p->GetProchainNoMesure());
    m->SetMesureInfo(&env().mesure(TarvoB));
    m->SetConsommation(Energie::Electricite, TOVKORTypeEnergieUnit::Kwh, 20000);
    site.MesureImplantee().Ajouter(std::move(m));
    // Under programme 3, support is admissible kWh × the building's rate (20 000 × 0.11 = 2 200
    // $). Class B's own 0.07 plays no part.
    EXPECT_EQ(site.GetAppuiTotal(), 2200.0);
    EXPECT_EQ(p->GetAppuiTotal(), 2200.0);

    // Only one kind-2 item of 0.02: bonus 0.03, rate 0.08, 1 600 $.
    StoreBonus(site, g, {11, 21});
    // {11, 21} gives 0.01 + 0.02 = 0.03, a rate of 0.08, and 20 000 × 0.08 = 1 600 $.
    EXPECT_DOUBLE_EQ(site.AppuiKWhBonis(), 0.03);
    EXPECT_EQ(site.GetAppuiTotal(), 1600.0);

    // Removing the bonus: rate back to the base, every item unticked.
    site.ClearAppuiSelectionner();
    EXPECT_EQ(site.AppuiKWhBonis(), 0.0);
    EXPECT_EQ(site.GetkWHAppui(), 0.05);
    EXPECT_FALSE(site.GetAppuiSelectionner(11));
    EXPECT_TRUE(site.AppuiSelectionner().isEmpty());
    // With the bonus gone, the support is 20 000 × 0.05 = 1 000 $.
    EXPECT_EQ(site.GetAppuiTotal(), 1000.0);
}

// ---- number formats and units ---------------------------------------------------------------

TEST(NumberFormat, PatternsWithTheLocaleSeparators)
{
    // A fixed fr-CA locale keeps the decimal comma and group separator independent of the machine
    // running the tests.
    const QLocale fr(QLocale::French, QLocale::Canada);
    const QString g = fr.groupSeparator();
    struct Cas
    {
        double valeur;
        TOVNumberPattern pattern;
        QString attendu; // "_" stands for the group separator
    };
    // Entier rounds to an integer: −0.4 prints "0" without a sign, and 2.5 gives 3, unlike
    // ArrondiDollars' 2.5 → 2. Decimal3 differs from Decimal3Groupe only by dropping the group
    // separator, and 0.0625 rounds to 0,063.
    for (const Cas& c : {Cas{1234567, TOVNumberPattern::Entier, QStringLiteral("1_234_567")},
                         Cas{0, TOVNumberPattern::Entier, QStringLiteral("0")},
                         Cas{-0.4, TOVNumberPattern::Entier, QStringLiteral("0")},
                         Cas{2.5, TOVNumberPattern::Entier, QStringLiteral("3")},
                         Cas{-1500, TOVNumberPattern::Entier, QStringLiteral("-1_500")},
                         Cas{1234.5, TOVNumberPattern::Decimal3Groupe, QStringLiteral("1_234,500")},
                         Cas{1234.5, TOVNumberPattern::Decimal3, QStringLiteral("1234,500")},
                         Cas{0.06, TOVNumberPattern::Decimal3, QStringLiteral("0,060")},
                         Cas{0.0625, TOVNumberPattern::Decimal3, QStringLiteral("0,063")}}) {
        QString attendu = c.attendu;
        attendu.replace(u'_', g);
        EXPECT_EQ(TOVNumberFormat::Format(c.valeur, c.pattern, fr), attendu) << c.valeur;
    }
    EXPECT_EQ(TOVNumberFormat::FormatFloat(QStringLiteral("0.000"), 0.05, fr), QStringLiteral("0,050"));
    // A pattern with fewer than three decimals is refused with EKORError.
    EXPECT_THROW(TOVNumberFormat::FormatFloat(QStringLiteral("0.0"), 0.05, fr), EKORError);
    EXPECT_EQ(TOVNumberFormat::Format(1234, TOVNumberPattern::Entier, QLocale::c()), QStringLiteral("1,234"));
    // Nombre shows these values with no padding zeros: −0.125 keeps three decimals and 12500 gets
    // a group separator.
    EXPECT_EQ(TOVNumberFormat::Nombre(-0.125, 6, fr), QStringLiteral("-0,125"));
    EXPECT_EQ(TOVNumberFormat::Nombre(12500, 6, fr), QStringLiteral("12") + g + QStringLiteral("500"));
}

TEST(Units, FixedUnitsOfTheModel)
{
    EXPECT_EQ(UniteDe(TOVKORGrandeur::Superficie).Symbole, QStringLiteral("m²"));
    EXPECT_EQ(UniteDe(TOVKORGrandeur::TauxAppui).Symbole, QStringLiteral("$/kWh"));
    EXPECT_EQ(UniteDe(TOVKORGrandeur::Economie).Stockage, TOVKORTypeStockage::Entier32);
    EXPECT_EQ(UniteEnergie(Energie::GazNaturel), QStringLiteral("m³"));
    EXPECT_EQ(UniteEnergie(Energie::Mazout), QStringLiteral("L"));
    // Asking for the kWh unit gives "kWh" even for an energy whose own unit is litres.
    EXPECT_EQ(UniteEnergie(Energie::Mazout, TOVKORTypeEnergieUnit::Kwh), QStringLiteral("kWh"));
    EXPECT_EQ(UniteSaisie(TOVKORTypeSaisieMesure::LongueurComptoir_pi), QStringLiteral("pi"));
    EXPECT_EQ(UniteSaisie(TOVKORTypeSaisieMesure::LongeurHotte_m), QStringLiteral("m"));
    // Unites() is indexed by Grandeur, so each entry's Grandeur must equal its position in the
    // table.
    for (std::size_t i = 0; i < Unites().size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(Unites()[i].Grandeur), i);
}

} // namespace
