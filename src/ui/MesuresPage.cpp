/*
 * The step-2 page. It shows a toolbar of display and building actions beside the threshold bar, a
 * search panel hidden by default, the measure tree and a navigator label. The page owns a
 * TMesuresModel seen through a TMesuresProxy. DisplayProject, RefreshGrid and deletion reset the
 * model, then reapply the column layout, expand the tree, restore the focus and refresh the
 * threshold bar, in that order. The delegate and tree view read the page's m_modeResume flag by
 * reference, so switching summary mode only needs a new item layout. updateState runs after each
 * change to sync actions, labels and the stateChanged signal.
 */
#include "ui/MesuresPage.h"

#include "app/KORError.h"
#include "app/WholeFile.h"
#include "catalogue/AppKOR.h"
#include "model/CsvMesures.h"
#include "model/MesureImplantee.h"
#include "model/Project.h"
#include "model/RechercheMesures.h"
#include "ui/DetailCalcul.h"
#include "ui/MesuresModel.h"
#include "ui/SeuilBar.h"
#include "ui/UserSettings.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

namespace {

using Col = TOVMesureColonne;

// Left offset in pixels of the summary preview from the measure row's left edge.
constexpr int PreviewIndent = 40;
// Widest a column other than the name grows to fit its texts, in pixels.
constexpr int MaxColumnWidth = 280;

// Reads KindRole through data, so it works on proxy and source indexes alike. An invalid index
// gives an invalid QVariant, toInt gives 0, and the result is false.
bool isMesure(const QModelIndex& index)
{
    return index.data(TMesuresModel::KindRole).toInt() == static_cast<int>(TMesuresModel::Kind::Mesure);
}

int previewHeight(const QFontMetrics& metrics, int lines)
{
    // Three lines with a line spacing of 16 give 3 * 16 + 4 = 52 pixels; no lines add no height.
    return lines > 0 ? lines * metrics.lineSpacing() + 4 : 0;
}

// A measure row is as tall as its texts wrapped in their columns; rows of summary mode are taller
// by the height of their preview. A text still cut by its column shows whole as a tooltip.
class MesureDelegate : public QStyledItemDelegate
{
public:
    // The summary flag is held by reference to the page's member, so a new value takes effect at
    // the next layout without telling the delegate.
    MesureDelegate(const bool& resume, QTreeView* view) : QStyledItemDelegate(view), m_resume(resume), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The style wraps the text at the width of the option's rectangle: the column's, except
        // for a column sized to its content (which asks for the text's width on one line) and on
        // group rows, which span the grid on one line.
        QStyleOptionViewItem cell = option;
        // A width with a height of 1 makes the style compute the height from the text wrapped at
        // the column's width. A null rectangle asks for the one-line size instead.
        if (isMesure(index) && m_view->header()->sectionResizeMode(index.column()) != QHeaderView::ResizeToContents)
            cell.rect = QRect(0, 0, m_view->columnWidth(index.column()), 1);
        else
            cell.rect = QRect();
        QSize size = QStyledItemDelegate::sizeHint(cell, index);
        // Only measure rows grow by the preview, and only in summary mode; group rows keep one
        // line.
        if (m_resume && isMesure(index))
            size.setHeight(size.height() +
                           previewHeight(option.fontMetrics, index.data(TMesuresModel::PreviewLinesRole).toInt()));
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // Group rows give their caption here and measure rows their cell text, so either kind can
        // get a tooltip when cut.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        QStyleOptionViewItem item = option;
        initStyleOption(&item, index);
        const QStyle* style = view->style();
        // The room for text is the style's text rectangle less the focus frame margin and one
        // pixel on each side, the same margins fitColumnWidths allows for.
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, view).width() -
                         2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        // Shows no tooltip, and hides any still open, when the text fits or has no tip; the event
        // is consumed either way, so the base class shows nothing.
        if (tip.isEmpty() || item.fontMetrics.horizontalAdvance(item.text) <= room) {
            QToolTip::hideText();
            return true;
        }
        // Passing the cell's rectangle makes the tooltip close once the pointer leaves that cell.
        QToolTip::showText(event->globalPos(), tip, view, option.rect);
        return true;
    }

