// The project's life in the main window, driven through its real widgets on the sample catalogue:
// creating from the "Nouveau projet" tab, the ribbon's update rule, the step-2 passage, save, close and
// reopen, quitting with unsaved changes, a save that fails, the recent files, the super-user switch,
// the window's geometry and the keyboard. File dialogs are answered by a double; message boxes by the
// recording dialog service; the user's settings are a file of the test's folder.
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/SourceTree.h"
#include "ui/KORMain.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/RecentProjects.h"
#include "ui/SitesPage.h"
#include "ui/UserSettings.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

const QString CatalogueKey = QStringLiteral("window-test-catalogue");

// Every window of this test program reads and writes its user settings in a file of a temporary
// folder, never in the settings of the person running the tests.
class UserSettingsAwayFromHome : public ::testing::Environment
{
public:
    static QString File() { return s_dir ? s_dir->file(QStringLiteral("kor.ini")) : QString(); }
    void SetUp() override
    {
        s_dir = new TempDir;
        KORUserSettings::UseFileForTests(File());
    }
    void TearDown() override
    {
        KORUserSettings::UseFileForTests(QString());
        delete s_dir;
        s_dir = nullptr;
    }

private:
    static inline TempDir* s_dir = nullptr;
};
[[maybe_unused]] ::testing::Environment* const userSettings =
    ::testing::AddGlobalTestEnvironment(new UserSettingsAwayFromHome);
const QString Question = QStringLiteral("Voulez-vous enregistrer vos modifications?");

// Answers the file dialogs from a script and records what they were offered.
class ScriptedFileDialogs : public IProjectFileDialogs
{
public:
    std::optional<QString> NextOpen;
    std::optional<QString> NextSave;
    QStringList ProposedSaves;
    QStringList OpenFolders;

    std::optional<QString> OpenProjectPath(QWidget*, const QString& folder, const QString&) override
    {
        OpenFolders << folder;
        return std::exchange(NextOpen, std::nullopt);
    }
    std::optional<QString> SaveProjectPath(QWidget*, const QString& proposedPath, const QString&,
                                           const QString&) override
    {
        ProposedSaves << proposedPath;
        return std::exchange(NextSave, std::nullopt);
    }
};

class ProjectLife : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_catalogue = new TempDir;
        TOVCatalogueBuilder::Build({kor::test::SourcePath("data/catalogue/schema.sql"),
                                    kor::test::SourcePath("data/catalogue/sample.sql")},
                                   s_catalogue->file(QStringLiteral("KORData.sdb")), CatalogueKey, false);
    }
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        s_catalogue = nullptr;
    }

    void SetUp() override
    {
        KORUserSettings::UseFileForTests(install.Dir.file(QStringLiteral("settings/kor.ini")));
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"),
                                   s_catalogue->file(QStringLiteral("KORData.sdb")));
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
    }
    void TearDown() override { KORUserSettings::UseFileForTests(UserSettingsAwayFromHome::File()); }

    // The application object of the edition, initialised on the sample catalogue, and its window.
    TfrmKORMain& start(TOVAppKORProgrammeMode edition = TOVAppKORProgrammeMode::NIV, const QStringList& args = {})
    {
        app = std::make_unique<TOVAppKOR>(install.Context(args), edition);
        app->Initialize();
        window = std::make_unique<TfrmKORMain>();
        window->SetFileDialogs(files);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return *window;
    }

    template <typename T = QWidget> T* child(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QString panel(int i) const
    {
        return child<QLabel>(QStringLiteral("stPanel%1").arg(i).toLatin1().constData())->text();
    }

    void click(const char* name) { QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton); }

    // A project of `buildings` buildings made through the "Nouveau projet" tab (NIV: buildings programme).
    void createThroughMenu(int buildings, bool atLeast10000)
    {
        click("btnFichier");
        child<QSpinBox>("edNewNumberOfSites")->setValue(buildings);
        click(atLeast10000 ? "btnAllBuildingOver10000" : "btnAllBuildingUnder10000");
        click("btnNewProjCreate");
        ASSERT_NE(window->Project(), nullptr);
    }

    // Every building described completely, within the programme's area rule.
    void describeBuildings()
    {
        TOVKORProject& p = *window->Project();
        for (int i = 0; i < p.SiteCount(); ++i) {
            TOVKORSite& s = p.Site(i);
            s.SetNature(TOVKORNature::BatimentExistant);
            s.SetSource(TOVKORSource::Electrique);
            s.SetVocationID(1);
            s.SetArea(p.OVProg() == ProgrammeOE_SurM ? 12000 : 1500);
            s.SetAddress(QStringLiteral("%1 rue des Érables").arg(i + 1));
        }
        window->MarkModified();
    }

    static inline TempDir* s_catalogue = nullptr;
    UiTestInstallation install;
    std::shared_ptr<ScriptedFileDialogs> files = std::make_shared<ScriptedFileDialogs>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TfrmKORMain> window;
};

} // namespace

