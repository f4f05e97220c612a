// The validation run of the step-3 page as data: mandatory conditions and data, pre-validation
// entries, state propagation, the clean-up of nodes without problem and the project's validity.
#include "model/ValidationTree.h"

#include "ValidationFixture.h"
#include "app/KORError.h"
#include "model/ValidationFindings.h"

#include <gtest/gtest.h>

using namespace VIds;
using S = TOVKORValidationStateLevel;

namespace {

// "text [state picture]" of every node, depth shown by two spaces.
QStringList dump(const TOVKORValidationTree& tree)
{
    // Walks FlatNodes in order and counts depth by climbing Parent links until null, so a
    // top-level node gets no indent. Each line also carries the state name and ImageIndex, so one
    // comparison checks text, state and picture together.
    QStringList lines;
    for (const TOVKORValidationTreeNode* node : tree.FlatNodes()) {
        int depth = 0;
        for (const TOVKORValidationTreeNode* p = node->Parent(); p; p = p->Parent())
            ++depth;
        // The node text is used as it stands, so a building header such as " 2 - " keeps its own
        // leading space after the indent. This is why the top-level building lines start with one
        // space.
        lines << QString(2 * depth, QLatin1Char(' ')) + node->Text +
                     QStringLiteral(" [%1 %2]")
                         .arg(validationStateLevelName(node->Data()->StateLevel()))
                         .arg(node->ImageIndex);
    }
    return lines;
}

// A project that passes everything: admissible (1 000 kWh), one measure per building.
std::unique_ptr<TOVKORProject> propre(ValidationFixture& fx, TOVProgramme programme, int nbSites)
{
    // Each building gets one measure with the value 1000. That clears the savings threshold,
    // whereas 499 in ThresholdNotReachedLeadsToTheMeasuresPage does not, so a project built here
    // has no "Conditions obligatoires" problem.
    auto project = fx.projet(programme, nbSites);
    for (const auto& site : project->Sites())
        fx.ajouter(*project, *site, Aucun, 1000);
    return project;
}

} // namespace

// The registered rule would only fire on a building without measures, and every building has one.
// The run therefore finds nothing, returns 0, leaves no node and marks the project valid.
TEST(ValidationTree, ProjectWithoutProblemLeavesAnEmptyTreeAndIsValid)
{
    ValidationFixture fx;
    fx.regle(10, 6, QStringLiteral("Aucune mesure"));
    auto project = propre(fx, 2, 2);
    TOVKORValidationTree tree;
    EXPECT_EQ(BuildValidationTree(tree, *project, fx.rules()), 0);
    EXPECT_TRUE(tree.IsEmpty());
    EXPECT_TRUE(project->IsValid());
}

TEST(ValidationTree, MandatoryDataOfTheProjectAndOfEachBuilding)
{
    ValidationFixture fx;
    auto project = propre(fx, 3, 2);
    // This number is expected to fail, giving the only project-level error under the top-level
    // "Données obligatoires" group.
    project->SetNoDossier(QStringLiteral(" ABC1-2345 ")); // 9 characters once trimmed
    TOVKORSite& second = project->Site(1);
    second.SetName(QString());
    second.SetAddress(QString());
    second.SetCity(QString());
    // An incomplete postal code is reported as "Code postal du bâtiment", just like the emptied
    // name, address and city.
    second.SetPostalCode(QStringLiteral("G1A 1"));
    second.SetConsRefkWh(TOVKORTypeEnergie::Electricite, 0);

    TOVKORValidationTree tree;
    // The six errors are 1 project-level error (the dossier number) plus 5 fields of the second
    // building. The first building has no problem, so its node is removed, and so are the empty
    // "Conditions obligatoires" and "Prévalidation" groups.
    EXPECT_EQ(BuildValidationTree(tree, *project, fx.rules()), 6);
    EXPECT_FALSE(project->IsValid());
    // The second building's header reads " 2 - " with nothing after it because its name was
    // cleared. Every ancestor of an error node also shows Error with picture 3.
    EXPECT_EQ(dump(tree), (QStringList{
                              QStringLiteral("Données obligatoires [Error 3]"),
                              QStringLiteral("  Numéro de dossier [Error 3]"),
                              QStringLiteral(" 2 -  [Error 3]"),
                              QStringLiteral("  Données obligatoires [Error 3]"),
                              QStringLiteral("    Nom du bâtiment [Error 3]"),
                              QStringLiteral("    Adresse du bâtiment [Error 3]"),
                              QStringLiteral("    Ville du bâtiment [Error 3]"),
                              QStringLiteral("    Code postal du bâtiment [Error 3]"),
                              QStringLiteral("    Consommation énergétique annuelle d’électricité [Error 3]"),
                          }));
    // Each control node leads to its field, with its building.
    const TOVKORValidationTreeNode& dossier = tree.TopLevel(0).Item(0);
    EXPECT_EQ(dossier.Data()->TypeOf, TOVKORValidationObjectPointerType::Control);
    EXPECT_EQ(dossier.Data()->Ctrl, QStringLiteral("edNumeroDossier"));
    EXPECT_EQ(dossier.Data()->xSite, nullptr);
    // TopLevel(1) is the building node, and its first child is the building's required-field
    // group.
    const TOVKORValidationTreeNode& champs = tree.TopLevel(1).Item(0);
    EXPECT_EQ(champs.Data()->GroupType(), TOVKORValidationGroup::RequiredField);
    const QStringList ctrls{QStringLiteral("edSiteTitle"), QStringLiteral("edSiteLieuxAdresse1"),
                            QStringLiteral("edSiteLieuxVille"), QStringLiteral("meSiteLieuxCodePostal"),
                            QStringLiteral("edSiteConsElectrickWh")};
    // The children come in a fixed order: name, address, city, postal code, electricity. They are
    // matched index by index against ctrls, and each one keeps a pointer to the building it
    // belongs to.
    for (int i = 0; i < champs.Count(); ++i) {
        EXPECT_EQ(champs.Item(i).Data()->Ctrl, ctrls[i]);
        EXPECT_EQ(champs.Item(i).Data()->xSite, &second);
    }
}

