// The passage from step 1 to step 2: area rule, definedness, confirmation, sealing.
#include "model/Etape2.h"

#include "ModelEnv.h"

#include <gtest/gtest.h>

using namespace modeltest;
using Nat = TOVKORNature;
using Src = TOVKORSource;

namespace {

// The two out-of-range messages differ only by the programme named in them. The table expects the
// Prescriptif text for programme 2 and the Sur mesure text for programme 3.
const QString HorsLimitePrescriptif =
    QStringLiteral("La superficie de l’un des bâtiments est hors de la limite du volet Prescriptif.\nIdentifiez le "
                   "bâtiment fautif et corrigez la superficie saisie.");
const QString HorsLimiteSurMesure =
    QStringLiteral("La superficie de l’un des bâtiments est hors de la limite du volet Sur mesure.\nIdentifiez le "
                   "bâtiment fautif et corrigez la superficie saisie.");
// The shorter list of missing items is the one expected for programme 1. Manquantes2 is built from
// it so that the two texts differ only by the trailing use-type line.
const QString Manquantes1 = QStringLiteral(
    "Vous devez fournir les informations suivantes relativement à chaque bâtiment pour pouvoir passer à l’étape 2 : "
    "\n\n- nature du bâtiment\n- source d’énergie\n- superficie totale\n");
// Programme 2 expects this text when the second building has no use type (vocation 0).
const QString Manquantes2 = Manquantes1 + QStringLiteral("- vocation\n");
const QString Confirmation1 = QStringLiteral(
    "Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier les éléments suivants:\n\n- nature du "
    "bâtiment\n- source d’énergie\n- superficie totale\n\nVoulez-vous passer à l’étape 2 ?");
// Confirmation1 is expected for programme 1. This longer text, which adds the use type to the
// frozen items, is expected for programmes 2 and 3.
const QString Confirmation2 = QStringLiteral(
    "Une fois que vous passerez à l’étape 2, vous ne pourrez plus modifier les éléments suivants:\n\n- nature du "
    "bâtiment\n- source d’énergie\n- superficie totale\n- vocation\n\nVoulez-vous passer à l’étape 2 ?");

struct Etape2Cas
{
    const char* nom;
    TOVProgramme programme;
    Nat nature;
    double area;                         // of the second building; the first is always correct for the programme
    int vocation;                        // of the second building; 0: none
    // Empty in every refusal case: a refusal shows an error, not a question, so no answer is
    // scripted.
    std::optional<TModalResult> reponse; // answer to the confirmation, when one is asked
    TEtape2Resultat resultat;
    QString dialogue; // the only dialog shown
    TVexaDlgOperation operation;
};

// One ModelEnv is shared by all cases of the suite. Each test replaces the project, and the
// recorded dialogs are cleared before each test, so the count checked below covers only that case.
class Etape2 : public ::testing::TestWithParam<Etape2Cas>
{
protected:
    static void SetUpTestSuite()
    {
        s_env = new ModelEnv();
        s_env->start();
    }
    static void TearDownTestSuite()
    {
        delete s_env;
        s_env = nullptr;
    }
    void SetUp() override { s_env->dialogs->Clear(); }
    static ModelEnv* s_env;
};

ModelEnv* Etape2::s_env = nullptr;

TEST_P(Etape2, RefusesAsksThenSeals)
{
    const Etape2Cas& c = GetParam();
    ModelEnv& env = *s_env;
    // A fresh project per case keeps the sealed state of an earlier case from reaching this one.
    env.projet = std::make_unique<TOVKORProject>();
    env.projet->SetOVProg(c.programme);
    // The first building gets 12000 under programme 3 and 2000 otherwise, so only the second
    // building decides the area rule. The table bears out the limits: for programme 2, 9999 passes
    // and 10000 is refused; for programme 3, 10000 passes while 9999.99 and 0 are refused.
    env.batiment(Nat::BatimentExistant, Src::Combustible, c.programme == ProgrammeOE_SurM ? 12000 : 2000);
    TOVKORSite& second = env.projet->CreerSite();
    second.SetNature(c.nature);
    second.SetSource(Src::Electrique);
    second.SetArea(c.area);
    // Vocation 0 leaves the use type unset, which produces the Manquantes2 refusal under programme
    // 2.
    if (c.vocation > 0)
        second.SetVocationID(c.vocation);
    // An answer is scripted only for cases that reach the confirmation; refusals never ask.
    if (c.reponse)
        env.dialogs->ScriptAnswer(*c.reponse);

    EXPECT_EQ(PasserEtape2(*env.projet, *env.dialogs), c.resultat);

    // Only Scellee seals the project: Refusee and Annulee both leave it open.
    EXPECT_EQ(env.projet->IsSealed(), c.resultat == TEtape2Resultat::Scellee);
    // ASSERT stops the test before Last() can run on an empty list. Exactly one dialog also shows
    // that a refusal never goes on to the question.
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Text, c.dialogue);
    EXPECT_EQ(env.dialogs->Last().Operation, c.operation);
}