TEST_F(ProjectLife, NewProjectTabOffersTheEditionsProgrammeAndCreates)
{
    start(TOVAppKORProgrammeMode::NIV);
    click("btnFichier");
    // Without a project the menu opens on "Nouveau projet"; NIV offers only the buildings programme.
    EXPECT_TRUE(child("bstNouveauProjetPage")->isVisible());
    EXPECT_FALSE(child("grpNewProgramme")->isVisible());
    EXPECT_TRUE(action("actNewProjProgBatiment")->isChecked());
    EXPECT_TRUE(child("grpNewSuperficie")->isVisible());
    EXPECT_FALSE(action("actNewProjCreate")->isEnabled());
    child<QSpinBox>("edNewNumberOfSites")->setValue(3);
    click("btnAllBuildingOver10000");
    EXPECT_TRUE(action("actNewProjCreate")->isEnabled());
    click("btnNewProjCreate");

    ASSERT_NE(window->Project(), nullptr);
    const TOVKORProject& p = *window->Project();
    EXPECT_EQ(p.SiteCount(), 3);
    EXPECT_EQ(p.OVProg(), ProgrammeOE_SurM);
    EXPECT_EQ(p.Site(2).Name(), QStringLiteral("Bâtiment 3"));
    EXPECT_FALSE(window->ApplicationMenuShown());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progiciel pour le programme Bâtiments (NIV) :: "));
    EXPECT_EQ(panel(0), QStringLiteral("Nouveau projet"));
    EXPECT_EQ(panel(1), QStringLiteral("programme Bâtiments"));
    EXPECT_EQ(panel(2), QStringLiteral("Volet sur mesure"));
    EXPECT_TRUE(panel(3).isEmpty());

    // The update rule of a new, unsealed, unmodified project.
    EXPECT_FALSE(action("SaveProjectACT")->isEnabled());
    EXPECT_TRUE(action("SaveAsProjectACT")->isEnabled());
    EXPECT_TRUE(action("mnuFermer1")->isEnabled());
    EXPECT_TRUE(action("actEtape1")->isEnabled());
    EXPECT_TRUE(action("actEtape2")->isEnabled());
    EXPECT_FALSE(action("actEtape3")->isEnabled());
    EXPECT_FALSE(action("ActRappSaisie")->isEnabled());
    EXPECT_TRUE(child("rbgBatiments")->isVisible());
    EXPECT_FALSE(action("actGrilleAfficheBatiment4")->isVisible());
    EXPECT_EQ(install.Dialogs->Count(), 0);

    // With a project the menu opens on "Info", and the new-project choices start again.
    click("btnFichier");
    EXPECT_TRUE(child("bstInfoPage")->isVisible());
    EXPECT_EQ(child<QSpinBox>("edNewNumberOfSites")->value(), 1);
    EXPECT_FALSE(action("actAllBuildingOver10000")->isChecked());
    EXPECT_EQ(window->Project()->SiteCount(), 3);
}

TEST_F(ProjectLife, TheKOREditionLetsTheUserChooseTheProgramme)
{
    start(TOVAppKORProgrammeMode::KOR);
    click("btnFichier");
    EXPECT_TRUE(child("grpNewProgramme")->isVisible());
    EXPECT_FALSE(child("grpNewSuperficie")->isVisible());
    EXPECT_FALSE(action("actNewProjCreate")->isEnabled());
    click("btnNewProjProgIndustriel");
    EXPECT_FALSE(child("grpNewSuperficie")->isVisible());
    ASSERT_TRUE(action("actNewProjCreate")->isEnabled());
    click("btnNewProjCreate");
    ASSERT_NE(window->Project(), nullptr);
    EXPECT_EQ(window->Project()->OVProg(), ProgrammeSI_Presc);
    EXPECT_EQ(panel(1), QStringLiteral("programme Systèmes industriels"));
    EXPECT_EQ(panel(2), QStringLiteral("volet Mesures prescriptives"));
    // One building: no building filter group.
    EXPECT_FALSE(child("rbgBatiments")->isVisible());
}

