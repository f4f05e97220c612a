#pragma once
// TMesuresModel: the measures of the open project as a tree for the step-2 grid: buildings, their
// categories, their measures (grouped), or the measures alone (the analysis layout). Every row is
// built by the core's row builder when the model is reset; the model owns no project data and
// points into the project, so the page resets it (SetProject(nullptr)) before the project is
// freed. TMesuresProxy filters it by building and search text and sorts it by the row builder's
// numeric keys. Both belong to TMesuresPage.
#include "model/MesureGrilleRow.h"

#include <QAbstractItemModel>
#include <QSortFilterProxyModel>
#include <array>
#include <vector>

class TOVKORProject;
class TOVKORMesureImplantee;

class TMesuresModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Role
    {
        SortKeyRole = Qt::UserRole + 1, // double, or invalid for a row without a value
        KindRole,                       // TMesuresModel::Kind
        MesureRole,                     // TOVKORMesureImplantee* (measure rows)
        BatimentNoRole,                 // building number (measure rows)
        PreviewRole,                    // the preview lines as rich text (measure rows)
        PreviewLinesRole,               // the number of preview lines shown (at most 10)
    };
    enum class Kind
    {
        Batiment,
        Categorie,
        Mesure,
    };
    static constexpr int MaxPreviewLines = 10;

    explicit TMesuresModel(QObject* parent = nullptr);
    ~TMesuresModel() override;

    // Points the model at a project (nullptr: no project) and rebuilds every row.
    void SetProject(TOVKORProject* project);
    TOVKORProject* Project() const { return m_project; }
    // Rebuilds every row from the project, in one reset.
    void Rebuild();
    // Grouped by building then category (true), or one flat list (analysis layout).
    void SetGrouped(bool grouped);
    bool Grouped() const { return m_grouped; }
    // Removes the measure from its building's list, which frees it, within one reset; false when
    // the measure is not one of the project's.
    bool RemoveMesure(TOVKORMesureImplantee* mesure);

    const std::vector<TOVMesureGrilleRow>& Rows() const { return m_rows; }
    // The row of a measure index of this model (null for a group row or an invalid index).
    const TOVMesureGrilleRow* RowAt(const QModelIndex& index) const;
    QModelIndex IndexOf(const TOVKORMesureImplantee* mesure) const;
    // The number of buildings of the project (0 without one).
    int SiteCount() const;

    // The preview lines as Qt rich text: the captions in one column, each value beside its
    // caption, a justification across both; at most MaxPreviewLines lines.
    static QString PreviewHtml(const QList<TOVInfoLigne>& lignes);

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node
    {
        Kind kind = Kind::Mesure;
        int parent = -1;           // node index, -1 at the top
        int row = 0;               // position under its parent
        int rowIndex = -1;         // measure: index in m_rows
        QString text;              // group: its caption
        std::vector<int> children; // node indexes
    };
    void buildNodes();
    int addNode(Node node);
    const Node* nodeOf(const QModelIndex& index) const;

    TOVKORProject* m_project = nullptr;
    bool m_grouped = true;
    std::vector<TOVMesureGrilleRow> m_rows;
    std::vector<Node> m_nodes;
    std::vector<int> m_top;
    std::vector<int> m_nodeOfRow; // m_rows index -> node index
};

class TMesuresProxy : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit TMesuresProxy(QObject* parent = nullptr);

    // The six building buttons: a measure row stays when its building n (1..6) is checked, for a
    // project of one to six buildings; with more buildings every row stays.
    void SetBatimentsCoches(const std::array<bool, 6>& coches);
    // Rows whose shown texts contain `text` (accents and letter case ignored); band 4 takes part in analysis mode only.
    void SetRecherche(const QString& text, bool analyse);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    std::array<bool, 6> m_coches{true, true, true, true, true, true};
    QString m_recherche;
    bool m_analyse = false;
};
