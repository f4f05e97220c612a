/*
 * Tests TOVDatabase and TOVQuery, the encrypted SQLite wrapper. Reads from named columns follow
 * fixed NULL and conversion rules, named parameters take typed binds, TOVTransaction rolls back
 * unless committed, and opening reacts to bad files in set ways. DatabaseReading writes a five-row
 * table in SetUp and opens it read-only. row(id) binds :pId, steps once and hands back the query
 * on that row, so each read test works on one positioned row. Failures arrive as EKORError, and
 * errorOf turns one into its text so exact messages can be asserted.
 */
#include "app/KORError.h"
#include "catalogue/Database.h"
#include "support/TempDir.h"
#include "test_database_fixtures.h"

#include <QFileInfo>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using dbtest::Key;
using Mode = TOVDatabase::OpenMode;

QString errorOf(const std::function<void()>& action)
{
    // Only EKORError is caught; any other exception escapes and fails the test, and an empty
    // result means the action did not throw.
    try {
        action();
    } catch (const EKORError& e) {
        return e.message();
    }
    return QString();
}

class DatabaseReading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Row 1 is all NULL; row 2 holds ordinary values with code 511 and big 5000000000 beyond
        // 32 bits; row 3 puts real 3.9 in integer column i, empty text, 0.5 and -1; row 4 stores
        // 'True' as text and code 258; row 5 stores 0.0. Column b has no declared type, so each
        // value keeps the type it was given.
        dbtest::makeEncrypted(
            m_path, Key,
            QStringLiteral("BEGIN; CREATE TABLE t(id INTEGER, i INTEGER, r REAL, s TEXT, b, code INTEGER, big INTEGER);"
                           "INSERT INTO t VALUES(1, NULL, NULL, NULL, NULL, NULL, NULL);"
                           "INSERT INTO t VALUES(2, -7, 2.5, 'Électricité', 2, 511, 5000000000);"
                           "INSERT INTO t VALUES(3, 3.9, 0, '', 0.5, -1, 0);"
                           "INSERT INTO t VALUES(4, 0, 0, 'x', 'True', 258, 0);"
                           "INSERT INTO t VALUES(5, 0, 0, 'x', 0.0, 0, 0); COMMIT;"));
        // m_db is default-constructed and opened here, only after the file exists.
        m_db.open(m_path, Key, Mode::ReadOnly);
    }

    // The query positioned on the row of that id.
    TOVQuery row(int id)
    {
        TOVQuery q = m_db.prepare(QStringLiteral("SELECT * FROM t WHERE id = :pId"));
        q.bindInt(QStringLiteral(":pId"), id);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(q.next());
        return q;
    }

    TempDir m_dir;
    QString m_path = m_dir.file(QStringLiteral("read.sdb"));
    TOVDatabase m_db;
};

TEST_F(DatabaseReading, NullGivesZeroEmptyAndFalse)
{
    // One NULL row shows every reader's fallback: 0, 0.0, an empty QString, false and a 0 byte.
    TOVQuery q = row(1);
    EXPECT_TRUE(q.isNull(QStringLiteral("i")));
    EXPECT_EQ(q.readInt(QStringLiteral("i")), 0);
    EXPECT_EQ(q.readDouble(QStringLiteral("r")), 0.0);
    EXPECT_EQ(q.readText(QStringLiteral("s")), QString());
    EXPECT_FALSE(q.readBool(QStringLiteral("b")));
    EXPECT_EQ(q.readByte(QStringLiteral("code")), 0);
}

TEST_F(DatabaseReading, NullableRealKeepsTheInitialValue)
{
    TOVQuery q = row(1);
    // Starting from NaN shows that the out-parameter form leaves the target untouched on NULL,
    // while the optional form returns nullopt.
    double target = std::numeric_limits<double>::quiet_NaN();
    q.readNullableDouble(QStringLiteral("r"), target);
    EXPECT_TRUE(std::isnan(target));
    EXPECT_FALSE(q.readNullableDouble(QStringLiteral("r")).has_value());

    TOVQuery q3 = row(3);
    q3.readNullableDouble(QStringLiteral("r"), target);
    EXPECT_EQ(target, 0.0); // a stored 0 is a value, not "no value"
}

