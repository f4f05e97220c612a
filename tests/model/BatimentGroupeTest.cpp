// Groups of alike buildings: the key, the groups of a project and the receiving buildings of one
// measure.
#include "model/BatimentGroupe.h"

#include "ModelEnv.h"
#include "model/EnregistrementMesure.h"
#include "model/MesureSaisieRules.h"
#include "model/NumberFormat.h"
#include "model/Site.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Nat = TOVKORNature;
using Src = TOVKORSource;

namespace {

// Added to the test catalogue in SetUpTestSuite and used to make one building's calculation
// overflow.
constexpr int GrandeAire = 501; // mode 2 without input: 1 000 kWh per m² of the building

// One row of the GetKey table: nom names the generated test, and cle is the expected key.
struct CleCas
{
    const char* nom;
    std::int32_t vocation;
    Src source;
    Nat nature;
    const char* cle;
};

class GetKey : public ::testing::TestWithParam<CleCas>
{
};

// The key is the use type number, then the source name, then the nature name, joined by '|'. A
// part is left out when it is NonDefini, so "3|Nouveau bâtiment" has no source and "-1" has
// nothing but the use type.
TEST_P(GetKey, UseTypeThenDefinedSourceThenDefinedNature)
{
    const CleCas& c = GetParam();
    EXPECT_EQ(TBatimentGroupInfo::GetKey(c.vocation, c.source, c.nature), QString::fromUtf8(c.cle));
}

// The generated test names are the nom strings, so each nom must be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Table, GetKey,
                         ::testing::Values(CleCas{"Complet", 12, Src::Combustible, Nat::BatimentExistant,
                                                  "12|Combustible|Bâtiment existant"},
                                           CleCas{"Electrique_Nouveau", 1, Src::Electrique, Nat::NouveauBatiment,
                                                  "1|Électricité|Nouveau bâtiment"},
                                           CleCas{"SansSource", 3, Src::NonDefini, Nat::NouveauBatiment,
                                                  "3|Nouveau bâtiment"},
                                           CleCas{"SansNature", 3, Src::Electrique, Nat::NonDefini, "3|Électricité"},
                                           CleCas{"SansUsage_Programme1", -1, Src::NonDefini, Nat::NonDefini, "-1"}),
                         [](const auto& p) { return std::string(p.param.nom); });

// One ModelEnv serves the whole suite: its catalogue, with GrandeAire, is started on
// ProgrammeOE_Presc. Before each test a fresh project of seven 2 000 m² buildings replaces the
// project, so measures and area changes do not carry over.
class BatimentGroupe : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_env = new ModelEnv();
        // The measure and its curve go into the catalogue before start() is called.
        s_env->cat.addMesure(GrandeAire, 1, QStringLiteral("Grande aire"), 2, CodeAucun);
        s_env->cat.addCourbe(GrandeAire, std::nullopt, std::nullopt, std::nullopt, 1e9, 1000.0, 0.0, 1000.0, 0.0);
        s_env->start(ProgrammeOE_Presc);
    }
    static void TearDownTestSuite()
    {
        delete s_env;
        s_env = nullptr;
    }
    void SetUp() override
    {
        env().projet = std::make_unique<TOVKORProject>();
        env().projet->SetOVProg(ProgrammeOE_Presc);
        // 1 and 3 and 5 alike; 2 differs by its source, 4 by its use type (even one computed as
        // the use type of the others: the user chose another one), 6 by its nature.
        batiment(Nat::BatimentExistant, Src::Combustible, VocationBureaux);
        batiment(Nat::BatimentExistant, Src::Electrique, VocationBureaux);
        batiment(Nat::BatimentExistant, Src::Combustible, VocationBureaux);
        batiment(Nat::BatimentExistant, Src::Combustible, VocationAnnexe);
        batiment(Nat::BatimentExistant, Src::Combustible, VocationBureaux);
        batiment(Nat::NouveauBatiment, Src::Electrique, VocationBureaux);
        // Building 7 matches building 2, so the electric group has two buildings.
        batiment(Nat::BatimentExistant, Src::Electrique, VocationBureaux);
    }
    static ModelEnv& env() { return *s_env; }
    // Every building has 2 000 m², so a group's areas are all equal until a test changes one of
    // them.
    static void batiment(Nat nature, Src source, int vocation) { env().batiment(nature, source, 2000, vocation); }
    // Buildings are numbered 1 to 7 in the order SetUp creates them.
    static TOVKORSite* site(int no) { return env().projet->FindSiteByNo(no); }
    static std::vector<TOVKORSite*> sites(std::initializer_list<int> nos)
    {
        std::vector<TOVKORSite*> list;
        for (int no : nos)
            list.push_back(site(no));
        return list;
    }

    static ModelEnv* s_env;
};

