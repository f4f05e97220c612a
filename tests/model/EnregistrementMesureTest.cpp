// "Terminer" of the measure editor in the model: a group receives consecutive numbers and each
// building's clamped area, each measure is computed once, a value beyond the curve gives 0 savings,
// and a failure leaves the project exactly as it was; every message is shown once.
#include "model/EnregistrementMesure.h"

#include "ModelEnv.h"
#include "model/MesureSaisieRules.h"

using namespace modeltest;

namespace {

constexpr int Aire = 30;       // generic area, curve read at the entered value, clamped to the building
constexpr int AireCourte = 31; // the same with a curve that stops at 900 m2

// Each test gets a fresh ModelEnv through this constructor, so the catalogue, the started project
// and the dialog log never carry over between tests. The catalogue holds two roof measures whose
// entered value is an area.
class Enregistrement : public ::testing::Test
{
protected:
    Enregistrement()
    {
        // Both measures get the same limit value. The tests show its effect: a typed area larger
        // than a building's area is replaced by that area, so 1 000 m2 typed for a 500 m2 building
        // is stored as 500.
        const CatalogueFixture::Values limite{{QStringLiteral("Mesure_SaisieMax_SupBatiment"), 1}};
        env.cat.addMesure(Aire, 1, QStringLiteral("Toiture"), 2, CodeSuperficie, limite);
        env.cat.addMesure(AireCourte, 1, QStringLiteral("Toiture courte"), 2, CodeSuperficie, limite);
        // Electrical savings 2 kWh per m2, admissible 1 kWh per m2.
        env.cat.addCourbe(Aire, std::nullopt, std::nullopt, std::nullopt, 100000.0, 1.0, 0.0, 2.0, 0.0);
        // This curve has the same slopes as Aire's but stops at 900 m2, so any stored area above
        // 900 finds no segment. Such a measure is still created, with 0 savings and the
        // CourbeIntrouvable outcome.
        env.cat.addCourbe(AireCourte, std::nullopt, std::nullopt, std::nullopt, 900.0, 1.0, 0.0, 2.0, 0.0);
        // The project is started under ProgrammeOE_Presc. The refusal test changes the support
        // class under this same programme.
        env.start(ProgrammeOE_Presc);
    }

    // Builds the measure the editor would hold before "Terminer": it is created from the catalogue
    // entry for one site, and the typed value is set on it. The tests always pass the group's
    // first building here, even when the group spans several.
    std::unique_ptr<TOVKORMesureImplantee> travail(int mesureID, double valeur, TOVKORSite& site)
    {
        auto m = KORSaisie::CreateWorkingMesure(env.mesure(mesureID), *env.projet, site);
        m->SetSaisiValeur(valeur);
        return m;
    }

    // Counts the implanted measures over every site. The failure tests use it to prove that a
    // refused group left no measure behind, not even on the buildings that came before the failing
    // one.
    int mesuresDuProjet() const
    {
        int n = 0;
        for (const auto& site : env.projet->Sites())
            n += site->MesureImplantee().Count();
        return n;
    }

    ModelEnv env;
};

} // namespace

// Buildings of 500, 800 and 1 200 m2 with 1 000 typed. a and b are clamped to their own area; c
// keeps 1 000. Savings follow the curve: 500 gives 1 000 kWh electrical and 500 admissible.
TEST_F(Enregistrement, AGroupGetsConsecutiveNumbersAndEachBuildingsClampedArea)
{
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    TOVKORSite& b = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 800.0);
    TOVKORSite& c = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    // With the last number at 6, the group must take 7, 8 and 9 in the order of the buildings
    // passed.
    env.projet->SetDernNoMesure(6);
    // Clearing the flag first lets the later IsModified check prove that AjouterMesures itself
    // marked the project.
    env.projet->ClearModified();

    std::vector<TOVKORMesureImplantee*> created;
    // The optional output vector receives the new measures in the same order as the sites, which
    // the loop below relies on.
    ASSERT_TRUE(KORSaisie::AjouterMesures(*env.projet, {&a, &b, &c}, travail(Aire, 1000.0, a), *env.dialogs, &created));
    ASSERT_EQ(created.size(), 3u);
    const std::vector<std::pair<TOVKORSite*, double>> attendu{{&a, 500.0}, {&b, 800.0}, {&c, 1000.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(created[i]->NoSequentiel(), 7 + static_cast<int>(i));
        EXPECT_EQ(created[i]->Liste()->Site(), attendu[i].first);
        EXPECT_EQ(created[i]->SaisiValeur(), attendu[i].second);
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Electrique), static_cast<int>(2 * attendu[i].second));
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Admissible), static_cast<int>(attendu[i].second));
    }
    EXPECT_TRUE(env.projet->IsModified());
    EXPECT_EQ(env.dialogs->Count(), 0);
}

