/*
 * Runs kor-cli in process through RunKorCli and checks its exit codes and French messages: code 1
 * with the usage text for bad arguments, code 2 when build-catalogue would overwrite a catalogue
 * or its SQL fails, and code 4 when no catalogue loads. Each test writes its scripts and
 * catalogues into the fixture's temporary folder. run() also gives that folder to kor-cli as its
 * context folder, so a catalogue built there as KORData.sdb is found later without --catalogue.
 * The test scripts create a table t with one row, and storedName reads it back to tell which
 * script built a catalogue.
 */
#include "catalogue/Database.h"
#include "cli/KorCli.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

// storedName opens the catalogues built by the tests with this password.
const QString CataloguePassword = QStringLiteral("Tamarisk-42");

// kor-cli run in-process, confined to a temporary folder (no user setting, no network).
class KorCli : public ::testing::Test
{
protected:
    struct Result
    {
        int code;
        QString out;
        QString err;
    };

    // Every folder of the context is m_folder, the environment is empty and the locale is French
    // (Canada). The messages checked therefore do not depend on the machine's settings. The
    // streams are flushed before their strings are returned.
    Result run(const QStringList& args)
    {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        TVexaAppContext context;
        context.Folder = m_folder.path();
        context.TempFolder = m_folder.path();
        context.LocalDataFolder = m_folder.path();
        context.Environment = QProcessEnvironment();
        context.UserLocale = QLocale(QLocale::French, QLocale::Canada);
        const int code = RunKorCli(args, outStream, errStream, context);
        outStream.flush();
        errStream.flush();
        return {code, out, err};
    }

    // Writes the bytes to a file in m_folder and returns its path. A failed open is recorded as a
    // test failure, but the path is still returned. A name that holds a subfolder needs that
    // folder to exist first, as travail does below.
    QString script(const QString& name, const QByteArray& sql)
    {
        const QString path = m_folder.file(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sql);
        return path;
    }

    // The name stored in a catalogue built by the tests.
    QString storedName(const QString& path)
    {
        // Opened read-only, so checking a catalogue never changes it between the overwrite steps.
        TOVDatabase db(path, CataloguePassword, TOVDatabase::OpenMode::ReadOnly);
        TOVQuery q = db.prepare(QStringLiteral("SELECT name FROM t"));
        // Each test script inserts a single row, and the name in that row is returned.
        EXPECT_TRUE(q.next());
        return q.readText(QStringLiteral("name"));
    }

    // A test changes the working folder with QDir::setCurrent. TearDown restores the saved one, so
    // later tests resolve relative paths as before.
    void SetUp() override { m_previousDir = QDir::currentPath(); }
    void TearDown() override { QDir::setCurrent(m_previousDir); }

    TempDir m_folder;
    QString m_previousDir;
};