private:
    const bool& m_resume;
    QTreeView* m_view;
};

// The grid's tree: paints the preview of summary mode under each measure row, across the row,
// indented 40 pixels.
class MesuresTreeView : public QTreeView
{
public:
    MesuresTreeView(const bool& resume, QWidget* parent) : QTreeView(parent), m_resume(resume) {}

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The normal row is drawn first; the preview goes into the extra height that sizeHint
        // added at the bottom of the same row.
        QTreeView::drawRow(painter, option, index);
        if (!m_resume || !isMesure(index))
            return;
        const int lines = index.data(TMesuresModel::PreviewLinesRole).toInt();
        if (lines == 0)
            return;
        const int height = previewHeight(fontMetrics(), lines);
        QTextDocument document;
        document.setDefaultFont(font());
        document.setDocumentMargin(0);
        document.setHtml(index.data(TMesuresModel::PreviewRole).toString());
        // The preview fills the row's last `height` pixels: a row from y 100 to 151 with a
        // 36-pixel preview gets an area from y 116. Its width runs to the viewport's right edge
        // and never goes below 0.
        const QRect area(option.rect.left() + PreviewIndent, option.rect.bottom() + 1 - height,
                         std::max(0, viewport()->width() - option.rect.left() - PreviewIndent), height);
        // Save and restore keep the translation from reaching the rows painted after this one.
        painter->save();
        painter->translate(area.topLeft());
        document.drawContents(painter, QRectF(0, 0, area.width(), area.height()));
        painter->restore();
    }

private:
    const bool& m_resume;
};

} // namespace

