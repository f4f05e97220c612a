/*
 * Step 3 shows a summary grid with one row per building, the validation tree from the last run
 * with validity pictures, the request totals, and dialogs for a building's bonus and for a
 * validation item. DisplayProject is the entry point: it empties every view, marks the project
 * confirmed, sets the columns for the programme and analysis mode, fills the grid and runs
 * validation. Validation then refreshes the totals, the threshold bar and the charts through
 * RefreshSommaire. The page borrows the project but owns the validation tree, and the tree model
 * is reset around every rebuild or clear of it. A bonus change refills the grid and emits
 * projectModified; a selection change emits bonusActionsChanged so the window asks CanAddBonus and
 * its peers again.
 */
#include "ui/SommairePage.h"

#include "app/KORError.h"
#include "app/OrvalieApplication.h"
#include "app/VexaApp.h"
#include "catalogue/AppKOR.h"
#include "catalogue/ValidationInfo.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/SommaireRows.h"
#include "model/ValidationFindings.h"
#include "model/ValidationTree.h"
#include "ui/BandHeader.h"
#include "ui/DetailAppui.h"
#include "ui/GraphiquesPanel.h"
#include "ui/SeuilBar.h"
#include "ui/SommaireModels.h"
#include "ui/Step3Texts.h"
#include "ui/ValidationDialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace T = Step3Texts;

namespace {

// Tallest the summary grid grows before it scrolls, in pixels.
constexpr int MaxGridHeight = 180;

// Colours of the threshold label: the page's large caption style, or red when not admissible.
const QString StyleAdmissible = QStringLiteral("color: #1f3b63; font-size: 12pt; font-weight: bold;");

// A fixed 24-pixel status picture; the accessible name also serves as the tooltip, so screen
// readers and mouse users get the same text.
QLabel* pictureLabel(QWidget* parent, const QString& name, const QIcon& icon, const QString& accessibleName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setPixmap(icon.pixmap(24, 24));
    label->setAccessibleName(accessibleName);
    label->setToolTip(accessibleName);
    return label;
}

} // namespace

