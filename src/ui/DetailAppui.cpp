/*
 * A modal dialog where a site's items from its TOVKORGrilleAppui are ticked, split over two grids:
 * the SansPlafond groups and the Plafonnee groups. Load picks the grille for the site's nature,
 * fills both grids with the site's current ticks and computes the totals. Each later tick
 * recomputes the totals, and done writes the ticks back into the site however the dialog closes.
 * Between Load and done the dialog holds raw pointers to the site and the grille, so the site must
 * outlive the dialog while it is shown. An event filter on both grids adds F1 help per item, Space
 * ticking and an F3 log.
 */
#include "ui/DetailAppui.h"

#include "app/OrvalieApplication.h"
#include "catalogue/AppKOR.h"
#include "catalogue/GrilleAppui.h"
#include "model/Appui.h"
#include "model/Bonus.h"
#include "model/Project.h"
#include "model/Site.h"
#include "ui/Logging.h"
#include "ui/Step3Texts.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace T = Step3Texts;

namespace {

// These column indices are shared by both grids; ColCount is the number of columns.
enum Column
{
    ColNo,
    ColEstActif,
    ColDesc,
    ColTaux,
    ColCount
};

// Headers are hidden, the description column takes the spare width, the rate column fits its
// contents, and the number and tick columns have fixed widths.
QTreeWidget* makeGrid(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* grid = new QTreeWidget(parent);
    grid->setObjectName(name);
    grid->setAccessibleName(accessibleName);
    grid->setColumnCount(ColCount);
    grid->setHeaderHidden(true);
    grid->setRootIsDecorated(false);
    grid->setItemsExpandable(false);
    grid->setWordWrap(true);
    grid->setUniformRowHeights(false);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->header()->setStretchLastSection(false);
    grid->header()->setSectionResizeMode(ColDesc, QHeaderView::Stretch);
    grid->setColumnWidth(ColNo, 38);
    grid->setColumnWidth(ColEstActif, 40);
    grid->header()->setSectionResizeMode(ColTaux, QHeaderView::ResizeToContents);
    return grid;
}

} // namespace

TfrmDetailAppui::TfrmDetailAppui(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetailAppui"));
    setWindowTitle(T::GrilleCaption);
    setProperty(TOrvalieApplication::HelpContextProperty, HelpContext);
    setMinimumSize(800, 650);
    resize(810, 660);

    grdLevel1 = makeGrid(this, QStringLiteral("grdLevel1"), T::Section1);
    grdLevel1->setFixedHeight(150);
    grdLevel2 = makeGrid(this, QStringLiteral("grdLevel2"), T::Sections2a5);

    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("grdLevel2Footer"));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(80, 2, 2, 2);
    lblMaximum = new QLabel(footer);
    lblMaximum->setObjectName(QStringLiteral("lblMaximumCumulatif"));
    lblPlafonne = new QLabel(footer);
    lblPlafonne->setObjectName(QStringLiteral("tvLevel2GroupColumn1"));
    lblPlafonne->setMinimumWidth(81);
    lblPlafonne->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    footerLayout->addWidget(lblMaximum, 1);
    footerLayout->addWidget(lblPlafonne);

    lcilvlBonificationFinale = new QLabel(this);
    lcilvlBonificationFinale->setObjectName(QStringLiteral("lcilvlBonificationFinale"));
    lcilvlBonificationFinale->setAlignment(Qt::AlignCenter);
    QFont bold = lcilvlBonificationFinale->font();
    bold.setBold(true);
    bold.setPointSize(11);
    lcilvlBonificationFinale->setFont(bold);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* terminer = buttons->addButton(T::Terminer, QDialogButtonBox::AcceptRole);
    terminer->setObjectName(QStringLiteral("btnTerminer"));
    terminer->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdLevel1);
    layout->addWidget(grdLevel2, 1);
    layout->addWidget(footer);
    layout->addWidget(lcilvlBonificationFinale);
    layout->addWidget(buttons);

    for (QTreeWidget* grid : {grdLevel1, grdLevel2}) {
        // During fill, each setCheckState emits itemChanged. m_filling stops those calls from
        // recomputing totals row by row over half-filled grids. Edits to columns other than the
        // tick column never trigger a recompute.
        connect(grid, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int column) {
            if (column == ColEstActif && !m_filling)
                computeTotals();
        });
        // The filter catches the grids' keys before the tree widget uses them.
        grid->installEventFilter(this);
    }
}

// When Load refuses, Edit returns false without showing anything. Otherwise exec blocks until the
// dialog closes, and Edit returns true whichever way it closed.
bool TfrmDetailAppui::Edit(TOVKORProject& xProj, TOVKORSite& xSite)
{
    if (!Load(xProj, xSite))
        return false;
    exec();
    return true;
}

bool TfrmDetailAppui::Load(TOVKORProject& xProj, TOVKORSite& xSite)
{
    // Only ProgrammeOE_SurM projects have this grid; for any other project no state is changed.
    if (xProj.OVProg() != ProgrammeOE_SurM)
        return false;
    setWindowTitle(T::GrilleCaptionSite + xSite.Name());
    const TOVKORGrilleAppui& grille = KORApp().GetGrilleAppui(xSite.Nature());
    m_grille = &grille;
    m_site = &xSite;
    FMaxAppui = grille.FAppuiMax;
    m_filling = true;
    fill(*grdLevel1, grille, TOVKORTypeSectionAppui::SansPlafond, xSite);
    fill(*grdLevel2, grille, TOVKORTypeSectionAppui::Plafonnee, xSite);
    m_filling = false;
    // Totals are computed once, after both grids are full.
    computeTotals();
    // Selects the first item of the first group, so Space and F1 act on an item straight away.
    if (QTreeWidgetItem* first = grdLevel1->topLevelItemCount() ? grdLevel1->topLevelItem(0) : nullptr;
        first && first->childCount())
        grdLevel1->setCurrentItem(first->child(0));
    return true;
}