TMesuresPage::TMesuresPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("lcTechnicalDataContent"));

    m_model = new TMesuresModel(this);
    m_proxy = new TMesuresProxy(this);
    m_proxy->setSourceModel(m_model);

    auto makeAction = [this](const char* name, const QString& text, bool checkable = false) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(checkable);
        return action;
    };
    actGrilleExpandAll = makeAction("actGrilleExpandAll", MesuresTexts::ToutDevelopper);
    actGrilleCollapseAll = makeAction("actGrilleCollapseAll", MesuresTexts::ToutReduire);
    actGrilleFilterActive = makeAction("actGrilleFilterActive", MesuresTexts::Recherche, true);
    actGrilleShowModeResume = makeAction("actGrilleShowModeResume", MesuresTexts::ModeResume, true);
    actDetailCalcul = makeAction("actDetailCalcul", MesuresTexts::DetailCalcul);
    actExporterCsv = makeAction("actExporterCsv", MesuresTexts::ExporterCsv);
    // The six building actions start checked, matching the proxy's initial all-true filter;
    // toggling any one applies all six checks again.
    for (int n = 0; n < 6; ++n) {
        QAction* action = makeAction(QStringLiteral("actGrilleAfficheBatiment%1").arg(n + 1).toLatin1().constData(),
                                     QString::number(n + 1), true);
        action->setChecked(true);
        action->setToolTip(MesuresTexts::Batiment.arg(n + 1));
        connect(action, &QAction::toggled, this, [this] { applyBuildingFilter(); });
        actGrilleAfficheBatiment[static_cast<std::size_t>(n)] = action;
    }
    connect(actGrilleExpandAll, &QAction::triggered, this, &TMesuresPage::ExpandAll);
    connect(actGrilleCollapseAll, &QAction::triggered, this, &TMesuresPage::CollapseAll);
    // Unchecking clears the text, and textChanged then removes the search from the proxy; checking
    // only shows the panel and focuses the field.
    connect(actGrilleFilterActive, &QAction::triggered, this, [this](bool checked) {
        pnlRecherche->setVisible(checked);
        if (checked)
            edRecherche->setFocus();
        else
            edRecherche->clear();
    });
    connect(actGrilleShowModeResume, &QAction::triggered, this, [this](bool checked) { SetModeResume(checked); });
    connect(actDetailCalcul, &QAction::triggered, this, [this] { ShowDetailCalcul(); });
    connect(actExporterCsv, &QAction::triggered, this, [this] { ExportCsv(); });

    // The bar above the grid: display actions and building buttons at the left, the threshold bar
    // at the right.
    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("tbMesures"));
    m_toolBar->setAccessibleName(MesuresTexts::Mesures);
    m_toolBar->setMovable(false);
    m_toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // No separators: the window moves the display and building buttons to its ribbon, and a
    // separator left between nothing would show as a stray mark.
    m_toolBar->addActions({actGrilleExpandAll, actGrilleCollapseAll, actGrilleFilterActive, actGrilleShowModeResume});
    for (QAction* action : actGrilleAfficheBatiment)
        m_toolBar->addAction(action);
    m_toolBar->addAction(actExporterCsv);

    m_seuilBar = new TSeuilBar(this);

    auto* top = new QHBoxLayout;
    top->addWidget(m_toolBar, 1);
    top->addWidget(m_seuilBar);

    // Search panel, hidden until "Recherche" is checked.
    pnlRecherche = new QWidget(this);
    pnlRecherche->setObjectName(QStringLiteral("pnlRecherche"));
    auto* rechercheLabel = new QLabel(MesuresTexts::Rechercher, pnlRecherche);
    edRecherche = new QLineEdit(pnlRecherche);
    edRecherche->setObjectName(QStringLiteral("edRecherche"));
    edRecherche->setAccessibleName(MesuresTexts::Recherche);
    edRecherche->setClearButtonEnabled(true);
    rechercheLabel->setBuddy(edRecherche);
    auto* rechercheLayout = new QHBoxLayout(pnlRecherche);
    rechercheLayout->setContentsMargins(0, 0, 0, 0);
    rechercheLayout->addWidget(rechercheLabel);
    rechercheLayout->addWidget(edRecherche, 1);
    pnlRecherche->setVisible(false);
    // Each keystroke refilters, expands the tree so matching measures under groups show, and
    // updates the navigator.
    connect(edRecherche, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_proxy->SetRecherche(text, m_modeAnalyse);
        ExpandAll();
        updateState();
    });

    // The grid.
    auto* view = new MesuresTreeView(m_modeResume, this);
    // The tree and its delegate both read m_modeResume by reference, so the page outlives them as
    // their parent.
    grdMesure = view;
    grdMesure->setObjectName(QStringLiteral("grdMesure"));
    grdMesure->setAccessibleName(MesuresTexts::Mesures);
    grdMesure->setItemDelegate(new MesureDelegate(m_modeResume, grdMesure));
    grdMesure->setModel(m_proxy);
    grdMesure->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMesure->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdMesure->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdMesure->setAllColumnsShowFocus(true);
    grdMesure->setUniformRowHeights(false);
    grdMesure->setWordWrap(true);
    grdMesure->setContextMenuPolicy(Qt::CustomContextMenu);
    QHeaderView* header = grdMesure->header();
    header->setMinimumHeight(50);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setStretchLastSection(false);
    // The indicator matches the sort applied at the end of the constructor; sortBy keeps both in
    // step afterwards.
    header->setSortIndicator(m_sortColumn, m_sortOrder);
    connect(header, &QHeaderView::sectionClicked, this, &TMesuresPage::sortBy);
    // Row heights follow the width of the columns their texts wrap in: lay the rows out again once
    // the columns have settled.
    connect(header, &QHeaderView::sectionResized, this, [this] {
        // fitColumnWidths resizes several columns in a row, and each resize sends this signal. The
        // flag turns them into one doItemsLayout, run once control returns to the event loop.
        if (m_relayoutPending)
            return;
        m_relayoutPending = true;
        QTimer::singleShot(0, this, [this] {
            m_relayoutPending = false;
            grdMesure->doItemsLayout();
        });
    });
    connect(grdMesure, &QWidget::customContextMenuRequested, this, &TMesuresPage::showContextMenu);
    connect(grdMesure, &QAbstractItemView::doubleClicked, this, &TMesuresPage::onDoubleClicked);
    // The Delete key deletes the focused measure, after the same question as "Supprimer".
    new QShortcut(QKeySequence::Delete, grdMesure, [this] { DeleteFocusedMesure(); }, Qt::WidgetShortcut);
    // Focus moves change whether the detail action is enabled and the navigator's position.
    connect(grdMesure->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { updateState(); });
    // Group rows span the whole width whenever the proxy lays out new ones.
    connect(m_proxy, &QAbstractItemModel::modelReset, this, &TMesuresPage::spanGroupRows);
    // Spans are tied to row positions, so they are set again after every reset or sort or filter
    // change.
    connect(m_proxy, &QAbstractItemModel::layoutChanged, this, &TMesuresPage::spanGroupRows);

    // A child of the viewport, centred by its own layout, shown by updateState while the proxy has
    // no top-level row.
    lblAucuneMesure = new QLabel(MesuresTexts::AucuneMesure, grdMesure->viewport());
    lblAucuneMesure->setObjectName(QStringLiteral("lblAucuneMesure"));
    lblAucuneMesure->setAlignment(Qt::AlignCenter);
    auto* emptyLayout = new QVBoxLayout(grdMesure->viewport());
    emptyLayout->addWidget(lblAucuneMesure);

    lblNavigateur = new QLabel(this);
    lblNavigateur->setObjectName(QStringLiteral("lblNavigateur"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pnlRecherche);
    layout->addWidget(grdMesure, 1);
    layout->addWidget(lblNavigateur);

    // Applies the initial sort, then lays out the columns and the state with no project yet.
    m_proxy->sort(m_sortColumn, m_sortOrder);
    applyLayout();
    updateState();
}

