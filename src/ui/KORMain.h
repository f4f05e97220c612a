#pragma once
// TfrmKORMain: the program's only main window. A ribbon-like bar (the application menu "Fichier" and
// the tab "Projet" with its groups of buttons) over four pages of which exactly one is visible: the
// welcome page `lcFond` while no project is open, and the pages of the three steps (`lcSites`,
// `lcTechnicalData`, `lcIncentive`); a status bar of six panels below.
//
// Created by the start-up after Initialize, it becomes the application's main window and lives until
// the event loop ends. It reads the application object (edition, version, resources, help, calculator)
// through KORApp() and owns the open project (at most one): it creates, opens, saves and closes it,
// and never loses a change without asking. Every action catches the failures of the core, shows their
// message through the dialog service and leaves the window as it was.
#include "catalogue/Vocabulary.h"

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QPixmap;
class QVBoxLayout;
class TOVKORProject;
class IProjectFileDialogs;
class TNewProjectPage;
class TSitesPage;
class TMesuresPage;
class TSommairePage;
class TfrmHTMLReportView;
class TfrmChangementsCalcul;
class TRecoveryCopy;
class TKORProjectLock;
class TUndoHistory;
struct TKORDescriptionChangement;

class TfrmKORMain : public QMainWindow
{
    Q_OBJECT
public:
    // Help contexts of the step pages in the editions KOR and NIV, and in ZOL.
    static constexpr int HelpEtape1 = 10340, HelpEtape2 = 10354, HelpEtape3 = 10377;
    static constexpr int HelpEtape1ZOL = 10605, HelpEtape2ZOL = 10684, HelpEtape3ZOL = 10687;
    static constexpr int HelpNouveauProjet = 10676;

    explicit TfrmKORMain(QWidget* parent = nullptr);
    ~TfrmKORMain() override;

    enum class TPage
    {
        Fond,
        Sites,
        TechnicalData,
        Incentive
    };

    // The window title of an edition: its prefix alone without a project, otherwise the prefix, " :: "
    // and the project number without surrounding blanks. An edition outside KOR, NIV, ZOL raises
    // "Error Message".
    static QString TitleFor(TOVAppKORProgrammeMode mode, const std::optional<QString>& projectNumber = {});

    // The page shown, and the page widget of each page.
    TPage CurrentPage() const;
    QWidget* Page(TPage page) const;
    // Shows the application menu (true) or returns to the ribbon and pages (false).
    void ShowApplicationMenu(bool show);
    bool ApplicationMenuShown() const;

    // The edition picture of the welcome page (null for KOR, which has none).
    QPixmap EditionPicture() const;

    // The open project, or null.
    TOVKORProject* Project() const { return FProject.get(); }
    // The open and save dialogs of project files (Qt's own unless a test gives its double).
    void SetFileDialogs(std::shared_ptr<IProjectFileDialogs> dialogs);

    // The project's life. Each returns after telling the user of any failure; none throws.
    // Opens `path` after closing the open project (asking to save it); false when nothing was opened.
    bool OpenProjectFile(const QString& path);
    // The first plain argument of the command line: opened when its extension is the edition's.
    void OpenCommandLineArgument(const QString& argument);
    // Saves the open project (save as, or a project never saved: the save dialog first). False when
    // the user cancelled or the save failed; the project then stays modified.
    bool SaveProject(bool saveAs, const QString& proposedName = QString());
    // "Voulez-vous enregistrer vos modifications?": true when the pending operation may go on. Answered
    // "Non", the project keeps its changes flagged until the operation really closes it.
    bool AskSaveModifications();
    // Closes the open project (asking first when `ask`); `keepPage` leaves the page and title as they are.
    void CloseProject(bool ask, bool keepPage);
    // A change of the project made by a page (measures, bonuses): marks it modified and says so.
    void MarkModified();
    // Offers the recovery copies left by a program that ended abruptly (done once the window shows);
    // a restored copy becomes the open project, modified.
    void OfferRecoveryCopies();
    // The recovery copy of the open project's unsaved changes.
    TRecoveryCopy& Recovery() const { return *m_recovery; }
    // The history of the open project's changes ("Annuler", "Rétablir").
    TUndoHistory& History() const { return *m_history; }

