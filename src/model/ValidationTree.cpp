/*
 * Builds the step-3 validation tree. BuildValidationTree empties the tree and the findings, adds
 * the project-level groups and control leaves, then runs the rules so that each building's
 * findings list fills. It then adds a group per building with its field checks and its merged
 * findings. A bottom-up pass counts Error leaves and raises each ancestor to the worst state below
 * it. An optional pass prunes nodes that are Ok, and the count sets the project's validity.
 * Pre-validation nodes point into the findings lists and stay valid only until the next
 * ClearValidations.
 */
#include "model/ValidationTree.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/Logging.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Validation.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTexts.h"

#include <algorithm>

// Each of the six members returns its name; the throw after the switch is reached only by a value
// outside the enumeration.
QString validationStateLevelName(TOVKORValidationStateLevel level)
{
    switch (level) {
    case TOVKORValidationStateLevel::Ok:
        return QStringLiteral("Ok");
    case TOVKORValidationStateLevel::Message:
        return QStringLiteral("Message");
    case TOVKORValidationStateLevel::WarningOverride:
        return QStringLiteral("WarningOverride");
    case TOVKORValidationStateLevel::ErrorOverride:
        return QStringLiteral("ErrorOverride");
    case TOVKORValidationStateLevel::Warning:
        return QStringLiteral("Warning");
    case TOVKORValidationStateLevel::Error:
        return QStringLiteral("Error");
    }
    throw EKORError(KORValidationTexts::TypeInconnu);
}

TOVKORValidationObjectPointer::TOVKORValidationObjectPointer()
{
    qCDebug(lcModel, "Create TOVKORValidationObjectPointer");
}

TOVKORValidationObjectPointer::~TOVKORValidationObjectPointer()
{
    qCDebug(lcModel, "Destroy TOVKORValidationObjectPointer");
}

// Control nodes show nothing for Ok, the message picture for Message, and the error picture for
// every worse state. Mesure and DocumentRequis nodes always show nothing. Undefined falls through
// to the throw.
int TOVKORValidationObjectPointer::PictureFor(TOVKORValidationStateLevel value) const
{
    using S = TOVKORValidationStateLevel;
    switch (TypeOf) {
    case TOVKORValidationObjectPointerType::Control:
        if (value == S::Ok)
            return KORValidationPicture::Aucun;
        return value == S::Message ? KORValidationPicture::Message : KORValidationPicture::Erreur;
    case TOVKORValidationObjectPointerType::PreValidation: {
        // A pre-validation node shows the level of its rule, whatever its state: level 2 is a
        // message; every other level shows the error picture, since each entry makes the project
        // invalid and must stay visible for the user to correct.
        const int level = xPrevalItem ? xPrevalItem->ValidationInfo().FLevel : 0;
        // With no entry the level is 0, so the node shows the error picture.
        return level == 2 ? KORValidationPicture::Message : KORValidationPicture::Erreur;
    }
    case TOVKORValidationObjectPointerType::Group:
        switch (value) {
        case S::Ok:
            return KORValidationPicture::Aucun;
        case S::Message:
        case S::WarningOverride:
        case S::ErrorOverride:
            return KORValidationPicture::Message;
        case S::Warning:
            return KORValidationPicture::Avertissement;
        case S::Error:
            return KORValidationPicture::Erreur;
        }
        return KORValidationPicture::Erreur;
    case TOVKORValidationObjectPointerType::Mesure:
    case TOVKORValidationObjectPointerType::DocumentRequis:
        return KORValidationPicture::Aucun;
    case TOVKORValidationObjectPointerType::Undefined:
        break;
    }
    throw EKORError(KORValidationTexts::TypeInconnu);
}

void TOVKORValidationObjectPointer::SetStateLevel(TOVKORValidationStateLevel value)
{
    // The picture is computed first, so when an Undefined kind raises, the stored state is left
    // unchanged.
    const int picture = PictureFor(value);
    FStateLevel = value;
    // A payload not yet attached to a node only stores its state; addNode attaches it beforehand
    // so that the picture lands.
    if (FTreeNode) {
        FTreeNode->ImageIndex = picture;
        FTreeNode->SelectedIndex = picture;
    }
}

QStringList TOVKORValidationTreeNode::ChildTexts() const
{
    QStringList texts;
    for (const auto& child : m_children)
        texts << child->Text;
    return texts;
}

TOVKORValidationTreeNode& TOVKORValidationTree::addNode(TOVKORValidationTreeNode* parent, const QString& text,
                                                        std::unique_ptr<TOVKORValidationObjectPointer> data,
                                                        TOVKORValidationStateLevel state)
{
    // The node is placed into its owner before it is filled. The heap address stays stable, so the
    // reference taken here remains valid after the move.
    auto node = std::make_unique<TOVKORValidationTreeNode>(parent);
    TOVKORValidationTreeNode& added = *node;
    (parent ? parent->m_children : m_roots).push_back(std::move(node));
    added.Text = text;
    // FTreeNode must be set before SetStateLevel, or the picture would never reach the node.
    data->FTreeNode = &added;
    added.m_data = std::move(data);
    // If this raises, the node stays in the tree, already holding its payload.
    added.m_data->SetStateLevel(state);
    return added;
}

