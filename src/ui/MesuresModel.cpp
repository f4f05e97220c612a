/*
 * Turns the open project's grid rows into a tree model, with a proxy that filters and sorts it.
 * Each reset rebuilds m_rows from the project, then a flat vector of nodes. In grouped mode that
 * vector holds building nodes at the top, category nodes under them and measure nodes as leaves;
 * in flat mode it holds measure nodes only. Every QModelIndex carries its node's position in
 * m_nodes as its internal id, so index, parent, rowCount and data only read that vector. Any
 * change to rows or grouping happens between beginResetModel and endResetModel, so views must drop
 * every index they held.
 */
#include "ui/MesuresModel.h"

#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/RechercheMesures.h"
#include "model/Site.h"

#include <QCollator>
#include <QHash>
#include <algorithm>

namespace {

using Col = TOVMesureColonne;

// Maps a header section or index column to its grid column by value; callers keep it within
// 0..MesureColonneCount-1.
Col colonne(int section)
{
    return static_cast<Col>(section);
}

} // namespace

TMesuresModel::TMesuresModel(QObject* parent) : QAbstractItemModel(parent) {}

TMesuresModel::~TMesuresModel() = default;

// Rows and nodes are replaced inside one reset, so a view never sees rows without their nodes;
// with nullptr the model ends with no rows and no nodes.
void TMesuresModel::SetProject(TOVKORProject* project)
{
    beginResetModel();
    m_project = project;
    m_rows.clear();
    // Rows come from the project only when there is one; the tree is then rebuilt from whatever
    // rows there are.
    if (m_project)
        m_rows = BuildMesureGrilleRows(*m_project);
    buildNodes();
    endResetModel();
}

void TMesuresModel::Rebuild()
{
    SetProject(m_project);
}

// Only the tree's shape changes: the rows stay and buildNodes regroups them. The same value
// returns before any reset, so views keep their expansion and selection.
void TMesuresModel::SetGrouped(bool grouped)
{
    if (grouped == m_grouped)
        return;
    beginResetModel();
    m_grouped = grouped;
    buildNodes();
    endResetModel();
}

bool TMesuresModel::RemoveMesure(TOVKORMesureImplantee* mesure)
{
    // IndexOf finds the measure only among the current rows, which is how a measure of another
    // project, or one already removed, is refused.
    if (!m_project || !mesure || !IndexOf(mesure).isValid())
        return false;
    TOVKORMesureImplanteeList* liste = mesure->Liste();
    if (!liste)
        return false;
    // The rows point at the measure: reset before it is freed.
    beginResetModel();
    // The rows are rebuilt even when Remove reports false, so after the reset the model always
    // matches the list again.
    const bool removed = liste->Remove(mesure->ID());
    m_rows = BuildMesureGrilleRows(*m_project);
    buildNodes();
    endResetModel();
    return removed;
}

int TMesuresModel::SiteCount() const
{
    return m_project ? m_project->SiteCount() : 0;
}

// Returns the new node's position in m_nodes, which indexes store as their internal id; with 3
// nodes already present, the new one gets 3.
int TMesuresModel::addNode(Node node)
{
    m_nodes.push_back(std::move(node));
    return static_cast<int>(m_nodes.size()) - 1;
}

