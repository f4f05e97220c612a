/*
 * Tests TOVAppKOR and its start-up over a temporary installation folder whose dialogs and help
 * requests are recorded. They cover the fields at construction, the nesting counter for displayed
 * data, the help context ids of each edition, the dialog helpers, and start-up with good, missing,
 * damaged and wrongly versioned catalogues. Each catalogue is built with CatalogueFixture or the
 * dbtest helpers and run through RunKORStartup, and the status, the App pointer and the exact
 * dialog texts are checked. expectTwoPartStartupAlike reruns the same catalogue through
 * BeginKORStartup and FinishKORStartup and requires the same results. The last test reads the
 * catalogue with std::launch::async and checks that nothing is served before FinishInitialize.
 */
#include "app/KORError.h"
#include "app/Services.h"
#include "catalogue/AppKOR.h"
#include "support/CatalogueFixture.h"
#include "support/TestInstallation.h"
#include "test_database_fixtures.h"

#include <QDir>
#include <QProcessEnvironment>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fixed second message that start-up shows after any catalogue error.
const QString Impossible =
    QStringLiteral("Impossible d’initialiser le progiciel. Veuillez vérifier que votre installation est complète.");

// Records each context id it is asked to show; every request reports success.
class RecordingHelp : public IHelpViewer
{
public:
    QList<int> Contexts;
    bool ShowTableOfContents(const QString&) override { return true; }
    bool ShowContext(const QString&, int contextId) override
    {
        Contexts << contextId;
        return true;
    }
    bool ShowUrl(const QString&, const QString&) override { return true; }
};

// An application object confined to a temporary folder: no user setting, no network, no process.
class AppKOR : public ::testing::Test
{
protected:
    // A successful start-up changes the current folder, as
    // StartupLoadsTheCatalogueBesideTheExecutable checks, so TearDown restores the saved one.
    void SetUp() override { m_previousDir = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_previousDir); }

    TVexaAppContext context()
    {
        // Built over the temporary folder with an empty environment; the shared dialog recorder
        // lets tests compare the shown texts.
        TVexaAppContext c = TestAppContext(m_folder.path(), QProcessEnvironment(), m_dialogs);
        c.HelpViewer = m_help;
        c.WaitWindow = std::make_shared<TVexaNoWaitWindow>();
        return c;
    }

    QString cataloguePath() const { return m_folder.file(QStringLiteral("KORData.sdb")); }

    // The catalogue's schema with its version row, and no other data.
    void buildCatalogue(const QString& path, const QString& versionRow = QStringLiteral("'OV-KOR', '1.1'"))
    {
        // Every catalogue uses dbtest::Key, and versionRow fills tblOrvalie; the default 'OV-KOR',
        // '1.1' is accepted, while '1.10' gives an installation error.
        CatalogueFixture::Build(path, dbtest::Key, versionRow);
    }

    // The desktop program's start-up, in two parts with the catalogue read on a worker thread, ends as
    // the start-up just run (RunKORStartup, on one thread) did: with `status` and the same messages, in
    // the same order.
    void expectTwoPartStartupAlike(TKORStartupStatus status, const char* label)
    {
        // The single-thread run's texts are saved before Clear, so the two-part run's messages are
        // compared on their own.
        const QStringList texts = m_dialogs->Texts();
        m_dialogs->Clear();
        TKORStartup startup = BeginKORStartup(context(), TOVAppKORProgrammeMode::NIV);
        // FinishKORStartup runs only after a successful first part; otherwise the first part's
        // status is the result.
        if (startup.Status == TKORStartupStatus::Ok)
            startup.Status = FinishKORStartup(*startup.App);
        EXPECT_EQ(startup.Status, status) << label;
        EXPECT_EQ(m_dialogs->Texts(), texts) << label;
    }

    TempDir m_folder;
    // Shared with every context the fixture builds, so the test sees what each application object
    // showed.
    std::shared_ptr<RecordingDialogs> m_dialogs = std::make_shared<RecordingDialogs>();
    std::shared_ptr<RecordingHelp> m_help = std::make_shared<RecordingHelp>();
    QString m_previousDir;
};

TEST_F(AppKOR, FieldsAtCreation)
{
    TOVAppKOR app(context(), TOVAppKORProgrammeMode::NIV);
    // Creating the object makes it the one that KORApp() returns.
    EXPECT_EQ(&KORApp(), &app);
    EXPECT_EQ(app.ProgrammeMode(), TOVAppKORProgrammeMode::NIV);
    EXPECT_EQ(app.ProgExeName(), QStringLiteral("OV-NIV"));
    EXPECT_EQ(app.ProgVersion(), QStringLiteral("1.2"));
    EXPECT_EQ(app.DBPassword(), QStringLiteral("Sycamore-Lane/88"));
    EXPECT_EQ(app.UnitMode(), TOVMeasuringUnitsMode::Metric);
    EXPECT_FALSE(app.DisplayingData());
    EXPECT_EQ(app.CataloguePath(), cataloguePath());
    // No catalogue has been opened yet, so DBConnection throws.
    EXPECT_THROW(app.DBConnection(), EKORError);

    TOVAppKOR zol(context(), TOVAppKORProgrammeMode::ZOL);
    EXPECT_EQ(zol.ProgExeName(), QStringLiteral("OV-ZOL"));
}