void TfrmDetailAppui::fill(QTreeWidget& grid, const TOVKORGrilleAppui& grille, TOVKORTypeSectionAppui kind,
                           const TOVKORSite& site)
{
    // Clearing first means a second Load replaces the rows rather than adding to them.
    grid.clear();
    for (const auto& groupe : grille.FGroups) {
        // Group order follows grille.FGroups, keeping only the groups of the requested kind.
        if (groupe->FTypeAppui != kind)
            continue;
        auto* groupRow = new QTreeWidgetItem(&grid);
        groupRow->setText(ColNo, groupe->FNo);
        groupRow->setTextAlignment(ColNo, Qt::AlignCenter);
        groupRow->setText(ColDesc, groupe->FDescription);
        groupRow->setFirstColumnSpanned(false);
        QFont font = grid.font();
        font.setBold(true);
        font.setPointSize(10);
        groupRow->setFont(ColNo, font);
        groupRow->setFont(ColDesc, font);
        // Group rows are only enabled, not selectable or checkable, and Coches reads only their
        // child rows.
        groupRow->setFlags(Qt::ItemIsEnabled);
        for (const auto& item : groupe->FItems) {
            auto* row = new QTreeWidgetItem(groupRow);
            row->setText(ColNo, item->FNo);
            row->setTextAlignment(ColNo, Qt::AlignCenter);
            row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            row->setCheckState(ColEstActif, site.GetAppuiSelectionner(item->FID) ? Qt::Checked : Qt::Unchecked);
            row->setText(ColDesc, item->FDescription);
            row->setToolTip(ColDesc, item->FDescription);
            row->setText(ColTaux, FormatTauxParKwh(item->FAppui));
            row->setTextAlignment(ColTaux, Qt::AlignCenter);
            // The item ID is what Coches collects, and the help ID is what F1 and F3 use. Both are
            // stored on the number column.
            row->setData(ColNo, RoleItemId, item->FID);
            row->setData(ColNo, RoleHelpId, item->FHelpID);
        }
    }
    grid.expandAll();
}

// Gathers the IDs of every ticked item row in both grids. Group rows are never counted.
QSet<std::int32_t> TfrmDetailAppui::Coches() const
{
    QSet<std::int32_t> coches;
    for (const QTreeWidget* grid : {grdLevel1, grdLevel2})
        for (int g = 0; g < grid->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* groupRow = grid->topLevelItem(g);
            for (int i = 0; i < groupRow->childCount(); ++i)
                if (groupRow->child(i)->checkState(ColEstActif) == Qt::Checked)
                    coches.insert(groupRow->child(i)->data(ColNo, RoleItemId).toInt());
        }
    return coches;
}

void TfrmDetailAppui::computeTotals()
{
    if (!m_grille)
        return;
    // The totals come from the ticks as they are on screen. FTotalAppui and FAppuiPlafonne keep
    // the T1 and capped values alongside the three labels.
    const TOVKORBonusTotals totals = ComputeBonus(*m_grille, Coches());
    FTotalAppui = totals.T1;
    FAppuiPlafonne = totals.T2Plafonne;
    lblMaximum->setText(totals.MaximumText());
    lblPlafonne->setText(totals.PlafonneText());
    lcilvlBonificationFinale->setText(totals.BonificationText());
}

void TfrmDetailAppui::done(int result)
{
    // The ticks are the building's however the dialog is closed (Terminer, Escape, close box).
    if (m_site && m_grille) {
        // The pointers are cleared after storing, so a second done does not store again, and
        // stored ticks are kept even when the dialog is rejected.
        StoreBonus(*m_site, *m_grille, Coches());
        m_site = nullptr;
        m_grille = nullptr;
    }
    QDialog::done(result);
}

bool TfrmDetailAppui::eventFilter(QObject* watched, QEvent* event)
{
    auto* grid = qobject_cast<QTreeWidget*>(watched);
    if (grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QTreeWidgetItem* row = grid->currentItem();
        // Only child rows are items; a group row, or no current row, gives false.
        const bool itemRow = row && row->parent();
        if (key == Qt::Key_F1) {
            // An item with a positive help ID opens that page, and anything else opens the grid's
            // own help. F1 is consumed either way.
            if (itemRow && row->data(ColNo, RoleHelpId).toInt() > 0)
                KORApp().ShowHelp(row->data(ColNo, RoleHelpId).toInt());
            else
                KORApp().ShowHelp(static_cast<const QObject*>(grid));
            return true;
        }
        // Toggling the tick emits itemChanged, so the totals are recomputed just as with a mouse
        // click.
        if (key == Qt::Key_Space && itemRow) {
            QTreeWidgetItem* current = grid->currentItem();
            current->setCheckState(ColEstActif,
                                   current->checkState(ColEstActif) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
        // F3 logs the current item's help ID, and only in the capped grid.
        if (key == Qt::Key_F3 && itemRow && grid == grdLevel2) {
            qCInfo(lcUi, "desc  : %d", row->data(ColNo, RoleHelpId).toInt());
            return true;
        }
    }
    // Other keys, and every event of widgets that are not grids, go on as usual.
    return QDialog::eventFilter(watched, event);
}

void TfrmDetailAppui::keyPressEvent(QKeyEvent* event)
{
    // F1 outside the item rows: the help of the focused control (or of the dialog).
    if (event->key() == Qt::Key_F1) {
        // The help falls back to the dialog itself when no widget has focus.
        KORApp().ShowHelp(static_cast<const QObject*>(focusWidget() ? focusWidget() : this));
        return;
    }
    QDialog::keyPressEvent(event);
}