TEST_F(DatabaseReading, ValuesAndColumnNamesWithoutLetterCase)
{
    // Column names match whatever their letter case, so "I" reads column i.
    TOVQuery q = row(2);
    EXPECT_EQ(q.readInt(QStringLiteral("I")), -7);
    EXPECT_EQ(q.readDouble(QStringLiteral("R")), 2.5);
    EXPECT_EQ(q.readText(QStringLiteral("S")), QStringLiteral("Électricité"));
    EXPECT_TRUE(q.readBool(QStringLiteral("B")));
    EXPECT_EQ(q.readInt64(QStringLiteral("BIG")), 5000000000LL);
}

TEST_F(DatabaseReading, OneByteCodesKeepTheLowEightBits)
{
    EXPECT_EQ(row(2).readByte(QStringLiteral("code")), 255); // 511 = 0x1FF
    EXPECT_EQ(row(3).readByte(QStringLiteral("code")), 255); // -1
    EXPECT_EQ(row(4).readByte(QStringLiteral("code")), 2);   // 258 = 0x102
}

TEST_F(DatabaseReading, BooleansAreNonZero)
{
    EXPECT_TRUE(row(3).readBool(QStringLiteral("b")));  // 0.5
    EXPECT_TRUE(row(4).readBool(QStringLiteral("b")));  // 'True'
    EXPECT_FALSE(row(5).readBool(QStringLiteral("b"))); // 0.0
}

TEST_F(DatabaseReading, RealReadAsIntegerIsTruncated)
{
    // 3.9 stored as a real is cut toward zero to 3, not rounded to 4.
    EXPECT_EQ(row(3).readInt(QStringLiteral("i")), 3);
}

TEST_F(DatabaseReading, IntegerBeyondThirtyTwoBitsIsRefusedNotWrapped)
{
    TOVQuery q = row(2);
    // 5000000000 exceeds the 32-bit maximum of 2147483647, so readInt throws, while readInt64
    // returns the same value.
    EXPECT_THROW(q.readInt(QStringLiteral("big")), EKORError);
}

TEST_F(DatabaseReading, AbsentColumnIsAnError)
{
    TOVQuery q = row(2);
    EXPECT_FALSE(q.hasColumn(QStringLiteral("missing")));
    // The message names the column as given: "Colonne introuvable : <name>".
    EXPECT_EQ(errorOf([&] { q.readInt(QStringLiteral("missing")); }), QStringLiteral("Colonne introuvable : missing"));
    EXPECT_THROW(q.readNullableDouble(QStringLiteral("missing")), EKORError);
}

TEST_F(DatabaseReading, ReadWithoutCurrentRowIsAnError)
{
    // No row matches id 99: reading after next() returned false throws, and a second next() stays
    // false rather than running the statement again.
    TOVQuery q = m_db.prepare(QStringLiteral("SELECT * FROM t WHERE id = 99"));
    EXPECT_FALSE(q.next());
    EXPECT_THROW(q.readInt(QStringLiteral("i")), EKORError);
    EXPECT_FALSE(q.next()); // stays at the end instead of running again
}

TEST_F(DatabaseReading, UnknownParameterAndBadSqlAreErrors)
{
    TOVQuery q = m_db.prepare(QStringLiteral("SELECT * FROM t WHERE id = :pId"));
    // The reported name keeps its leading colon; SQLite's own text is passed through for a bad
    // prepare.
    EXPECT_EQ(errorOf([&] { q.bindInt(QStringLiteral(":pOther"), 1); }),
              QStringLiteral("Paramètre introuvable : :pOther"));
    EXPECT_EQ(errorOf([&] { m_db.prepare(QStringLiteral("SELECT * FROM missing")); }),
              QStringLiteral("no such table: missing"));
}

TEST_F(DatabaseReading, ReadOnlyConnectionRefusesWrites)
{
    EXPECT_THROW(m_db.exec(QStringLiteral("INSERT INTO t(id) VALUES(9)")), EKORError);
}