TEST(ValidationTree, BuildingFieldsCountOnlyWithSeveralBuildingsButElectricityAlwaysUnderProgrammeThree)
{
    ValidationFixture fx;
    // With a single building, the same emptied fields produce no error under programme 2. Under
    // programme 3 only the electricity consumption is still required.
    for (TOVProgramme programme : {2, 3}) {
        auto project = propre(fx, programme, 1);
        TOVKORSite& site = project->Site(0);
        site.SetName(QString());
        site.SetAddress(QString());
        site.SetCity(QString());
        site.SetPostalCode(QString());
        site.SetConsRefkWh(TOVKORTypeEnergie::Electricite, 0);
        TOVKORValidationTree tree;
        const int errors = BuildValidationTree(tree, *project, fx.rules());
        if (programme == 2) {
            EXPECT_EQ(errors, 0);
            EXPECT_TRUE(tree.IsEmpty());
        } else {
            EXPECT_EQ(errors, 1);
            EXPECT_EQ(dump(tree), (QStringList{
                                      QStringLiteral(" 1 -  [Error 3]"),
                                      QStringLiteral("  Données obligatoires [Error 3]"),
                                      QStringLiteral("    Consommation énergétique annuelle d’électricité [Error 3]"),
                                  }));
        }
    }
}

TEST(ValidationTree, ThresholdNotReachedLeadsToTheMeasuresPage)
{
    ValidationFixture fx;
    auto project = fx.projet(2);
    // The building's admissible savings come from its electrical savings: 2 × 499 = 998 < 1 000.
    fx.ajouter(*project, project->Site(0), Aucun, 499);
    TOVKORValidationTree tree;
    // The only error is the unmet threshold, placed under the top-level "Conditions obligatoires"
    // group.
    EXPECT_EQ(BuildValidationTree(tree, *project, fx.rules()), 1);
    ASSERT_EQ(tree.TopLevelCount(), 1);
    EXPECT_EQ(tree.TopLevel(0).Text, QStringLiteral("Conditions obligatoires"));
    const TOVKORValidationTreeNode& seuil = tree.TopLevel(0).Item(0);
    EXPECT_EQ(seuil.Text, QStringLiteral("Le projet n’atteint pas le seuil minimum d’économie d’énergie."));
    EXPECT_EQ(seuil.Data()->Ctrl, QStringLiteral("lcTechnicalData"));
    // The group takes its Error state from its single child.
    EXPECT_EQ(tree.TopLevel(0).Data()->StateLevel(), S::Error);
}

TEST(ValidationTree, PreValidationPicturesFollowTheRuleLevelWhileEveryEntryCounts)
{
    ValidationFixture fx;
    fx.regle(10, 6, QStringLiteral("Aucune mesure"), 1);
    fx.regle(11, 6, QStringLiteral("Message seulement"), 2);
    fx.regle(12, 6, QStringLiteral("Niveau 3"), 3);
    auto project = propre(fx, 2, 2);
    // Only the second building loses its measures, so all three rules fire on it alone.
    project->Site(1).MesureImplantee().Clear();
    // Validity is set to true beforehand, so the check that follows shows the run itself writing
    // false.
    project->SetIsValid(true);

    TOVKORValidationTree tree;
    // The three entries all count, whatever their rule level. Only the level-2 rule's entry gets
    // picture 1; the level-1 and level-3 entries get picture 3, and all three stay in the Error
    // state.
    EXPECT_EQ(BuildValidationTree(tree, *project, fx.rules()), 3);
    EXPECT_FALSE(project->IsValid());
    // Every entry counts and stays in the tree; a rule of level 3 shows the error picture.
    EXPECT_EQ(dump(tree), (QStringList{
                              QStringLiteral(" 2 - Bâtiment 2 [Error 3]"),
                              QStringLiteral("  Prévalidation [Error 3]"),
                              QStringLiteral("    Aucune mesure [Error 3]"),
                              QStringLiteral("    Message seulement [Error 1]"),
                              QStringLiteral("    Niveau 3 [Error 3]"),
                          }));
    // TopLevel(0) is the building because no project-level group kept a problem. Item(0) is its
    // "Prévalidation" group, and Item(1) is the entry of rule 11.
    const TOVKORValidationTreeNode& entry = tree.TopLevel(0).Item(0).Item(1);
    EXPECT_EQ(entry.Data()->TypeOf, TOVKORValidationObjectPointerType::PreValidation);
    ASSERT_NE(entry.Data()->xPrevalItem, nullptr);
    EXPECT_EQ(entry.Data()->xPrevalItem->ValidationInfo().FNo, 11);
    EXPECT_EQ(entry.Data()->xPrevalItem->Site(), &project->Site(1));
}

