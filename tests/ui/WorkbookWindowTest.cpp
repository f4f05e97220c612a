// Spreadsheets in the main window, driven through its real widgets on the sample catalogue: a project
// made from a table of buildings on the "Nouveau projet" tab (the buildings read shown, then created
// with the tab's programme and project number), a refused table (every refusal listed, copied, nothing
// made), the template and the export. File dialogs are answered by a double; message boxes by the
// recording dialog service.
#include "UiTestSupport.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/ModalDriver.h"
#include "support/SourceTree.h"
#include "tables/BuildingImport.h"
#include "tables/TableFixtures.h"
#include "tables/TableReader.h"
#include "ui/HelpViewer.h"
#include "ui/KORMain.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/UserSettings.h"
#include "ui/WorkbookImportDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tablestest;

namespace {

// Password for the catalogue built for this suite. It is passed both to TOVCatalogueBuilder::Build
// and to KOR_CATALOGUE_PASSWORD, so the application opens the file with the key it was built with.
const QString CatalogueKey = QStringLiteral("workbook-window-catalogue");

// File-dialog double. Each call appends the filter it was given to Filters and hands back the
// queued path once. std::exchange empties the slot, so a second dialog with nothing queued gets
// std::nullopt.
class WorkbookFileDialogs : public IProjectFileDialogs
{
public:
    std::optional<QString> NextOpen;
    std::optional<QString> NextSave;
    QStringList Filters;

    std::optional<QString> OpenProjectPath(QWidget*, const QString&, const QString& filter) override
    {
        // Open and save dialogs append to the same list, so index 0 is whichever dialog the test
        // reached first.
        Filters << filter;
        return std::exchange(NextOpen, std::nullopt);
    }
    std::optional<QString> SaveProjectPath(QWidget*, const QString&, const QString& filter, const QString&) override
    {
        Filters << filter;
        return std::exchange(NextSave, std::nullopt);
    }
};

class WorkbookWindow : public ::testing::Test
{
protected:
    // The catalogue is built once from the schema and sample SQL into a shared temporary folder.
    // Every test in the suite reads that same KORData.sdb.
    static void SetUpTestSuite()
    {
        s_catalogue = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            s_catalogue->file(QStringLiteral("KORData.sdb")), CatalogueKey, false);
    }
    // The pointer is set back to null after deletion, so a later SetUpTestSuite starts from the
    // same state as the first.
    static void TearDownTestSuite()
    {
        delete s_catalogue;
        s_catalogue = nullptr;
    }

    // The settings file is redirected and both catalogue variables are inserted before
    // install.Context is called. The application therefore starts with the test catalogue and a
    // settings file inside the test folder.
    void SetUp() override
    {
        KORUserSettings::UseFileForTests(install.Dir.file(QStringLiteral("settings/kor.ini")));
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PATH"),
                                   s_catalogue->file(QStringLiteral("KORData.sdb")));
        install.Environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
        app = std::make_unique<TOVAppKOR>(install.Context({}), TOVAppKORProgrammeMode::NIV);
        app->Initialize();
        window = std::make_unique<TfrmKORMain>();
        window->SetFileDialogs(files);
        window->show();
        // qWaitForWindowExposed waits until the window is shown, so the clicks that follow reach a
        // visible window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Teardown runs in reverse order of setup: window first, then application. The settings
    // redirection is then handed an empty path.
    void TearDown() override
    {
        window.reset();
        app.reset();
        KORUserSettings::UseFileForTests(QString());
    }

    // Finds a widget or action by object name. A missing one records a non-fatal failure that
    // names it and returns nullptr.
    template <typename T = QWidget> T* child(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Only QToolButton children are looked up here, so every name passed to click must be a tool
    // button.
    void click(const char* name) { QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton); }
    QString file(const QString& name) const { return install.Dir.file(name); }

    static inline TempDir* s_catalogue = nullptr;
    UiTestInstallation install;
    // The same shared_ptr is given to the window, so paths queued on it later are seen by the
    // window's dialogs.
    std::shared_ptr<WorkbookFileDialogs> files = std::make_shared<WorkbookFileDialogs>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TfrmKORMain> window;
};

} // namespace