    // Reveals `control`: its page shown (and its step button pressed), then the focus given to it.
    void ShowControl(QWidget* control);
    // `control` is revealed and focused at the next idle moment (see ShowControl).
    void SetPendingFocus(QWidget* control);

    bool ModeSuperUser() const { return FModeSuperUser; }
    bool ModeAnalyse() const { return FModeAnalyse; }
    // Shows `message` in the status bar for a few seconds, over the project's panels.
    void ShowStatusMessage(const QString& message);
    static constexpr int StatusMessageMs = 8000;

    // The report viewer of the ribbon's reports.
    TfrmHTMLReportView* ReportViewer() const { return m_reportViewer; }
    // What moved in the open project since its last save, kept until it is saved.
    TfrmChangementsCalcul* ChangementsCalcul() const { return m_changementsCalcul; }

signals:
    // The open project changed (created, opened, closed): pages that show it must reload.
    void projectChanged();
    // The analysis mode was switched on or off.
    void modeAnalyseChanged(bool on);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screenshot mode's pictures (ui/Screenshots.h), then the window closes without asking.
    void TakeScreenshotsAndClose(const QString& folder);
    void createActions();
    void createRibbon();
    void createPages();
    void createApplicationMenu();
    void createStatusBar();
    void loadEditionPictures();

    void ShowPage(TPage page);
    void UpdateTitle();
    void UpdateStatusBar(const QString& statusText);
    void UpdateActions();
    void ApplyModeAnalyse();

    void CreateNewProject();
    // Opens `path` once the user was asked about the open project's changes; the open project stays
    // as it was when the file is refused.
    bool LoadProjectFile(const QString& path);
    // The open project closed without a question (already asked), `next` shown in its place.
    void ReplaceProject(std::unique_ptr<TOVKORProject> next);
    void CreateProjectFromWorkbook();
    void DisplayProject();
    void Etape1();
    void Etape2();
    void Etape3();
    void OpenProjectWithDialog();
    void CloseProjectAction();
    void ToggleSuperUser();
    void RefreshRecentProjects();
    void OpenRecentProject(const QString& path);
    void RememberProjectFile(const QString& path);
    void RunPendingFocus();
    void SiteFieldsChanged();
    // The measures actions of step 2: the editor or the confirmation, then the refreshes.
    void AjouterMesure();
    void ModifierMesure();
    void SupprimerMesure();
    // After a measure was added, changed or deleted (the grid already refreshed): the project marked
    // modified, the window's actions and status brought in line.
    void MesuresChanged();
    void ConfirmeParSaisie();
    // Step 3: the summary grid and the request's summary brought in line with the project.
    void RefreshEtape3();
    // A line of the validation tree names the field to correct: its building shown on step 1,
    // then the field revealed and focused.
    void ShowNamedControl(const QString& objectName, int siteIndex);
    // After an undo or a redo: the pages show the project again, the page and field of the change in front.
    void ShowChange(const TKORDescriptionChangement& change);
    // The project's modified flag followed the history: title, status, actions and recovery copy too.
    void HistoryModifiedChanged();
    // "Rapport de saisie" (detailed) and "Rapport synthèse": the core's report in the viewer.
    void ShowReport(bool detailed);
    void RestoreGeometry();
    void SaveGeometry();
    // Runs `action`; a failure of the core is shown through the dialog service, and the window's
    // actions and status are brought back in line with the project.
    template <typename F> void Guarded(F&& action);

    void showHelpOfPage();
    void startCalculator();

    QAction* makeAction(const char* name, const QString& caption, const QString& icon = {});