TOVKORValidationTreeNode& TOVKORValidationTree::AddGroupNode(TOVKORValidationTreeNode* parent, const QString& text,
                                                             TOVKORValidationStateLevel state,
                                                             TOVKORValidationGroup group)
{
    auto data = std::make_unique<TOVKORValidationObjectPointer>();
    data->TypeOf = TOVKORValidationObjectPointerType::Group;
    data->FGroupType = group;
    return addNode(parent, text, std::move(data), state);
}

TOVKORValidationTreeNode& TOVKORValidationTree::AddControlNode(TOVKORValidationTreeNode* parent, const QString& text,
                                                               TOVKORValidationStateLevel state, TOVKORSite* site,
                                                               const QString& ctrl)
{
    auto data = std::make_unique<TOVKORValidationObjectPointer>();
    data->TypeOf = TOVKORValidationObjectPointerType::Control;
    data->xSite = site;
    data->Ctrl = ctrl;
    return addNode(parent, text, std::move(data), state);
}

TOVKORValidationTreeNode& TOVKORValidationTree::AddPreValidationNode(TOVKORValidationTreeNode* parent,
                                                                     const QString& text,
                                                                     TOVKORValidationStateLevel state,
                                                                     TOVKORValidationInfoWithInfo* entry)
{
    auto data = std::make_unique<TOVKORValidationObjectPointer>();
    data->TypeOf = TOVKORValidationObjectPointerType::PreValidation;
    data->xPrevalItem = entry;
    return addNode(parent, text, std::move(data), state);
}

std::vector<TOVKORValidationTreeNode*> TOVKORValidationTree::FlatNodes() const
{
    std::vector<TOVKORValidationTreeNode*> nodes;
    // The generic lambda receives itself so it can recurse; each node is pushed before its
    // children, giving pre-order.
    auto walk = [&nodes](auto& self, const std::vector<std::unique_ptr<TOVKORValidationTreeNode>>& level) -> void {
        for (const auto& node : level) {
            nodes.push_back(node.get());
            self(self, node->m_children);
        }
    };
    walk(walk, m_roots);
    return nodes;
}

void TOVKORValidationTree::Delete(TOVKORValidationTreeNode& node)
{
    // Erasing the owning pointer frees the node, its whole subtree and their payloads. A node not
    // found among its siblings is left alone.
    auto& siblings = node.m_parent ? node.m_parent->m_children : m_roots;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&node](const auto& p) { return p.get() == &node; });
    if (it != siblings.end())
        siblings.erase(it);
}

namespace {

using S = TOVKORValidationStateLevel;

// Entries come in ascending rule number and are all given state Error. Their picture still follows
// the rule's level, as set in PictureFor.
void addPreValidationEntries(TOVKORValidationTree& tree, TOVKORValidationTreeNode& group,
                             const TOVKORValidationWithInfoList& list)
{
    for (TOVKORValidationInfoWithInfo* entry : list.Values())
        tree.AddPreValidationNode(&group, entry->ValidationInfo().FDesc, S::Error, entry);
}

} // namespace