TEST_F(ProjectLife, StepTwoRefusedThenDeclinedThenSealed)
{
    start();
    createThroughMenu(2, false);

    // Buildings not described: refused, the step-1 page stays with its button pressed.
    action("actEtape2")->trigger();
    ASSERT_EQ(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Last().Kind, TVexaDlgKind::Error);
    EXPECT_TRUE(install.Dialogs->Last().Text.startsWith(
        QStringLiteral("Vous devez fournir les informations suivantes relativement à chaque bâtiment")));
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_FALSE(window->Project()->IsSealed());

    // Described, but the user answers No to the confirmation.
    describeBuildings();
    install.Dialogs->ScriptAnswer(TModalResult::mrNo);
    action("actEtape2")->trigger();
    EXPECT_EQ(install.Dialogs->Last().Operation, TVexaDlgOperation::Confirmation);
    EXPECT_TRUE(install.Dialogs->Last().Text.endsWith(QStringLiteral("Voulez-vous passer à l’étape 2 ?")));
    EXPECT_FALSE(window->Project()->IsSealed());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_FALSE(action("actEtape3")->isEnabled());

    // Yes: sealed, the measures page, step 3 and the reports offered.
    install.Dialogs->ScriptAnswer(TModalResult::mrYes);
    action("actEtape2")->trigger();
    EXPECT_TRUE(window->Project()->IsSealed());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);
    EXPECT_TRUE(action("actEtape2")->isChecked());
    EXPECT_TRUE(child("rbgMesures")->isVisible());
    EXPECT_TRUE(action("actEtape3")->isEnabled());
    EXPECT_TRUE(action("ActRappSaisie")->isEnabled());

    // A sealed project passes without a second question; step 3 shows its page.
    const int before = install.Dialogs->Count();
    action("actEtape1")->trigger();
    action("actEtape2")->trigger();
    EXPECT_EQ(install.Dialogs->Count(), before);
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);
    action("actEtape3")->trigger();
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Incentive);
    // The bonus group belongs to programme 3 only.
    EXPECT_FALSE(child("rbgBonification")->isVisible());
}

