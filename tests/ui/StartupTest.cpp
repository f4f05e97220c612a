// The start-up of the desktop program against the catalogue beside the executable: a good one gives the
// main window; a missing or broken one shows the error, then "Impossible d’initialiser le progiciel. ...",
// and no window; a wrongly versioned one shows "Erreur d’installation." alone. The catalogue is read on a
// worker thread while the window is built: its failures end the start-up as they do on one thread, and
// the window works on the catalogue once the start-up has returned.
#include "UiTestSupport.h"
#include "app/Texts.h"
#include "catalogue/KORDM.h"
#include "catalogue/Texts.h"
#include "support/CatalogueFixture.h"
#include "support/SourceTree.h"
#include "ui/KORStartup.h"

#include <QTest>
#include <QToolButton>
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString Impossible =
    QStringLiteral("Impossible d’initialiser le progiciel. Veuillez vérifier que votre installation est complète.");

// The installation opens `catalogue` instead of the one beside the executable.
void useCatalogue(UiTestInstallation& install, const CatalogueFixture& catalogue)
{
    install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"), catalogue.path());
    install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueFixture::password());
}

} // namespace

struct BrokenCatalogueCase
{
    const char* Name;
    QByteArray Content; // empty name: no file at all
    bool Present;
};

class StartupBrokenCatalogue : public ::testing::TestWithParam<BrokenCatalogueCase>
{
};

TEST_P(StartupBrokenCatalogue, ShowsTheErrorThenTheFixedMessageAndCreatesNoWindow)
{
    const BrokenCatalogueCase& c = GetParam();
    CurrentDirGuard keepDir;
    UiTestInstallation install;
    if (c.Present)
        install.WriteFile(QStringLiteral("KORData.sdb"), c.Content);

    TKORGuiStartup run = StartKORGui(install.Context(), TOVAppKORProgrammeMode::NIV);

    EXPECT_EQ(run.Status, TKORStartupStatus::Failed);
    EXPECT_EQ(run.App, nullptr);
    EXPECT_EQ(run.MainWindow, nullptr);
    ASSERT_EQ(install.Dialogs->Count(), 2) << install.Dialogs->Texts().join(u'|').toStdString();
    const auto& first = install.Dialogs->Records()[0];
    const auto& second = install.Dialogs->Records()[1];
    EXPECT_EQ(first.Kind, TVexaDlgKind::Error);
    EXPECT_FALSE(first.Text.isEmpty());
    EXPECT_NE(first.Text, Impossible);
    EXPECT_EQ(second.Kind, TVexaDlgKind::Error);
    EXPECT_EQ(second.Text, Impossible);
    EXPECT_EQ(second.Buttons, TMsgDlgButtons(TMsgDlgBtn::mbOK));
    // No window of the program was left on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Catalogues, StartupBrokenCatalogue,
    ::testing::Values(BrokenCatalogueCase{"Missing", {}, false},
                      BrokenCatalogueCase{"TextFile", QByteArray("ceci n'est pas un catalogue\n"), true},
                      BrokenCatalogueCase{"PlainSqliteHeader",
                                          QByteArray("SQLite format 3\0", 16) + QByteArray(2032, '\0'), true},
                      BrokenCatalogueCase{"Empty", QByteArray(), true}),
    [](const ::testing::TestParamInfo<BrokenCatalogueCase>& p) { return std::string(p.param.Name); });

TEST(Startup, WrongVersionRowShowsTheInstallationErrorAlone)
{
    CurrentDirGuard keepDir;
    CatalogueFixture catalogue(QStringLiteral("UPDATE tblOrvalie SET OV_Version = '1.0';\n"));
    UiTestInstallation install;
    useCatalogue(install, catalogue);

    TKORGuiStartup run = StartKORGui(install.Context(), TOVAppKORProgrammeMode::NIV);

    EXPECT_EQ(run.Status, TKORStartupStatus::InstallationError);
    EXPECT_EQ(run.MainWindow, nullptr);
    EXPECT_EQ(install.Dialogs->Texts(), QStringList{KORTexts::ErreurInstallation});
}

// A catalogue that the worker thread cannot open (another password) or load (a table missing) ends the
// start-up with the messages of the start-up on one thread (kor-cli's), in the same order, and leaves
// no window.
TEST(Startup, CatalogueFailingOnTheWorkerEndsStartupWithItsMessagesAndNoWindow)
{
    struct Case
    {
        const char* Name;
        QString ExtraSql;
        QString Password;
        QString FirstMessage; // the start of the first message
    };
    const Case cases[] = {
        {"wrong password", QString(), QStringLiteral("une-autre-clef"),
         QStringLiteral("Impossible d’ouvrir la base de données ")},
        {"table missing", QStringLiteral("DROP TABLE tblGainControle;"), CatalogueFixture::password(),
         KORTexts::ErreurInitialisationBD},
    };
    for (const Case& c : cases) {
        CurrentDirGuard keepDir;
        CatalogueFixture catalogue(c.ExtraSql);
        UiTestInstallation install;
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"), catalogue.path());
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), c.Password);

        TKORStartup oneThread = RunKORStartup(install.Context(), TOVAppKORProgrammeMode::NIV);
        const QStringList expected = install.Dialogs->Texts();
        install.Dialogs->Clear();
        ASSERT_EQ(oneThread.Status, TKORStartupStatus::Failed) << c.Name;
        ASSERT_EQ(expected.size(), 2) << c.Name << ": " << expected.join(u'|').toStdString();
        EXPECT_TRUE(expected[0].startsWith(c.FirstMessage)) << c.Name << ": " << expected[0].toStdString();
        EXPECT_EQ(expected[1], Impossible) << c.Name;

        TKORGuiStartup run = StartKORGui(install.Context(), TOVAppKORProgrammeMode::NIV);

        EXPECT_EQ(run.Status, TKORStartupStatus::Failed) << c.Name;
        EXPECT_EQ(run.App, nullptr) << c.Name;
        EXPECT_EQ(run.MainWindow, nullptr) << c.Name;
        EXPECT_EQ(install.Dialogs->Texts(), expected) << c.Name;
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible()) << c.Name << ": " << w->objectName().toStdString();
    }
}

