/*
 * Tests TOVCatalogueBuilder::Build, which runs a list of SQL script files in order into one
 * encrypted catalogue file. Each test writes its scripts into one temporary folder through
 * script() and builds into a target in a second folder. It then reopens the result read-only with
 * readName(), or lists the target folder to check that no other file was left behind. buildError()
 * turns a thrown EKORError into its text, so a failure is compared as a plain message. The force
 * flag decides whether an existing target may be replaced. A failed build must leave either no
 * file or the earlier file unchanged.
 */
#include "app/KORError.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"
#include "support/TempDir.h"
#include "test_database_fixtures.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

using dbtest::Key;

class Builder : public ::testing::Test
{
protected:
    QString script(const QString& name, const QByteArray& sql)
    {
        // The returned full path is what Build receives, and its file name is the one quoted in
        // error messages such as "bad.sql, ligne 4".
        const QString path = m_sources.file(name);
        dbtest::writeFile(path, sql);
        return path;
    }

    QString buildError(const QStringList& scripts, bool force = false)
    {
        // Gives the message of the EKORError, or an empty QString when Build returns normally, so
        // success and failure can both be checked with one EXPECT_EQ.
        try {
            TOVCatalogueBuilder::Build(scripts, m_target, Key, force);
        } catch (const EKORError& e) {
            return e.message();
        }
        return QString();
    }