TMesuresPage::~TMesuresPage()
{
    // The view may still ask the model while it goes: point it at nothing first.
    m_model->SetProject(nullptr);
}

void TMesuresPage::DisplayProject(TOVKORProject* project)
{
    // On an exception the error is shown and updateState still runs, so the page matches whatever
    // steps completed.
    try {
        m_project = project;
        // Signals are blocked so applyBuildingFilter does not run six times; one call to the proxy
        // then sets all six checks.
        for (QAction* action : actGrilleAfficheBatiment) {
            const QSignalBlocker block(action);
            action->setChecked(true);
        }
        m_proxy->SetBatimentsCoches({true, true, true, true, true, true});
        // Cleared before the model changes, so the new project opens without a search.
        edRecherche->clear();
        m_model->SetProject(project);
        applyLayout();
        ExpandAll();
        refreshSeuil();
    } catch (const std::exception& e) {
        reportError(e);
    }
    updateState();
}

void TMesuresPage::RefreshGrid()
{
    try {
        // The pointer is kept across the rebuild; focusMesure then finds it among the new rows, or
        // does nothing if the measure is gone.
        const TOVKORMesureImplantee* focused = FocusedMesure();
        m_model->Rebuild();
        applyLayout();
        ExpandAll();
        focusMesure(focused);
        refreshSeuil();
    } catch (const std::exception& e) {
        reportError(e);
    }
    updateState();
}

void TMesuresPage::SetModeResume(bool on)
{
    // Set first, since applyLayout and the delegate read the flag.
    m_modeResume = on;
    {
        // Keeps the action's check mark in step when the mode is set from code, with its signals
        // blocked while it changes.
        const QSignalBlocker block(actGrilleShowModeResume);
        actGrilleShowModeResume->setChecked(on);
    }
    applyLayout();
    // Row heights follow the preview.
    grdMesure->doItemsLayout();
}

// Analysis mode turns grouping off, lets band-4 columns take part in the search and turns summary
// mode on; leaving it reverses all three. The focused measure is kept across the regrouping reset.
void TMesuresPage::SetModeAnalyse(bool on)
{
    const TOVKORMesureImplantee* focused = FocusedMesure();
    m_modeAnalyse = on;
    m_model->SetGrouped(!on);
    m_proxy->SetRecherche(edRecherche->text(), on);
    SetModeResume(on);
    ExpandAll();
    focusMesure(focused);
    updateState();
}

void TMesuresPage::ExpandAll()
{
    grdMesure->expandAll();
}

void TMesuresPage::CollapseAll()
{
    grdMesure->collapseAll();
}