TEST(DatabaseWriting, TypedParametersAndEmptyTextAsNull)
{
    TempDir dir;
    // Create makes a new file; a later test shows it refuses to open a file that already exists.
    TOVDatabase db(dir.file(QStringLiteral("w.sdb")), Key, Mode::Create);
    db.exec(QStringLiteral("CREATE TABLE p(id INTEGER PRIMARY KEY, s TEXT, e TEXT, n INTEGER, d REAL, b INTEGER, "
                           "z INTEGER)"));
    TOVQuery insert =
        db.prepare(QStringLiteral("INSERT INTO p(s, e, n, d, b, z) VALUES(:pS, :pE, :pN, :pD, :pB, :pZ)"));
    // The one prepared insert is rebound and run twice, so exec leaves it reusable;
    // lastInsertRowId goes 1 then 2.
    for (int i = 0; i < 2; ++i) {
        // AsText stores an empty QString as '' (s IS NULL is false), while AsNull stores NULL;
        // "pE" without its colon is still accepted.
        insert.bindText(QStringLiteral(":pS"), QString(), TOVEmptyText::AsText);
        insert.bindText(QStringLiteral("pE"), QString(), TOVEmptyText::AsNull);
        // 1 << 40 needs the 64-bit bind; 0.1 and true read back as 0.1 and 1.
        insert.bindInt64(QStringLiteral(":pN"), 1LL << 40);
        insert.bindDouble(QStringLiteral(":pD"), 0.1);
        insert.bindBool(QStringLiteral(":pB"), true);
        insert.bindNull(QStringLiteral(":pZ"));
        insert.exec();
        EXPECT_EQ(db.lastInsertRowId(), i + 1);
    }
    TOVQuery q = db.prepare(QStringLiteral("SELECT s IS NULL AS sNull, e IS NULL AS eNull, n, d, b, z FROM p"));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.readBool(QStringLiteral("sNull")));
    EXPECT_TRUE(q.readBool(QStringLiteral("eNull")));
    EXPECT_EQ(q.readInt64(QStringLiteral("n")), 1LL << 40);
    EXPECT_EQ(q.readDouble(QStringLiteral("d")), 0.1);
    EXPECT_EQ(q.readInt(QStringLiteral("b")), 1);
    EXPECT_TRUE(q.isNull(QStringLiteral("z")));
}