TEST_F(ProjectLife, SaveCloseAndReopenFindsTheProjectAgain)
{
    start();
    createThroughMenu(2, true);
    describeBuildings();
    window->Project()->SetNoDossier(QStringLiteral("ABC1-2345"));
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());

    // A new project: the save dialog proposes the default name in the documents, not the program's folder.
    const QString path = install.Dir.file(QStringLiteral("projets/ecole.ovniv"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    files->NextSave = install.Dir.file(QStringLiteral("projets/ecole")); // the extension is added
    action("SaveProjectACT")->trigger();
    ASSERT_EQ(files->ProposedSaves.size(), 1);
    // The project's number is the name proposed.
    EXPECT_TRUE(files->ProposedSaves[0].endsWith(QStringLiteral("/ABC1-2345.ovniv"))) << files->ProposedSaves[0].toStdString();
    EXPECT_FALSE(files->ProposedSaves[0].startsWith(install.Dir.path()));
    ASSERT_TRUE(QFileInfo::exists(path)) << install.Dialogs->Texts().join(u'|').toStdString();
    EXPECT_FALSE(window->Project()->IsModified());
    EXPECT_FALSE(action("SaveProjectACT")->isEnabled());
    EXPECT_EQ(panel(3), path);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progiciel pour le programme Bâtiments (NIV) :: ABC1-2345"));

    // "Enregistrer sous..." starts beside the project.
    action("SaveAsProjectACT")->trigger(); // cancelled
    ASSERT_EQ(files->ProposedSaves.size(), 2);
    EXPECT_EQ(files->ProposedSaves[1], path);

    // Closing an unmodified project asks nothing.
    action("mnuFermer1")->trigger();
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Fond);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progiciel pour le programme Bâtiments (NIV)"));
    EXPECT_TRUE(panel(1).isEmpty());
    EXPECT_FALSE(action("actEtape1")->isEnabled());

    files->NextOpen = path;
    action("OpenProjectACT")->trigger();
    // Without an open project, the open dialog starts in the folder chosen last.
    ASSERT_FALSE(files->OpenFolders.isEmpty());
    EXPECT_EQ(files->OpenFolders.last(), QFileInfo(path).absolutePath());
    ASSERT_NE(window->Project(), nullptr) << install.Dialogs->Texts().join(u'|').toStdString();
    const TOVKORProject& p = *window->Project();
    EXPECT_EQ(p.NoDossier(), QStringLiteral("ABC1-2345"));
    EXPECT_EQ(p.OVProg(), ProgrammeOE_SurM);
    ASSERT_EQ(p.SiteCount(), 2);
    EXPECT_EQ(p.Site(1).Address(), QStringLiteral("2 rue des Érables"));
    EXPECT_EQ(p.Site(1).Area(), 12000);
    EXPECT_EQ(p.Site(0).Nature(), TOVKORNature::BatimentExistant);
    EXPECT_FALSE(p.IsModified());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_EQ(KORRecentProjects::List(*KORUserSettings::Open()), QStringList{path});
    // A project opened and only looked at closes without a question.
    window->findChild<TSitesPage*>()->SelectSite(1);
    window->findChild<TSitesPage*>()->SelectSite(0);
    action("actEtape1")->trigger();
    click("btnFichier");
    click("btnRetour");
    action("mnuFermer1")->trigger();
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(install.Dialogs->Count(), 0) << install.Dialogs->Texts().join(u'|').toStdString();
}

TEST_F(ProjectLife, OpeningTheMenuKeepsTheNatureAndSourceOfTheOpenProject)
{
    start();
    createThroughMenu(1, false);
    describeBuildings();
    action("actEtape1")->trigger(); // the step-1 page shows the building again
    ASSERT_TRUE(action("actNatureExistant")->isChecked());
    ASSERT_TRUE(action("actSourceEnergyElectricity")->isChecked());

    click("btnFichier");
    click("btnRetour");

    EXPECT_TRUE(action("actNatureExistant")->isChecked());
    EXPECT_TRUE(action("actSourceEnergyElectricity")->isChecked());
    EXPECT_EQ(window->Project()->Site(0).Nature(), TOVKORNature::BatimentExistant);
    EXPECT_EQ(window->Project()->Site(0).Source(), TOVKORSource::Electrique);
}

namespace {

struct QuitCase
{
    const char* Name;
    TModalResult Answer;
    bool SaveDialogChooses; // only asked after Yes
    bool WindowCloses;
    bool FileWritten;
};

class QuitWithChanges : public ProjectLife, public ::testing::WithParamInterface<QuitCase>
{
};

} // namespace

