#pragma once
// The validation run of the step-3 page as data: BuildValidationTree checks the mandatory
// conditions and data of a project, runs the catalogue's rules on every building and fills a tree
// of nodes (groups, control nodes leading to the field to correct, pre-validation nodes holding a
// failed-rule entry), propagates the worst state of the leaves to their ancestors, removes the
// nodes without problem and sets the project's validity. The step-3 tree widget only displays this
// structure. The tree owns its nodes and each node its payload; both are freed when the tree is
// emptied. Payloads borrow the building and the failed-rule entry (valid until the next run).
#include "catalogue/ValidationInfo.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class TOVKORProject;
class TOVKORSite;
class TOVKORValidationInfoWithInfo;
class TOVKORValidationTreeNode;

// Kind of a node.
enum class TOVKORValidationObjectPointerType : std::uint8_t
{
    Undefined = 0,
    Control = 1,
    Mesure = 2,
    PreValidation = 3,
    DocumentRequis = 4,
    Group = 5,
};

// State of a node; a later member is a worse state.
enum class TOVKORValidationStateLevel : std::uint8_t
{
    Ok = 0,
    Message = 1,
    WarningOverride = 2,
    ErrorOverride = 3,
    Warning = 4,
    Error = 5,
};

// Kind of a group node.
enum class TOVKORValidationGroup : std::uint8_t
{
    Undefined = 0,
    RequiredConditions = 1,
    RequiredField = 2,
    Measure = 3,
    PreValidation = 4,
    RequiredDoc = 5,
};

// The member name of a state ("Ok", "Message", "WarningOverride", "ErrorOverride", "Warning", "Error").
QString validationStateLevelName(TOVKORValidationStateLevel level);

// Pictures of the nodes.
namespace KORValidationPicture {
inline constexpr int Aucun = 0; // no problem
inline constexpr int Message = 1;
inline constexpr int Avertissement = 2; // warning
inline constexpr int Erreur = 3;
} // namespace KORValidationPicture

// Object names of the controls the nodes lead to.
namespace KORValidationControls {
inline const QString PageEtape2 = QStringLiteral("lcTechnicalData");
inline const QString NumeroDossier = QStringLiteral("edNumeroDossier");
inline const QString SiteNom = QStringLiteral("edSiteTitle");
inline const QString SiteAdresse = QStringLiteral("edSiteLieuxAdresse1");
inline const QString SiteVille = QStringLiteral("edSiteLieuxVille");
inline const QString SiteCodePostal = QStringLiteral("meSiteLieuxCodePostal");
inline const QString SiteConsElectrickWh = QStringLiteral("edSiteConsElectrickWh");
} // namespace KORValidationControls

// Payload of a node: what the tree widget needs to draw it and to act on a double click.
// Owned by its node.
class TOVKORValidationObjectPointer
{
public:
    TOVKORValidationObjectPointer();
    ~TOVKORValidationObjectPointer();
    TOVKORValidationObjectPointer(const TOVKORValidationObjectPointer&) = delete;
    TOVKORValidationObjectPointer& operator=(const TOVKORValidationObjectPointer&) = delete;

    TOVKORValidationStateLevel StateLevel() const { return FStateLevel; }
    // Stores the state and sets the node's picture by the kind of the node; a node of kind
    // Undefined raises EKORError "Type inconnu !".
    void SetStateLevel(TOVKORValidationStateLevel value);
    // The picture a state gives to a node of this kind.
    int PictureFor(TOVKORValidationStateLevel value) const;

    TOVKORValidationTreeNode* TreeNode() const { return FTreeNode; }
    TOVKORValidationGroup GroupType() const { return FGroupType; }

    TOVKORValidationStateLevel FStateLevel = TOVKORValidationStateLevel::Ok;
    TOVKORValidationTreeNode* FTreeNode = nullptr;
    TOVKORValidationGroup FGroupType = TOVKORValidationGroup::Undefined;
    // Pre-validation node: the failed-rule entry (borrowed).
    TOVKORValidationInfoWithInfo* xPrevalItem = nullptr;
    TOVKORValidationObjectPointerType TypeOf = TOVKORValidationObjectPointerType::Undefined;
    // Control node about a building: that building (borrowed).
    TOVKORSite* xSite = nullptr;
    // Control node: object name of the field or page to show; empty for other nodes.
    QString Ctrl;
};