void TMesuresPage::ToggleSearch()
{
    // Goes through the action, so the check mark and the panel's visibility change exactly as for
    // a click.
    actGrilleFilterActive->trigger();
}

TOVKORMesureImplantee* TMesuresPage::FocusedMesure() const
{
    const QModelIndex current = grdMesure->currentIndex();
    // No current index, or a group row, gives null.
    if (!current.isValid() || !isMesure(current))
        return nullptr;
    return static_cast<TOVKORMesureImplantee*>(current.data(TMesuresModel::MesureRole).value<void*>());
}

void TMesuresPage::focusMesure(const TOVKORMesureImplantee* mesure)
{
    if (!mesure)
        return;
    // A measure hidden by the filter maps to an invalid proxy index, and the focus is then left
    // unchanged.
    const QModelIndex index = m_proxy->mapFromSource(m_model->IndexOf(mesure));
    if (!index.isValid())
        return;
    grdMesure->setCurrentIndex(index);
    grdMesure->scrollTo(index);
}

void TMesuresPage::FocusMesures(const QList<TOVKORMesureImplantee*>& mesures)
{
    // Buildings of the requested measures that are unchecked get checked again, with signals
    // blocked, and the filter is applied once, so those measures can show. Building numbers
    // outside 1..6 are skipped.
    bool changed = false;
    for (const TOVKORMesureImplantee* mesure : mesures) {
        const QModelIndex source = m_model->IndexOf(mesure);
        const TOVMesureGrilleRow* row = m_model->RowAt(source);
        if (!row || !row->Key(Col::NumBatiment))
            continue;
        const int no = static_cast<int>(*row->Key(Col::NumBatiment));
        if (no >= 1 && no <= 6 && !actGrilleAfficheBatiment[static_cast<std::size_t>(no - 1)]->isChecked()) {
            const QSignalBlocker block(actGrilleAfficheBatiment[static_cast<std::size_t>(no - 1)]);
            actGrilleAfficheBatiment[static_cast<std::size_t>(no - 1)]->setChecked(true);
            changed = true;
        }
    }
    if (changed)
        applyBuildingFilter();
    QItemSelection selection;
    for (const TOVKORMesureImplantee* mesure : mesures) {
        const QModelIndex index = m_proxy->mapFromSource(m_model->IndexOf(mesure));
        // Each row is selected from its first to its last column.
        if (index.isValid())
            selection.select(index, index.siblingAtColumn(MesureColonneCount - 1));
    }
    if (!mesures.isEmpty())
        focusMesure(mesures.first());
    // The selection is set after the focus moves, so it is the one that stays.
    grdMesure->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    updateState();
}

bool TMesuresPage::DeleteFocusedMesure()
{
    TOVKORMesureImplantee* mesure = FocusedMesure();
    if (!m_project || !mesure)
        return false;
    const QModelIndex focused = m_proxy->mapToSource(grdMesure->currentIndex());
    // The question names the measure through its row; without a row a generic question is used.
    const TOVMesureGrilleRow* row = m_model->RowAt(focused.siblingAtColumn(0));
    const QString question = row ? KORRechercheMesures::QuestionSuppression(*row) : MesuresTexts::SupprimerMesure;
    if (!KORApp().Dialogs().ShowDialogConfirmation(question))
        return false;
    // The focus goes to the row before (the row after for the first one).
    const std::vector<const TOVMesureGrilleRow*> shown = RowsShown();
    // The next focus is taken from the rows shown before removal. With shown rows A, B and C,
    // deleting B gives A and deleting A gives B; the pointer is looked up again after the rebuild.
    const TOVKORMesureImplantee* next = nullptr;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->Mesure == mesure) {
            if (i > 0)
                next = shown[i - 1]->Mesure;
            else if (i + 1 < shown.size())
                next = shown[i + 1]->Mesure;
        }
    bool removed = false;
    try {
        removed = m_model->RemoveMesure(mesure);
        // The project is told of the change only when the list really removed the measure.
        if (removed)
            m_project->DataChanged();
        applyLayout();
        ExpandAll();
        focusMesure(next);
        refreshSeuil();
    } catch (const std::exception& e) {
        reportError(e);
    }
    updateState();
    // Emitted after updateState, and only when something was removed.
    if (removed)
        emit projectModified();
    return removed;
}