// The validation tree lives as long as the page, so the tree model can point into it between runs.
TSommairePage::TSommairePage(QWidget* parent) : QWidget(parent), m_tree(std::make_unique<TOVKORValidationTree>())
{
    setObjectName(QStringLiteral("SommairePage"));

    m_sommaireModel = new TKORSommaireModel(this);
    // The band of each column, for the captions above the column headers and for the headers' widths.
    const auto bandOf = [](int column) {
        // A section past the column table gets an empty band rather than an out-of-range access.
        return column < KORSommaireColumnCount
                   ? SommaireBandCaption(SommaireColumns().at(static_cast<std::size_t>(column)).Band)
                   : QString();
    };
    tvSommaireAppui = new QTreeView(this);
    tvSommaireAppui->setObjectName(QStringLiteral("tvSommaireAppui"));
    tvSommaireAppui->setHeader(new TBandSectionsHeader(bandOf, tvSommaireAppui));
    tvSommaireAppui->setAccessibleName(T::TitreSommaire);
    tvSommaireAppui->setModel(m_sommaireModel);
    tvSommaireAppui->setRootIsDecorated(false);
    tvSommaireAppui->setItemsExpandable(false);
    tvSommaireAppui->setSortingEnabled(false);
    tvSommaireAppui->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvSommaireAppui->setSelectionMode(QAbstractItemView::SingleSelection);
    tvSommaireAppui->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvSommaireAppui->header()->setSectionsMovable(false);
    tvSommaireAppui->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Every column sizes to its content except Identification, which takes the leftover width;
    // with stretch-last off, the last column does not take it instead.
    tvSommaireAppui->header()->setSectionResizeMode(static_cast<int>(TKORSommaireColumn::Identification),
                                                    QHeaderView::Stretch);
    tvSommaireAppui->header()->setStretchLastSection(false);
    tvSommaireAppui->header()->setDefaultAlignment(Qt::AlignCenter);
    QFont headerFont = tvSommaireAppui->header()->font();
    headerFont.setBold(true);
    tvSommaireAppui->header()->setFont(headerFont);
    // Only a starting height; fitGridHeight fits it to the rows after each fill.
    tvSommaireAppui->setFixedHeight(MaxGridHeight);
    // The selected row decides which building the bonus actions act on, so the window must ask
    // again whether each action applies.
    connect(tvSommaireAppui->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TSommairePage::bonusActionsChanged);

    m_treeModel = new TKORValidationTreeModel(this);
    tvValidation = new QTreeView(this);
    tvValidation->setObjectName(QStringLiteral("tvValidation"));
    tvValidation->setAccessibleName(T::ColonneValidation);
    tvValidation->setModel(m_treeModel);
    tvValidation->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click activates a node, so it must not also toggle the node's expansion.
    tvValidation->setExpandsOnDoubleClick(false);
    connect(tvValidation, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (const TOVKORValidationTreeNode* node = TKORValidationTreeModel::NodeOf(index))
            ActivateNode(*node);
    });
    // The filter turns Enter into the same activation as a double click.
    tvValidation->installEventFilter(this);
    // A valid project leaves the tree empty: the tree says so, with the validity picture, rather
    // than showing a blank area.
    pnlValidationVide = new QWidget(tvValidation->viewport());
    pnlValidationVide->setObjectName(QStringLiteral("pnlValidationVide"));
    auto* videLayout = new QHBoxLayout(pnlValidationVide);
    videLayout->addStretch();
    videLayout->addWidget(
        pictureLabel(pnlValidationVide, QStringLiteral("imgValidationVide"), m_treeModel->Picture(0), T::ProjetValide));
    videLayout->addWidget(new QLabel(T::ProjetValide, pnlValidationVide));
    videLayout->addStretch();
    // A layout on the viewport keeps the message centred as the tree resizes; RefreshSommaire
    // shows it only for a valid project whose tree has no top-level node.
    auto* viewportLayout = new QVBoxLayout(tvValidation->viewport());
    viewportLayout->addWidget(pnlValidationVide, 0, Qt::AlignCenter);

    imgValide = pictureLabel(this, QStringLiteral("imgValide"), m_treeModel->Picture(0), T::ProjetValide);
    imgNonValide = pictureLabel(this, QStringLiteral("imgNonValide"), m_treeModel->Picture(3), T::ProjetNonValide);
    auto* validite = new QVBoxLayout;
    validite->addWidget(imgValide);
    validite->addWidget(imgNonValide);
    validite->addStretch();
    auto* treeRow = new QHBoxLayout;
    treeRow->addWidget(tvValidation, 1);
    treeRow->addLayout(validite);

    // The summary of the request.
    auto* titre = new QLabel(T::TitreSommaire, this);
    titre->setObjectName(QStringLiteral("lblTitreSommaire"));
    titre->setStyleSheet(StyleAdmissible);
    // Builds one totals group and returns its total label, unavailable label and info button
    // through the reference parameters; the page later shows either the total or the other two,
    // never both together.
    const auto summaryGroup = [this](const QString& caption, const QString& name, QLabel*& total, QLabel*& indisponible,
                                     QToolButton*& info) {
        auto* group = new QGroupBox(caption, this);
        group->setObjectName(name);
        total = new QLabel(group);
        total->setObjectName(name + QStringLiteral("Total"));
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont font = total->font();
        font.setBold(true);
        font.setPointSize(12);
        total->setFont(font);
        indisponible = new QLabel(T::Indisponible, group);
        indisponible->setObjectName(name + QStringLiteral("Indisponible"));
        info = new QToolButton(group);
        info->setObjectName(name + QStringLiteral("Info"));
        info->setText(QStringLiteral("?"));
        info->setAccessibleName(T::InfoBouton);
        info->setToolTip(T::InfoBouton);
        connect(info, &QToolButton::clicked, this,
                [] { TVexaApp::Current()->Dialogs().ShowDialogInformation(T::InfoIndisponible); });
        auto* layout = new QHBoxLayout(group);
        layout->addWidget(total, 1);
        layout->addWidget(indisponible, 1);
        layout->addWidget(info);
        return group;
    };
    QGroupBox* montant =
        summaryGroup(T::GroupeMontant, QStringLiteral("lcgAppui"), lblAppuiTotal, lblAppuiIndisponible, btnInfoAppui);
    m_groupeEconomies = summaryGroup(T::GroupeEconomies, QStringLiteral("lcgEconomies"), lblEconomiesTotal,
                                     lblEconomiesIndisponible, btnInfoEconomies);
    auto* summary = new QHBoxLayout;
    summary->addWidget(montant, 1);
    summary->addWidget(m_groupeEconomies, 1);

    // The declaration box: kept checked by the page, in a group the user does not see.
    lcgDeclaration = new QWidget(this);
    lcgDeclaration->setObjectName(QStringLiteral("lcgDeclaration"));
    chkConfirmedByUser = new QCheckBox(T::Declaration, lcgDeclaration);
    chkConfirmedByUser->setObjectName(QStringLiteral("chkConfirmedByUser"));
    imgConfirme = pictureLabel(lcgDeclaration, QStringLiteral("imgConfirme"), m_treeModel->Picture(0), T::Declaration);
    imgNonConfirme =
        pictureLabel(lcgDeclaration, QStringLiteral("imgNonConfirme"), m_treeModel->Picture(3), T::Declaration);
    auto* declaration = new QHBoxLayout(lcgDeclaration);
    declaration->addWidget(imgConfirme);
    declaration->addWidget(imgNonConfirme);
    declaration->addWidget(chkConfirmedByUser, 1);
    // Hidden but still live: RefreshSommaire shows the totals only while its box is checked.
    lcgDeclaration->setVisible(false);
    // Only user toggles reach the model; every programmatic change to the box is made under a
    // QSignalBlocker.
    connect(chkConfirmedByUser, &QCheckBox::toggled, this, &TSommairePage::confirmationChanged);

    // The bands above the column headers: "Total ($)" and the "$/kWh" columns read under their band.
    m_bandes = new TBandHeader(tvSommaireAppui, bandOf, this);
    m_bandes->setObjectName(QStringLiteral("hdrBandesSommaire"));
    // The pictures of the request beside the validation tree, under the summary grid, which keeps the
    // whole width for its columns; a building's bar selects its row.
    m_graphiques = new TGraphiquesPanel(this);
    // The index the panel gives is used directly as the grid row.
    connect(m_graphiques, &TGraphiquesPanel::siteClicked, this, &TSommairePage::SelectSiteRow);
    treeRow->addWidget(m_graphiques, 1);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QVBoxLayout;
    grid->setSpacing(0);
    grid->addWidget(m_bandes);
    grid->addWidget(tvSommaireAppui);
    layout->addLayout(grid);
    layout->addLayout(treeRow, 1);
    layout->addWidget(titre);
    layout->addLayout(summary);
    layout->addWidget(lcgDeclaration);

    m_bonusDialog = new TfrmDetailAppui(this);
    m_validationDialog = new TfrmValidation(this);
    m_bonusDialog->setWindowModality(Qt::ApplicationModal);
    m_validationDialog->setWindowModality(Qt::ApplicationModal);
    // finished is emitted on accept and reject alike, so afterBonusChange runs after every close
    // of the bonus dialog.
    connect(m_bonusDialog, &QDialog::finished, this, &TSommairePage::afterBonusChange);

    // Starts in the no-project state: totals and valid pictures hidden, the unavailable labels,
    // info buttons and not-valid pictures shown.
    clearViews();
}