// The typed 1 500 is beyond the 900 m2 curve, but the clamp to 850 happens before the calculation.
// The curve is therefore read only at 850, which gives 2 × 850 = 1 700 kWh and no message.
TEST_F(Enregistrement, AnAreaBeyondTheCurveButWithinTheBuildingIsComputedOnceWithoutMessage)
{
    // 1 500 m2 typed on a building of 850 m2: only the clamped 850 is ever computed.
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 850.0);
    std::vector<TOVKORMesureImplantee*> created;
    ASSERT_TRUE(KORSaisie::AjouterMesures(*env.projet, {&a}, travail(AireCourte, 1500.0, a), *env.dialogs, &created));
    EXPECT_EQ(created.front()->SaisiValeur(), 850.0);
    EXPECT_EQ(created.front()->GetEconomie(TOVKORTypeEconomie::Electrique), 1700);
    EXPECT_EQ(env.dialogs->Count(), 0);
}

TEST_F(Enregistrement, BuildingsBeyondTheCurveGetTheMeasureWithoutSavingsAndTheMessageOnce)
{
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    TOVKORSite& b = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1000.0);
    TOVKORSite& c = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    // A fresh project has its last number at 0, so this group is numbered 1 to 3.
    env.projet->ClearModified();

    // 1 100 m2: 500 m2 on the first building lies on the curve, 1 000 and 1 100 m2 beyond its 900.
    std::vector<TOVKORMesureImplantee*> created;
    ASSERT_TRUE(
        KORSaisie::AjouterMesures(*env.projet, {&a, &b, &c}, travail(AireCourte, 1100.0, a), *env.dialogs, &created));
    ASSERT_EQ(created.size(), 3u);
    // Building a is clamped to 500, which gives 1 000 kWh and admissible 500. Buildings b and c
    // keep 1 000 and 1 100 m2 (both within their own area), both beyond 900, so both get 0.
    const std::vector<std::pair<int, TOVKORIssueCalcul>> attendu{{1000, TOVKORIssueCalcul::Calcule},
                                                                 {0, TOVKORIssueCalcul::CourbeIntrouvable},
                                                                 {0, TOVKORIssueCalcul::CourbeIntrouvable}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(created[i]->NoSequentiel(), 1 + static_cast<int>(i));
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Electrique), attendu[i].first);
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Combustible), 0);
        EXPECT_EQ(created[i]->GetEconomie(TOVKORTypeEconomie::Admissible), attendu[i].first / 2);
        EXPECT_EQ(created[i]->Explication().Issue, attendu[i].second);
    }
    // The explanation writes the value with a no-break space grouping its thousands. On failure,
    // the stream output prints every line joined by '|' to show what was written instead.
    EXPECT_TRUE(created[1]->Explication().Lignes().contains(
        QStringLiteral("Aucun segment de courbe ne couvre la valeur 1\u00a0000 : la mesure n’économise rien.")))
        << created[1]->Explication().Lignes().join(u'|').toStdString();
    EXPECT_EQ(mesuresDuProjet(), 3);
    EXPECT_EQ(env.projet->DernNoMesure(), 3);
    EXPECT_TRUE(env.projet->IsModified());
    // Two buildings missed the curve, but the message list holds exactly one entry.
    EXPECT_EQ(env.dialogs->Texts(),
              QStringList{QStringLiteral("Aucune information trouvée dans la base de données CVCA")});
}

TEST_F(Enregistrement, AnUnforeseenCalculationModeOnAGroupLeavesTheProjectAsItWas)
{
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    TOVKORSite& b = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 800.0);
    // The mode is changed on the catalogue measure before the working measure is built. Mode 16
    // has no calculation case, and the message names that number.
    env.mesure(Aire).FSaisiInfo.SetModeCalcul(16);
    env.projet->ClearModified();

    // The call returns false and nothing is kept: no measure, the last number still 0, and the
    // modified flag still clear.
    EXPECT_FALSE(KORSaisie::AjouterMesures(*env.projet, {&a, &b}, travail(Aire, 400.0, a), *env.dialogs));
    EXPECT_EQ(mesuresDuProjet(), 0);
    EXPECT_EQ(env.projet->DernNoMesure(), 0);
    EXPECT_FALSE(env.projet->IsModified());
    EXPECT_EQ(env.dialogs->Texts(), QStringList{QStringLiteral("calcul cas 16 non prévu")});
}