// Walks the proxy depth-first, so the rows come in the shown order, sorted and filtered; only
// leaves that are measure rows are collected.
std::vector<const TOVMesureGrilleRow*> TMesuresPage::RowsShown() const
{
    std::vector<const TOVMesureGrilleRow*> rows;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < m_proxy->rowCount(parent); ++r) {
            const QModelIndex index = m_proxy->index(r, 0, parent);
            if (m_proxy->hasChildren(index))
                walk(index);
            else if (const TOVMesureGrilleRow* row = m_model->RowAt(m_proxy->mapToSource(index)))
                rows.push_back(row);
        }
    };
    walk(QModelIndex());
    return rows;
}

std::vector<TOVMesureColonne> TMesuresPage::ColumnsShown() const
{
    std::vector<TOVMesureColonne> colonnes;
    // In the grouped layout the building and category come first, then the shown columns in their
    // visual order, so moved header sections export in the order seen.
    if (m_model->Grouped()) {
        colonnes.push_back(Col::Batiment);
        colonnes.push_back(Col::Categorie);
    }
    const QHeaderView* header = grdMesure->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            colonnes.push_back(static_cast<Col>(logical));
    }
    return colonnes;
}

bool TMesuresPage::HasRows() const
{
    // Counts the model's rows, not the filtered ones, so the actions stay enabled while a filter
    // hides everything.
    return !m_model->Rows().empty();
}

QString TMesuresPage::NavigatorText() const
{
    // Measure rows are the leaves of the tree (a group row shows only with measures under it), and
    // the children of a row are all groups or all measures: the measures are counted group by
    // group, without visiting each of them.
    int count = 0;
    // Position is 0 when no measure row has the focus. With categories of 3 and 2 measures and the
    // focus on the second measure of the second category, position is 3 + 1 + 1 = 5 and count is
    // 5.
    int position = 0;
    const QModelIndex current = grdMesure->currentIndex();
    const QModelIndex focused = current.isValid() && isMesure(current) ? current.siblingAtColumn(0) : QModelIndex();
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        const int rows = m_proxy->rowCount(parent);
        if (rows > 0 && isMesure(m_proxy->index(0, 0, parent))) {
            // Both indexes are the proxy's, so the parents compare directly.
            if (focused.isValid() && focused.parent() == parent)
                position = count + focused.row() + 1;
            count += rows;
            return;
        }
        for (int r = 0; r < rows; ++r)
            walk(m_proxy->index(r, 0, parent));
    };
    walk(QModelIndex());
    return MesuresTexts::Navigateur.arg(position).arg(count);
}

bool TMesuresPage::ExportCsv()
{
    const QString path = QFileDialog::getSaveFileName(this, MesuresTexts::ExporterCsv, KORUserSettings::DialogFolder(),
                                                      MesuresTexts::FiltreCsv);
    // Cancelling gives false. The folder is remembered before writing, so a failed write still
    // remembers it.
    if (path.isEmpty())
        return false;
    KORUserSettings::RememberFolderOf(path);
    return ExportCsvTo(path);
}

