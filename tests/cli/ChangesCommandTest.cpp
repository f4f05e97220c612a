// kor-cli show --changes: every example project saved by the program and opened with the same
// catalogue lists nothing; the request of support/UpdatedCatalogue.h saved with the sample catalogue
// and shown with the updated one prints, as JSON, each figure that moved with its building and
// measure numbers, stored and recomputed values, and as text the window's list. Exit 0 either way.
// kor-cli report puts the same list in the entry report.
#include "cli/KorCli.h"
#include "model/ChangementsCalcul.h"
#include "storage/ProjectFile.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "support/UpdatedCatalogue.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// Both keys reach the command through the environment built by passwords(), not on the command
// line.
const QString CatalogueKey = QStringLiteral("changes-command-catalogue");
const QString ProjectKey = QStringLiteral("changes-command-project");

class ChangesCommand : public ::testing::Test
{
protected:
    // The before and after catalogues are built once for the whole suite and shared by every test.
    // Avant() serves the sample catalogue and Apres() the updated one.
    static void SetUpTestSuite() { s_catalogues = new updated::Catalogues(CatalogueKey); }
    static void TearDownTestSuite()
    {
        delete s_catalogues;
        s_catalogues = nullptr;
    }
    static QString catalogue(bool updatedOne) { return updatedOne ? s_catalogues->Apres() : s_catalogues->Avant(); }

    struct Run
    {
        int code = -1;
        QString out;
        QString err;
        // If the output is not a JSON object, fromJson yields a null document and object() an
        // empty one, so the field checks fail instead of crashing.
        QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    };

    QProcessEnvironment passwords() const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
        env.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectKey);
        return env;
    }

    // Runs the CLI in-process with every folder in this test's temporary directory and the chosen
    // catalogue placed before the command. Both streams are flushed so that out and err hold the
    // whole output when returned.
    Run run(bool updatedCatalogue, const QStringList& command)
    {
        TVexaAppContext context;
        context.Folder = m_dir.path();
        context.TempFolder = m_dir.path();
        context.LocalDataFolder = m_dir.path();
        context.Environment = passwords();
        Run r;
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.code = RunKorCli(QStringList{QStringLiteral("--catalogue"), catalogue(updatedCatalogue)} + command, out, err,
                           context);
        out.flush();
        err.flush();
        return r;
    }

    static inline updated::Catalogues* s_catalogues = nullptr;
    // gtest builds a fresh fixture for each test, so projects written by one test are never seen
    // by another.
    TempDir m_dir;
};

} // namespace

TEST_F(ChangesCommand, EveryExampleSavedAndReopenedWithTheSameCatalogueListsNothing)
{
    // Each example JSON in the source tree is turned into a project with create, then shown with
    // the same catalogue. Both the text form and the JSON form must report no change.
    const QDir examples(kor::test::SourcePath("data/examples"));
    const QStringList inputs = examples.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        SCOPED_TRACE(input.toStdString());
        const QString projet = m_dir.file(input + QStringLiteral(".ovniv"));
        const Run created =
            run(false, {QStringLiteral("create"), examples.filePath(input), QStringLiteral("-o"), projet});
        ASSERT_EQ(created.code, 0) << created.err.toStdString();
        const Run text = run(false, {QStringLiteral("show"), projet, QStringLiteral("--changes")});
        EXPECT_EQ(text.code, 0) << text.err.toStdString();
        // With no change, the text form prints nothing at all, not even the heading that starts
        // the list otherwise.
        EXPECT_TRUE(text.out.isEmpty()) << text.out.toStdString();
        const Run json =
            run(false, {QStringLiteral("show"), projet, QStringLiteral("--changes"), QStringLiteral("--json")});
        EXPECT_EQ(json.code, 0) << json.err.toStdString();
        // The JSON form still carries a changes key, holding an empty array.
        EXPECT_TRUE(json.json().value(QStringLiteral("changes")).isArray());
        EXPECT_TRUE(json.json().value(QStringLiteral("changes")).toArray().isEmpty()) << json.out.toStdString();
    }
}