    // Window state.
    std::unique_ptr<TOVKORProject> FProject;
    // The lock of the project's file while it is open here; the project opened read-only because it
    // is open elsewhere is saved under another name only.
    std::unique_ptr<TKORProjectLock> m_projectLock;
    bool m_openElsewhere = false;
    QPointer<QWidget> FPendingFocus;
    std::shared_ptr<IProjectFileDialogs> m_fileDialogs;
    TRecoveryCopy* m_recovery = nullptr;
    TUndoHistory* m_history = nullptr;
    bool m_shownOnce = false;
    bool FModeSuperUser = false;
    bool FModeAnalyse = false;
    bool FModeResume = false;

    // Actions of the window (object names as in the rest of the program).
    QAction* OpenProjectACT = nullptr;
    QAction* SaveProjectACT = nullptr;
    QAction* SaveAsProjectACT = nullptr;
    QAction* mnuFermer1 = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* HelpACT = nullptr;
    QAction* mnuAide1 = nullptr;
    QAction* actShowCalculator = nullptr;
    QAction* ActRappSaisie = nullptr;
    QAction* ActRappSynthese = nullptr;
    QAction* actChangementsCalcul = nullptr;
    QAction* actExportClasseur = nullptr;
    QAction* actEtape1 = nullptr;
    QAction* actEtape2 = nullptr;
    QAction* actEtape3 = nullptr;
    QAction* actModeAnalyse = nullptr;
    QActionGroup* grpEtapes = nullptr;
    // Measures and bonus actions of the ribbon; the display and building-filter actions are those of
    // the measures page, shown in the ribbon.
    QAction* actMesureAjout = nullptr;
    QAction* actMesureSupprimer = nullptr;
    QAction* actMesureModifier = nullptr;
    QList<QAction*> m_bonificationActions;
    QList<QAction*> m_affichageActions;
    QList<QAction*> m_batimentActions;

    // Ribbon.
    QTabWidget* m_ribbon = nullptr;
    QToolButton* m_btnFichier = nullptr;
    QWidget* m_grpEtape = nullptr;
    QWidget* m_grpModifications = nullptr;
    QWidget* m_grpMesures = nullptr;
    QWidget* m_grpBonification = nullptr;
    QWidget* m_grpOutils = nullptr;
    QWidget* m_grpAffichage = nullptr;
    QWidget* m_grpValidation = nullptr;
    QWidget* m_grpBatiments = nullptr;

    // Pages.
    QStackedWidget* m_root = nullptr; // the ribbon and pages, or the application menu
    QWidget* m_workspace = nullptr;
    QStackedWidget* m_pages = nullptr;
    QWidget* lcFond = nullptr;
    QWidget* lcSites = nullptr;
    QWidget* lcTechnicalData = nullptr;
    QWidget* lcIncentive = nullptr;
    TSitesPage* m_sitesPage = nullptr;
    TMesuresPage* m_mesuresPage = nullptr;
    TSommairePage* m_sommairePage = nullptr;
    // The report viewer, one for the whole run.
    TfrmHTMLReportView* m_reportViewer = nullptr;
    TfrmChangementsCalcul* m_changementsCalcul = nullptr;
    QLabel* m_imgFond = nullptr;
    QLabel* m_logoFond = nullptr;

    // Application menu.
    QWidget* m_backstage = nullptr;
    QStackedWidget* m_backstageTabs = nullptr;
    QLabel* m_imgInfo = nullptr;
    QLabel* m_lblVersion = nullptr;
    QLabel* m_logoInfo = nullptr;
    QToolButton* m_tabInfoButton = nullptr;
    QToolButton* m_tabNewButton = nullptr;
    TNewProjectPage* m_newProjectPage = nullptr;
    QVBoxLayout* m_recentLayout = nullptr;

    // Status bar panels 0 to 5.
    QList<QLabel*> m_panels;
};

// Registers the pictures built into the user interface (edition pictures, icons, logo). Idempotent;
// the main window calls it, and so may any program that uses the pictures without the window.
void KorUiResources();