TEST_F(WorkbookWindow, ImportsAProjectFromTheNewProjectTab)
{
    const QString xlsx = file(QStringLiteral("batiments.xlsx"));
    // Writes the three-building table as the workbook the open dialog will return.
    EcrireXlsx(TroisBatiments(), xlsx);
    click("btnFichier");
    // The programme must be known first: under 10 000 m² here.
    EXPECT_FALSE(child<QAction>("actNewProjFromWorkbook")->isEnabled());
    click("btnAllBuildingUnder10000");
    EXPECT_TRUE(child<QAction>("actNewProjFromWorkbook")->isEnabled());
    // The typed "abc12345" ends up as project number "ABC1-2345". The field turns the letters to
    // capitals and puts its dash after the fourth character.
    QLineEdit* numero = child<QLineEdit>("edNewNoDossier");
    numero->setFocus();
    numero->setCursorPosition(0);
    QTest::keyClicks(numero, QStringLiteral("abc12345"));

    // Must be queued before the click, because the open dialog is answered during the click
    // itself.
    files->NextOpen = xlsx;
    int lignes = -1;
    QStringList sansNom;
    // The callback runs while the modal import dialog is open. Row count and unnamed controls are
    // copied to locals there, and pressing "Créer" comes last.
    ModalDriver<TWorkbookImportDialog> driver([&](TWorkbookImportDialog& dlg) {
        lignes = dlg.findChild<QTableWidget*>(QStringLiteral("tblBatimentsLus"))->rowCount();
        sansNom = UnnamedTabControls(dlg);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnCreerProjetClasseur")), Qt::LeftButton);
    });
    click("btnNewProjFromWorkbook");
    EXPECT_TRUE(driver.Driven());
    EXPECT_EQ(lignes, 3);
    EXPECT_TRUE(sansNom.isEmpty()) << sansNom.join(' ').toStdString();
    // Filter as described here: label and patterns separated by '|'.
    EXPECT_EQ(files->Filters.value(0), QStringLiteral("Classeurs (*.xlsx *.ods *.csv)|*.xlsx *.ods *.csv"));

    ASSERT_NE(window->Project(), nullptr);
    const TOVKORProject& p = *window->Project();
    // An NIV application plus the under-10 000 m² choice gives ProgrammeOE_Presc.
    EXPECT_EQ(p.OVProg(), ProgrammeOE_Presc);
    EXPECT_EQ(p.NoDossier(), QStringLiteral("ABC1-2345"));
    ASSERT_EQ(p.SiteCount(), 3);
    EXPECT_EQ(p.Site(1).Name(), QStringLiteral("Pavillon 2"));
    EXPECT_EQ(p.Site(2).Area(), 7500.0);
    EXPECT_EQ(p.Site(0).VocationID(), 1);
    // Created but never saved: marked modified, no file name, and Save enabled.
    EXPECT_TRUE(p.IsModified());
    EXPECT_TRUE(p.Filename().isEmpty());
    EXPECT_TRUE(child<QAction>("SaveProjectACT")->isEnabled());
    EXPECT_EQ(child<QListWidget>("nbSites")->count(), 3);
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);

    // The project out to a workbook, from the ribbon.
    const QString export_ = file(QStringLiteral("export.xlsx"));
    // Queued before trigger(), which runs the export and its save dialog synchronously.
    files->NextSave = export_;
    ASSERT_TRUE(child<QAction>("actExportClasseur")->isEnabled());
    child<QAction>("actExportClasseur")->trigger();
    const TTableWorkbook w = TTableReader::LireFichier(export_);
    // Three sheets come back. The first has four rows for the three buildings.
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0].Lignes.size(), 4u);
    // Texts() keeps every message the recording dialog service showed, and the success notice is
    // the last one.
    EXPECT_TRUE(install.Dialogs->Texts().last().contains(QStringLiteral("Le classeur est enregistré")));
}