bool TMesuresPage::ExportCsvTo(const QString& path)
{
    // The file holds what the grid shows: filtered rows in sorted order and the columns from
    // ColumnsShown.
    const QString csv = TOVCsv::MesuresCsv(RowsShown(), ColumnsShown());
    // The byte-order mark tells the spreadsheet the file is UTF-8.
    QString reason;
    const bool written = WriteWholeFile(path, QByteArray("\xEF\xBB\xBF") + csv.toUtf8(), &reason);
    if (!written)
        KORApp().Dialogs().ShowDialogError(MesuresTexts::CsvNonEcrit.arg(path, reason));
    else
        emit fileWritten(MesuresTexts::CsvEcrit.arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
    return written;
}

TDetailCalcul* TMesuresPage::ShowDetailCalcul()
{
    const TOVKORMesureImplantee* mesure = FocusedMesure();
    if (!mesure)
        return nullptr;
    // Each call opens a new window, parented to the page; without a focused measure nothing opens
    // and null is returned.
    auto* window = new TDetailCalcul(*mesure, this);
    window->show();
    return window;
}

QList<QAction*> TMesuresPage::AffichageActions() const
{
    return {actGrilleExpandAll, actGrilleCollapseAll, actGrilleFilterActive, actGrilleShowModeResume};
}

QList<QAction*> TMesuresPage::BatimentActions() const
{
    return QList<QAction*>(actGrilleAfficheBatiment.begin(), actGrilleAfficheBatiment.end());
}

void TMesuresPage::applyLayout()
{
    // Which columns show depends on the project, the rows and both modes.
    const std::bitset<MesureColonneCount> visibles =
        ColonnesVisibles(m_project, m_model->Rows(), TOVMesureGrilleModes{m_modeAnalyse, m_modeResume});
    // Most changes leave the columns as they were: the header is then left alone.
    if (!m_layoutApplied || visibles != m_colonnesAppliquees || m_modeAnalyse != m_analyseAppliquee) {
        // The first call always sets the header, because m_layoutApplied starts false; later calls
        // set it only when the visible columns or the analysis mode change. Outside analysis mode
        // the first column gets indentation * 3 + 30, which is 90 for an indentation of 20.
        m_layoutApplied = true;
        m_colonnesAppliquees = visibles;
        m_analyseAppliquee = m_modeAnalyse;
        QHeaderView* header = grdMesure->header();
        for (int c = 0; c < MesureColonneCount; ++c) {
            grdMesure->setColumnHidden(c, !visibles.test(static_cast<std::size_t>(c)));
            // Columns fill the width except in the analysis layout, where they fit their content:
            // the name takes what the other columns leave.
            if (m_modeAnalyse)
                header->setSectionResizeMode(c, QHeaderView::ResizeToContents);
            else if (c == static_cast<int>(Col::Nom))
                header->setSectionResizeMode(c, QHeaderView::Stretch);
            else
                header->setSectionResizeMode(c, QHeaderView::Interactive);
        }
        // The first column also holds the tree's indentation of the building and category levels.
        if (!m_modeAnalyse)
            grdMesure->setColumnWidth(static_cast<int>(Col::NumSeqMesure), grdMesure->indentation() * 3 + 30);
    }
    // Widths are fitted again on every call outside analysis mode, since new rows can bring longer
    // texts.
    if (!m_modeAnalyse)
        fitColumnWidths(visibles);
}

void TMesuresPage::fitColumnWidths(const std::bitset<MesureColonneCount>& visibles)
{
    // Each column other than the name is as wide as its caption and its longest text, up to a limit
    // past which the text is cut (its tooltip then shows it whole). The longest text is taken by
    // its number of characters, so that one text per column is measured, not one per row.
    QHeaderView* header = grdMesure->header();
    // The name column stretches and the sequence column has its own width, so both are skipped
    // below.
    const QFontMetrics metrics = grdMesure->fontMetrics();
    // Focus frame margin plus one pixel on each side, as the tooltip test allows, with 8 pixels to
    // spare.
    const int margins = 2 * (grdMesure->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdMesure) + 1) + 8;
    const std::vector<TOVMesureGrilleRow>& rows = m_model->Rows();
    for (int c = 0; c < MesureColonneCount; ++c) {
        const auto col = static_cast<Col>(c);
        if (!visibles.test(static_cast<std::size_t>(c)) || col == Col::Nom || col == Col::NumSeqMesure)
            continue;
        const QString* longest = nullptr;
        for (const TOVMesureGrilleRow& row : rows)
            if (!longest || row.Cell(col).size() > longest->size())
                longest = &row.Cell(col);
        // The width is the larger of the default size and the caption's hint, then raised to the
        // longest text plus margins, capped at 280. A 350-pixel text gives 280 unless the caption
        // needs more.
        int width = std::max(header->defaultSectionSize(), header->sectionSizeHint(c));
        if (longest)
            width = std::max(width, std::min(MaxColumnWidth, metrics.horizontalAdvance(*longest) + margins));
        // Only a changed width is set, so unchanged columns send no sectionResized and no
        // relayout.
        if (grdMesure->columnWidth(c) != width)
            grdMesure->setColumnWidth(c, width);
    }
}

