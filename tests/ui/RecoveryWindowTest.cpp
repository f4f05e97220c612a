// The recovery copy in the main window: a copy follows the changes (a few seconds after the last one,
// at once on a step change, never without a change), a save or a quit without saving removes it, and a
// program killed after a change leaves a copy that the next start offers: "Restaurer" gives the changed
// project, modified and named after its file, "Ignorer" removes the copy, closing the box keeps it.
// The killed program is this test program run again (the variable KOR_TEST_RECOVERY_CHILD names the
// installation folder it shares with the test), ended by _exit once its copy is written.
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "model/Project.h"
#include "model/Site.h"
#include "storage/ProjectFile.h"
#include "storage/RecoveryStore.h"
#include "support/SourceTree.h"
#include "ui/KORMain.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/RecoveryCopy.h"
#include "ui/UserSettings.h"
#include "ui/VexaDialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString CatalogueKey = QStringLiteral("recovery-test-catalogue");
const char* const ChildVariable = "KOR_TEST_RECOVERY_CHILD";
constexpr int KilledExitCode = 42;
const QString NumeroAvant = QStringLiteral("ABC1-2345");
const QString NumeroApres = QStringLiteral("XYZ9-8765");

// No file dialog is expected: any that opens is cancelled.
class NoFileDialogs : public IProjectFileDialogs
{
public:
    int Asked = 0;
    std::optional<QString> OpenProjectPath(QWidget*, const QString&, const QString&) override
    {
        ++Asked;
        return std::nullopt;
    }
    std::optional<QString> SaveProjectPath(QWidget*, const QString&, const QString&, const QString&) override
    {
        ++Asked;
        return std::nullopt;
    }
};

// Waits, letting events run, until `done` or `timeoutMs` has passed.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Replaces the text of a field as a user would: everything selected, then typed.
void Retype(QWidget* field, const QString& text)
{
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The installation context shared by the test and its killed child, on the catalogue `catalogue`.
TVexaAppContext SharedContext(const QString& folder, const QString& catalogue, std::shared_ptr<IVexaDialogs> dialogs)
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("KOR_LOCALE"), QStringLiteral("fr_CA"));
    environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"), catalogue);
    environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
    return TestAppContext(folder, environment, std::move(dialogs));
}

QString SettingsFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("settings/kor.ini"));
}

QString ProjectFile(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("projet.ovniv"));
}

// The killed program: opens the project, changes its number in the step-1 field, waits until the copy
// is written, then ends at once, as a crash or a power cut would (no close, no destructor).
[[noreturn]] void RunKilledProgram(const QString& folder)
{
    int code = 1;
    try {
        KORUserSettings::UseFileForTests(SettingsFile(folder));
        TOVAppKOR app(SharedContext(folder, qEnvironmentVariable("KOR_TEST_RECOVERY_CATALOGUE"),
                                    std::make_shared<RecordingDialogs>()),
                      TOVAppKORProgrammeMode::NIV);
        app.Initialize();
        TfrmKORMain window;
        window.SetFileDialogs(std::make_shared<NoFileDialogs>());
        window.Recovery().SetDelay(200);
        window.show();
        code = 2;
        if (QTest::qWaitForWindowExposed(&window) && window.OpenProjectFile(ProjectFile(folder))) {
            code = 3;
            Retype(window.findChild<QWidget*>(QStringLiteral("edNumeroDossier")), QStringLiteral("xyz98765"));
            if (window.Project()->NoDossier() == NumeroApres &&
                WaitUntil([&] { return !window.Recovery().Store().CopyFile().isEmpty(); }))
                code = KilledExitCode;
        }
    } catch (...) {
        code = 4;
    }
    _exit(code);
}

// In the program run again by the test, the killed program runs instead of the tests, before any of
// their set-up.
class KilledProgramListener : public ::testing::EmptyTestEventListener
{
public:
    void OnTestProgramStart(const ::testing::UnitTest&) override
    {
        if (const QString folder = qEnvironmentVariable(ChildVariable); !folder.isEmpty())
            RunKilledProgram(folder);
    }
};
[[maybe_unused]] const bool killedProgramListener = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new KilledProgramListener);
    return true;
}();