TSommairePage::~TSommairePage()
{
    // The views hold indexes into the tree: empty them first.
    m_treeModel->BeginRebuild();
    m_tree->Clear();
    m_treeModel->EndRebuild(nullptr);
}

void TSommairePage::clearViews()
{
    // The reset wraps the clear so that no view index outlives its node.
    m_treeModel->BeginRebuild();
    m_tree->Clear();
    m_treeModel->EndRebuild(nullptr);
    m_sommaireModel->Clear();
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblAppuiTotal, lblEconomiesTotal, imgValide, imgConfirme, pnlValidationVide})
        w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAppuiIndisponible, lblEconomiesIndisponible, btnInfoAppui,
                                                      btnInfoEconomies, imgNonValide, imgNonConfirme})
        w->setVisible(true);
    // The threshold bar is attached later through SetSeuilBar, so it may still be null here.
    if (m_seuilBar)
        m_seuilBar->Refresh(nullptr);
    m_graphiques->Display(nullptr);
}

void TSommairePage::DisplayProject(TOVKORProject* project)
{
    // Both dialogs were loaded from the shown project. Closing the bonus dialog emits finished, so
    // afterBonusChange runs here while the old project is still set.
    if (m_bonusDialog->isVisible())
        m_bonusDialog->close();
    if (m_validationDialog->isVisible())
        m_validationDialog->close();
    // Cleared before clearViews so that anything it triggers, such as the selection signal that
    // asks for the bonus actions again, sees no project.
    m_project = nullptr;
    clearViews();
    m_project = project;
    if (!m_project) {
        emit bonusActionsChanged();
        return;
    }
    // Every displayed project is confirmed, as the checked declaration box says; showing it is no
    // change of the user's, so its modified flag stays as it was.
    const bool wasModified = m_project->IsModified();
    if (!m_project->IsConfirmedByUser()) {
        m_project->SetIsConfirmedByUser(true);
        if (!wasModified)
            m_project->ClearModified();
    }
    {
        // Blocked so that checking the box does not call confirmationChanged, which would emit
        // projectModified.
        const QSignalBlocker blocker(chkConfirmedByUser);
        chkConfirmedByUser->setChecked(true);
    }
    try {
        // Errors from the columns or rows are reported, and validation still runs afterwards.
        SetSommaireProgrammeColumns(m_modeAnalyse);
        FillSommaireGrid();
    } catch (const EKORError& e) {
        TVexaApp::Current()->Dialogs().ShowDialogError(e.message());
    }
    // Displaying a project always runs with KeepAllNodes and ExpandAll off, whatever keys are
    // held.
    RunValidation(false, false);
    emit bonusActionsChanged();
}