ModelEnv* BatimentGroupe::s_env = nullptr;

TEST_F(BatimentGroupe, EveryBuildingInOneGroupInTheOrderOfTheirFirstBuilding)
{
    // Groups follow the order of their first building: 1 (fuel, offices), 2 (electric), 4 (annex)
    // and 6 (new building).
    const auto groupes = KORBatimentGroupes::Groupes(*env().projet);
    ASSERT_EQ(groupes.size(), 4u);
    EXPECT_EQ(groupes[0]->Sites(), sites({1, 3, 5}));
    EXPECT_EQ(groupes[0]->VocationName(), QStringLiteral("Bureaux"));
    EXPECT_EQ(groupes[0]->Key(), QStringLiteral("1|Combustible|Bâtiment existant"));
    EXPECT_EQ(groupes[1]->Sites(), sites({2, 7}));
    EXPECT_EQ(groupes[1]->Source(), Src::Electrique);
    EXPECT_EQ(groupes[2]->Sites(), sites({4}));
    EXPECT_EQ(groupes[2]->VocationName(), QStringLiteral("Annexe"));
    EXPECT_EQ(groupes[3]->Sites(), sites({6}));
    EXPECT_EQ(groupes[3]->Nature(), Nat::NouveauBatiment);

    // The building page lists only the groups of two buildings or more.
    const auto proposes = KORBatimentGroupes::GroupesProposes(groupes);
    // Only the groups of buildings 1, 3, 5 and 2, 7 have two buildings or more.
    ASSERT_EQ(proposes.size(), 2u);
    EXPECT_EQ(proposes[0], groupes[0].get());
    EXPECT_EQ(proposes[1], groupes[1].get());

    // The rows of the grid, numbered in their order.
    const auto lignes = KORBatimentGroupes::Lignes(groupes);
    // Lignes is given all four groups yet returns two rows, so it also keeps only the groups of
    // two buildings or more, numbered from 1.
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_EQ(lignes[0].No, 1);
    EXPECT_EQ(lignes[0].Vocation, QStringLiteral("Bureaux"));
    EXPECT_EQ(lignes[0].Nature, QStringLiteral("Bâtiment existant"));
    EXPECT_EQ(lignes[0].Source, QStringLiteral("Combustible"));
    EXPECT_EQ(lignes[0].NbBatiments, 3);
    EXPECT_EQ(lignes[1].No, 2);
    EXPECT_EQ(lignes[1].Source, QStringLiteral("Électricité"));
    EXPECT_EQ(lignes[1].NbBatiments, 2);
    EXPECT_EQ(lignes[1].Groupe, groupes[1].get());
}

TEST_F(BatimentGroupe, UseTypeNotChosenGivesAnEmptyName)
{
    // This replaces the project built in SetUp with two buildings on ProgrammeSI_Presc whose use
    // type is never set. They still form a single group.
    env().projet = std::make_unique<TOVKORProject>();
    env().projet->SetOVProg(ProgrammeSI_Presc);
    for (int i = 0; i < 2; ++i) {
        TOVKORSite& s = env().projet->CreerSite();
        s.SetNature(Nat::BatimentExistant);
        s.SetSource(Src::Combustible);
    }
    const auto groupes = KORBatimentGroupes::Groupes(*env().projet);
    ASSERT_EQ(groupes.size(), 1u);
    EXPECT_EQ(groupes[0]->VocationName(), QString());
    EXPECT_EQ(groupes[0]->Sites().size(), 2u);
}

TEST_F(BatimentGroupe, ReceiversAreTheReferenceThenItsAlikeBuildingsInProjectOrder)
{
    // The reference building comes first, then the others in project order. A repeated number and
    // the reference's own number are dropped: {3, 1, 3, 5} with reference 5 gives 5, 1, 3.
    EXPECT_EQ(KORBatimentGroupes::Receveurs(*env().projet, *site(5), {3, 1, 3, 5}), sites({5, 1, 3}));
    // An empty list gives only the reference building.
    EXPECT_EQ(KORBatimentGroupes::Receveurs(*env().projet, *site(2), {}), sites({2}));
    EXPECT_EQ(KORBatimentGroupes::Receveurs(*env().projet, *site(2), {7}), sites({2, 7}));
}

