// The rule checks by code, the findings and MergeSimilaire.
#include "model/Validation.h"

#include "ValidationFixture.h"
#include "app/KORError.h"
#include "model/ValidationFindings.h"

#include <gtest/gtest.h>

using namespace VIds;

namespace {

// Sequence numbers of the measures a finding line points to, in the line's own order.
std::vector<int> numeros(const TOVKORValidationInfoDetail& line)
{
    std::vector<int> numbers;
    for (const TOVKORMesureImplantee* m : line.xLstMesure)
        numbers.push_back(m->NoSequentiel());
    return numbers;
}

// Runs f and returns the message of the EKORError it throws, or an empty string when nothing is
// thrown.
QString messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EKORError& e) {
        return e.message();
    }
    return QString();
}

} // namespace

// Cumulative limits (codes 1 to 4): the values of two or more measures of one catalogue id whose
// Mesure rule is the rule, or of one group of the rule, may not add up beyond the limit.
struct CumulCase
{
    // Shown as the instance name of each parameterised case.
    const char* name;
    int code;
    double param;
    TOVProgramme programme;
    // Isolation and ToitBlanc are numbered 1 and 2 in the order they are added.
    bool parGroupe; // the two measures are Isolation and ToitBlanc of one group, else two Isolation
    std::vector<double> valeurs;
    // Whether rule 30 must leave a finding on the building. Total and max are checked only when it
    // does.
    bool finding;
    double total;
    double max;
};

class CumulTest : public ::testing::TestWithParam<CumulCase>
{
};