constexpr auto Err = TVexaDlgOperation::Error;
constexpr auto Conf = TVexaDlgOperation::Confirmation;
using R = TEtape2Resultat;

// The naming lambda makes each nom a gtest test name, so every nom must be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    Table, Etape2,
    ::testing::Values(
        // The area rule comes before definedness: the second building lacks its use type too.
        Etape2Cas{
            "P2_AireDe10000_Refusee", 2, Nat::NouveauBatiment, 10000, 0, {}, R::Refusee, HorsLimitePrescriptif, Err},
        Etape2Cas{
            "P3_AireSous10000_Refusee", 3, Nat::NouveauBatiment, 9999.99, 1, {}, R::Refusee, HorsLimiteSurMesure, Err},
        Etape2Cas{"P1_SansNature_LigneVocationAbsente", 1, Nat::NonDefini, 500, 0, {}, R::Refusee, Manquantes1, Err},
        Etape2Cas{"P2_SansVocation_LigneVocation", 2, Nat::NouveauBatiment, 500, 0, {}, R::Refusee, Manquantes2, Err},
        Etape2Cas{
            "P3_AireNulle_EstHorsLimite", 3, Nat::NouveauBatiment, 0, 1, {}, R::Refusee, HorsLimiteSurMesure, Err},
        Etape2Cas{"P1_Non_Annulee", 1, Nat::NouveauBatiment, 500, 0, TModalResult::mrNo, R::Annulee, Confirmation1,
                  Conf},
        Etape2Cas{"P1_Oui_Scellee", 1, Nat::NouveauBatiment, 500, 0, TModalResult::mrYes, R::Scellee, Confirmation1,
                  Conf},
        Etape2Cas{"P2_Oui_Scellee", 2, Nat::NouveauBatiment, 9999, VocationAnnexe, TModalResult::mrYes, R::Scellee,
                  Confirmation2, Conf},
        Etape2Cas{"P3_Non_Annulee", 3, Nat::BatimentExistant, 10000, 1, TModalResult::mrNo, R::Annulee, Confirmation2,
                  Conf}),
    [](const auto& p) { return std::string(p.param.nom); });

TEST_F(Etape2, SealedProjectPassesWithoutAQuestion)
{
    ModelEnv& env = *s_env;
    env.projet = std::make_unique<TOVKORProject>();
    env.projet->SetOVProg(ProgrammeOE_Presc);
    // Default building and a scripted yes: the first call goes through the checks, asks, and
    // seals.
    env.batiment();
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    ASSERT_EQ(PasserEtape2(*env.projet, *env.dialogs), TEtape2Resultat::Scellee);
    // Clearing the dialogs here means the count below measures only the second call.
    env.dialogs->Clear();
    // A building changed after sealing (only the window forbids it) does not bring the checks back.
    env.projet->Site(0).SetArea(20000);
    // Under programme 2 an area of 20000 lies beyond the 10000 refused in the table, yet the
    // sealed project still passes without any dialog.
    EXPECT_EQ(PasserEtape2(*env.projet, *env.dialogs), TEtape2Resultat::Scellee);
    EXPECT_EQ(env.dialogs->Count(), 0);
}

} // namespace