// All six checks go to the proxy in one call. The tree is expanded again so groups that reappear
// are open, and the state follows the new row count.
void TMesuresPage::applyBuildingFilter()
{
    std::array<bool, 6> coches{};
    for (std::size_t n = 0; n < coches.size(); ++n)
        coches[n] = actGrilleAfficheBatiment[n]->isChecked();
    m_proxy->SetBatimentsCoches(coches);
    ExpandAll();
    updateState();
}

void TMesuresPage::spanGroupRows()
{
    for (int b = 0; b < m_proxy->rowCount(); ++b) {
        const QModelIndex batiment = m_proxy->index(b, 0);
        // A measure at the top means the flat layout; grouped, every top row is a building, so the
        // first measure ends the loop.
        if (isMesure(batiment))
            return; // the flat layout has no group row
        grdMesure->setFirstColumnSpanned(b, QModelIndex(), true);
        for (int c = 0; c < m_proxy->rowCount(batiment); ++c)
            grdMesure->setFirstColumnSpanned(c, batiment, true);
    }
}

void TMesuresPage::sortBy(int column)
{
    // On a column that cannot be sorted, the indicator the header moved on the click goes back to
    // the current sort.
    if (column < 0 || column >= MesureColonneCount || !TOVMesureGrille::Sortable(static_cast<Col>(column))) {
        grdMesure->header()->setSortIndicator(m_sortColumn, m_sortOrder);
        return;
    }
    // A second click on the same column flips the order; a new column starts ascending, so Nom
    // clicked twice sorts ascending, then descending.
    if (column == m_sortColumn)
        m_sortOrder = m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        m_sortOrder = Qt::AscendingOrder;
    m_sortColumn = column;
    grdMesure->header()->setSortIndicator(m_sortColumn, m_sortOrder);
    m_proxy->sort(m_sortColumn, m_sortOrder);
    updateState();
}

void TMesuresPage::refreshSeuil()
{
    m_seuilBar->Refresh(m_project);
}

void TMesuresPage::updateState()
{
    const bool rows = HasRows();
    for (QAction* action : AffichageActions())
        action->setEnabled(rows);
    const int sites = m_project ? m_project->SiteCount() : 0;
    for (int n = 0; n < 6; ++n)
        actGrilleAfficheBatiment[static_cast<std::size_t>(n)]->setVisible(m_project && rows && sites >= n + 1);
    actDetailCalcul->setEnabled(FocusedMesure() != nullptr);
    actExporterCsv->setEnabled(rows);
    // Only top-level rows count: with every measure filtered out, no group row is left either.
    lblAucuneMesure->setVisible(m_proxy->rowCount() == 0);
    lblNavigateur->setText(NavigatorText());
    emit stateChanged();
}

void TMesuresPage::showContextMenu(const QPoint& pos)
{
    // A right-click on a row moves the focus there first, so the detail action's enabled state
    // follows that row.
    const QModelIndex index = grdMesure->indexAt(pos);
    if (index.isValid())
        grdMesure->setCurrentIndex(index);
    updateState();
    QMenu menu(this);
    menu.addAction(actDetailCalcul);
    menu.addAction(actExporterCsv);
    menu.exec(grdMesure->viewport()->mapToGlobal(pos));
}

void TMesuresPage::onDoubleClicked()
{
    // Alt with a double-click opens the detail, which does nothing on a group row; a plain
    // double-click asks for a change only when a measure row has the focus.
    if (QApplication::keyboardModifiers() & Qt::AltModifier)
        ShowDetailCalcul();
    else if (FocusedMesure())
        emit modifierRequested();
}

void TMesuresPage::reportError(const std::exception& e)
{
    // The exception's text is shown as UTF-8 in the application's error dialog.
    KORApp().Dialogs().ShowDialogError(QString::fromUtf8(e.what()));
}
