// The category navigator of the editor's selection page: the entries offered for the receiving
// buildings, the root level, the pass-through of single-entry levels both ways, the header text.
#include "model/NavigateurCategories.h"

#include "ModelEnv.h"
#include "catalogue/CategorieMesureInfo.h"

using namespace modeltest;
using Suite = TOVKORSuiteNavigation;

namespace {

// Top level: Éclairage (1), Chauffage (2), Vide (4, nothing offered).
// Éclairage holds only Intérieur (3), which holds two measures; Chauffage holds one measure
// offered under every programme and one offered under none for existing buildings; measure 50
// (Chauffage) is offered only to buildings of at most 1 000 m2 (a curve read at the area).
class Navigation : public ::testing::Test
{
protected:
    Navigation()
    {
        env.cat.addCategorie(2, QStringLiteral("Chauffage"), 0, 1);
        env.cat.addCategorie(3, QStringLiteral("Intérieur & extérieur"), 1, 0);
        env.cat.addCategorie(4, QStringLiteral("Vide"), 0, 2);
        env.cat.addMesure(10, 3, QStringLiteral("DEL"), 0, CodeAucun, {{QStringLiteral("mesure_ordre"), 1}});
        env.cat.addMesure(11, 3, QStringLiteral("Détecteurs"), 0, CodeAucun, {{QStringLiteral("mesure_ordre"), 2}});
        env.cat.addMesure(20, 2, QStringLiteral("Thermostats"), 0, CodeAucun, {{QStringLiteral("mesure_ordre"), 1}});
        env.cat.addMesure(21, 2, QStringLiteral("Chaudière"), 0, CodeAucun,
                          {{QStringLiteral("Mesure_TypeAppui_OE_Presc_BE"), 0}});
        env.cat.addMesure(40, 4, QStringLiteral("Jamais"), 0, CodeAucun,
                          {{QStringLiteral("Mesure_TypeAppui_OE_Presc_BE"), 0}});
        env.cat.addMesure(50, 2, QStringLiteral("Récupération"), 10, CodeAucun, {{QStringLiteral("mesure_ordre"), 3}});
        env.cat.addCourbe(50, std::nullopt, std::nullopt, std::nullopt, 1000.0);
        env.start(ProgrammeOE_Presc);
        navigateur = std::make_unique<TOVKORNavigateurCategories>(env.app->CategorieMesure());
    }

    static QStringList noms(const std::vector<TOVKORChoixNiveau>& entrees)
    {
        QStringList list;
        for (const auto& e : entrees)
            list << e.Nom;
        return list;
    }

    // Runs the rebuilds the navigator asks for, as the dialog's timer does.
    TOVKORResultatNavigation suivre(TOVKORResultatNavigation r, bool plusieurs = false)
    {
        while (r.Suite == Suite::Reconstruire)
            r = nav().Construire(r.Automatique, plusieurs, &montrees);
        return r;
    }

    ModelEnv env;
    std::unique_ptr<TOVKORNavigateurCategories> navigateur;
    TOVKORNavigateurCategories& nav() { return *navigateur; }
    std::vector<TOVKORChoixNiveau> montrees;
};

} // namespace