TEST_F(AppKOR, DisplayingDataCountsNestedUses)
{
    TOVAppKOR app(context());
    app.SetDisplayingData(true);
    app.SetDisplayingData(true);
    EXPECT_TRUE(app.DisplayingData());
    app.SetDisplayingData(false);
    EXPECT_TRUE(app.DisplayingData());
    app.SetDisplayingData(false);
    EXPECT_FALSE(app.DisplayingData());
    // A fifth call would take the count below zero: it throws with this message and the count
    // stays at 0.
    try {
        app.SetDisplayingData(false);
        FAIL() << "an unbalanced false was accepted";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Display count already at 0"));
    }
    EXPECT_EQ(app.DisplayingDataCount(), 0);
}

TEST_F(AppKOR, HelpTopicsPerEdition)
{
    using T = TKORHelpTopic;
    using M = TOVAppKORProgrammeMode;
    struct Case
    {
        T topic;
        int niv;
        int zol;
        int kor; // 0: no page in that edition
    };
    // Help context ids per edition; a 0 in the kor column means HelpContextOf must throw for KOR.
    const Case cases[] = {
        {T::ListeMesuresEfficacite, 10412, 10413, 0},
        {T::Etape1, 10340, 10354, 0},
        {T::Etape2, 10377, 10605, 0},
        {T::Etape3, 10684, 10687, 0},
        {T::EditionMesure_SelectionBatiment, 10360, 10679, 0},
        {T::EditionMesure_Option_Justificatif, 10375, 10374, 0},
        {T::EditionMesure_Champ_Espace_Refrigere_BasseTemperature, 10371, 10372, 0},
        {T::EditionMesure_Option_LuminaireEfficace, 10368, 10368, 10368},
        {T::EditionMesure_Champ_Espace_Bureau, 10372, 10372, 10372},
        {T::EditionMesure_Champ_Puissance_Moteur, 10849, 10849, 10849},
        {T::EditionMesure_Champ_Nom, 10376, 10376, 10376},
        {T::Mesure_Tarvo, 10358, 10358, 10358},
    };
    for (const Case& c : cases) {
        const std::string name = helpTopicName(c.topic).toStdString();
        EXPECT_EQ(TOVAppKOR::HelpContextOf(M::NIV, c.topic), c.niv) << name;
        EXPECT_EQ(TOVAppKOR::HelpContextOf(M::ZOL, c.topic), c.zol) << name;
        if (c.kor)
            EXPECT_EQ(TOVAppKOR::HelpContextOf(M::KOR, c.topic), c.kor) << name;
        else
            EXPECT_THROW(TOVAppKOR::HelpContextOf(M::KOR, c.topic), EKORError) << name;
    }
    // Every topic has a page in NIV; a value outside the list has none anywhere.
    for (int i = 0; i < TOVEnumCount<T>::value; ++i)
        EXPECT_GT(TOVAppKOR::HelpContextOf(M::NIV, static_cast<T>(i)), 10000) << i;
    EXPECT_THROW(TOVAppKOR::HelpContextOf(M::NIV, static_cast<T>(38)), EKORError);

    TOVAppKOR kor(context(), M::KOR);
    try {
        // GetHelpTopic looks up the topic in the object's own edition, and KOR has no page for
        // Etape2.
        kor.GetHelpTopic(T::Etape2);
        FAIL() << "KOR has no page for Etape2";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error Message"));
    }
    TOVAppKOR niv(context(), M::NIV);
    EXPECT_EQ(niv.GetHelpTopic(T::Etape2), 10377);
    EXPECT_TRUE(niv.ShowHelpTopic(T::Etape2));
    // ShowHelpTopic passes the edition's context id, 10377 for NIV, to the help viewer.
    EXPECT_EQ(m_help->Contexts, QList<int>{10377});
}

TEST_F(AppKOR, DialogHelpers)
{
    TOVAppKOR app(context());
    // ScriptAnswer sets the answer to the next dialog; mrYes gives true and mrNo gives false.
    m_dialogs->ScriptAnswer(TModalResult::mrNo);
    EXPECT_FALSE(app.AskUserConfirmation(QStringLiteral("Continuer ?")));
    m_dialogs->ScriptAnswer(TModalResult::mrYes);
    EXPECT_TRUE(app.AskUserConfirmation(QStringLiteral("Continuer ?")));
    app.DevShowMessage(QStringLiteral("trace"), true);
    EXPECT_EQ(m_dialogs->Last().Text, QStringLiteral("trace"));
    // DevShowMessage with true shows the text as an Error dialog.
    EXPECT_EQ(m_dialogs->Last().Operation, TVexaDlgOperation::Error);
}