    QStringList filesInTargetFolder() const
    {
        // Hidden and System entries are listed too, so any leftover file would be counted; a good
        // build leaves exactly KORData.sdb.
        return QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QString readName()
    {
        // Opening read-only with the same Key also proves that the built file decrypts with that
        // key.
        TOVDatabase db(m_target, Key, TOVDatabase::OpenMode::ReadOnly);
        // group_concat folds every row's name into one comma-separated value, so one readText
        // shows the whole table, e.g. "Électricité; TAE,b".
        TOVQuery q = db.prepare(QStringLiteral("SELECT group_concat(name, ',') AS names FROM t"));
        EXPECT_TRUE(q.next());
        return q.readText(QStringLiteral("names"));
    }

    TempDir m_sources;
    TempDir m_out;
    QString m_target = m_out.file(QStringLiteral("KORData.sdb"));
};

TEST_F(Builder, BuildsAnEncryptedFileFromSeveralScripts)
{
    const QString schema = script(QStringLiteral("schema.sql"), "-- schema\nCREATE TABLE t(id INTEGER, name TEXT);\n");
    // The data script puts a semicolon inside a string literal and inside a block comment, and
    // adds a row-returning SELECT and explicit BEGIN/COMMIT; the expected names show that none of
    // these splits a statement or stops the build.
    const QString data =
        script(QStringLiteral("data.sql"), "BEGIN TRANSACTION;\n"
                                           "INSERT INTO t VALUES(1, 'Électricité; TAE');\n"
                                           "/* a comment; with a semicolon */ INSERT INTO t VALUES(2, 'b');\n"
                                           "SELECT * FROM t;\n"
                                           "COMMIT;\n");
    TOVCatalogueBuilder::Build({schema, data}, m_target, Key, false);

    EXPECT_EQ(readName(), QStringLiteral("Électricité; TAE,b"));
    // SQLITE_NOTADB from a plain unencrypted read, then a throw with a different key, show that
    // the content is encrypted with Key only.
    EXPECT_EQ(dbtest::plainReadResult(m_target), SQLITE_NOTADB);
    EXPECT_THROW(TOVDatabase(m_target, QStringLiteral("Tamarisk-43"), TOVDatabase::OpenMode::ReadOnly), EKORError);
    EXPECT_EQ(filesInTargetFolder(), QStringList{QStringLiteral("KORData.sdb")});
}

TEST_F(Builder, RefusesToOverwriteWithoutForce)
{
    const QString first = script(QStringLiteral("a.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('first');");
    const QString second =
        script(QStringLiteral("b.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('second');");
    TOVCatalogueBuilder::Build({first}, m_target, Key, false);

    // Without force, an existing target is refused with a message containing "existe déjà", and
    // the first catalogue still reads back unchanged.
    EXPECT_TRUE(buildError({second}).contains(QStringLiteral("existe déjà")));
    EXPECT_EQ(readName(), QStringLiteral("first"));

    EXPECT_EQ(buildError({second}, true), QString());
    EXPECT_EQ(readName(), QStringLiteral("second"));
    EXPECT_EQ(filesInTargetFolder(), QStringList{QStringLiteral("KORData.sdb")});
}

// A failing statement names its script and the line where it starts, and leaves no file at all.
TEST_F(Builder, FailingStatementGivesItsLineAndLeavesNothing)
{
    struct Case
    {
        const char* name;
        QByteArray sql;
        QString expected;
    };
    const Case cases[] = {
        {"syntax error on line 4",
         "CREATE TABLE t(name TEXT);\n\nINSERT INTO t VALUES('a');\nINSERT INTO t VALUS('b');\n",
         QStringLiteral("bad.sql, ligne 4 : near \"VALUS\": syntax error")},
        {"statement after comments, spread over lines",
         "CREATE TABLE t(name TEXT);\n-- comment\n/* block\n comment */\nINSERT INTO\n  missing VALUES(1);\n",
         QStringLiteral("bad.sql, ligne 5 : no such table: missing")},
        {"constraint at run time",
         "CREATE TABLE t(name TEXT UNIQUE);\nINSERT INTO t VALUES('a');\n"
         "INSERT INTO t VALUES('a');",
         QStringLiteral("bad.sql, ligne 3 : UNIQUE constraint failed: t.name")},
    };
    for (const Case& c : cases) {
        const QString bad = script(QStringLiteral("bad.sql"), c.sql);
        EXPECT_EQ(buildError({bad}), c.expected) << c.name;
        // The folder must be empty after every case, so a first build that fails midway leaves no
        // partial catalogue.
        EXPECT_TRUE(filesInTargetFolder().isEmpty()) << c.name << ": " << filesInTargetFolder().join(',').toStdString();
    }
}

TEST_F(Builder, FailureInALaterScriptKeepsThePreviousCatalogue)
{
    const QString good = script(QStringLiteral("good.sql"), "CREATE TABLE t(name TEXT); INSERT INTO t VALUES('old');");
    TOVCatalogueBuilder::Build({good}, m_target, Key, false);
    const QByteArray before = dbtest::readFile(m_target);

    const QString schema = script(QStringLiteral("schema.sql"), "CREATE TABLE t(name TEXT);\n");
    const QString broken =
        script(QStringLiteral("sample.sql"), "INSERT INTO t VALUES('new');\nINSERT INTO u VALUES(1);\n");
    // The forced rebuild fails in its second script after that script's first INSERT succeeded;
    // the byte-equal file below shows that none of that run reaches the existing target.
    EXPECT_EQ(buildError({schema, broken}, true), QStringLiteral("sample.sql, ligne 2 : no such table: u"));
    EXPECT_EQ(dbtest::readFile(m_target), before);
    EXPECT_EQ(filesInTargetFolder(), QStringList{QStringLiteral("KORData.sdb")});
}

TEST_F(Builder, MissingScriptIsRefusedBeforeAnything)
{
    // The missing script is refused before the target is touched, so no file appears.
    EXPECT_TRUE(
        buildError({m_sources.file(QStringLiteral("absent.sql"))}).startsWith(QStringLiteral("Fichier introuvable")));
    EXPECT_TRUE(filesInTargetFolder().isEmpty());
}

TEST(BuilderLines, LineOfTheFirstTokenAfterBlanksAndComments)
{
    // "SELECT 1;" is 9 bytes, so offset 9 is the newline right after the first statement.
    const QByteArray script = "SELECT 1;\n\n-- note\n  /* x\n y */ SELECT 2;";
    qsizetype start = 0;
    EXPECT_EQ(TOVCatalogueBuilder::LineOfStatement(script, 0, &start), 1);
    EXPECT_EQ(TOVCatalogueBuilder::LineOfStatement(script, 9, &start), 5);
    EXPECT_EQ(script.mid(start, 6), QByteArray("SELECT"));
}

} // namespace