void TMesuresModel::buildNodes()
{
    m_nodes.clear();
    m_top.clear();
    // Every row starts with -1 and gets its measure node below; in both layouts each row ends with
    // exactly one node.
    m_nodeOfRow.assign(m_rows.size(), -1);
    // Room for one node per row plus, when grouped, a guess at the group nodes (a quarter of the
    // rows plus 8); the vector still grows past it if needed.
    m_nodes.reserve(m_rows.size() + (m_grouped ? m_rows.size() / 4 + 8 : 0));
    // attach sets a node's parent (-1 for the top) and gives it the number of siblings before it
    // as its row, so row always equals its position in the parent's children list.
    auto attach = [this](int parent, int child) {
        std::vector<int>& siblings = parent < 0 ? m_top : m_nodes[static_cast<std::size_t>(parent)].children;
        m_nodes[static_cast<std::size_t>(child)].parent = parent;
        m_nodes[static_cast<std::size_t>(child)].row = static_cast<int>(siblings.size());
        siblings.push_back(child);
    };
    // Flat layout: each row becomes a top-level measure node in m_rows order; row 2 becomes node 2
    // at top-level row 2.
    if (!m_grouped) {
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const int n = addNode(Node{Kind::Mesure, -1, 0, static_cast<int>(i), {}, {}});
            attach(-1, n);
            m_nodeOfRow[i] = n;
        }
        return;
    }
    // Rows arrive building by building; categories sorted by their text within each building (the
    // collator only compares the few distinct names).
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::size_t i = 0;
    // A building is one run of consecutive rows with the same Site pointer; the run [i, end) is
    // grouped, then the loop carries on at end.
    while (i < m_rows.size()) {
        const TOVKORSite* site = m_rows[i].Site;
        std::size_t end = i;
        while (end < m_rows.size() && m_rows[end].Site == site)
            ++end;
        // The building's caption is the Batiment cell of the first row of its run.
        const int batiment = addNode(Node{Kind::Batiment, -1, 0, -1, m_rows[i].Cell(Col::Batiment), {}});
        attach(-1, batiment);
        // Each distinct category text gets one entry, in order of first appearance; texts A, B, A
        // give A with rows 0 and 2, and B with row 1.
        QHash<QString, int> groupe; // category text -> position in `categories`
        std::vector<std::pair<QString, std::vector<std::size_t>>> categories;
        for (std::size_t r = i; r < end; ++r) {
            const QString& texte = m_rows[r].Cell(Col::Categorie);
            auto it = groupe.find(texte);
            if (it == groupe.end()) {
                it = groupe.insert(texte, static_cast<int>(categories.size()));
                categories.emplace_back(texte, std::vector<std::size_t>());
            }
            categories[static_cast<std::size_t>(*it)].second.push_back(r);
        }
        // Only the categories are reordered; the rows inside each one keep their m_rows order.
        std::sort(categories.begin(), categories.end(),
                  [&collator](const auto& a, const auto& b) { return collator.compare(a.first, b.first) < 0; });
        for (const auto& [texte, rows] : categories) {
            const int categorie = addNode(Node{Kind::Categorie, -1, 0, -1, texte, {}});
            attach(batiment, categorie);
            for (std::size_t r : rows) {
                const int n = addNode(Node{Kind::Mesure, -1, 0, static_cast<int>(r), {}, {}});
                attach(categorie, n);
                m_nodeOfRow[r] = n;
            }
        }
        i = end;
    }
}

// An index from another model, such as the proxy, gives null instead of having its internal id
// read as a node; an id past the end of m_nodes also gives null.
const TMesuresModel::Node* TMesuresModel::nodeOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    const auto n = static_cast<std::size_t>(index.internalId());
    return n < m_nodes.size() ? &m_nodes[n] : nullptr;
}

// Every column of a measure row carries the same node id, so any column gives the row; group nodes
// have no row and give null.
const TOVMesureGrilleRow* TMesuresModel::RowAt(const QModelIndex& index) const
{
    const Node* node = nodeOf(index);
    if (!node || node->kind != Kind::Mesure)
        return nullptr;
    return &m_rows[static_cast<std::size_t>(node->rowIndex)];
}

// A linear search over the rows, returning the column-0 index; m_nodeOfRow is filled for every row
// by buildNodes, so n is a valid node here.
QModelIndex TMesuresModel::IndexOf(const TOVKORMesureImplantee* mesure) const
{
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].Mesure == mesure) {
            const int n = m_nodeOfRow[i];
            return createIndex(m_nodes[static_cast<std::size_t>(n)].row, 0, quintptr(n));
        }
    return QModelIndex();
}

// Only column 0 of a row has children, as in Qt trees; every column of a row gets the same node
// id, with the column kept in the index.
QModelIndex TMesuresModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= MesureColonneCount || row < 0)
        return QModelIndex();
    const std::vector<int>* children = &m_top;
    if (parent.isValid()) {
        const Node* p = nodeOf(parent);
        if (!p || parent.column() != 0)
            return QModelIndex();
        children = &p->children;
    }
    if (row >= static_cast<int>(children->size()))
        return QModelIndex();
    return createIndex(row, column, quintptr((*children)[static_cast<std::size_t>(row)]));
}

QModelIndex TMesuresModel::parent(const QModelIndex& child) const
{
    const Node* node = nodeOf(child);
    if (!node || node->parent < 0)
        return QModelIndex();
    const Node& p = m_nodes[static_cast<std::size_t>(node->parent)];
    // The parent index is always in column 0 and uses the row that attach gave the parent node.
    return createIndex(p.row, 0, quintptr(node->parent));
}

int TMesuresModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
        return static_cast<int>(m_top.size());
    // Children hang under column 0 only, so any other column reports none.
    if (parent.column() != 0)
        return 0;
    const Node* node = nodeOf(parent);
    return node ? static_cast<int>(node->children.size()) : 0;
}

int TMesuresModel::columnCount(const QModelIndex&) const
{
    return MesureColonneCount;
}

QVariant TMesuresModel::data(const QModelIndex& index, int role) const
{
    const Node* node = nodeOf(index);
    if (!node)
        return QVariant();
    // The kind is answered for every node, so the page can tell group rows from measure rows
    // through the proxy.
    if (role == KindRole)
        return QVariant::fromValue(static_cast<int>(node->kind));
    // A group node shows its caption in column 0 only; the page spans that column across the row.
    if (node->kind != Kind::Mesure) {
        if (index.column() == 0 &&
            (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole))
            return node->text;
        return QVariant();
    }
    const TOVMesureGrilleRow& row = m_rows[static_cast<std::size_t>(node->rowIndex)];
    const Col col = colonne(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.Affiche(col);
    case Qt::ToolTipRole: {
        // The whole text, for a cell too narrow to show it (the view decides); nothing for "---".
        const QString text = row.Affiche(col);
        return text == TOVMesureGrille::SansValeur() ? QVariant() : QVariant(text);
    }
    // Sequence and building numbers and the empty placeholder are centred, numeric values
    // right-aligned, the rest left-aligned; all sit at the top, so wrapped rows line up.
    case Qt::TextAlignmentRole:
        if (col == Col::NumSeqMesure || col == Col::NumBatiment || row.Affiche(col) == TOVMesureGrille::SansValeur())
            return QVariant::fromValue(Qt::Alignment(Qt::AlignHCenter | Qt::AlignTop));
        if (TOVMesureGrille::Numerique(col) && row.Key(col))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignTop));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignTop));
    case SortKeyRole:
        return row.Key(col) ? QVariant(*row.Key(col)) : QVariant();
    case MesureRole:
        // QVariant carries the pointer as void*; FocusedMesure on the page casts it back.
        return QVariant::fromValue(static_cast<void*>(const_cast<TOVKORMesureImplantee*>(row.Mesure)));
    case BatimentNoRole:
        return row.Key(Col::NumBatiment) ? QVariant(static_cast<int>(*row.Key(Col::NumBatiment))) : QVariant();
    case PreviewRole:
        return PreviewHtml(row.Apercu);
    case PreviewLinesRole:
        // Clamped like PreviewHtml, so the height the delegate reserves matches the lines drawn:
        // 14 lines give 10.
        return static_cast<int>(std::min<qsizetype>(row.Apercu.size(), MaxPreviewLines));
    default:
        return QVariant();
    }
}

QVariant TMesuresModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers have captions; any other orientation or section out of range gives
    // nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= MesureColonneCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return TOVMesureGrille::Caption(colonne(section));
    return QVariant();
}

Qt::ItemFlags TMesuresModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Read-only: rows are selected, never edited. A measure row is a leaf: saying so spares the
    // view's "expand all" a lookup and a stored expansion per measure.
    const Node* node = nodeOf(index);
    if (node && node->kind == Kind::Mesure)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

// A line with indentation 0 fills two cells, its caption and its value; an indented line shows its
// caption across both cells and leaves its value out. Captions and values are HTML-escaped, so a
// "<" or "&" in them shows as text.
QString TMesuresModel::PreviewHtml(const QList<TOVInfoLigne>& lignes)
{
    if (lignes.isEmpty())
        return QString();
    // Captions in a column as wide as the longest of them, each value just after its caption, so
    // that a caption and its value read together; a justification runs under both.
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"0\">");
    for (qsizetype i = 0; i < std::min<qsizetype>(lignes.size(), MaxPreviewLines); ++i) {
        const TOVInfoLigne& ligne = lignes[i];
        if (ligne.Indentation == 0)
            html += QStringLiteral("<tr><td style=\"color: #505a66\">%1</td>"
                                   "<td style=\"padding-left: 12px\">%2</td></tr>")
                        .arg(ligne.Caption.toHtmlEscaped(), ligne.Value.toHtmlEscaped());
        else
            html += QStringLiteral("<tr><td colspan=\"2\" style=\"padding-left: 12px; color: #505a66\">%1</td></tr>")
                        .arg(ligne.Caption.toHtmlEscaped());
    }
    html += QStringLiteral("</table>");
    return html;
}