void TSommairePage::SetSeuilBar(TSeuilBar* bar)
{
    m_seuilBar = bar;
    // A bar attached after DisplayProject shows the current project at once, rather than waiting
    // for the next refresh.
    if (m_seuilBar)
        m_seuilBar->Refresh(m_project);
}

void TSommairePage::SetSommaireProgrammeColumns(bool modeAnalyse)
{
    // Kept for the projects displayed later: the mode outlives the project shown.
    m_modeAnalyse = modeAnalyse;
    if (!m_project)
        return;
    // The free function of the same name decides which columns the programme and mode show; the ::
    // prefix reaches it past this member.
    const TKORSommaireColumns columns = ::SetSommaireProgrammeColumns(m_project->OVProg(), modeAnalyse);
    for (const TKORSommaireColumnInfo& info : SommaireColumns())
        tvSommaireAppui->setColumnHidden(static_cast<int>(info.Column), !columns.IsVisible(info.Column));
    // Only programme 3 counts admissible savings in its request.
    m_groupeEconomies->setVisible(m_project->OVProg() == ProgrammeOE_SurM);
    // Hidden columns change the band widths, so the band captions are laid out again.
    m_bandes->Relayout();
}

void TSommairePage::FillSommaireGrid()
{
    if (!m_project) {
        m_sommaireModel->Clear();
        return;
    }
    // Visibility is read back from the view, so the rows are built for the columns chosen by the
    // last SetSommaireProgrammeColumns.
    TKORSommaireColumns columns;
    for (const TKORSommaireColumnInfo& info : SommaireColumns())
        columns.SetVisible(info.Column, !tvSommaireAppui->isColumnHidden(static_cast<int>(info.Column)));
    // Taken before Fill, whose reset clears the selection.
    TOVKORSite* selected = SelectedSite();
    m_sommaireModel->Fill(*m_project, columns);
    fitGridHeight();
    // Keep the building selected across the refill.
    for (int row = 0; row < m_sommaireModel->rowCount(); ++row)
        if (m_sommaireModel->Rows().at(static_cast<std::size_t>(row)).Site == selected || (!selected && row == 0)) {
            tvSommaireAppui->selectionModel()->select(m_sommaireModel->index(row, 0),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            tvSommaireAppui->setCurrentIndex(m_sommaireModel->index(row, 0));
            break;
        }
    emit bonusActionsChanged();
}

void TSommairePage::fitGridHeight()
{
    // As tall as its rows, up to a limit past which it scrolls: the validation tree beneath gets
    // the rest of the page rather than an empty grid area.
    const int rows = std::max(1, m_sommaireModel->rowCount());
    // The larger of the first row's hint and the font height plus 4 pixels.
    const int rowHeight = std::max(tvSommaireAppui->sizeHintForRow(0), tvSommaireAppui->fontMetrics().height() + 4);
    const int height =
        tvSommaireAppui->header()->sizeHint().height() + rows * rowHeight + 2 * tvSommaireAppui->frameWidth() +
        (tvSommaireAppui->horizontalScrollBar()->isVisible() ? tvSommaireAppui->horizontalScrollBar()->height() : 0);
    // Example: a 24-pixel header, 3 rows of 20 and a 1-pixel frame give 24 + 60 + 2 = 86, so the
    // grid is 86 tall; with 10 rows the sum is 226, which is held to 180 and the grid scrolls.
    tvSommaireAppui->setFixedHeight(std::min(height, MaxGridHeight));
}

void TSommairePage::RunValidation()
{
    // Shift keeps every node and Ctrl expands every node; the keys are read at the moment of the
    // call.
    const Qt::KeyboardModifiers keys = QGuiApplication::queryKeyboardModifiers();
    RunValidation(keys.testFlag(Qt::ShiftModifier), keys.testFlag(Qt::ControlModifier));
}

void TSommairePage::RunValidation(bool keepAllNodes, bool expandAll)
{
    if (!m_project)
        return;
    // The model drops its tree pointer before BuildValidationTree rewrites the nodes.
    m_treeModel->BeginRebuild();
    try {
        TOVKORValidationRunOptions options;
        options.KeepAllNodes = keepAllNodes;
        options.ExpandAll = expandAll;
        BuildValidationTree(*m_tree, *m_project, options);
    } catch (const EKORError& e) {
        // On failure the model gets the tree back in whatever state the run left it, the error is
        // shown and the totals are refreshed, with no expansion pass.
        m_treeModel->EndRebuild(m_tree.get());
        TVexaApp::Current()->Dialogs().ShowDialogError(e.message());
        RefreshSommaire();
        return;
    }
    m_treeModel->EndRebuild(m_tree.get());
    // Every group with something failing beneath it opens, so that what must be corrected shows at
    // once; with Ctrl held the run expanded every node.
    const auto expand = [this](auto& self, const QModelIndex& parent) -> void {
        for (int row = 0; row < m_treeModel->rowCount(parent); ++row) {
            const QModelIndex index = m_treeModel->index(row, 0, parent);
            const TOVKORValidationTreeNode* node = TKORValidationTreeModel::NodeOf(index);
            if (node->Expanded || (node->Data() && node->Data()->StateLevel() != TOVKORValidationStateLevel::Ok))
                tvValidation->expand(index);
            self(self, index);
        }
    };
    expand(expand, QModelIndex());
    // The totals depend on validity, so they are refreshed after every run.
    RefreshSommaire();
}

void TSommairePage::RefreshSommaire()
{
    if (!m_project)
        return;
    TKORSommaireTotaux totaux;
    try {
        // BuildSommaireTotaux gives the validity and the two totals as text; on error the labels
        // keep their previous state.
        totaux = BuildSommaireTotaux(*m_project);
    } catch (const EKORError& e) {
        TVexaApp::Current()->Dialogs().ShowDialogError(e.message());
        return;
    }
    // A total shows only when the project is valid and the declaration box is checked; otherwise
    // the unavailable label and the info button take its place.
    const bool shown = totaux.Valide && chkConfirmedByUser->isChecked();
    lblAppuiTotal->setVisible(shown);
    lblEconomiesTotal->setVisible(shown);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAppuiIndisponible, lblEconomiesIndisponible, btnInfoAppui,
                                                      btnInfoEconomies})
        w->setVisible(!shown);
    lblAppuiTotal->setText(totaux.AppuiTotal);
    lblEconomiesTotal->setText(totaux.EconomiesTotal);

    if (m_seuilBar)
        m_seuilBar->Refresh(m_project);
    m_graphiques->Display(m_project);

    imgValide->setVisible(totaux.Valide);
    // The "project valid" message over the tree shows only for a valid project whose tree has no
    // top-level node.
    pnlValidationVide->setVisible(totaux.Valide && m_treeModel->rowCount() == 0);
    imgNonValide->setVisible(!totaux.Valide);
    imgConfirme->setVisible(chkConfirmedByUser->isChecked());
    imgNonConfirme->setVisible(!chkConfirmedByUser->isChecked());
}