TEST_P(QuitWithChanges, EachAnswer)
{
    const QuitCase& c = GetParam();
    start();
    createThroughMenu(1, false);
    describeBuildings();
    const QString path = install.Dir.file(QStringLiteral("quitte.ovniv"));
    if (c.SaveDialogChooses)
        files->NextSave = path;
    install.Dialogs->ScriptAnswer(c.Answer);

    action("mnuQuit")->trigger();

    ASSERT_GE(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Records()[0].Text, Question);
    EXPECT_EQ(install.Dialogs->Records()[0].Buttons, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel);
    EXPECT_EQ(window->isVisible(), !c.WindowCloses);
    EXPECT_EQ(QFileInfo::exists(path), c.FileWritten);
    if (!c.WindowCloses) {
        // The project stays open with its changes.
        ASSERT_NE(window->Project(), nullptr);
        EXPECT_TRUE(window->Project()->IsModified());
        EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitWithChanges,
                         ::testing::Values(QuitCase{"Cancel", TModalResult::mrCancel, false, false, false},
                                           QuitCase{"No", TModalResult::mrNo, false, true, false},
                                           QuitCase{"YesAndSaved", TModalResult::mrYes, true, true, true},
                                           QuitCase{"YesButSaveDialogCancelled", TModalResult::mrYes, false, false,
                                                    false}),
                         [](const ::testing::TestParamInfo<QuitCase>& p) { return std::string(p.param.Name); });

TEST_F(ProjectLife, AFailedSaveLeavesTheProjectModifiedAndTheWindowUsable)
{
    start();
    createThroughMenu(1, false);
    describeBuildings();

    // A folder where nothing can be written. The tests may run as root, whom a read-only folder does not
    // stop: then the folder is a plain file, which stops everyone.
    const QString folder = install.Dir.file(QStringLiteral("lecture-seule"));
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(folder + QStringLiteral("/essai"));
    QString target = folder + QStringLiteral("/projet.ovniv");
    if (probe.open(QIODevice::WriteOnly)) {
        probe.close();
        probe.remove();
        target = install.Dir.file(QStringLiteral("un-fichier/projet.ovniv"));
        install.WriteFile(QStringLiteral("un-fichier"), "x");
    }
    files->NextSave = target;
    action("SaveProjectACT")->trigger();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Last().Kind, TVexaDlgKind::Error);
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_NE(window->Project(), nullptr);
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_TRUE(window->Project()->Filename().isEmpty());
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral("Données modifiées"));
    EXPECT_EQ(app->DisplayingDataCount(), 0);

    // The window goes on: the next save, elsewhere, succeeds.
    files->NextSave = install.Dir.file(QStringLiteral("ailleurs.ovniv"));
    action("SaveProjectACT")->trigger();
    EXPECT_TRUE(QFileInfo::exists(install.Dir.file(QStringLiteral("ailleurs.ovniv"))));
    EXPECT_FALSE(window->Project()->IsModified());
}

TEST_F(ProjectLife, RecentProjectOpensWithOneClickAndAMissingOneLeavesTheList)
{
    start();
    createThroughMenu(1, false);
    const QString kept = install.Dir.file(QStringLiteral("garde.ovniv"));
    const QString gone = install.Dir.file(QStringLiteral("disparu.ovniv"));
    files->NextSave = gone;
    action("SaveAsProjectACT")->trigger();
    files->NextSave = kept;
    action("SaveAsProjectACT")->trigger();
    action("mnuFermer1")->trigger();
    QFile::remove(gone);

    click("btnFichier");
    // Most recent first.
    click("btnProjetRecent2");
    ASSERT_EQ(install.Dialogs->Count(), 1);
    EXPECT_TRUE(install.Dialogs->Last().Text.contains(QStringLiteral("disparu.ovniv")));
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(KORRecentProjects::List(*KORUserSettings::Open()), QStringList{kept});

    click("btnProjetRecent1");
    ASSERT_NE(window->Project(), nullptr);
    EXPECT_EQ(window->Project()->Filename(), kept);
    EXPECT_FALSE(window->ApplicationMenuShown());
}

TEST_F(ProjectLife, CommandLineOpensOnlyAFileOfTheEdition)
{
    {
        start();
        createThroughMenu(1, false);
        files->NextSave = install.Dir.file(QStringLiteral("argument.ovniv"));
        action("SaveProjectACT")->trigger();
        action("mnuQuit")->trigger();
        window.reset();
        app.reset();
    }
    install.WriteFile(QStringLiteral("argument.ovkor"), "pas un projet");
    start(TOVAppKORProgrammeMode::NIV, {install.Dir.file(QStringLiteral("argument.ovkor"))});
    QTest::qWait(20);
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(install.Dialogs->Count(), 0);
    window.reset();
    app.reset();

    start(TOVAppKORProgrammeMode::NIV, {install.Dir.file(QStringLiteral("argument.ovniv"))});
    QTRY_VERIFY(window->Project() != nullptr);
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
}