// A node of the tree: text, picture, expansion, its payload and its children in order.
class TOVKORValidationTreeNode
{
public:
    explicit TOVKORValidationTreeNode(TOVKORValidationTreeNode* parent) : m_parent(parent) {}
    TOVKORValidationTreeNode(const TOVKORValidationTreeNode&) = delete;
    TOVKORValidationTreeNode& operator=(const TOVKORValidationTreeNode&) = delete;

    QString Text;
    int ImageIndex = 0;
    int SelectedIndex = 0;
    bool Expanded = false;

    TOVKORValidationTreeNode* Parent() const { return m_parent; }
    TOVKORValidationObjectPointer* Data() const { return m_data.get(); }
    int Count() const { return static_cast<int>(m_children.size()); }
    bool HasChildren() const { return !m_children.empty(); }
    TOVKORValidationTreeNode& Item(int i) const { return *m_children.at(static_cast<std::size_t>(i)); }
    // Texts of the children, in order (convenient for tests and reports).
    QStringList ChildTexts() const;

private:
    friend class TOVKORValidationTree;
    TOVKORValidationTreeNode* m_parent;
    std::unique_ptr<TOVKORValidationObjectPointer> m_data;
    std::vector<std::unique_ptr<TOVKORValidationTreeNode>> m_children;
};

// The tree: top-level nodes in order. Owns every node and payload.
class TOVKORValidationTree
{
public:
    TOVKORValidationTree() = default;
    TOVKORValidationTree(const TOVKORValidationTree&) = delete;
    TOVKORValidationTree& operator=(const TOVKORValidationTree&) = delete;

    // Frees every payload and node.
    void Clear() { m_roots.clear(); }
    int TopLevelCount() const { return static_cast<int>(m_roots.size()); }
    TOVKORValidationTreeNode& TopLevel(int i) const { return *m_roots.at(static_cast<std::size_t>(i)); }
    bool IsEmpty() const { return m_roots.empty(); }

    // The three node builders: add the node as the last child of `parent` (top level when null),
    // set its text, then its state (which sets its picture).
    TOVKORValidationTreeNode& AddGroupNode(TOVKORValidationTreeNode* parent, const QString& text,
                                           TOVKORValidationStateLevel state, TOVKORValidationGroup group);
    TOVKORValidationTreeNode& AddControlNode(TOVKORValidationTreeNode* parent, const QString& text,
                                             TOVKORValidationStateLevel state, TOVKORSite* site, const QString& ctrl);
    TOVKORValidationTreeNode& AddPreValidationNode(TOVKORValidationTreeNode* parent, const QString& text,
                                                   TOVKORValidationStateLevel state,
                                                   TOVKORValidationInfoWithInfo* entry);

    // Every node, depth-first, parents before children.
    std::vector<TOVKORValidationTreeNode*> FlatNodes() const;
    // Removes the node with its children and payloads.
    void Delete(TOVKORValidationTreeNode& node);

private:
    TOVKORValidationTreeNode& addNode(TOVKORValidationTreeNode* parent, const QString& text,
                                      std::unique_ptr<TOVKORValidationObjectPointer> data,
                                      TOVKORValidationStateLevel state);
    std::vector<std::unique_ptr<TOVKORValidationTreeNode>> m_roots;
};

// What the keyboard says at the moment of the run: Shift keeps the nodes without problem, Ctrl
// expands every node.
struct TOVKORValidationRunOptions
{
    bool KeepAllNodes = false;
    bool ExpandAll = false;
};

// The validation run: empties the tree and the findings, rebuilds the tree (see the header
// comment), and sets the project's validity (valid exactly when no leaf is in state Error).
// Returns the number of errors. A rule that cannot be checked raises EKORError; the tree is then
// incomplete and the project's validity keeps its previous value.
int BuildValidationTree(TOVKORValidationTree& tree, TOVKORProject& project, const TOVKORValidationList& rules,
                        const TOVKORValidationRunOptions& options = {});
// The same with the rules of the application object's catalogue.
int BuildValidationTree(TOVKORValidationTree& tree, TOVKORProject& project,
                        const TOVKORValidationRunOptions& options = {});