void TSommairePage::ShowConfirmation()
{
    if (!m_project)
        return;
    {
        const QSignalBlocker blocker(chkConfirmedByUser);
        // Brings the box in line with the model without going through confirmationChanged.
        chkConfirmedByUser->setChecked(m_project->IsConfirmedByUser());
    }
    RefreshSommaire();
}

void TSommairePage::confirmationChanged(bool checked)
{
    if (!m_project)
        return;
    // Only a user toggle reaches here, since every programmatic change blocks the box's signals.
    m_project->SetIsConfirmedByUser(checked);
    emit projectModified();
    RefreshSommaire();
}

bool TSommairePage::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on a node of the tree acts as a double click, for the keyboard.
    if (watched == tvValidation && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (const TOVKORValidationTreeNode* node = TKORValidationTreeModel::NodeOf(tvValidation->currentIndex()))
                ActivateNode(*node);
            // Enter is consumed even with no current node, so the tree's own Enter handling never
            // runs.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSommairePage::ActivateNode(const TOVKORValidationTreeNode& node)
{
    const TOVKORValidationObjectPointer* payload = node.Data();
    if (!payload || !m_project)
        return;
    switch (payload->TypeOf) {
    case TOVKORValidationObjectPointerType::Control: {
        // The building's position in the project, found by address; it stays -1 when xSite matches
        // no building of the project.
        int siteIndex = -1;
        for (int i = 0; i < m_project->SiteCount(); ++i)
            if (&m_project->Site(i) == payload->xSite)
                siteIndex = i;
        emit showControlRequested(payload->Ctrl, siteIndex);
        break;
    }
    case TOVKORValidationObjectPointerType::PreValidation:
        if (!payload->xPrevalItem)
            return;
        // Items with validation code 6 or 7 send the user to step 2; every other item opens the
        // validation dialog.
        if (payload->xPrevalItem->ValidationInfo().FCode == 6 || payload->xPrevalItem->ValidationInfo().FCode == 7)
            emit showStep2Requested();
        else
            OpenValidationDialog(node);
        break;
    default:
        break;
    }
}

void TSommairePage::OpenValidationDialog(const TOVKORValidationTreeNode& node)
{
    const TOVKORValidationObjectPointer* payload = node.Data();
    if (!payload || !payload->xPrevalItem)
        return;
    m_validationDialog->Load(*payload->xPrevalItem);
    // open() returns at once; with application modality the dialog still blocks input to the other
    // windows.
    m_validationDialog->open();
}

TOVKORSite* TSommairePage::SelectedSite() const
{
    if (!m_project)
        return nullptr;
    const QModelIndexList rows = tvSommaireAppui->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return nullptr;
    // Only the first selected row counts; the building comes back from the void* SiteRole.
    return static_cast<TOVKORSite*>(rows.first().data(TKORSommaireModel::SiteRole).value<void*>());
}

bool TSommairePage::CanAddBonus() const
{
    const TOVKORSite* site = SelectedSite();
    // SelectedSite returns nullptr without a project, so m_project is set whenever site is. Adding
    // needs ProgrammeOE_SurM and a bonus of exactly 0; modifying needs a positive bonus, so for
    // one building only one of the two applies.
    return site && m_project->OVProg() == ProgrammeOE_SurM && site->AppuiKWhBonis() == 0.0;
}

bool TSommairePage::CanModifyBonus() const
{
    const TOVKORSite* site = SelectedSite();
    return site && m_project->OVProg() == ProgrammeOE_SurM && site->AppuiKWhBonis() > 0.0;
}

bool TSommairePage::CanDeleteBonus() const
{
    // Deleting is allowed exactly when modifying is.
    return CanModifyBonus();
}

void TSommairePage::AddBonus()
{
    // The check is made again so that an action or shortcut left enabled by mistake does nothing.
    if (CanAddBonus())
        openBonusDialog();
}

void TSommairePage::ModifyBonus()
{
    if (CanModifyBonus())
        openBonusDialog();
}

void TSommairePage::openBonusDialog()
{
    TOVKORSite* site = SelectedSite();
    try {
        // When Load returns false the dialog stays closed; its errors are shown as messages.
        if (site && m_bonusDialog->Load(*m_project, *site))
            m_bonusDialog->open();
    } catch (const EKORError& e) {
        TVexaApp::Current()->Dialogs().ShowDialogError(e.message());
    }
}

void TSommairePage::afterBonusChange()
{
    if (!m_project)
        return;
    // The bonus changes the building's row values, so the grid is refilled before the totals.
    FillSommaireGrid();
    RefreshSommaire();
    emit projectModified();
}

void TSommairePage::DeleteBonus()
{
    if (!CanDeleteBonus())
        return;
    TOVKORSite* site = SelectedSite();
    // The confirmation names the building; declining leaves the bonus as it was.
    if (!TVexaApp::Current()->Dialogs().ShowDialogConfirmation(T::SupprimerBonification.arg(site->Name())))
        return;
    // afterBonusChange then refills the grid, refreshes the totals and emits projectModified.
    site->ClearAppuiSelectionner();
    afterBonusChange();
}

void TSommairePage::SelectSiteRow(int siteIndex)
{
    // Out-of-range indexes are ignored.
    if (siteIndex < 0 || siteIndex >= m_sommaireModel->rowCount())
        return;
    const QModelIndex index = m_sommaireModel->index(siteIndex, 0);
    tvSommaireAppui->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tvSommaireAppui->setCurrentIndex(index);
    // The grid is capped at MaxGridHeight and may scroll, so the row is brought into view.
    tvSommaireAppui->scrollTo(index);
}