TEST(ValidationTree, MergedFindingsGiveOneEntry)
{
    ValidationFixture fx;
    fx.regle(10, 6, QStringLiteral("Aucune mesure"));
    // This text differs from rule 10's only in letter case. The two findings are merged into a
    // single entry in the building's ValidList.
    fx.regle(11, 6, QStringLiteral("AUCUNE MESURE"));
    auto project = fx.projet(1);
    TOVKORValidationTree tree;
    BuildValidationTree(tree, *project, fx.rules());
    EXPECT_EQ(project->Site(0).ValidList().Count(), 1);
    // "Conditions obligatoires" (the threshold) and the building.
    ASSERT_EQ(tree.TopLevelCount(), 2);
    // The merged entry keeps the text of rule 10, the rule registered first.
    EXPECT_EQ(tree.TopLevel(1).Item(0).ChildTexts(), QStringList{QStringLiteral("Aucune mesure")});
}

TEST(ValidationTree, ShiftKeepsTheGroupsWithoutProblemAndCtrlExpands)
{
    ValidationFixture fx;
    auto project = propre(fx, 2, 1);
    TOVKORValidationTree tree;
    TOVKORValidationRunOptions options;
    options.KeepAllNodes = true;
    options.ExpandAll = true;
    // KeepAllNodes keeps groups that have no problem, each in the Ok state with picture 0. The
    // building only has "Données obligatoires" and "Prévalidation" groups; "Conditions
    // obligatoires" appears only at project level.
    EXPECT_EQ(BuildValidationTree(tree, *project, fx.rules(), options), 0);
    EXPECT_EQ(dump(tree), (QStringList{
                              QStringLiteral("Conditions obligatoires [Ok 0]"),
                              QStringLiteral("Données obligatoires [Ok 0]"),
                              QStringLiteral("Prévalidation [Ok 0]"),
                              QStringLiteral(" 1 - Bâtiment 1 [Ok 0]"),
                              QStringLiteral("  Données obligatoires [Ok 0]"),
                              QStringLiteral("  Prévalidation [Ok 0]"),
                          }));
    // ExpandAll sets Expanded on every node, not just the nodes that have problems.
    for (const TOVKORValidationTreeNode* node : tree.FlatNodes())
        EXPECT_TRUE(node->Expanded);
}

TEST(ValidationTree, AFailingRuleLeavesTheValidityAsItWas)
{
    ValidationFixture fx;
    // A rule registered with 5 as its second argument makes BuildValidationTree throw EKORError.
    fx.regle(10, 5, QStringLiteral("Code inconnu"));
    auto project = propre(fx, 2, 1);
    project->SetIsValid(true);
    TOVKORValidationTree tree;
    EXPECT_THROW(BuildValidationTree(tree, *project, fx.rules()), EKORError);
    // The throw happens before validity is written, so the earlier true survives the failed run.
    EXPECT_TRUE(project->IsValid());
}

TEST(ValidationTree, NodePicturesByKindAndState)
{
    TOVKORValidationObjectPointer payload;
    // A default payload's kind is Undefined, and setting any state level on it throws.
    EXPECT_THROW(payload.SetStateLevel(S::Error), EKORError); // kind Undefined: "Type inconnu !"
    payload.TypeOf = TOVKORValidationObjectPointerType::Group;
    // For groups, the overrides share picture 1 with Message, while Warning gets 2 and Error gets
    // 3.
    const std::vector<std::pair<S, int>> group{
        {S::Ok, 0}, {S::Message, 1}, {S::WarningOverride, 1}, {S::ErrorOverride, 1}, {S::Warning, 2}, {S::Error, 3}};
    for (const auto& [state, picture] : group)
        EXPECT_EQ(payload.PictureFor(state), picture) << validationStateLevelName(state).toStdString();
    payload.TypeOf = TOVKORValidationObjectPointerType::Control;
    EXPECT_EQ(payload.PictureFor(S::Ok), 0);
    EXPECT_EQ(payload.PictureFor(S::Message), 1);
    // A Control in the Warning state shows picture 3, where a Group shows 2.
    EXPECT_EQ(payload.PictureFor(S::Warning), 3);
    payload.TypeOf = TOVKORValidationObjectPointerType::DocumentRequis;
    // A DocumentRequis keeps picture 0 even in the Error state.
    EXPECT_EQ(payload.PictureFor(S::Error), 0);
    EXPECT_EQ(validationStateLevelName(S::WarningOverride), QStringLiteral("WarningOverride"));
}