TEST_P(CumulTest, FindsTheLineOfABucketAboveTheLimit)
{
    const CumulCase& c = GetParam();
    ValidationFixture fx;
    // Rule number 30 is what the finding is looked up by below. The param is the limit that code 3
    // uses.
    TOVKORValidationInfo& rule = fx.regle(30, c.code, QStringLiteral("Limite"), 1, c.param);
    if (c.parGroupe)
        ValidationFixture::groupe(rule, 7, QStringLiteral("Toitures"), {Isolation, ToitBlanc});
    else
        fx.mesure(Isolation).FSaisiInfo.SetValidation(TOVKORTypeValidationMesure::Mesure, 30);
    auto project = fx.projet(c.programme);
    TOVKORSite& site = project->Site(0);
    for (std::size_t i = 0; i < c.valeurs.size(); ++i)
        fx.ajouter(*project, site, (c.parGroupe && i == 1) ? ToitBlanc : Isolation, c.valeurs[i]);

    // CheckForSite returns true in every case here, whether or not a finding results.
    EXPECT_TRUE(CheckForSite(rule, *project, site));

    TOVKORValidationInfoWithInfo* finding = site.ValidList().Find(30);
    ASSERT_EQ(finding != nullptr, c.finding);
    if (!finding)
        return;
    // One bucket is checked in each case, so a finding holds exactly one line.
    ASSERT_EQ(finding->ListItem().Count(), 1);
    const TOVKORValidationInfoDetail& line = finding->ListItem()[0];
    EXPECT_EQ(line.FDescription, c.parGroupe ? QStringLiteral("Toitures") : QStringLiteral("Isolation"));
    // Both the measure-id bucket and the group bucket are recorded as Groupe lines.
    EXPECT_EQ(line.FType, TOVKORValidationInfoDetailType::Groupe);
    EXPECT_DOUBLE_EQ(line.Total, c.total);
    EXPECT_DOUBLE_EQ(line.MAX, c.max);
    EXPECT_EQ(numeros(line), (std::vector<int>{1, 2}));
    EXPECT_EQ(finding->Site(), &site);
    // Codes 1 to 3 show a total against a limit. Code 4 only counts repetitions, so its max of -1
    // is never shown.
    EXPECT_EQ(finding->ShowTotalValue(), c.code <= 3);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, CumulTest,
    ::testing::Values(CumulCase{"code1_110_above_100", 1, 0, 2, false, {60, 50}, true, 110, 100},
                      CumulCase{"code1_100_is_not_above", 1, 0, 2, false, {60, 40}, false, 0, 0},
                      CumulCase{"code1_single_measure_never", 1, 0, 2, false, {120}, false, 0, 0},
                      CumulCase{"code1_only_programme_2", 1, 0, 3, false, {60, 50}, false, 0, 0},
                      CumulCase{"code2_group_above_floor_area", 2, 0, 2, true, {800, 900}, true, 1700, 1500},
                      CumulCase{"code2_group_within_floor_area", 2, 0, 2, true, {700, 800}, false, 0, 0},
                      CumulCase{"code3_param_limit", 3, 50, 2, false, {30, 30}, true, 60, 50},
                      CumulCase{"code4_any_repetition", 4, 0, 2, false, {0, 0}, true, 0, -1},
                      CumulCase{"code4_repetition_in_a_group", 4, 0, 2, true, {1, 1}, true, 2, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ValidationRules, Code6BuildingWithoutMeasureUnderEveryProgramme)
{
    ValidationFixture fx;
    TOVKORValidationInfo& rule = fx.regle(10, 6, QStringLiteral("Aucune mesure"));
    // Each programme is tried, because this check is not limited to one of them.
    for (TOVProgramme programme : {1, 2, 3}) {
        auto project = fx.projet(programme, 2);
        fx.ajouter(*project, project->Site(1), Aucun);
        CheckForSite(rule, *project, project->Site(0));
        CheckForSite(rule, *project, project->Site(1));
        ASSERT_NE(project->Site(0).ValidList().Find(10), nullptr) << int(programme);
        // A building without measures gets a finding with no lines, while building 1, holding
        // Aucun, gets none.
        EXPECT_TRUE(project->Site(0).ValidList().Find(10)->ListItem().IsEmpty());
        EXPECT_EQ(project->Site(1).ValidList().Find(10), nullptr);
    }
}

TEST(ValidationRules, Code7NewBuildingOfTheCustomProgrammeNeedsTheSimulation)
{
    ValidationFixture fx;
    TOVKORValidationInfo& rule = fx.regle(20, 7, QStringLiteral("TARVO"));
    // Programme 3, the custom one, is the only programme this check applies to. The prescriptive
    // project below gets no finding.
    auto project = fx.projet(3, 3);
    project->Site(0).SetNature(TOVKORNature::NouveauBatiment);
    project->Site(1).SetNature(TOVKORNature::NouveauBatiment);
    // A TARVO measure on a new building satisfies the rule.
    fx.ajouter(*project, project->Site(1), Tarvo);
    for (int i = 0; i < 3; ++i)
        CheckForSite(rule, *project, project->Site(i));
    EXPECT_NE(project->Site(0).ValidList().Find(20), nullptr); // new, no simulation
    EXPECT_EQ(project->Site(1).ValidList().Find(20), nullptr); // new, with simulation
    EXPECT_EQ(project->Site(2).ValidList().Find(20), nullptr); // existing

    auto prescriptif = fx.projet(2);
    prescriptif->Site(0).SetNature(TOVKORNature::NouveauBatiment);
    CheckForSite(rule, *prescriptif, prescriptif->Site(0));
    EXPECT_TRUE(prescriptif->Site(0).ValidList().IsEmpty());
}

TEST(ValidationRules, Code8ListsEveryGroupHoldingTwoMeasures)
{
    ValidationFixture fx;
    TOVKORValidationInfo& rule = fx.regle(70, 8, QStringLiteral("Exclusives"));
    // Only group 1 ends up with two measures. Group 2 holds Luminaire alone, so it never gets a
    // line.
    ValidationFixture::groupe(rule, 1, QStringLiteral("Toits"), {Isolation, ToitBlanc});
    ValidationFixture::groupe(rule, 2, QStringLiteral("Éclairage"), {Luminaire, Lampe});
    auto project = fx.projet(2);
    TOVKORSite& site = project->Site(0);
    fx.ajouter(*project, site, Isolation);
    fx.ajouter(*project, site, Luminaire);
    CheckForSite(rule, *project, site);
    // Isolation (1) and Luminaire (2) sit in different groups, so no group holds two.
    EXPECT_TRUE(site.ValidList().IsEmpty());

    fx.ajouter(*project, site, ToitBlanc);
    CheckForSite(rule, *project, site);
    const TOVKORValidationInfoWithInfo* finding = site.ValidList().Find(70);
    ASSERT_NE(finding, nullptr);
    ASSERT_EQ(finding->ListItem().Count(), 1);
    EXPECT_EQ(finding->ListItem()[0].FDescription, QStringLiteral("Toits"));
    // ToitBlanc is measure 3, so the Toits line points to 1 and 3.
    EXPECT_EQ(numeros(finding->ListItem()[0]), (std::vector<int>{1, 3}));
    EXPECT_FALSE(finding->ShowTotalValue());
}

TEST(ValidationRules, Code9OneLinePerIceSheetCount)
{
    ValidationFixture fx;
    // Level 2 is given to the rule here and is not checked.
    TOVKORValidationInfo& rule = fx.regle(80, 9, QStringLiteral("Glaces"), 2);
    // Only measures whose Groupe rule is 80 are counted by ice-sheet count.
    fx.mesure(GlaceA).FSaisiInfo.SetValidation(TOVKORTypeValidationMesure::Groupe, 80);
    fx.mesure(GlaceB).FSaisiInfo.SetValidation(TOVKORTypeValidationMesure::Groupe, 80);
    auto project = fx.projet(2);
    TOVKORSite& site = project->Site(0);
    fx.ajouter(*project, site, GlaceA, 0, 1);
    fx.ajouter(*project, site, GlaceB, 0, 1);
    fx.ajouter(*project, site, Aucun, 0, 3); // its Groupe rule is not this one
    CheckForSite(rule, *project, site);
    // Both counted measures have one sheet, so there is a single count and no finding.
    EXPECT_TRUE(site.ValidList().IsEmpty());

    // A second count (2 sheets, measure 4) makes a finding with one line per distinct count.
    fx.ajouter(*project, site, GlaceB, 0, 2);
    CheckForSite(rule, *project, site);
    const TOVKORValidationInfoWithInfo* finding = site.ValidList().Find(80);
    ASSERT_NE(finding, nullptr);
    ASSERT_EQ(finding->ListItem().Count(), 2);
    EXPECT_EQ(finding->ListItem()[0].FDescription, QStringLiteral("1 glace(s)"));
    EXPECT_EQ(numeros(finding->ListItem()[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(finding->ListItem()[1].FDescription, QStringLiteral("2 glace(s)"));
    EXPECT_EQ(numeros(finding->ListItem()[1]), (std::vector<int>{4}));
}

TEST(ValidationRules, Code101ExclusiveCategoriesSkipRootCategories)
{
    ValidationFixture fx;
    // The rule number matches the Categorie_ValidationID that the fixture puts on the lighting and
    // "Autres" categories.
    TOVKORValidationInfo& rule = fx.regle(RegleCategories, 101, QStringLiteral("Catégories"), 2);
    auto project = fx.projet(2);
    TOVKORSite& site = project->Site(0);
    // "Autres" carries the rule but is a root: its measure is never bucketed.
    fx.ajouter(*project, site, Luminaire);
    fx.ajouter(*project, site, Racine);
    fx.ajouter(*project, site, Luminaire);
    CheckForSite(rule, *project, site);
    // Measures 1 and 3 share "Luminaires", and Racine sits in a root category, so only one
    // category is in use.
    EXPECT_TRUE(site.ValidList().IsEmpty());

    // Lampe (measure 4) brings a second category under the same rule, which makes the finding.
    fx.ajouter(*project, site, Lampe);
    CheckForSite(rule, *project, site);
    const TOVKORValidationInfoWithInfo* finding = site.ValidList().Find(RegleCategories);
    ASSERT_NE(finding, nullptr);
    ASSERT_EQ(finding->ListItem().Count(), 2);
    // Lampes comes first, which is neither its Categorie_Ordre (2) nor the order its measure was
    // added.
    EXPECT_EQ(finding->ListItem()[0].FDescription, QStringLiteral("Lampes"));
    EXPECT_EQ(numeros(finding->ListItem()[0]), (std::vector<int>{4}));
    EXPECT_EQ(finding->ListItem()[1].FDescription, QStringLiteral("Luminaires"));
    EXPECT_EQ(numeros(finding->ListItem()[1]), (std::vector<int>{1, 3}));
}

TEST(ValidationRules, UnknownCodeAndProjectScopeStopTheRun)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    TOVKORValidationInfo& inconnu = fx.regle(50, 5, QStringLiteral("?"));
    // The message starts with a space.
    EXPECT_EQ(messageOf([&] { CheckForSite(inconnu, *project, project->Site(0)); }),
              QStringLiteral(" Missing CheckForSite for 5"));
    // The unknown code raises under every programme, even where the checks would not run.
    auto p1 = fx.projet(1);
    EXPECT_EQ(messageOf([&] { CheckForSite(inconnu, *p1, p1->Site(0)); }),
              QStringLiteral(" Missing CheckForSite for 5"));

    // A list of its own, so that a project-scope rule (FPortee 2) is the only one run.
    TOVKORValidationList rules{TOVKORDictionnaryType::Master};
    auto projet = std::make_unique<TOVKORValidationInfo>();
    projet->FNo = 1;
    projet->FCode = 6;
    projet->FPortee = 2;
    rules.Add(1, std::move(projet));
    // A rule of project scope makes the run throw instead of being skipped.
    EXPECT_EQ(messageOf([&] { RunValidationRules(rules, *project); }),
              QStringLiteral("La valeur de n est indéfinie. Corriger le code !"));
}

TEST(ValidationRules, RunCoversEveryBuildingOfScopeOneAndIgnoresOtherScopes)
{
    ValidationFixture fx;
    fx.regle(10, 6, QStringLiteral("Aucune mesure"));
    // Because this rule is never checked, its unknown code 5 raises nothing here, unlike the call
    // above.
    fx.regle(11, 5, QStringLiteral("Portée 3"), 1, 0, 3); // another scope: never checked
    auto project = fx.projet(2, 2);
    RunValidationRules(fx.rules(), *project);
    EXPECT_NE(project->Site(0).ValidList().Find(10), nullptr);
    EXPECT_NE(project->Site(1).ValidList().Find(10), nullptr);
    // Only rule 10 left a finding.
    EXPECT_EQ(project->Site(0).ValidList().Count(), 1);

    // ClearValidations empties the findings of every building of the project.
    ClearValidations(*project);
    EXPECT_TRUE(project->Site(0).ValidList().IsEmpty());
    EXPECT_TRUE(project->Site(1).ValidList().IsEmpty());
}

TEST(ValidationFindings, SecondFindingOfOneRuleIsRefused)
{
    ValidationFixture fx;
    TOVKORValidationInfo& rule = fx.regle(10, 6, QStringLiteral("Aucune mesure"));
    auto project = fx.projet(2);
    TOVKORValidationInfoWithInfo::CreateForSite(rule, project->Site(0));
    // The first finding stays in place after the refused second one.
    EXPECT_THROW(TOVKORValidationInfoWithInfo::CreateForSite(rule, project->Site(0)), EKORError);
    EXPECT_EQ(project->Site(0).ValidList().Count(), 1);
}

TEST(ValidationFindings, MergeSimilaireJoinsDescriptionsEqualWithoutAsciiCase)
{
    ValidationFixture fx;
    TOVKORValidationInfo& r1 = fx.regle(1, 8, QStringLiteral("Mesures en conflit"));
    TOVKORValidationInfo& r2 = fx.regle(2, 8, QStringLiteral("MESURES EN CONFLIT"));
    TOVKORValidationInfo& r3 = fx.regle(3, 8, QStringLiteral("Élément"));
    // Rules 1 and 2 differ only by ASCII case and are merged. Rules 3 and 4 are not.
    TOVKORValidationInfo& r4 = fx.regle(4, 8, QStringLiteral("élément")); // É and é are not ASCII letters
    auto project = fx.projet(2);
    TOVKORSite& site = project->Site(0);
    for (TOVKORValidationInfo* rule : {&r1, &r2, &r3, &r4})
        TOVKORValidationInfoWithInfo::CreateForSite(*rule, site);
    // The lines carry no measures, only a description, so the merge can be followed by text.
    site.ValidList().Find(1)->ListItem().Ajoute(QStringLiteral("a"), {});
    site.ValidList().Find(2)->ListItem().Ajoute(QStringLiteral("b"), {});
    site.ValidList().Find(2)->ListItem().Ajoute(QStringLiteral("c"), {});

    site.ValidList().MergeSimilaire();

    // Four findings become three: rule 2 folds into rule 1 and disappears.
    ASSERT_EQ(site.ValidList().Count(), 3);
    EXPECT_EQ(site.ValidList().Find(2), nullptr);
    const TOVKORValidationInfoDetailList& lines = site.ValidList().Find(1)->ListItem();
    ASSERT_EQ(lines.Count(), 3);
    // The lines of the merged finding come from its last to its first.
    EXPECT_EQ(lines[0].FDescription, QStringLiteral("a"));
    EXPECT_EQ(lines[1].FDescription, QStringLiteral("c"));
    EXPECT_EQ(lines[2].FDescription, QStringLiteral("b"));
    EXPECT_NE(site.ValidList().Find(3), nullptr);
    EXPECT_NE(site.ValidList().Find(4), nullptr);
}