TEST_F(Navigation, SingleEntryLevelsArePassedThroughGoingDownAndComingBack)
{
    TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 800.0);
    nav().ResetCategoryChoice(*env.projet, {&site});
    EXPECT_EQ(nav().FRootCatID(), -1);

    EXPECT_EQ(suivre({Suite::Reconstruire, true, nullptr}).Suite, Suite::Afficher);
    EXPECT_EQ(noms(montrees), (QStringList{QStringLiteral("Éclairage"), QStringLiteral("Chauffage")}));
    EXPECT_EQ(nav().FRootCatID(), 0);
    EXPECT_TRUE(nav().IsAtRootLevel());
    EXPECT_EQ(nav().GetHeaderText(), QStringLiteral("Choisir une catégorie de mesure"));

    // Éclairage holds a single sub-category: it opens by itself.
    EXPECT_EQ(suivre(nav().Choisir(montrees[0])).Suite, Suite::Afficher);
    EXPECT_EQ(nav().FCurrCat()->FID, 3);
    EXPECT_EQ(noms(montrees), (QStringList{QStringLiteral("DEL"), QStringLiteral("Détecteurs")}));
    EXPECT_EQ(nav().GetHeaderText(), QStringLiteral("Catégorie : Éclairage – Intérieur & extérieur"));
    EXPECT_EQ(nav().GetHeaderText(true), QStringLiteral("3 Catégorie : Éclairage – Intérieur & extérieur"));
    EXPECT_FALSE(nav().IsAtRootLevel());

    // "Précédent" skips Éclairage and comes back to the top level.
    EXPECT_EQ(suivre(nav().Remonter()).Suite, Suite::Afficher);
    EXPECT_EQ(nav().FCurrCat(), nullptr);
    EXPECT_EQ(montrees.size(), 2u);

    // Chauffage offers two measures to this building (Chaudière has no support class there).
    const TOVKORResultatNavigation r = suivre(nav().Choisir(montrees[1]));
    EXPECT_EQ(r.Suite, Suite::Afficher);
    EXPECT_EQ(noms(montrees), (QStringList{QStringLiteral("Thermostats"), QStringLiteral("Récupération")}));
    const TOVKORResultatNavigation choisie = nav().Choisir(montrees[0]);
    EXPECT_EQ(choisie.Suite, Suite::MesureChoisie);
    EXPECT_EQ(choisie.Mesure->FID, 20);
}

TEST_F(Navigation, AMeasureIsOfferedToAGroupOnlyWhenEveryBuildingMayReceiveIt)
{
    TOVKORSite& petit = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 800.0);
    TOVKORSite& grand = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);

    nav().ResetCategoryChoice(*env.projet, {&petit});
    EXPECT_TRUE(env.mesure(50).m_CurrentlyActive);
    nav().ResetCategoryChoice(*env.projet, {&grand});
    EXPECT_FALSE(env.mesure(50).m_CurrentlyActive);

    // The small building first: availability is still judged on every building of the group.
    nav().ResetCategoryChoice(*env.projet, {&petit, &grand});
    EXPECT_FALSE(env.mesure(50).m_CurrentlyActive);
    EXPECT_TRUE(env.mesure(20).m_CurrentlyActive);

    // Chauffage now offers a single measure: clicking it goes straight to that measure.
    suivre({Suite::Reconstruire, true, nullptr}, true);
    const TOVKORResultatNavigation r = suivre(nav().Choisir(montrees[1]), true);
    EXPECT_EQ(r.Suite, Suite::MesureChoisie);
    EXPECT_EQ(r.Mesure->FID, 20);
}

TEST_F(Navigation, AProjectWhoseTopLevelHoldsOneEntryRootsBelowItAndGoesBackToTheBuildings)
{
    TOVKORSite& site = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 800.0);
    nav().ResetCategoryChoice(*env.projet, {&site});
    // As if Chauffage offered nothing to this building: the top level holds Éclairage alone.
    env.app->CategorieMesure().Find(2)->m_CurrentlyActive = false;

    // Top level (one entry) -> Éclairage (one entry) -> Intérieur (two): the root is Intérieur.
    EXPECT_EQ(suivre({Suite::Reconstruire, true, nullptr}, true).Suite, Suite::Afficher);
    EXPECT_EQ(nav().FCurrCat()->FID, 3);
    EXPECT_EQ(nav().FRootCatID(), 3);
    EXPECT_TRUE(nav().IsAtRootLevel());

    // Going up from there walks through the single-entry levels to the building page, or stays
    // on the top level of a one-building project.
    EXPECT_EQ(suivre(nav().Remonter(), true).Suite, Suite::PageBatiment);
    nav().SetCurrCat(env.app->CategorieMesure().Find(3));
    EXPECT_EQ(suivre(nav().Remonter(), false).Suite, Suite::Afficher);
    EXPECT_EQ(nav().FCurrCat(), nullptr);
}