TEST_F(AppKOR, StartupLoadsTheCatalogueBesideTheExecutable)
{
    buildCatalogue(cataloguePath());
    TempDir elsewhere;
    // Moving the current folder elsewhere shows that the catalogue is found beside the executable;
    // start-up then makes the installation folder current.
    QDir::setCurrent(elsewhere.path());

    TKORStartup startup = RunKORStartup(context(), TOVAppKORProgrammeMode::NIV);
    ASSERT_EQ(startup.Status, TKORStartupStatus::Ok) << m_dialogs->Texts().join('\n').toStdString();
    TOVAppKOR& app = *startup.App;
    EXPECT_TRUE(app.IsInitialized());
    EXPECT_EQ(QDir(QDir::currentPath()).canonicalPath(), QDir(m_folder.path()).canonicalPath());
    EXPECT_EQ(app.DBConnection().path(), cataloguePath());
    EXPECT_TRUE(app.DBConnection().isReadOnly());
    // Documents of the NIV edition use the ".ovniv" extension.
    EXPECT_EQ(app.DM().DefaultExt(), QStringLiteral(".ovniv"));
    EXPECT_EQ(m_dialogs->Count(), 0);
    EXPECT_NO_THROW(app.GetGrilleAppui(TOVKORNature::NouveauBatiment));
    EXPECT_NO_THROW(app.GetGrilleAppui(TOVKORNature::BatimentExistant));
    // The NonDefini nature has no support grid, so the lookup throws.
    EXPECT_THROW(app.GetGrilleAppui(TOVKORNature::NonDefini), EKORError);
}

TEST_F(AppKOR, StartupWithAnotherCataloguePath)
{
    TempDir other;
    const QString path = other.file(QStringLiteral("autre.sdb"));
    buildCatalogue(path);
    // The third argument replaces the catalogue path from the settings.
    TKORStartup startup = RunKORStartup(context(), TOVAppKORProgrammeMode::ZOL, path);
    ASSERT_EQ(startup.Status, TKORStartupStatus::Ok) << m_dialogs->Texts().join('\n').toStdString();
    EXPECT_EQ(startup.App->DBConnection().path(), path);
}

// Whatever is wrong with the catalogue, start-up shows the error's message then the fixed message,
// creates nothing and does not crash.
TEST_F(AppKOR, BadCataloguesEndStartupWithTheMessages)
{
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
        QString firstMessage; // a part of the first message
    };
    const QString notADatabase = QStringLiteral("file is encrypted or is not a database");
    // Each row spoils the catalogue in a different way; firstMessage only needs to appear
    // somewhere in the first dialog text.
    const Case cases[] = {
        {"missing file", [](const QString&) {}, QStringLiteral("Fichier introuvable")},
        {"empty file", [](const QString& p) { dbtest::writeFile(p, QByteArray()); },
         QStringLiteral("no such table: tblOrvalie")},
        {"text file", [](const QString& p) { dbtest::writeFile(p, QByteArray("KOR\n").repeated(500)); }, notADatabase},
        {"plain SQLite", [](const QString& p) { dbtest::makePlain(p, QStringLiteral("CREATE TABLE tblOrvalie(x);")); },
         notADatabase},
        {"wrong key",
         [](const QString& p) {
             // A catalogue encrypted with a different key is reported by SQLite as not a database.
             dbtest::makeEncrypted(p, QStringLiteral("Tamarisk-24"),
                                   QStringLiteral("CREATE TABLE tblOrvalie(OV_PROG, OV_Version);"));
         },
         notADatabase},
        {"version table only",
         [](const QString& p) {
             // Right key and a valid version row but none of the other tables: the first message
             // starts with the KOR-Database initialisation prefix.
             dbtest::makeEncrypted(p, dbtest::Key,
                                   QStringLiteral("CREATE TABLE tblOrvalie(OV_PROG, OV_Version);"
                                                  "INSERT INTO tblOrvalie VALUES('OV-KOR', '1.1');"));
         },
         QStringLiteral("Erreur d’initialisation de KOR-Database : ")},
    };
    for (const Case& c : cases) {
        m_dialogs->Clear();
        // Removing the previous row's file lets "missing file" start with none and gives each make
        // a fresh file.
        QFile::remove(cataloguePath());
        c.make(cataloguePath());
        TKORStartup startup = RunKORStartup(context(), TOVAppKORProgrammeMode::NIV);
        EXPECT_EQ(startup.Status, TKORStartupStatus::Failed) << c.name;
        EXPECT_EQ(startup.App, nullptr) << c.name;
        const QStringList texts = m_dialogs->Texts();
        ASSERT_EQ(texts.size(), 2) << c.name << ": " << texts.join('\n').toStdString();
        EXPECT_TRUE(texts[0].contains(c.firstMessage)) << c.name << ": " << texts[0].toStdString();
        EXPECT_EQ(texts[1], Impossible) << c.name;
        // The same catalogue must fail the same way through the two-part start-up.
        expectTwoPartStartupAlike(TKORStartupStatus::Failed, c.name);
    }
}

