// The main window before any project: title and picture of each edition, the welcome page, the status
// bar, the ribbon groups shown, and the tools that already work (help, calculator, quit).
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "ui/KORMain.h"
#include "ui/Texts.h"

#include <QAction>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// One parameter set per edition: the mode the application starts in, the window title expected
// before any project, whether the window has an edition picture, and the help context the step-1
// page carries.
struct EditionCase
{
    // Returned by the name generator of the instantiation below as the test's suffix, so each case
    // needs a distinct name made only of letters, digits or underscores, as gtest requires.
    const char* Name;
    TOVAppKORProgrammeMode Mode;
    QString Title;
    bool HasPicture;
    // Compared with the integer in the HelpContextProperty of the "lcSites" page, not with any
    // help call.
    int Etape1Help;
};

// Carries no state of its own: each test builds its installation, application and window as
// locals.
class MainWindowEdition : public ::testing::TestWithParam<EditionCase>
{
};

// Searches the window's children recursively by object name and gives null when no action has that
// name, so callers check the result before use where a missing action must fail the test.
QAction* action(QWidget& window, const char* name)
{
    return window.findChild<QAction*>(QString::fromLatin1(name));
}

} // namespace

TEST_P(MainWindowEdition, TitleAndWelcomePageOfTheEdition)
{
    const EditionCase& c = GetParam();
    UiTestInstallation install;
    // The application object is built before the window and, being declared first, is destroyed
    // after it, so the window has the application for its whole life.
    TOVAppKOR app(install.Context(), c.Mode);
    TfrmKORMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    EXPECT_EQ(window.windowTitle(), c.Title);
    QWidget* fond = window.findChild<QWidget*>(QStringLiteral("lcFond"));
    ASSERT_NE(fond, nullptr);
    EXPECT_TRUE(fond->isVisible());
    // Of the four pages, only the welcome page "lcFond" shows before a project; the three step
    // pages exist but stay hidden.
    for (const char* page : {"lcSites", "lcTechnicalData", "lcIncentive"}) {
        QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(page));
        ASSERT_NE(w, nullptr) << page;
        EXPECT_FALSE(w->isVisible()) << page;
    }
    EXPECT_EQ(window.CurrentPage(), TfrmKORMain::TPage::Fond);
    // Only the KOR case has no edition picture, while the welcome logo below must hold a pixmap in
    // all three cases.
    EXPECT_EQ(!window.EditionPicture().isNull(), c.HasPicture);
    QLabel* logo = window.findChild<QLabel*>(QStringLiteral("imgLogoFond"));
    ASSERT_NE(logo, nullptr);
    EXPECT_FALSE(logo->pixmap().isNull());
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("lcSites"))
                  ->property(TOrvalieApplication::HelpContextProperty)
                  .toInt(),
              c.Etape1Help);
    // Nothing was shown to the user on the way.
    EXPECT_EQ(install.Dialogs->Count(), 0);
}

// Three cases, NIV, ZOL and KOR; the lambda makes the names read
// "Editions/MainWindowEdition.TitleAndWelcomePageOfTheEdition/NIV" and so on.
INSTANTIATE_TEST_SUITE_P(
    Editions, MainWindowEdition,
    ::testing::Values(EditionCase{"NIV", TOVAppKORProgrammeMode::NIV,
                                  QStringLiteral("Progiciel pour le programme Bâtiments (NIV)"), true, 10340},
                      EditionCase{"ZOL", TOVAppKORProgrammeMode::ZOL,
                                  QStringLiteral("Progiciel pour l’éclairage industriel (ZOL)"), true, 10605},
                      EditionCase{"KOR", TOVAppKORProgrammeMode::KOR,
                                  QStringLiteral("Progiciel pour le programme Appui (KOR)"), false, 10340}),
    [](const ::testing::TestParamInfo<EditionCase>& p) { return std::string(p.param.Name); });

TEST(MainWindow, TitleWithAProjectNumber)
{
    const QString niv = QStringLiteral("Progiciel pour le programme Bâtiments (NIV)");
    // The project number is trimmed: " ABC1-2345 " gives the title followed by " :: ABC1-2345".
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV, QStringLiteral(" ABC1-2345 ")),
              niv + QStringLiteral(" :: ABC1-2345"));
    // A number of blanks only still adds the " :: " separator, with nothing after it, while
    // leaving the number out adds no separator at all.
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV, QStringLiteral("   ")), niv + QStringLiteral(" :: "));
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV), niv);
    // Seven is not one of the three modes of the cases above, and TitleFor refuses it with an
    // EKORError instead of producing a title.
    EXPECT_THROW(TfrmKORMain::TitleFor(static_cast<TOVAppKORProgrammeMode>(7)), EKORError);
}

TEST(MainWindow, StatusBarShowsOnlyTheVersionWithoutProject)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    // Panels 0 to 3 are empty without a project; panel 4 holds only the version, which
    // "lblVersion" repeats with its "Version : " caption, and panel 5 is hidden.
    for (int i = 0; i < 4; ++i) {
        QLabel* panel = window.findChild<QLabel*>(QStringLiteral("stPanel%1").arg(i));
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->text().isEmpty()) << i;
    }
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("stPanel4"))->text(), QStringLiteral("1.2.3.252"));
    EXPECT_FALSE(window.findChild<QLabel*>(QStringLiteral("stPanel5"))->isVisible());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), QStringLiteral("Version : 1.2.3.252"));
}