// A file named on the command line that decrypts with the project key but whose header would make
// SQLite overrun its pages (512-byte pages under the cipher's 1 024) once brought the program down.
TEST_F(ProjectLife, CommandLineFileThatWouldMisleadSQLiteIsRefusedAndTheWindowGoesOn)
{
    const QString damaged = install.Dir.file(QStringLiteral("page-512.ovniv"));
    ASSERT_TRUE(QFile::copy(kor::test::SourcePath("tests/storage/fixtures/page-size-512.ovniv"), damaged));
    QFile file(damaged);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    start(TOVAppKORProgrammeMode::NIV, {damaged});
    QTRY_COMPARE(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Last().Operation, TVexaDlgOperation::Error);
    EXPECT_EQ(install.Dialogs->Last().Text, QStringLiteral("Ceci n’est pas un fichier OV-NIV"));
    EXPECT_EQ(window->Project(), nullptr);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // The window goes on: a new project is made, then the same file from the menu is refused again.
    createThroughMenu(2, false);
    EXPECT_EQ(window->Project()->SiteCount(), 2);
    install.Dialogs->Clear();
    window->Project()->ClearModified();
    files->NextOpen = damaged;
    action("OpenProjectACT")->trigger();
    EXPECT_EQ(install.Dialogs->Texts(), QStringList{QStringLiteral("Ceci n’est pas un fichier OV-NIV")});
    // The project open before the refused file stays open.
    ASSERT_NE(window->Project(), nullptr);
    EXPECT_EQ(window->Project()->SiteCount(), 2);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ProjectLife, SuperUserSwitchOnTheLogoAndGeometryKeptBetweenRuns)
{
    start();
    EXPECT_FALSE(child("rbgValidation")->isVisible());
    click("btnFichier");
    QLabel* logo = child<QLabel>("imgLogoInfo");
    click("bstInfo");
    // Ctrl alone does nothing; Ctrl + Shift switches the mode on, then off.
    QTest::mouseClick(logo, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_FALSE(window->ModeSuperUser());
    QTest::mouseClick(logo, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->ModeSuperUser());
    EXPECT_TRUE(action("actModeAnalyse")->isVisible());
    click("btnRetour");
    EXPECT_TRUE(child("rbgValidation")->isVisible());

    // The next run on this computer keeps the mode; the window takes back its size.
    window->resize(1500, 1000);
    window->close();
    window.reset();
    app.reset();
    start();
    EXPECT_TRUE(window->ModeSuperUser());
    EXPECT_EQ(window->size(), QSize(1500, 1000));

    click("btnFichier");
    click("bstInfo");
    QTest::mouseClick(child<QLabel>("imgLogoInfo"), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(window->ModeSuperUser());
    EXPECT_FALSE(action("actModeAnalyse")->isVisible());
}

TEST_F(ProjectLife, EveryControlIsReachedWithTabAndNamed)
{
    start(TOVAppKORProgrammeMode::KOR);
    click("btnFichier");
    // Walk the focus chain from the "Fichier" menu's first button with Tab.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QSet<QString> reached;
    child("btnRetour")->setFocus();
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = window->focusWidget();
        ASSERT_NE(focus, nullptr);
        reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    for (const char* name : {"bstInfo", "bstNouveauProjet", "btnQuitter", "edNewNumberOfSites",
                             "btnNewProjProgBatiment", "btnNewProjProgIndustriel"}) {
        EXPECT_TRUE(reached.contains(QString::fromLatin1(name))) << name;
    }

    // Every visible control that takes the focus, or shows a picture instead of a text, has a name to speak.
    click("btnNewProjProgIndustriel");
    click("btnNewProjCreate");
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        const bool picture = label && label->text().isEmpty() && !label->pixmap().isNull();
        if (!qobject_cast<QAbstractButton*>(w) && !picture && !w->objectName().startsWith(QStringLiteral("stPanel")) &&
            w->focusPolicy() == Qt::NoFocus)
            continue;
        // What a screen reader speaks: the name the accessibility interface gives.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(accessible, nullptr) << w->objectName().toStdString();
        EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty()) << w->objectName().toStdString();
    }
}

TEST_F(ProjectLife, HelpOfTheNewProjectTab)
{
    start();
    click("btnFichier");
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_EQ(install.Help->Calls, QStringList{QStringLiteral("context 10676")});
}

TEST_F(ProjectLife, PendingFocusRevealsTheControlOnItsPage)
{
    start();
    createThroughMenu(1, false);
    describeBuildings();
    install.Dialogs->ScriptAnswer(TModalResult::mrYes);
    action("actEtape2")->trigger();
    ASSERT_TRUE(window->Project()->IsSealed());
    action("actEtape1")->trigger();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

    // A control of the hidden step-2 page, as the validation tree of step 3 asks for one.
    auto* field = new QLineEdit(child("lcTechnicalData"));
    field->setObjectName(QStringLiteral("edChampCible"));
    window->SetPendingFocus(field);
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites); // not before the next idle moment
    QTRY_COMPARE(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData);
    EXPECT_TRUE(action("actEtape2")->isChecked());
    QTRY_VERIFY(field->hasFocus());
}