// ---- proxy

TMesuresProxy::TMesuresProxy(QObject* parent) : QSortFilterProxyModel(parent)
{
    // A group row shows while one of its measures does.
    setRecursiveFilteringEnabled(true);
}

void TMesuresProxy::SetBatimentsCoches(const std::array<bool, 6>& coches)
{
    // Stored whole; the proxy reads all six values only when the project has one to six buildings.
    m_coches = coches;
    // One layout change for the whole tree rather than row signals group by group.
    invalidate();
}

void TMesuresProxy::SetRecherche(const QString& text, bool analyse)
{
    // Surrounding spaces are trimmed before the search key is made, so they never change the
    // match.
    m_recherche = KORRechercheMesures::Cle(text.trimmed());
    m_analyse = analyse;
    invalidate();
}

// Group rows always return false here; recursive filtering still shows one while any measure under
// it passes. For a project of 1 to 6 buildings, a measure with no building number, or one outside
// 1..6, is hidden. With coches {true, false, ...}, every measure of building 2 is hidden.
// Otherwise the search key must appear in a shown text of some column; band-4 columns count only
// in analysis mode.
bool TMesuresProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Nothing filtered (every building checked, no search): every row stays, and a group row needs
    // no look at its measures.
    if (m_recherche.isEmpty() && std::all_of(m_coches.begin(), m_coches.end(), [](bool coche) { return coche; }))
        return true;
    const auto* model = static_cast<const TMesuresModel*>(sourceModel());
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    const TOVMesureGrilleRow* row = model->RowAt(index);
    if (!row)
        return false; // group rows show through their measures
    const int sites = model->SiteCount();
    if (sites >= 1 && sites <= 6) {
        const std::optional<double>& no = row->Key(TOVMesureColonne::NumBatiment);
        if (!no || *no < 1 || *no > 6 || !m_coches[static_cast<std::size_t>(*no) - 1])
            return false;
    }
    if (m_recherche.isEmpty())
        return true;
    for (int c = 0; c < MesureColonneCount; ++c) {
        const auto col = static_cast<TOVMesureColonne>(c);
        if (!m_analyse && TOVMesureGrille::Band(col) == 4)
            continue;
        if (KORRechercheMesures::Contient(row->Affiche(col), m_recherche))
            return true;
    }
    return false;
}

bool TMesuresProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto* model = static_cast<const TMesuresModel*>(sourceModel());
    const bool descending = sortOrder() == Qt::DescendingOrder;
    const TOVMesureGrilleRow* a = model->RowAt(left);
    // Group rows compare by source row. The test flips for a descending sort, so after the proxy
    // reverses it again, buildings and categories keep their built order.
    const TOVMesureGrilleRow* b = model->RowAt(right);
    // Group rows keep their own order (buildings by number, categories by name) in both directions.
    if (!a || !b)
        return descending ? left.row() > right.row() : left.row() < right.row();
    const auto col = static_cast<TOVMesureColonne>(left.column());
    if (TOVMesureGrille::Numerique(col)) {
        const std::optional<double>& ka = a->Key(col);
        const std::optional<double>& kb = b->Key(col);
        // Rows without a value go last whichever the direction (the proxy reverses the test for
        // a descending sort).
        if (!ka || !kb) {
            if (ka.has_value() == kb.has_value())
                return false;
            // Ascending, with a missing and b present: this returns false, while the test of b
            // against a returns true, so a goes last. Descending, the proxy's reversed order puts
            // the row that tests "less" last; here a missing value tests less, so it still goes
            // last.
            return ka.has_value() != descending;
        }
        return *ka < *kb;
    }
    const QString& ta = a->Cell(col);
    const QString& tb = b->Cell(col);
    // Measures of one catalogue measure share their name's text: no need to compare it.
    if (ta.isSharedWith(tb))
        return false;
    // Plain case-insensitive comparison of the cell texts, not locale-aware like the collator that
    // orders the categories.
    return ta.compare(tb, Qt::CaseInsensitive) < 0;
}