TEST(MainWindow, RibbonWithoutProject)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    // A missing widget is reported as a non-fatal failure and then counted as hidden, so one
    // absent group does not stop the checks of the others.
    const auto visible = [&window](const char* name) {
        QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    };
    // Without a project, only the step and tools groups of the ribbon show.
    EXPECT_TRUE(visible("rbgEtape"));
    EXPECT_TRUE(visible("rbgOutils"));
    EXPECT_FALSE(visible("rbgMesures"));
    EXPECT_FALSE(visible("rbgBonification"));
    EXPECT_FALSE(visible("rbgAffichageMesures"));
    EXPECT_FALSE(visible("rbgValidation"));
    EXPECT_FALSE(visible("rbgBatiments"));

    // Step navigation, both reports, saving and closing all wait for a project.
    for (const char* name : {"actEtape1", "actEtape2", "actEtape3", "ActRappSaisie", "ActRappSynthese",
                             "SaveProjectACT", "SaveAsProjectACT", "mnuFermer1"}) {
        QAction* a = action(window, name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_FALSE(a->isEnabled()) << name;
    }
    // Help, calculator and quit already work on the welcome page.
    for (const char* name : {"mnuAide1", "HelpACT", "actShowCalculator", "mnuQuit"}) {
        QAction* a = action(window, name);
        ASSERT_NE(a, nullptr) << name;
        EXPECT_TRUE(a->isEnabled()) << name;
    }
    EXPECT_EQ(action(window, "mnuAide1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(action(window, "actShowCalculator")->shortcut(), QKeySequence(Qt::Key_F8));
    EXPECT_EQ(action(window, "OpenProjectACT")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(action(window, "SaveAsProjectACT")->shortcut(), QKeySequence(Qt::Key_F12));
}

TEST(MainWindow, DeveloperRunShowsTheValidationGroup)
{
    UiTestInstallation install;
    // The "-dev" argument of the context alone turns on the validation group and the analysis-mode
    // action.
    TOVAppKOR app(install.Context({QStringLiteral("-dev")}), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("rbgValidation"))->isVisible());
    EXPECT_TRUE(action(window, "actModeAnalyse")->isVisible());
}

TEST(MainWindow, HelpOnTheWelcomePageOpensTheTableOfContents)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The window is activated so that the F1 key click is taken as the shortcut of "mnuAide1" in
    // an active window.
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F1);
    // On the welcome page, help opens the table of contents, recorded as "toc"; triggering
    // "HelpACT" next adds a second call, whose topic is not checked.
    EXPECT_EQ(install.Help->Calls, QStringList{QStringLiteral("toc")});
    action(window, "HelpACT")->trigger();
    EXPECT_EQ(install.Help->Calls.size(), 2);
}

TEST(MainWindow, CalculatorStartsTheConfiguredProgramInItsFolder)
{
    UiTestInstallation install;
    // The calculator path comes from the KOR_CALCULATOR environment variable; the program is
    // started in the folder that holds it, so "/opt/outils/calculette" runs in "/opt/outils".
    install.Environment.insert(QStringLiteral("KOR_CALCULATOR"), QStringLiteral("/opt/outils/calculette"));
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    action(window, "actShowCalculator")->trigger();
    ASSERT_EQ(install.Launcher->Calls.size(), 1);
    EXPECT_EQ(install.Launcher->Calls[0].Program, QStringLiteral("/opt/outils/calculette"));
    EXPECT_EQ(install.Launcher->Calls[0].WorkingFolder, QStringLiteral("/opt/outils"));
    EXPECT_EQ(install.Dialogs->Count(), 0);

    // A program that does not start is reported instead of silently ignored.
    install.Launcher->Succeeds = false;
    action(window, "actShowCalculator")->trigger();
    ASSERT_EQ(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Last().Kind, TVexaDlgKind::Error);
    EXPECT_TRUE(install.Dialogs->Last().Text.contains(QStringLiteral("/opt/outils/calculette")));
}

TEST(MainWindow, ApplicationMenuOpensAndReturns)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    // The "Fichier" button shows the application menu "bsFichier" in place of the welcome page;
    // "btnRetour" hides the menu and brings the welcome page back.
    auto* fichier = window.findChild<QToolButton*>(QStringLiteral("btnFichier"));
    ASSERT_NE(fichier, nullptr);
    EXPECT_EQ(fichier->text(), QStringLiteral("Fichier"));
    QTest::mouseClick(fichier, Qt::LeftButton);
    EXPECT_TRUE(window.ApplicationMenuShown());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("bsFichier"))->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("lcFond"))->isVisible());
    // The captions keep their "...", and the project commands wait for a project.
    auto* ouvrir = window.findChild<QToolButton*>(QStringLiteral("btnOuvrir"));
    ASSERT_NE(ouvrir, nullptr);
    EXPECT_EQ(ouvrir->text(), QStringLiteral("Ouvrir..."));
    EXPECT_EQ(window.findChild<QToolButton*>(QStringLiteral("btnEnregistrerSous"))->text(),
              QStringLiteral("Enregistrer sous..."));
    // Quitting stays available from the menu even without a project.
    EXPECT_TRUE(window.findChild<QToolButton*>(QStringLiteral("btnQuitter"))->isEnabled());
    QTest::mouseClick(window.findChild<QToolButton*>(QStringLiteral("btnRetour")), Qt::LeftButton);
    EXPECT_FALSE(window.ApplicationMenuShown());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("lcFond"))->isVisible());
}

TEST(MainWindow, QuitClosesTheWindowWithoutProject)
{
    UiTestInstallation install;
    TOVAppKOR app(install.Context(), TOVAppKORProgrammeMode::NIV);
    TfrmKORMain window;
    window.show();
    ASSERT_TRUE(window.isVisible());
    // Without a project, quitting closes the window at once and records no question.
    action(window, "mnuQuit")->trigger();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(install.Dialogs->Count(), 0);
}