class RecoveryWindow : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_catalogue = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            catalogue(), CatalogueKey, false);
    }
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        s_catalogue = nullptr;
    }
    static QString catalogue() { return s_catalogue->file(QStringLiteral("KORData.sdb")); }

    void SetUp() override { KORUserSettings::UseFileForTests(SettingsFile(folder())); }
    void TearDown() override
    {
        window.reset();
        app.reset();
        KORUserSettings::UseFileForTests(s_catalogue->file(QStringLiteral("kor.ini")));
    }

    QString folder() const { return install.Dir.path(); }
    QString recoveryFolder() const { return install.Dir.file(QStringLiteral("data/recuperation")); }
    QStringList copies() const { return QDir(recoveryFolder()).entryList({QStringLiteral("*.projet")}, QDir::Files); }

    void startApp(const QStringList& arguments = {}, std::shared_ptr<IVexaDialogs> dialogs = {})
    {
        TVexaAppContext context = SharedContext(folder(), catalogue(), dialogs ? dialogs : install.Dialogs);
        context.Arguments = arguments;
        app = std::make_unique<TOVAppKOR>(context, TOVAppKORProgrammeMode::NIV);
        app->Initialize();
    }

    // The application object and its window, shown: any copy left behind is offered now.
    TfrmKORMain& start(const QStringList& arguments = {}, std::shared_ptr<IVexaDialogs> dialogs = {})
    {
        startApp(arguments, std::move(dialogs));
        window = std::make_unique<TfrmKORMain>();
        window->SetFileDialogs(files);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(50); // the offer runs once the window is up
        return *window;
    }

    void stop()
    {
        window.reset();
        app.reset();
    }

    // A saved programme-2 project of one building described for step 2, numbered NumeroAvant.
    void makeProjectFile()
    {
        startApp();
        auto project = TOVKORProject::CreerNouveau(ProgrammeOE_Presc, 1);
        TOVKORSite& site = project->Site(0);
        site.SetNature(TOVKORNature::BatimentExistant);
        site.SetSource(TOVKORSource::Electrique);
        site.SetVocationID(1);
        site.SetArea(1500);
        site.SetAddress(QStringLiteral("1 rue des Érables"));
        project->SetNoDossier(NumeroAvant);
        TOVKORProjectFile::SaveToFile(*project, ProjectFile(folder()));
        project.reset();
        app.reset();
    }

    // A copy left by a program that ended without a save nor a discard, with the number NumeroApres.
    void leaveCopy()
    {
        startApp();
        TOVKORProject project;
        ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(project, ProjectFile(folder())));
        project.SetNoDossier(NumeroApres);
        ASSERT_TRUE(TKORRecoveryStore(TKORRecoveryStore::DefaultFolder()).WriteCopy(project));
        app.reset();
    }

    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QString panel(int i) const { return window->findChild<QLabel*>(QStringLiteral("stPanel%1").arg(i))->text(); }
    // The number in the project's file, as a program started now reads it.
    QString fileNumber()
    {
        const bool ownApp = !app;
        if (ownApp)
            startApp();
        TOVKORProject project;
        EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(project, ProjectFile(folder())));
        if (ownApp)
            app.reset();
        return project.NoDossier();
    }

    static TVexaDlgAnswer command(int index) { return TVexaDlgAnswer{true, TModalResult::mrNone, index, {}}; }

    static inline TempDir* s_catalogue = nullptr;
    CurrentDirGuard currentDir;
    UiTestInstallation install;
    std::shared_ptr<NoFileDialogs> files = std::make_shared<NoFileDialogs>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TfrmKORMain> window;
};

} // namespace