TEST_F(WorkbookWindow, ARefusedTableListsItsRefusalsAndMakesNothing)
{
    Tableau t = TroisBatiments();
    t.Lignes[0][7] = 12000.0;
    t.Lignes[2][4] = QStringLiteral("Station spatiale");
    const QString xlsx = file(QStringLiteral("refus.xlsx"));
    EcrireXlsx(t, xlsx);
    click("btnFichier");
    click("btnAllBuildingUnder10000");
    files->NextOpen = xlsx;
    QString liste;
    QStringList sansNom;
    ModalDriver<TWorkbookImportDialog> driver([&](TWorkbookImportDialog& dlg) {
        // A refused table offers no "Créer" button at all.
        EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("btnCreerProjetClasseur")), nullptr);
        liste = dlg.findChild<QPlainTextEdit*>(QStringLiteral("lstImportRefus"))->toPlainText();
        sansNom = UnnamedTabControls(dlg);
        // The import's help page, from the button and from F1.
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnAideClasseur")), Qt::LeftButton);
        QTest::keyClick(&dlg, Qt::Key_F1);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnCopierRefus")), Qt::LeftButton);
        QTest::mouseClick(dlg.findChild<QPushButton*>(QStringLiteral("btnFermerRefus")), Qt::LeftButton);
    });
    click("btnNewProjFromWorkbook");
    EXPECT_TRUE(driver.Driven());
    EXPECT_TRUE(sansNom.isEmpty()) << sansNom.join(' ').toStdString();
    // The help button and F1 each record one "context N" call, so two are expected.
    EXPECT_EQ(install.Help->Calls.count(QStringLiteral("context %1").arg(TWorkbookImportDialog::HelpContext)), 2)
        << install.Help->Calls.join(' ').toStdString();
    const QStringList lignes = liste.split(QLatin1Char('\n'));
    // Exactly one refusal per altered cell, in sheet-row order.
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Feuille « Bâtiments », ligne 2, colonne « Superficie (m²) »")));
    EXPECT_TRUE(lignes[1].startsWith(QStringLiteral("Feuille « Bâtiments », ligne 4, colonne « Vocation »")));
    // The copy button puts exactly the listed text on the clipboard.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), liste);
    // No project exists after the refused import.
    EXPECT_EQ(window->Project(), nullptr);

    // The template, written where the user chooses.
    const QString modele = file(QStringLiteral("modele.xlsx"));
    files->NextSave = modele;
    // The template uses the same save double: its path is queued just above.
    click("btnNewProjTemplate");
    const TTableWorkbook w = TTableReader::LireFichier(modele);
    ASSERT_EQ(w.size(), 2u);
    // Two sheets, with 16 heading cells on the first.
    EXPECT_EQ(w[0].Lignes[0].Cellules.size(), 16u);
}

// Pictures of the "Nouveau projet" tab, of the dialog in its two states and of its help page, written as PNG files to
// the folder named by KOR_SCREENSHOTS_DIR (skipped without it).
TEST_F(WorkbookWindow, Screenshots)
{
    // Without the variable the test is skipped, and nothing is written.
    const QString dossier = qEnvironmentVariable("KOR_SCREENSHOTS_DIR");
    if (dossier.isEmpty())
        GTEST_SKIP() << "KOR_SCREENSHOTS_DIR not set";
    QDir().mkpath(dossier);
    const auto photographier = [&](QWidget& w, const QString& nom) {
        // Pending events are processed first, so the grab shows the widget after its latest layout
        // and paint.
        QApplication::processEvents();
        const QString path = QDir(dossier).filePath(nom + QStringLiteral(".png"));
        EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
    };
    click("btnFichier");
    click("btnAllBuildingUnder10000");
    photographier(*window, QStringLiteral("nouveau-projet-classeur"));

    Tableau t = TroisBatiments();
    const QString lus = file(QStringLiteral("lus.xlsx"));
    t.Lignes[1][5] = QStringLiteral("Nouveau");
    EcrireXlsx(t, lus);
    // These dialogs are built directly from ImporterBatiments with an empty project number, not
    // opened through the window.
    TImportBatiments accepte = ImporterBatiments(TTableReader::LireFichier(lus), ProgrammeOE_Presc, QString());
    TWorkbookImportDialog dlgLus(accepte, QStringLiteral("lus.xlsx"));
    dlgLus.show();
    photographier(dlgLus, QStringLiteral("classeur-lu"));

    // The refused picture starts from the same table with three cells changed and an extra heading
    // column.
    t.Lignes[0][7] = 12000.0;
    t.Lignes[1][3] = QStringLiteral("G1V");
    t.Lignes[2][4] = QStringLiteral("Station spatiale");
    t.Entetes << QStringLiteral("Commentaire");
    const QString refus = file(QStringLiteral("refus.xlsx"));
    EcrireXlsx(t, refus);
    TImportBatiments refuse = ImporterBatiments(TTableReader::LireFichier(refus), ProgrammeOE_Presc, QString());
    TWorkbookImportDialog dlgRefus(refuse, QStringLiteral("refus.xlsx"));
    dlgRefus.show();
    photographier(dlgRefus, QStringLiteral("classeur-refuse"));

    // Its help page, in the program's help window.
    TfrmAide aide;
    // The help window is given a set 900×700 size before the grab.
    aide.resize(900, 700);
    // The page file is named by the dialog's help context, for example
    // resources/help/<HelpContext>.html.
    aide.ShowPage(QUrl::fromLocalFile(
        kor::test::SourcePath(("resources/help/" + std::to_string(TWorkbookImportDialog::HelpContext) + ".html").c_str())));
    aide.show();
    photographier(aide, QStringLiteral("classeur-aide"));
}
