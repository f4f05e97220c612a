#pragma once
// The item models of the step-3 page: the summary grid (one row per building, cells from the
// model's row builder) and the validation tree (the nodes of the model's validation run). Both
// point into the project; the page resets them before the project is freed.
#include "model/SommaireRows.h"

#include <QAbstractItemModel>
#include <QAbstractTableModel>
#include <QIcon>
#include <array>
#include <vector>

class TOVKORValidationTree;
class TOVKORValidationTreeNode;

// The summary grid: the rows built at the last Fill, the columns of SommaireColumns.
class TKORSommaireModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The building of a row (TOVKORSite*), on every cell.
    static constexpr int SiteRole = Qt::UserRole + 1;
    // The number behind a cell (double), for sorting and tests.
    static constexpr int ValueRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    // FillSommaireGrid: one row per building of `project`.
    void Fill(const TOVKORProject& project, const TKORSommaireColumns& columns);
    // No row (before the project is freed).
    void Clear();
    const std::vector<TKORSommaireRow>& Rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<TKORSommaireRow> m_rows;
};

// The validation tree: a read-only view of a TOVKORValidationTree, one column "Validation", the
// picture of each node from its picture number.
class TKORValidationTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    // The node (TOVKORValidationTreeNode*) and its picture number.
    static constexpr int NodeRole = Qt::UserRole + 1;
    static constexpr int PictureRole = Qt::UserRole + 2;

    explicit TKORValidationTreeModel(QObject* parent = nullptr);

    // The tree shown; nullptr shows nothing. Call before the tree is rebuilt or emptied, and again
    // after, so that no index outlives its node.
    void BeginRebuild();
    void EndRebuild(const TOVKORValidationTree* tree);

    static TOVKORValidationTreeNode* NodeOf(const QModelIndex& index);
    // The picture of a picture number (0 none, 1 message, 2 warning, 3 error).
    QIcon Picture(int number) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    int rowOf(const TOVKORValidationTreeNode& node) const;

    const TOVKORValidationTree* m_tree = nullptr;
    std::array<QIcon, 4> m_pictures;
};
