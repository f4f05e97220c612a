#pragma once
// TfrmKORMain: the program's only main window. A ribbon-like bar (the application menu "Fichier" and
// the tab "Projet" with its groups of buttons) over four pages of which exactly one is visible: the
// welcome page `lcFond` while no project is open, and the pages of the three steps (`lcSites`,
// `lcTechnicalData`, `lcIncentive`); a status bar of six panels below.
//
// Created by the start-up after Initialize, it becomes the application's main window and lives until
// the event loop ends. It reads the application object (edition, version, resources, help, calculator)
// through KORApp(); the open project and the step pages arrive with the project issues.
#include "catalogue/Vocabulary.h"

#include <QMainWindow>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QTabWidget;
class QToolButton;
class QPixmap;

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

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
    bool AskSaveModifications();

    void showHelpOfPage();
    void startCalculator();

    QAction* makeAction(const char* name, const QString& caption, const QString& icon = {});

    // Window state.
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
    QAction* actEtape1 = nullptr;
    QAction* actEtape2 = nullptr;
    QAction* actEtape3 = nullptr;
    QAction* actModeAnalyse = nullptr;
    QActionGroup* grpEtapes = nullptr;
    // Measures, bonus and display actions, present now and wired by their issues.
    QList<QAction*> m_mesureActions;
    QList<QAction*> m_bonificationActions;
    QList<QAction*> m_affichageActions;
    QList<QAction*> m_batimentActions;

    // Ribbon.
    QTabWidget* m_ribbon = nullptr;
    QToolButton* m_btnFichier = nullptr;
    QWidget* m_grpEtape = nullptr;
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
    QLabel* m_imgFond = nullptr;
    QLabel* m_logoFond = nullptr;

    // Application menu.
    QWidget* m_backstage = nullptr;
    QStackedWidget* m_backstageTabs = nullptr;
    QLabel* m_imgInfo = nullptr;
    QLabel* m_lblVersion = nullptr;

    // Status bar panels 0 to 5.
    QList<QLabel*> m_panels;
};

// Registers the pictures built into the user interface (edition pictures, icons, logo). Idempotent;
// the main window calls it, and so may any program that uses the pictures without the window.
void KorUiResources();
