/*
 * Two Qt item models over the project's data. The summary table keeps its own copy of the rows
 * built by BuildSommaireRows, and replaces them only through Fill or Clear inside a model reset.
 * The validation model holds no nodes: each index carries a pointer into an external
 * TOVKORValidationTree. BeginRebuild drops that tree pointer inside a reset and EndRebuild
 * installs the new one, so no view follows a pointer while the nodes are rewritten. Both models
 * give the building or node behind a row through a custom role as a void pointer. The tree model
 * draws its four status pictures once, at construction.
 */
#include "ui/SommaireModels.h"

#include "model/Site.h"
#include "model/ValidationTree.h"
#include "ui/Step3Texts.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

void TKORSommaireModel::Fill(const TOVKORProject& project, const TKORSommaireColumns& columns)
{
    // The whole row vector is replaced, so a reset tells views that every earlier index and
    // selection is gone; FillSommaireGrid on the page reselects the building itself.
    beginResetModel();
    m_rows = BuildSommaireRows(project, columns);
    endResetModel();
}

void TKORSommaireModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int TKORSommaireModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has children, so any valid parent reports zero rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TKORSommaireModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : KORSommaireColumnCount;
}

QVariant TKORSommaireModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes from before the last reset, so the at() calls below stay in range.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= KORSommaireColumnCount)
        return {};
    const TKORSommaireRow& row = m_rows.at(static_cast<std::size_t>(index.row()));
    const TKORSommaireCell& cell = row.Cells.at(static_cast<std::size_t>(index.column()));
    // Alignment comes from the column's format in the static column table, not from the cell:
    // Texte is left-aligned, Position centred, every other format right-aligned.
    const TKORSommaireFormat format = SommaireColumns().at(static_cast<std::size_t>(index.column())).Format;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.Text;
    case Qt::TextAlignmentRole:
        if (format == TKORSommaireFormat::Texte)
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        if (format == TKORSommaireFormat::Position)
            return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case SiteRole:
        // The building pointer travels as void*; readers cast it back with value<void*>(), as
        // SelectedSite does on the page.
        return QVariant::fromValue(static_cast<void*>(row.Site));
    case ValueRole:
        return cell.Value;
    default:
        return {};
    }
}

QVariant TKORSommaireModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the column table fall back to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= KORSommaireColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    const TKORSommaireColumnInfo& info = SommaireColumns().at(static_cast<std::size_t>(section));
    if (role == Qt::DisplayRole)
        return info.Caption;
    // The tooltip names the column's band, the same grouping the band header draws above the
    // column headers.
    if (role == Qt::ToolTipRole)
        return SommaireBandCaption(info.Band);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

namespace {

// A round picture with a mark, drawn so that it does not depend on the style's icon theme.
QIcon drawPicture(const QColor& colour, const QString& mark)
{
    // A 16 by 16 transparent pixmap, so only the 14-pixel disc inset by one pixel and the centred
    // white mark are opaque.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, mark);
    return QIcon(pixmap);
}

} // namespace

TKORValidationTreeModel::TKORValidationTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    // The array index is the picture number a node carries in ImageIndex; the page also uses
    // entries 0 and 3 for its valid, not-valid, confirmed and not-confirmed labels.
    m_pictures[0] = drawPicture(QColor(0x2e, 0x8b, 0x57), QStringLiteral("✓"));
    m_pictures[1] = drawPicture(QColor(0x2b, 0x57, 0x9a), QStringLiteral("i"));
    m_pictures[2] = drawPicture(QColor(0xe0, 0x9b, 0x00), QStringLiteral("!"));
    m_pictures[3] = drawPicture(QColor(0xc0, 0x1c, 0x28), QStringLiteral("×"));
}

void TKORValidationTreeModel::BeginRebuild()
{
    beginResetModel();
    // Dropped inside the reset, so any call made while the tree is rebuilt finds no tree and
    // reports no rows.
    m_tree = nullptr;
}

void TKORValidationTreeModel::EndRebuild(const TOVKORValidationTree* tree)
{
    m_tree = tree;
    endResetModel();
}

TOVKORValidationTreeNode* TKORValidationTreeModel::NodeOf(const QModelIndex& index)
{
    // The internal pointer is the node itself, set by index() through createIndex; the invisible
    // root maps to nullptr, which callers read as the top level.
    return index.isValid() ? static_cast<TOVKORValidationTreeNode*>(index.internalPointer()) : nullptr;
}

QIcon TKORValidationTreeModel::Picture(int number) const
{
    // Numbers outside 0..3, such as -1, give an empty icon rather than an out-of-range access.
    return number >= 0 && number < static_cast<int>(m_pictures.size()) ? m_pictures.at(static_cast<std::size_t>(number))
                                                                        : QIcon();
}

// Nodes do not store their position, so the row is found by address among the parent's children,
// or among the top-level nodes; -1 when no sibling matches.
int TKORValidationTreeModel::rowOf(const TOVKORValidationTreeNode& node) const
{
    if (const TOVKORValidationTreeNode* parentNode = node.Parent()) {
        for (int i = 0; i < parentNode->Count(); ++i)
            if (&parentNode->Item(i) == &node)
                return i;
        return -1;
    }
    for (int i = 0; i < m_tree->TopLevelCount(); ++i)
        if (&m_tree->TopLevel(i) == &node)
            return i;
    return -1;
}

QModelIndex TKORValidationTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // The tree has one column, so any other column, or a row past the parent's count, gives an
    // invalid index.
    if (!m_tree || column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    const TOVKORValidationTreeNode* parentNode = NodeOf(parent);
    TOVKORValidationTreeNode& node = parentNode ? parentNode->Item(row) : m_tree->TopLevel(row);
    return createIndex(row, 0, &node);
}

QModelIndex TKORValidationTreeModel::parent(const QModelIndex& child) const
{
    const TOVKORValidationTreeNode* node = NodeOf(child);
    // Top-level nodes have no Parent(), so their parent is the invisible root.
    if (!m_tree || !node || !node->Parent())
        return {};
    TOVKORValidationTreeNode* parentNode = node->Parent();
    return createIndex(rowOf(*parentNode), 0, parentNode);
}

int TKORValidationTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only items of column 0 have children, as Qt tree views expect.
    if (!m_tree || parent.column() > 0)
        return 0;
    const TOVKORValidationTreeNode* node = NodeOf(parent);
    return node ? node->Count() : m_tree->TopLevelCount();
}

int TKORValidationTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TKORValidationTreeModel::data(const QModelIndex& index, int role) const
{
    const TOVKORValidationTreeNode* node = NodeOf(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return node->Text;
    case Qt::DecorationRole:
        return Picture(node->ImageIndex);
    case NodeRole:
        // The node's address, for callers that hold only the index's data.
        return QVariant::fromValue(static_cast<void*>(const_cast<TOVKORValidationTreeNode*>(node)));
    case PictureRole:
        return node->ImageIndex;
    default:
        return {};
    }
}

QVariant TKORValidationTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section == 0 && role == Qt::DisplayRole)
        return Step3Texts::ColonneValidation;
    return QAbstractItemModel::headerData(section, orientation, role);
}