TEST_F(KorCli, VersionAndEdition)
{
    Result r = run({QStringLiteral("--version")});
    EXPECT_EQ(r.code, 0);
    // The version line must be the first line of the output. Without --edition the edition shown
    // is OV-NIV.
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("kor-cli 1.2.3.252\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("OV-NIV")));

    // The lower-case "zol" is accepted here, while "XYZ" in the bad-argument cases is refused.
    r = run({QStringLiteral("--edition"), QStringLiteral("zol"), QStringLiteral("--version")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("OV-ZOL"))) << r.out.toStdString();
}

TEST_F(KorCli, BadArgumentsGiveTheUsageAndCodeOne)
{
    // Each case is a missing or unknown command or option, or an option with no value. Every case
    // must exit 1, print the usage to stderr and write nothing to stdout.
    const QList<QStringList> cases = {
        {},
        {QStringLiteral("frobnicate")},
        {QStringLiteral("--nope")},
        {QStringLiteral("--edition")},
        {QStringLiteral("--edition"), QStringLiteral("XYZ"), QStringLiteral("--version")},
        {QStringLiteral("--catalogue")},
        {QStringLiteral("build-catalogue")},
        {QStringLiteral("build-catalogue"), QStringLiteral("a.sql")},
        {QStringLiteral("build-catalogue"), QStringLiteral("a.sql"), QStringLiteral("-o")},
        {QStringLiteral("build-catalogue"), QStringLiteral("-o"), QStringLiteral("x.sdb")},
        {QStringLiteral("build-catalogue"), QStringLiteral("a.sql"), QStringLiteral("-o"), QStringLiteral("x.sdb"),
         QStringLiteral("--strange")},
    };
    for (const QStringList& args : cases) {
        const Result r = run(args);
        EXPECT_EQ(r.code, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Usage : kor-cli"))) << args.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << args.join(' ').toStdString();
    }
    // No bad-argument case may create x.sdb in the test folder.
    EXPECT_FALSE(QFile::exists(m_folder.file(QStringLiteral("x.sdb"))));
}

TEST_F(KorCli, BuildCatalogueRefusesOverwriteUnlessForced)
{
    // The two scripts differ only in the stored name, so storedName shows which build wrote the
    // catalogue.
    const QString first = script(QStringLiteral("first.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('un');");
    const QString second =
        script(QStringLiteral("second.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('deux');");
    const QString target = m_folder.file(QStringLiteral("KORData.sdb"));

    Result r = run({QStringLiteral("build-catalogue"), first, QStringLiteral("-o"), target});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(storedName(target), QStringLiteral("un"));

    r = run({QStringLiteral("build-catalogue"), second, QStringLiteral("-o"), target});
    // Without --force the build exits 2, and the existing catalogue still holds "un".
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("existe déjà"))) << r.err.toStdString();
    EXPECT_EQ(storedName(target), QStringLiteral("un"));

    // With --force the catalogue is replaced and now holds "deux".
    r = run({QStringLiteral("build-catalogue"), second, QStringLiteral("-o"), target, QStringLiteral("--force")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(storedName(target), QStringLiteral("deux"));
}

TEST_F(KorCli, BuildCatalogueTakesRelativePathsFromTheWorkingFolder)
{
    // The script and output paths are relative and resolve against the working folder travail, not
    // the context folder. The last check makes sure nothing appeared in m_folder.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir(QStringLiteral("travail")));
    const QString travail = m_folder.file(QStringLiteral("travail"));
    script(QStringLiteral("travail/un.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('un');");
    ASSERT_TRUE(QDir::setCurrent(travail));
    const Result r = run(
        {QStringLiteral("build-catalogue"), QStringLiteral("un.sql"), QStringLiteral("-o"), QStringLiteral("cat.sdb")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(storedName(QDir(travail).filePath(QStringLiteral("cat.sdb"))), QStringLiteral("un"));
    EXPECT_FALSE(QFile::exists(m_folder.file(QStringLiteral("cat.sdb"))));
}

TEST_F(KorCli, BuildCatalogueReportsTheFailingLine)
{
    const QString bad =
        script(QStringLiteral("bad.sql"), "CREATE TABLE t(name TEXT);\nINSERT INTO nowhere VALUES(1);\n");
    const QString target = m_folder.file(QStringLiteral("out.sdb"));
    const Result r = run({QStringLiteral("build-catalogue"), bad, QStringLiteral("-o"), target});
    EXPECT_EQ(r.code, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("bad.sql, ligne 2 : no such table: nowhere"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(KorCli, CatalogueThatCannotBeLoadedGivesCodeFour)
{
    const Result r = run({QStringLiteral("--catalogue"), m_folder.file(QStringLiteral("absent.sdb")),
                          QStringLiteral("check-catalogue")});
    // A catalogue path that does not exist makes initialisation fail, with code 4.
    EXPECT_EQ(r.code, 4);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Impossible d’initialiser le progiciel."))) << r.err.toStdString();
}

TEST_F(KorCli, CheckCatalogueLoadsTheSchema)
{
    // The scripts run in the order given, so the schema creates tblOrvalie before this row goes
    // into it.
    const QString row = script(QStringLiteral("row.sql"), "INSERT INTO tblOrvalie VALUES('OV-KOR', '1.1');");
    const QString target = m_folder.file(QStringLiteral("KORData.sdb"));
    Result r = run({QStringLiteral("build-catalogue"), kor::test::SourcePath("data/catalogue/schema.sql"), row,
                    QStringLiteral("-o"), target});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    // Without --catalogue: the catalogue beside the executable (the context's folder).
    r = run({QStringLiteral("check-catalogue")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The schema with only this row has no programmes and gives no findings.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Programmes : 0"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("Constats : aucun\n"))) << r.out.toStdString();
}

TEST_F(KorCli, CheckCatalogueListsTheFindingsOfTheSample)
{
    const QString target = m_folder.file(QStringLiteral("KORData.sdb"));
    Result r = run({QStringLiteral("build-catalogue"), kor::test::SourcePath("data/catalogue/schema.sql"),
                    kor::test::SourcePath("data/catalogue/sample.sql"), QStringLiteral("-o"), target});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();

    // Findings are for the maintainer: the catalogue loaded, so the exit code stays 0.
    r = run({QStringLiteral("--catalogue"), target, QStringLiteral("check-catalogue")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The sample holds 64 measures. Its single finding, an unknown input code on measure 1122, is
    // listed after the count.
    EXPECT_TRUE(r.out.contains(QStringLiteral("Mesures : 64\n"))) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith(QStringLiteral(
        "Constats : 1\n  Mesure 1122 « Optimisation des horaires de ventilation » : code de saisie 24 inconnu.\n")))
        << r.out.toStdString();
}

} // namespace
