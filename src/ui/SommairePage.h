#pragma once
// TSommairePage: the content of the step-3 page. From top to bottom: the summary grid (one row per
// building with its savings, rates and support), the validation tree (what is missing or wrong,
// each line leading to the field or page to correct, or to the validation dialog) with the validity
// picture, and the summary of the request (total support and admissible savings, or "Indisponible"
// until the project is admissible, valid and confirmed). Its summary refresh also drives the
// threshold bar of the step-2 page, which the main window hands it (SetSeuilBar). It holds the
// hidden declaration box and the rules of the bonus actions of the ribbon. The page borrows the
// project: DisplayProject(nullptr) must be called before the project is freed. Every value it shows
// comes from the model (row builder, validation run, bonus totals); the page only displays and
// collects.
#include <QPointer>
#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QModelIndex;
class TBandHeader;
class TSeuilBar;
class QToolButton;
class QTreeView;
class TfrmDetailAppui;
class TfrmValidation;
class TGraphiquesPanel;
class TKORSommaireModel;
class TKORValidationTreeModel;
class TOVKORProject;
class TOVKORSite;
class TOVKORValidationTree;
class TOVKORValidationTreeNode;

class TSommairePage : public QWidget
{
    Q_OBJECT
public:
    explicit TSommairePage(QWidget* parent = nullptr);
    ~TSommairePage() override;

    // Shows `project` (columns of its programme, validation run, grid, summary) and keeps the
    // declaration box checked, which confirms the project without marking it modified. nullptr
    // empties every view; call it before the project shown is freed.
    void DisplayProject(TOVKORProject* project);
    TOVKORProject* Project() const { return m_project; }

    // The validation run (BuildValidationTree) with Shift (keep every group) and Ctrl (expand
    // everything) as held now, then RefreshSommaire. An error of the run is shown to the user.
    void RunValidation();
    void RunValidation(bool keepAllNodes, bool expandAll);
    // The summary labels, the validity pictures and the threshold bar.
    void RefreshSommaire();
    // The declaration box shows the project's declaration again (after an undo or a redo).
    void ShowConfirmation();
    // The threshold bar the summary refreshes (the step-2 page's; borrowed, may be null).
    void SetSeuilBar(TSeuilBar* bar);
    // The summary grid from the buildings.
    void FillSommaireGrid();
    // The columns of the project's programme and of the analysis mode; the mode stays for the
    // projects displayed afterwards.
    void SetSommaireProgrammeColumns(bool modeAnalyse);

    // What a double click on `node` does: a control node asks the main window for its field, a
    // pre-validation node of rule code 6 or 7 asks for step 2, any other opens the validation
    // dialog.
    void ActivateNode(const TOVKORValidationTreeNode& node);
    // Opens the validation dialog (window-modal) on the failed rule of a pre-validation node.
    void OpenValidationDialog(const TOVKORValidationTreeNode& node);

    // The bonus actions of the ribbon ("Ajouter", "Modifier", "Supprimer"), on the building of the
    // first selected row of the grid: "Ajouter" when its bonus is 0, the other two when above 0;
    // only under programme 3.
    TOVKORSite* SelectedSite() const;
    bool CanAddBonus() const;
    bool CanModifyBonus() const;
    bool CanDeleteBonus() const;
    // Opens the bonus dialog (window-modal); once it closes the grid and the summary are refreshed
    // and projectModified is emitted.
    void AddBonus();
    void ModifyBonus();
    // Asks "Supprimer la bonification de l’appui pour le site <nom> ?"; on Yes clears the bonus.
    void DeleteBonus();

    // Selects the summary row of the building `siteIndex` (0-based), as a click on its bar does.
    void SelectSiteRow(int siteIndex);
    TGraphiquesPanel& Graphiques() const { return *m_graphiques; }

    TfrmDetailAppui& BonusDialog() const { return *m_bonusDialog; }
    TfrmValidation& ValidationDialog() const { return *m_validationDialog; }
    const TOVKORValidationTree& Tree() const { return *m_tree; }

signals:
    // The project changed through the page (bonus, declaration): the main window marks it modified.
    void projectModified();
    // A control node was double-clicked: show the field (or page) named so, on the building
    // `siteIndex` (0-based; -1 when the node names no building).
    void showControlRequested(const QString& objectName, int siteIndex);
    // A pre-validation node of rule code 6 or 7 was double-clicked: go to step 2.
    void showStep2Requested();
    // The selection of the grid or its bonus changed: the bonus actions must be re-enabled.
    void bonusActionsChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openBonusDialog();
    void afterBonusChange();
    void confirmationChanged(bool checked);
    void clearViews();
    void fitGridHeight();

    TOVKORProject* m_project = nullptr;
    std::unique_ptr<TOVKORValidationTree> m_tree;
    TKORSommaireModel* m_sommaireModel = nullptr;
    TKORValidationTreeModel* m_treeModel = nullptr;
    QTreeView* tvSommaireAppui = nullptr;
    QTreeView* tvValidation = nullptr;
    QLabel* imgValide = nullptr;
    QWidget* pnlValidationVide = nullptr;
    QLabel* imgNonValide = nullptr;
    QLabel* lblAppuiTotal = nullptr;
    QLabel* lblEconomiesTotal = nullptr;
    QLabel* lblAppuiIndisponible = nullptr;
    QLabel* lblEconomiesIndisponible = nullptr;
    QToolButton* btnInfoAppui = nullptr;
    QToolButton* btnInfoEconomies = nullptr;
    QPointer<TSeuilBar> m_seuilBar;
    QWidget* m_groupeEconomies = nullptr;
    TBandHeader* m_bandes = nullptr;
    bool m_modeAnalyse = false;
    QWidget* lcgDeclaration = nullptr;
    QCheckBox* chkConfirmedByUser = nullptr;
    QLabel* imgConfirme = nullptr;
    QLabel* imgNonConfirme = nullptr;
    TfrmDetailAppui* m_bonusDialog = nullptr;
    TfrmValidation* m_validationDialog = nullptr;
    TGraphiquesPanel* m_graphiques = nullptr;
};