TEST(DatabaseTransaction, RolledBackUnlessCommitted)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("tx.sdb"));
    {
        TOVDatabase db(path, Key, Mode::Create);
        db.exec(QStringLiteral("CREATE TABLE t(v INTEGER)"));
        try {
            // tx is destroyed during unwinding without commit, so value 1 is rolled back; value 3
            // is rolled back explicitly, leaving only "2".
            TOVTransaction tx(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES(1)"));
            throw std::runtime_error("save interrupted");
        } catch (const std::runtime_error&) {
        }
        {
            TOVTransaction tx(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES(2)"));
            tx.commit();
        }
        {
            TOVTransaction tx(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES(3)"));
            tx.rollback();
        }
    }
    TOVDatabase db(path, Key, Mode::ReadOnly);
    TOVQuery q = db.prepare(QStringLiteral("SELECT group_concat(v) AS vs FROM t"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.readText(QStringLiteral("vs")), QStringLiteral("2"));
}

TEST(DatabaseTransaction, FailedStatementInsideLeavesNothing)
{
    TempDir dir;
    TOVDatabase db(dir.file(QStringLiteral("tx2.sdb")), Key, Mode::Create);
    db.exec(QStringLiteral("CREATE TABLE t(v INTEGER UNIQUE)"));
    // The second INSERT breaks UNIQUE and throws before commit, so the transaction's end also
    // undoes the first INSERT and the count is 0.
    EXPECT_THROW(
        {
            TOVTransaction tx(db);
            db.exec(QStringLiteral("INSERT INTO t VALUES(1)"));
            db.exec(QStringLiteral("INSERT INTO t VALUES(1)"));
            tx.commit();
        },
        EKORError);
    TOVQuery q = db.prepare(QStringLiteral("SELECT count(*) AS n FROM t"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.readInt(QStringLiteral("n")), 0);
}

// Files that are not a catalogue encrypted with our key fail when they are opened, with the
// database's message, and never crash.
TEST(DatabaseOpening, BadFilesFailAtOpen)
{
    const QString notADatabase = QStringLiteral("file is encrypted or is not a database");
    struct Case
    {
        const char* name;
        std::function<void(const QString&)> make;
        QString expected;
    };
    // Each case builds one bad file, and opening it read-only must throw a message that contains
    // the expected text.
    const Case cases[] = {
        {"wrong key",
         [](const QString& p) { dbtest::makeEncrypted(p, QStringLiteral("another key"), dbtest::bulkSql(5)); },
         notADatabase},
        {"plain SQLite", [](const QString& p) { dbtest::makePlain(p, dbtest::bulkSql(5)); }, notADatabase},
        {"text file", [](const QString& p) { dbtest::writeFile(p, QByteArray("OV_PROG=OV-KOR\n").repeated(200)); },
         notADatabase},
        {"random bytes", [](const QString& p) { dbtest::writeFile(p, QByteArray(4096, '\x5a')); }, notADatabase},
        {"truncated",
         [](const QString& p) {
             dbtest::makeEncrypted(p, Key, dbtest::bulkSql(60));
             // At 3 KiB the header still claims the full page count, so the wrapper refuses the
             // file with its own message before SQLite reads it.
             dbtest::truncateFile(p, 3 * 1024);
         },
         // Its header still counts every page: refused before SQLite reads it.
         QStringLiteral("en-tête de la base endommagé (nombre de pages")},
        {"truncated within a page",
         [](const QString& p) {
             dbtest::makeEncrypted(p, Key, dbtest::bulkSql(60));
             // An empty expected text is contained in any string, so this case only requires a
             // non-empty message.
             dbtest::truncateFile(p, 1500);
         },
         QString()},
        {"missing", [](const QString&) {}, QStringLiteral("Fichier introuvable")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const QString path = dir.file(QStringLiteral("bad.sdb"));
        c.make(path);
        const QString message = errorOf([&] { TOVDatabase db(path, Key, Mode::ReadOnly); });
        EXPECT_FALSE(message.isEmpty()) << c.name;
        EXPECT_TRUE(message.contains(c.expected)) << c.name << ": " << message.toStdString();
        // The message must name the file's path, except when the file is missing.
        EXPECT_TRUE(message.contains(path) || c.expected.startsWith(QStringLiteral("Fichier"))) << c.name;
    }
}

// A damaged page past the first one is found when it is read: an error, not a crash.
TEST(DatabaseOpening, DamagedPagesFailWhenRead)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("damaged.sdb"));
    dbtest::makeEncrypted(path, Key, dbtest::bulkSql(60));
    // The file is damaged only from 4 KiB on, so opening succeeds and the error comes while the
    // rows are read.
    dbtest::damageFrom(path, 4 * 1024);
    const QString message = errorOf([&] {
        TOVDatabase db(path, Key, Mode::ReadOnly);
        TOVQuery q = db.prepare(QStringLiteral("SELECT txt FROM bulk"));
        while (q.next())
            q.readText(QStringLiteral("txt"));
    });
    EXPECT_FALSE(message.isEmpty());
}

// An empty file opens as an empty database: it is the expected tables that tell it apart.
TEST(DatabaseOpening, EmptyFileHasNoTables)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("empty.sdb"));
    dbtest::writeFile(path, QByteArray());
    // An empty file opens without error, so a caller must check for a known table to tell it is
    // not a catalogue.
    TOVDatabase db(path, Key, Mode::ReadOnly);
    EXPECT_FALSE(db.hasTable(QStringLiteral("tblOrvalie")));
}

TEST(DatabaseOpening, CreateNeverWritesOverAnExistingFile)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("existing.sdb"));
    dbtest::writeFile(path, QByteArray("keep me"));
    EXPECT_THROW(TOVDatabase(path, Key, Mode::Create), EKORError);
    // Create throws and leaves the existing bytes as they were.
    EXPECT_EQ(dbtest::readFile(path), QByteArray("keep me"));
}

TEST(DatabaseOpening, EncryptedWithPinnedSettings)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("enc.sdb"));
    dbtest::makeEncrypted(path, Key, QStringLiteral("CREATE TABLE t(v TEXT); INSERT INTO t VALUES('secret-value')"));
    // Neither the stored text nor the standard "SQLite format 3" header appears in the raw bytes,
    // the size is a whole multiple of 1024, and an empty key is refused.
    EXPECT_FALSE(dbtest::readFile(path).contains("secret-value"));
    EXPECT_FALSE(dbtest::readFile(path).startsWith("SQLite format 3"));
    EXPECT_EQ(dbtest::plainReadResult(path), SQLITE_NOTADB);
    EXPECT_EQ(QFileInfo(path).size() % 1024, 0);
    EXPECT_THROW(TOVDatabase(path, QString(), Mode::ReadOnly), EKORError);

    TOVDatabase db(path, Key, Mode::ReadOnly);
    // kdf_iter is read by column index through readTextAt(0) and must equal the iteration count
    // pinned for these files.
    TOVQuery q = db.prepare(QStringLiteral("PRAGMA kdf_iter"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.readTextAt(0), QStringLiteral("64000"));
}

} // namespace