// Once the start-up has returned, the window works on the catalogue the worker read: the first building
// of a new project offers every use type of the catalogue.
TEST(Startup, TheWindowOffersTheCatalogueOnceStartupReturns)
{
    CurrentDirGuard keepDir;
    UiTestInstallation install;
    install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"), CatalogueFixture::sample());
    install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueFixture::password());
    TOVDatabase sample(CatalogueFixture::sample(), CatalogueFixture::password(), TOVDatabase::OpenMode::ReadOnly);
    TOVQuery vocations = sample.prepare(QStringLiteral("SELECT count(*) AS n FROM tblVocation"));
    ASSERT_TRUE(vocations.next());
    const int catalogueVocations = vocations.readInt(QStringLiteral("n"));
    ASSERT_GT(catalogueVocations, 1);

    TKORGuiStartup run = StartKORGui(install.Context(), TOVAppKORProgrammeMode::NIV);
    ASSERT_EQ(run.Status, TKORStartupStatus::Ok) << install.Dialogs->Texts().join(u'|').toStdString();
    TfrmKORMain& window = *run.MainWindow;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const char* button : {"btnFichier", "btnAllBuildingOver10000", "btnNewProjCreate"}) {
        auto* b = window.findChild<QToolButton*>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    ASSERT_NE(window.Project(), nullptr);
    const auto* useTypes = window.findChild<QComboBox*>(QStringLiteral("cboSiteVocation"));
    ASSERT_NE(useTypes, nullptr);
    EXPECT_EQ(useTypes->count(), catalogueVocations);
    EXPECT_GE(useTypes->findText(QStringLiteral("Bureaux")), 0);
    EXPECT_EQ(install.Dialogs->Count(), 0);
}

TEST(Startup, GoodCatalogueGivesTheMainWindowOfTheEdition)
{
    CurrentDirGuard keepDir;
    CatalogueFixture catalogue;
    UiTestInstallation install;
    useCatalogue(install, catalogue);

    TKORGuiStartup run = StartKORGui(install.Context(), TOVAppKORProgrammeMode::ZOL);

    ASSERT_EQ(run.Status, TKORStartupStatus::Ok) << install.Dialogs->Texts().join(u'|').toStdString();
    ASSERT_NE(run.MainWindow, nullptr);
    EXPECT_EQ(install.Dialogs->Count(), 0);
    EXPECT_EQ(run.App->MainWindow(), run.MainWindow.get());
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("KOR"));
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(install.Dir.path()).canonicalPath());
    EXPECT_EQ(run.MainWindow->windowTitle(), QStringLiteral("Progiciel pour l’éclairage industriel (ZOL)"));
    run.MainWindow->show();
    EXPECT_TRUE(run.MainWindow->findChild<QWidget*>(QStringLiteral("lcFond"))->isVisible());
    EXPECT_FALSE(run.MainWindow->EditionPicture().isNull());
}

// Started where there is no graphical session, the program says so in one French line and ends with
// code 1 instead of Qt's abort.
TEST(Startup, WithoutAGraphicalSessionTheProgramSaysSoAndEnds)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess kor;
    kor.setProcessEnvironment(environment);
    kor.start(kor::test::BuiltProgram("kor"), {});
    ASSERT_TRUE(kor.waitForFinished(30000));
    EXPECT_EQ(kor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(kor.exitCode(), 1);
    const QStringList lines = QString::fromUtf8(kor.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.first(), AppTexts::SessionGraphiqueRequise);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("xvfb-run")));
}

// A project file named with a relative path is the one of the folder the program was started from,
// although start-up has made the executable's folder current.
TEST(Startup, ProjectFileOfTheCommandLineIsTakenFromTheStartFolder)
{
    CurrentDirGuard keepDir;
    CatalogueFixture catalogue;
    UiTestInstallation install;
    useCatalogue(install, catalogue);
    TempDir workFolder;
    ASSERT_TRUE(QDir::setCurrent(workFolder.path()));

    TKORGuiStartup run =
        StartKORGui(install.Context({QStringLiteral("dossiers/projet.ovniv")}), TOVAppKORProgrammeMode::NIV);

    ASSERT_EQ(run.Status, TKORStartupStatus::Ok) << install.Dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(install.Dir.path()).canonicalPath());
    EXPECT_EQ(run.App->CommandLineProjectFile(),
              QDir(workFolder.path()).canonicalPath() + QStringLiteral("/dossiers/projet.ovniv"));
}