TEST_F(AppKOR, DamagedAndTruncatedCataloguesEndStartup)
{
    for (const bool truncate : {false, true}) {
        m_dialogs->Clear();
        buildCatalogue(cataloguePath());
        if (truncate)
            dbtest::truncateFile(cataloguePath(), QFileInfo(cataloguePath()).size() / 2);
        else
            dbtest::damageFrom(cataloguePath(), 2048);
        TKORStartup startup = RunKORStartup(context(), TOVAppKORProgrammeMode::NIV);
        EXPECT_EQ(startup.Status, TKORStartupStatus::Failed) << truncate;
        const QStringList texts = m_dialogs->Texts();
        ASSERT_EQ(texts.size(), 2) << texts.join('\n').toStdString();
        // The first text is not fixed here; only its presence and the fixed second message are
        // checked.
        EXPECT_FALSE(texts[0].isEmpty());
        EXPECT_EQ(texts[1], Impossible);
        expectTwoPartStartupAlike(TKORStartupStatus::Failed, truncate ? "truncated" : "damaged");
    }
}

TEST_F(AppKOR, WrongVersionRowShowsOnlyTheInstallationError)
{
    // '1.10' is not accepted where '1.1' is: start-up stops with InstallationError and shows one
    // message, without the Impossible text.
    buildCatalogue(cataloguePath(), QStringLiteral("'OV-KOR', '1.10'"));
    TKORStartup startup = RunKORStartup(context(), TOVAppKORProgrammeMode::NIV);
    EXPECT_EQ(startup.Status, TKORStartupStatus::InstallationError);
    EXPECT_EQ(startup.App, nullptr);
    EXPECT_EQ(m_dialogs->Texts(), QStringList{QStringLiteral("Erreur d’installation.")});
    expectTwoPartStartupAlike(TKORStartupStatus::InstallationError, "wrong version row");
}

// Between the two parts of the initialisation the catalogue is being read on a worker thread: the
// application object gives none of it rather than an empty one, then takes the worker's connection
// and catalogue, which serve this thread.
TEST_F(AppKOR, CatalogueReadOnAWorkerIsTakenOnceTheReadingEnds)
{
    // Two rows in tblVocation let the test tell a catalogue that was read from an empty one.
    CatalogueFixture::Build(cataloguePath(), dbtest::Key, CatalogueFixture::VersionRow,
                            QStringLiteral("INSERT INTO tblVocation (id_vocation, Vocation_nom) "
                                           "VALUES (1, 'Bureaux'), (2, 'Entrepôt');"));
    TOVAppKOR app(context(), TOVAppKORProgrammeMode::NIV);
    // With std::launch::async the reading runs on another thread, and BeginInitialize returns
    // without waiting for it.
    app.BeginInitialize(std::launch::async);

    EXPECT_FALSE(app.IsInitialized());
    // Until FinishInitialize, every catalogue accessor throws rather than giving an empty result;
    // the Vocations message is checked once.
    try {
        app.Vocations();
        ADD_FAILURE() << "the use types were given during the reading";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Le catalogue n’est pas ouvert."));
    }
    EXPECT_THROW(app.Catalogue(), EKORError);
    EXPECT_THROW(app.CategorieMesure(), EKORError);
    EXPECT_THROW(app.GetGrilleAppui(TOVKORNature::NouveauBatiment), EKORError);
    EXPECT_THROW(app.DBConnection(), EKORError);

    // After FinishInitialize the object is initialized and holds the worker's connection and
    // catalogue.
    app.FinishInitialize();
    EXPECT_TRUE(app.IsInitialized());
    ASSERT_EQ(app.Vocations().Count(), 2);
    EXPECT_EQ(app.Vocations().Find(2)->FNom, QStringLiteral("Entrepôt"));
    // Querying the taken connection from the test thread shows that it serves this thread.
    TOVQuery count = app.DBConnection().prepare(QStringLiteral("SELECT count(*) AS n FROM tblVocation"));
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.readInt(QStringLiteral("n")), 2);
    EXPECT_EQ(m_dialogs->Count(), 0);
}

} // namespace