TEST_F(RecoveryWindow, AChangeSurvivesTheProgramBeingKilledAndIsRestoredThenSaved)
{
    // The killed program never gets here; should it, it must not start another one.
    ASSERT_TRUE(qEnvironmentVariableIsEmpty(ChildVariable));
    makeProjectFile();
    const QDateTime killedAfter = QDateTime::currentDateTime().addSecs(-60);

    QProcess killed;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable), folder());
    environment.insert(QStringLiteral("KOR_TEST_RECOVERY_CATALOGUE"), catalogue());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    killed.setProcessEnvironment(environment);
    killed.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=RecoveryWindow.AChangeSurvivesTheProgramBeingKilledAndIsRestoredThenSaved")});
    ASSERT_TRUE(killed.waitForFinished(60000));
    ASSERT_EQ(killed.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(killed.exitCode(), KilledExitCode) << killed.readAllStandardError().toStdString();
    // The killed program never saved: the file holds the old number, the copy the new one.
    EXPECT_EQ(fileNumber(), NumeroAvant);
    const QStringList left = copies();
    ASSERT_EQ(left.size(), 1);

    install.Dialogs->ScriptAnswer(command(0)); // "Restaurer"
    start();
    ASSERT_TRUE(WaitUntil([&] { return window->Project() != nullptr; }))
        << install.Dialogs->Texts().join(u'|').toStdString();
    ASSERT_EQ(install.Dialogs->Count(), 1);
    const RecordingDialogs::Record& offer = install.Dialogs->Records()[0];
    EXPECT_EQ(offer.Operation, TVexaDlgOperation::CommandLinks);
    EXPECT_EQ(offer.Caption, QStringLiteral("Copie de récupération"));
    EXPECT_EQ(offer.Commands, (QStringList{QStringLiteral("Restaurer"), QStringLiteral("Ignorer")}));
    const QString before = QStringLiteral("Une copie de récupération du projet XYZ9-8765 datant du ");
    const QString after = QStringLiteral(" a été trouvée. Voulez-vous la restaurer ?");
    ASSERT_TRUE(offer.Text.startsWith(before) && offer.Text.endsWith(after)) << offer.Text.toStdString();
    const QDateTime time =
        QDateTime::fromString(offer.Text.mid(before.size(), offer.Text.size() - before.size() - after.size()),
                              QStringLiteral("dd/MM/yyyy HH:mm"));
    EXPECT_TRUE(time.isValid()) << offer.Text.toStdString();
    EXPECT_GE(time, killedAfter);
    EXPECT_LE(time, QDateTime::currentDateTime());

    // The changed project, modified, named after its file: the window says so.
    const TOVKORProject& project = *window->Project();
    EXPECT_EQ(project.NoDossier(), NumeroApres);
    EXPECT_TRUE(project.IsModified());
    EXPECT_EQ(project.Filename(), ProjectFile(folder()));
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    EXPECT_EQ(panel(0), QStringLiteral("Données modifiées"));
    EXPECT_EQ(panel(3), ProjectFile(folder()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Progiciel pour le programme Bâtiments (NIV) :: XYZ9-8765"));
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    // The killed program's copy went only once this program held the changes in its own.
    const QStringList now = copies();
    ASSERT_EQ(now.size(), 1);
    EXPECT_NE(now[0], left[0]);

    // "Enregistrer" writes back into the project's file without asking where, and the copy goes.
    action("SaveProjectACT")->trigger();
    EXPECT_EQ(files->Asked, 0);
    EXPECT_FALSE(window->Project()->IsModified());
    EXPECT_EQ(fileNumber(), NumeroApres);
    EXPECT_TRUE(QDir(recoveryFolder()).entryList(QDir::Files).isEmpty())
        << QDir(recoveryFolder()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(install.Dialogs->Count(), 1) << install.Dialogs->Texts().join(u'|').toStdString();
}

TEST_F(RecoveryWindow, ClosingTheOfferKeepsTheCopyAndIgnoreRemovesIt)
{
    makeProjectFile();
    leaveCopy();

    // The box closed without a choice: nothing opened, the copy is there for the next start.
    install.Dialogs->ScriptAnswer(command(-1));
    start();
    ASSERT_TRUE(WaitUntil([&] { return install.Dialogs->Count() == 1; }));
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_EQ(copies().size(), 1);
    stop();

    install.Dialogs->ScriptAnswer(command(1)); // "Ignorer"
    start();
    ASSERT_TRUE(WaitUntil([&] { return install.Dialogs->Count() == 2; }));
    EXPECT_TRUE(install.Dialogs->Last().Text.startsWith(
        QStringLiteral("Une copie de récupération du projet XYZ9-8765 datant du ")));
    EXPECT_EQ(window->Project(), nullptr);
    EXPECT_TRUE(QDir(recoveryFolder()).entryList(QDir::Files).isEmpty())
        << QDir(recoveryFolder()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(fileNumber(), NumeroAvant);
    stop();

    // Nothing left: the next start asks nothing.
    start();
    QTest::qWait(100);
    EXPECT_EQ(install.Dialogs->Count(), 2);
}

TEST_F(RecoveryWindow, TheCopyFollowsChangesAndStepsAndGoesWithAQuitWithoutSaving)
{
    makeProjectFile();
    start();
    ASSERT_TRUE(window->OpenProjectFile(ProjectFile(folder())));
    window->Recovery().SetDelay(150);

    // Looking at a project writes nothing.
    QTest::qWait(400);
    EXPECT_TRUE(copies().isEmpty());

    // A change: the copy follows a moment later, and the project stays modified and named.
    Retype(window->findChild<QWidget*>(QStringLiteral("edNumeroDossier")), QStringLiteral("xyz98765"));
    ASSERT_EQ(window->Project()->NoDossier(), NumeroApres);
    EXPECT_TRUE(window->Recovery().CopyPending());
    ASSERT_TRUE(WaitUntil([&] { return copies().size() == 1 && !window->Recovery().CopyPending(); }));
    const QString copy = window->Recovery().Store().CopyFile();
    {
        TOVKORProject copied;
        ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(copied, copy));
        EXPECT_EQ(copied.NoDossier(), NumeroApres);
    }
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_EQ(window->Project()->Filename(), ProjectFile(folder()));

    // A step change copies at once, without waiting for the delay.
    window->Recovery().SetDelay(600000);
    Retype(window->findChild<QWidget*>(QStringLiteral("edNumeroDossier")), QStringLiteral("def45678"));
    EXPECT_TRUE(window->Recovery().CopyPending());
    install.Dialogs->ScriptAnswer(TModalResult::mrYes); // "Voulez-vous passer à l’étape 2 ?"
    action("actEtape2")->trigger();
    ASSERT_EQ(window->CurrentPage(), TfrmKORMain::TPage::TechnicalData)
        << install.Dialogs->Texts().join(u'|').toStdString();
    EXPECT_FALSE(window->Recovery().CopyPending());
    {
        TOVKORProject copied;
        ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(copied, copy));
        EXPECT_EQ(copied.NoDossier(), QStringLiteral("DEF4-5678"));
        EXPECT_TRUE(copied.IsSealed());
    }

    // Quitting without saving gives the changes up: the copy goes, the file is as it was.
    install.Dialogs->ScriptAnswer(TModalResult::mrNo); // "Voulez-vous enregistrer vos modifications?"
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QDir(recoveryFolder()).entryList(QDir::Files).isEmpty())
        << QDir(recoveryFolder()).entryList(QDir::Files).join(u' ').toStdString();
    EXPECT_EQ(fileNumber(), NumeroAvant);
}

TEST_F(RecoveryWindow, TheCommandLineProjectOpensOnlyOnceTheOfferIsAnswered)
{
    makeProjectFile();
    leaveCopy();
    // The program's own message boxes: their event loop must not open the project under the offer.
    bool projectWhileAsked = true;
    QString asked;
    ModalBoxDriver driver([&](QMessageBox* box) {
        projectWhileAsked = window && window->Project() != nullptr;
        asked = box->text();
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Ignorer"))
                button->click();
    });
    start({ProjectFile(folder())}, std::make_shared<TVexaDialogs>());
    ASSERT_TRUE(WaitUntil([&] { return window->Project() != nullptr; }));
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(asked.startsWith(QStringLiteral("Une copie de récupération du projet XYZ9-8765")))
        << asked.toStdString();
    EXPECT_FALSE(projectWhileAsked);
    EXPECT_EQ(window->Project()->NoDossier(), NumeroAvant);
    EXPECT_FALSE(window->Project()->IsModified());
    EXPECT_TRUE(copies().isEmpty());
}