TEST_F(ProjectLife, NoThenACancelledOrRefusedOpenKeepsTheChanges)
{
    start();
    createThroughMenu(2, false);
    describeBuildings();
    TOVKORProject* project = window->Project();
    ASSERT_TRUE(project->IsModified());

    // "Non", then the file dialog cancelled: the project stays, its changes still to be saved.
    install.Dialogs->ScriptAnswer(TModalResult::mrNo);
    action("OpenProjectACT")->trigger();
    ASSERT_EQ(install.Dialogs->Count(), 1);
    EXPECT_EQ(install.Dialogs->Last().Text, Question);
    EXPECT_EQ(files->OpenFolders.size(), 1);
    EXPECT_EQ(window->Project(), project);
    EXPECT_TRUE(project->IsModified());
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral("Données modifiées"));

    // "Non", then a file that is no project: refused, and the project stays as it was.
    install.WriteFile(QStringLiteral("pas-un-projet.ovniv"), "pas un projet");
    install.Dialogs->ScriptAnswer(TModalResult::mrNo);
    files->NextOpen = install.Dir.file(QStringLiteral("pas-un-projet.ovniv"));
    action("OpenProjectACT")->trigger();
    EXPECT_EQ(install.Dialogs->Last().Kind, TVexaDlgKind::Error);
    EXPECT_EQ(window->Project(), project);
    EXPECT_TRUE(project->IsModified());

    // Quitting still asks; "Annuler" keeps the window and the changes.
    const int asked = install.Dialogs->Count();
    install.Dialogs->ScriptAnswer(TModalResult::mrCancel);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(install.Dialogs->Count(), asked + 1);
    EXPECT_EQ(install.Dialogs->Last().Text, Question);
    EXPECT_TRUE(window->Project()->IsModified());

    // "Non" before a new project: the new project replaces it.
    install.Dialogs->ScriptAnswer(TModalResult::mrNo);
    createThroughMenu(1, false);
    EXPECT_EQ(window->Project()->SiteCount(), 1);
    EXPECT_FALSE(window->Project()->IsModified());
}

TEST_F(ProjectLife, TheMenuClosesOnceASaveOrACloseWentAhead)
{
    start();
    createThroughMenu(1, false);
    describeBuildings();

    // "Enregistrer sous..." cancelled: the menu stays.
    click("btnFichier");
    click("btnEnregistrerSous");
    EXPECT_TRUE(window->ApplicationMenuShown());
    // Saved: the project shows again.
    files->NextSave = install.Dir.file(QStringLiteral("menu.ovniv"));
    click("btnEnregistrer");
    ASSERT_FALSE(window->Project()->IsModified());
    EXPECT_FALSE(window->ApplicationMenuShown());

    click("btnFichier");
    files->NextSave = install.Dir.file(QStringLiteral("menu-copie.ovniv"));
    click("btnEnregistrerSous");
    EXPECT_EQ(window->Project()->Filename(), install.Dir.file(QStringLiteral("menu-copie.ovniv")));
    EXPECT_FALSE(window->ApplicationMenuShown());

    click("btnFichier");
    click("btnFermer");
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_FALSE(window->ApplicationMenuShown());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Fond);
}

TEST_F(ProjectLife, TheStatusPanelsShowTheirWholeTexts)
{
    start(TOVAppKORProgrammeMode::KOR);
    click("btnFichier");
    click("btnNewProjProgIndustriel");
    click("btnNewProjCreate");
    ASSERT_NE(window->Project(), nullptr);
    // A real change of the data, as a field of step 1 makes it.
    window->Project()->SetNoDossier(QStringLiteral("ABC1-2345"));
    window->MarkModified();
    ASSERT_EQ(panel(0), QStringLiteral("Données modifiées"));
    for (const char* name : {"stPanel0", "stPanel1", "stPanel2"}) {
        const QLabel* label = child<QLabel>(name);
        EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
            << name << " " << label->text().toStdString();
    }
}