TEST_F(Enregistrement, ABuildingThatCannotReceiveTheMeasureRefusesTheWholeGroup)
{
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 500.0);
    TOVKORSite& b = env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Combustible, 800.0);
    // Support class 0 for new buildings under this programme makes b refuse the measure. Although
    // a could receive it, the whole group is refused and nothing is numbered.
    env.mesure(Aire).SetClasseAppui(ProgrammeOE_Presc, TOVKORNature::NouveauBatiment, 0);

    EXPECT_FALSE(KORSaisie::AjouterMesures(*env.projet, {&a, &b}, travail(Aire, 400.0, a), *env.dialogs));
    EXPECT_EQ(mesuresDuProjet(), 0);
    EXPECT_EQ(env.projet->DernNoMesure(), 0);
    ASSERT_EQ(env.dialogs->Count(), 1);
    // The message names the measure between French quotes and the building by its number and name.
    EXPECT_EQ(env.dialogs->Last().Text,
              QStringLiteral("La mesure « Toiture » n’est pas offerte pour le bâtiment 2 - Bâtiment 2."));
}

// One measure is created on a 1 200 m2 building and then modified three times through LoadInputs
// and ModifierMesure. Each modification starts from the same layout.
TEST_F(Enregistrement, AModifyIsWrittenOnlyWhenItsCalculationPasses)
{
    TOVKORSite& a = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
    std::vector<TOVKORMesureImplantee*> created;
    ASSERT_TRUE(KORSaisie::AjouterMesures(*env.projet, {&a}, travail(AireCourte, 400.0, a), *env.dialogs, &created));
    TOVKORMesureImplantee& m = *created.front();
    const TOVKORSaisieLayout layout = KORSaisie::LayoutSaisie(env.mesure(AireCourte), *env.projet, {&a});
    env.projet->ClearModified();

    TOVKORSaisieValeurs valeurs = KORSaisie::LoadInputs(layout, m, true);
    // 600 m2 lies on the curve: 2 × 600 = 1 200 kWh.
    valeurs.Valeur = 600.0;
    EXPECT_TRUE(KORSaisie::ModifierMesure(*env.projet, layout, valeurs, m, *env.dialogs));
    EXPECT_EQ(m.SaisiValeur(), 600.0);
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 1200);
    EXPECT_TRUE(env.projet->IsModified());

    // 950 m2 lies beyond the curve: written with 0 savings, the message shown once.
    env.projet->ClearModified();
    valeurs.Valeur = 950.0;
    // A value beyond the curve is not a failure: the call returns true, and the new value and zero
    // savings are written.
    EXPECT_TRUE(KORSaisie::ModifierMesure(*env.projet, layout, valeurs, m, *env.dialogs));
    EXPECT_EQ(m.SaisiValeur(), 950.0);
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 0);
    EXPECT_EQ(m.Explication().Issue, TOVKORIssueCalcul::CourbeIntrouvable);
    EXPECT_TRUE(env.projet->IsModified());
    EXPECT_EQ(env.dialogs->Texts(),
              QStringList{QStringLiteral("Aucune information trouvée dans la base de données CVCA")});

    // A calculation mode not foreseen keeps the measure as it was.
    env.dialogs->Clear();
    env.projet->ClearModified();
    // The mode is changed after the layout was built, and ModifierMesure still fails on it. The
    // measure keeps 950 m2 and 0 kWh, and the project stays unmodified.
    env.mesure(AireCourte).FSaisiInfo.SetModeCalcul(16);
    valeurs.Valeur = 300.0;
    EXPECT_FALSE(KORSaisie::ModifierMesure(*env.projet, layout, valeurs, m, *env.dialogs));
    EXPECT_EQ(m.SaisiValeur(), 950.0);
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 0);
    EXPECT_FALSE(env.projet->IsModified());
    EXPECT_EQ(env.dialogs->Texts(), QStringList{QStringLiteral("calcul cas 16 non prévu")});
}