int BuildValidationTree(TOVKORValidationTree& tree, TOVKORProject& project, const TOVKORValidationList& rules,
                        const TOVKORValidationRunOptions& options)
{
    // The tree is emptied before the findings are freed, because pre-validation payloads point
    // into those findings.
    tree.Clear();
    ClearValidations(project);

    // Mandatory conditions: the programme's threshold. A programme whose admissibility mode is
    // not provided has no threshold to reach here (the summary reports that mode itself).
    TOVKORValidationTreeNode& conditions = tree.AddGroupNode(nullptr, KORValidationTexts::ConditionsObligatoires, S::Ok,
                                                             TOVKORValidationGroup::RequiredConditions);
    const TOVKORModeAdmissibilite modeAdm = project.ProgrammeInfo().FProgModeAdm;
    // NonPrevu skips the threshold entirely. Any other mode adds an Error leaf only when the
    // project is not admissible.
    if (modeAdm != TOVKORModeAdmissibilite::NonPrevu && !project.GetIsAdmissible())
        tree.AddControlNode(&conditions,
                            modeAdm == TOVKORModeAdmissibilite::Kwh ? KORValidationTexts::SeuilEconomie
                                                                    : KORValidationTexts::SeuilAppui,
                            S::Error, nullptr, KORValidationControls::PageEtape2);

    TOVKORValidationTreeNode& donnees = tree.AddGroupNode(nullptr, KORValidationTexts::DonneesObligatoires, S::Ok,
                                                          TOVKORValidationGroup::RequiredField);
    // Example: " 1234567890 " passes after trimming, while "123" adds an Error leaf.
    if (project.NoDossier().trimmed().size() != 10)
        tree.AddControlNode(&donnees, KORValidationTexts::NumeroDossier, S::Error, nullptr,
                            KORValidationControls::NumeroDossier);

    // RunValidationRules does not empty the lists itself, and Add raises on a rule number already
    // present, so the lists must be empty before the run.
    ClearValidations(project);
    RunValidationRules(rules, project);

    TOVKORValidationTreeNode& prevalidation =
        tree.AddGroupNode(nullptr, KORValidationTexts::Prevalidation, S::Ok, TOVKORValidationGroup::PreValidation);
    addPreValidationEntries(tree, prevalidation, project.ValidList());

    const bool plusieurs = project.SiteCount() > 1;
    for (const auto& sitePtr : project.Sites()) {
        TOVKORSite& site = *sitePtr;
        TOVKORValidationTreeNode& batiment =
            tree.AddGroupNode(nullptr, site.GetNoEtNom(), S::Ok, TOVKORValidationGroup::PreValidation);
        TOVKORValidationTreeNode& champs = tree.AddGroupNode(&batiment, KORValidationTexts::DonneesObligatoires, S::Ok,
                                                             TOVKORValidationGroup::RequiredField);
        if (plusieurs) {
            if (site.Name().isEmpty())
                tree.AddControlNode(&champs, KORValidationTexts::NomBatiment, S::Error, &site,
                                    KORValidationControls::SiteNom);
            if (site.Address().isEmpty())
                tree.AddControlNode(&champs, KORValidationTexts::AdresseBatiment, S::Error, &site,
                                    KORValidationControls::SiteAdresse);
            if (site.City().isEmpty())
                tree.AddControlNode(&champs, KORValidationTexts::VilleBatiment, S::Error, &site,
                                    KORValidationControls::SiteVille);
            // Example: "H2X 1Y4" has 7 characters and passes, while "H2X1Y4" fails.
            if (site.PostalCode().trimmed().size() != 7)
                tree.AddControlNode(&champs, KORValidationTexts::CodePostalBatiment, S::Error, &site,
                                    KORValidationControls::SiteCodePostal);
        }
        if (project.OVProg() == ProgrammeOE_SurM && site.GetConsRefkWh(TOVKORTypeEnergie::Electricite) == 0)
            tree.AddControlNode(&champs, KORValidationTexts::ConsommationElectricite, S::Error, &site,
                                KORValidationControls::SiteConsElectrickWh);

        TOVKORValidationTreeNode& prevalSite = tree.AddGroupNode(&batiment, KORValidationTexts::Prevalidation, S::Ok,
                                                                 TOVKORValidationGroup::PreValidation);
        // Merging before the nodes are added makes each description appear once, carrying the
        // detail lines of its duplicates.
        site.ValidList().MergeSimilaire();
        addPreValidationEntries(tree, prevalSite, site.ValidList());
    }

    // Count the failing leaves and raise every ancestor to the worst state beneath it; children are
    // met before their parents.
    int errors = 0;
    const std::vector<TOVKORValidationTreeNode*> nodes = tree.FlatNodes();
    // Walking the pre-order list backwards meets children before parents. Only leaves start a
    // climb, and every ancestor of a leaf is compared with it. A group with no children counts as
    // a leaf too, in its state Ok.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        TOVKORValidationTreeNode* node = *it;
        if (node->HasChildren())
            continue;
        const S state = node->Data()->StateLevel();
        if (state == S::Error)
            ++errors;
        // States only ever rise. Example: with a Message leaf and an Error leaf under one group,
        // that group and each of its ancestors below Error end in Error with the error picture.
        for (TOVKORValidationTreeNode* parent = node->Parent(); parent; parent = parent->Parent())
            if (parent->Data()->StateLevel() < state)
                parent->Data()->SetStateLevel(state);
    }

    // Pre-validation nodes are in state Error with a Message or error picture, so they are never
    // removed. A building whose groups are all removed becomes childless, keeps Ok with no
    // picture, and is removed after them.
    if (!options.KeepAllNodes) {
        // Only nodes with nothing failing beneath them go: whatever counts against validity stays
        // in the tree. Descendants come before their ancestors in this walk, so a deleted node
        // never takes a node still to be visited with it.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
            if ((*it)->ImageIndex == KORValidationPicture::Aucun && (*it)->Data()->StateLevel() == S::Ok)
                tree.Delete(**it);
    }
    // FlatNodes is called again because the earlier vector may hold pointers to nodes freed by the
    // pruning.
    if (options.ExpandAll)
        for (TOVKORValidationTreeNode* node : tree.FlatNodes())
            node->Expanded = true;

    // Reached only when no rule raised, so a failed run keeps the previous validity.
    project.SetIsValid(errors == 0);
    return errors;
}

int BuildValidationTree(TOVKORValidationTree& tree, TOVKORProject& project, const TOVKORValidationRunOptions& options)
{
    // Uses the rule list of the application object's catalogue.
    return BuildValidationTree(tree, project, KORApp().ListeValidation(), options);
}