TEST_F(BatimentGroupe, ReceiversRefuseAnUnknownOrDifferentBuildingByName)
{
    struct Cas
    {
        int reference;
        std::vector<std::int32_t> autres;
        QString message;
    };
    const QString different = QStringLiteral(
        "Le bâtiment %1 n’a pas la même vocation, la même source d’énergie et la même nature que le bâtiment %2 : la "
        "mesure ne peut pas lui être appliquée en même temps.");
    // Building 9 is refused even though the valid building 3 is listed before it. Building 2
    // differs by its source, 4 by its use type and 6 by its nature. The message names the refused
    // building first, then the reference.
    const std::vector<Cas> cas{
        {1, {3, 9}, QStringLiteral("Le projet n’a pas de bâtiment 9.")},
        {1, {3, 2}, different.arg(QStringLiteral("2 - Bâtiment 2"), QStringLiteral("1 - Bâtiment 1"))},
        {1, {4}, different.arg(QStringLiteral("4 - Bâtiment 4"), QStringLiteral("1 - Bâtiment 1"))},
        {7, {6}, different.arg(QStringLiteral("6 - Bâtiment 6"), QStringLiteral("7 - Bâtiment 7"))},
    };
    for (const Cas& c : cas) {
        // Each case must throw EKORError, and a call that returns counts as a failure.
        try {
            KORBatimentGroupes::Receveurs(*env().projet, *site(c.reference), c.autres);
            ADD_FAILURE() << "accepted: " << c.message.toStdString();
        } catch (const EKORError& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}

TEST_F(BatimentGroupe, AGroupReceivesNothingWhenOneBuildingsCalculationFails)
{
    // 1 000 kWh per m²: 2 000 000 kWh for 2 000 m², beyond 32 bits for 10 000 000 m².
    site(3)->SetArea(1e7);
    TOVKORMesureInfo& info = env().mesure(GrandeAire);
    std::vector<TOVKORMesureImplantee*> seule;
    // First building 1 alone gets the measure, so it already holds one measure before the failing
    // call.
    ASSERT_TRUE(KORSaisie::AjouterMesures(*env().projet, sites({1}),
                                          KORSaisie::CreateWorkingMesure(info, *env().projet, *site(1)), *env().dialogs,
                                          &seule));
    ASSERT_EQ(seule.size(), 1u);
    // The last measure number is kept so the check at the end can show that a failed call uses up
    // no number.
    const std::int32_t dernNo = env().projet->DernNoMesure();

    // Building 5 computes, building 3 overflows: neither keeps a measure, nor does building 1.
    env().dialogs->Clear();
    // The call is all or nothing. Building 3 overflows, so buildings 5 and 3 get nothing, building
    // 1 keeps only its earlier measure, and one dialog gives the overflow message.
    EXPECT_FALSE(KORSaisie::AjouterMesures(*env().projet, sites({1, 5, 3}),
                                           KORSaisie::CreateWorkingMesure(info, *env().projet, *site(1)),
                                           *env().dialogs));
    ASSERT_EQ(env().dialogs->Count(), 1);
    EXPECT_EQ(env().dialogs->Last().Text, QStringLiteral("Le calcul de la mesure « Grande aire » donne un résultat qui "
                                                         "dépasse la capacité d’un entier de 32 bits."));
    EXPECT_EQ(site(1)->MesureImplantee().Count(), 1);
    EXPECT_TRUE(site(5)->MesureImplantee().IsEmpty());
    EXPECT_TRUE(site(3)->MesureImplantee().IsEmpty());
    EXPECT_EQ(env().projet->DernNoMesure(), dernNo);
}

} // namespace

// While the three areas are equal, the list gives only number and name. Once building 3 has 1 200
// m², every line shows its area, formatted by TOVNumberFormat::Entier.
TEST_F(BatimentGroupe, TheListOfAGroupsBuildingsShowsTheirAreasOnceTheyDiffer)
{
    const auto groupes = KORBatimentGroupes::Groupes(*env().projet);
    ASSERT_EQ(groupes[0]->Sites(), sites({1, 3, 5}));
    EXPECT_EQ(KORBatimentGroupes::BatimentsInclus(*groupes[0]),
              (QStringList{site(1)->GetNoEtNom(), site(3)->GetNoEtNom(), site(5)->GetNoEtNom()}));

    site(3)->SetArea(1200);
    const QStringList lignes = KORBatimentGroupes::BatimentsInclus(*groupes[0]);
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_EQ(lignes[0], QStringLiteral("%1 (%2 m²)").arg(site(1)->GetNoEtNom(), TOVNumberFormat::Entier(2000)));
    EXPECT_EQ(lignes[1], QStringLiteral("%1 (%2 m²)").arg(site(3)->GetNoEtNom(), TOVNumberFormat::Entier(1200)));
    // Puts back 2 000 m². SetUp builds a new project before the next test in any case.
    site(3)->SetArea(2000);
}