TEST_F(ChangesCommand, UpdatedCataloguePrintsEachFigureThatMoved)
{
    const QString projet = m_dir.file(QStringLiteral("Demande.ovniv"));
    {
        // The project is saved through a fixture app on the sample catalogue. The braces end that
        // app and its dialogs before the command line opens the file.
        auto dialogs = std::make_shared<RecordingDialogs>();
        auto app =
            StartFixtureApp(FixtureAppContext(m_dir.path(), CatalogueKey, dialogs, passwords()), catalogue(false));
        TOVKORProjectFile::SaveToFile(*updated::Request(), projet);
    }
    // Shown with the catalogue it was saved with, the request lists nothing; this is the baseline
    // for the updated run.
    const Run same =
        run(false, {QStringLiteral("show"), projet, QStringLiteral("--changes"), QStringLiteral("--json")});
    ASSERT_EQ(same.code, 0) << same.err.toStdString();
    EXPECT_TRUE(same.json().value(QStringLiteral("changes")).toArray().isEmpty());

    const Run r = run(true, {QStringLiteral("show"), projet, QStringLiteral("--changes"), QStringLiteral("--json")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject json = r.json();
    // The file was written by this program, so its version equals the program's.
    EXPECT_EQ(json.value(QStringLiteral("fileVersion")), json.value(QStringLiteral("programVersion")));
    const QJsonArray changes = json.value(QStringLiteral("changes")).toArray();

    struct Entry
    {
        std::optional<int> building;
        std::optional<int> measure;
        const char* field;
        double stored;
        std::optional<double> recomputed;
    };
    // Project rows come first, with building and measure null, then each building's total followed
    // by its moved fields. The figures add up. Building 1 stored 5170 = 3800 + 1120 + 250 from a
    // measure that did not move, and recomputes to 4920 + 1344 + 250 = 6514. Building 2 loses
    // measure 4's 90, so 240 becomes 150. The project's 5410 = 5170 + 240 becomes 6514 + 150 =
    // 6664.
    const std::vector<Entry> expected{
        {{}, {}, "economiesAdmissiblesTotal", 59200, 60200},
        {{}, {}, "appuiTotal", 5410, 6664},
        {1, {}, "appuiTotal", 5170, 6514},
        {1, 2, "electrique", 38000, 41000},
        {1, 2, "admissible", 38000, 41000},
        {1, 2, "appui", 3800, 4920},
        {1, 1, "appui", 1120, 1344},
        {2, {}, "appuiTotal", 240, 150},
        {2, 4, "electrique", 2000, {}},
        {2, 4, "combustible", 0, {}},
        {2, 4, "admissible", 1800, {}},
        {2, 4, "appui", 90, {}},
    };
    // The order of the entries is checked, as well as their count.
    ASSERT_EQ(changes.size(), qsizetype(expected.size())) << r.out.toStdString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject o = changes[qsizetype(i)].toObject();
        const Entry& e = expected[i];
        // An absent building or measure must be written as JSON null. A missing key reads back as
        // undefined, which does not equal QJsonValue().
        EXPECT_EQ(o.value(QStringLiteral("building")), e.building ? QJsonValue(*e.building) : QJsonValue());
        EXPECT_EQ(o.value(QStringLiteral("measure")), e.measure ? QJsonValue(*e.measure) : QJsonValue());
        EXPECT_EQ(o.value(QStringLiteral("field")).toString(), QString::fromLatin1(e.field));
        EXPECT_NEAR(o.value(QStringLiteral("stored")).toDouble(), e.stored, 1e-9);
        if (e.recomputed) {
            EXPECT_NEAR(o.value(QStringLiteral("recomputed")).toDouble(), *e.recomputed, 1e-9);
        } else {
            // A measure the updated catalogue no longer yields has a null recomputed value and
            // dropped set, as with measure 4 of building 2.
            EXPECT_TRUE(o.value(QStringLiteral("recomputed")).isNull());
        }
        EXPECT_EQ(o.value(QStringLiteral("dropped")).toBool(), !e.recomputed.has_value());
    }

    // The text is the window's list; the loader's word on the dropped measure goes to stderr.
    Run text = run(true, {QStringLiteral("show"), projet, QStringLiteral("--changes")});
    EXPECT_EQ(text.code, 0);
    // The locale's group separator may be a no-break space, so it is turned into a plain space
    // before comparing; 1120 then reads 1 120,00 $.
    text.out.replace(QLocale().groupSeparator(), QStringLiteral(" "));
    EXPECT_TRUE(text.out.startsWith(QStringLiteral("Changements depuis le dernier enregistrement\n\nProjet\n")))
        << text.out.toStdString();
    // Écart is the recomputed value minus the stored one: 1 344 − 1 120 = +224.
    EXPECT_TRUE(text.out.contains(QStringLiteral("Bâtiment 1 – Siège, mesure 1 – Isolation de la toiture\n"
                                                 "  Appui financier : 1 120,00 $ → 1 344,00 $\n"
                                                 "  Écart : +224,00 $\n")))
        << text.out.toStdString();
    EXPECT_TRUE(text.err.contains(QStringLiteral("Mesure no 4"))) << text.err.toStdString();

    // The entry report of the file read with the updated catalogue lists the same changes, as the
    // window's report does after opening it; with the file's own catalogue, and in the summary, none.
    const QString section = QStringLiteral("id=\"ChangementsCalcul\"");
    // The full report holds the changes section once, with the stored and recomputed support side
    // by side in one table row.
    Run report = run(true, {QStringLiteral("report"), projet});
    ASSERT_EQ(report.code, 0) << report.err.toStdString();
    report.out.replace(QLocale().groupSeparator(), QStringLiteral(" "));
    EXPECT_EQ(report.out.count(section), 1);
    EXPECT_TRUE(report.out.contains(QStringLiteral("1 120,00 $</td><td class=\"GrilleDetailDroite\">1 344,00 $")))
        << report.out.toStdString();
    // The summary report leaves the section out, and so does a report read with the catalogue the
    // file was saved with.
    const Run summary = run(true, {QStringLiteral("report"), projet, QStringLiteral("--summary")});
    ASSERT_EQ(summary.code, 0) << summary.err.toStdString();
    EXPECT_FALSE(summary.out.contains(section));
    const Run unchanged = run(false, {QStringLiteral("report"), projet});
    ASSERT_EQ(unchanged.code, 0) << unchanged.err.toStdString();
    EXPECT_FALSE(unchanged.out.contains(section));
}
