// Files that decrypt and authenticate but whose header or schema would mislead SQLite: each is
// refused when it is opened, with the reason, and left as it was.
#include "app/KORError.h"
#include "catalogue/Database.h"
#include "catalogue/DatabaseFileCheck.h"
#include "support/CipherImage.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "test_database_fixtures.h"

#include <QtEndian>
#include <functional>
#include <gtest/gtest.h>

namespace {

using dbtest::Key;
using Mode = TOVDatabase::OpenMode;

// Returns the message of the EKORError thrown while opening `path` or while reading the first row
// of a count over table t, or an empty string when both succeed. A refusal is therefore caught
// whether it happens in the constructor or on the first read. Exceptions of other types pass
// through to the test.
QString openingError(const QString& path, const QString& key, Mode mode)
{
    try {
        TOVDatabase db(path, key, mode);
        TOVQuery q = db.prepare(QStringLiteral("SELECT count(*) AS n FROM t"));
        q.next();
    } catch (const EKORError& e) {
        return e.message();
    }
    return QString();
}

// Writes `value` big-endian at `offset`, the byte order of integers in the SQLite header; the page
// must hold four bytes from `offset`.
void put32(QByteArray& page, int offset, quint32 value)
{
    qToBigEndian(value, page.data() + offset);
}

// Each test starts from a newly made encrypted database and its decrypted page image, so a case
// changes one known field of otherwise valid pages.
class DatabaseFileCheck : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Enough rows for a few pages, so that the page counts have room to be wrong.
        dbtest::makeEncrypted(m_good, Key,
                              QStringLiteral("CREATE TABLE t(id INTEGER PRIMARY KEY, s TEXT);"
                                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                             "WHERE i < 200) INSERT INTO t SELECT i, printf('%0100d', i) FROM n;"));
        // The decrypted image gives the plain pages and the keys needed to encrypt altered pages
        // again, so an altered file still authenticates. The ASSERT ends SetUp, and with it the
        // test, when decryption fails.
        const auto image = kor::test::DecryptFile(dbtest::readFile(m_good), Key);
        ASSERT_TRUE(image);
        m_image = *image;
    }

    // The good file with its decrypted pages changed by `change`, encrypted again.
    QString altered(const std::function<void(QByteArray& pages)>& change)
    {
        // A copy, so each change starts from the untouched image and m_image stays usable for
        // every later case.
        QByteArray pages = m_image.Pages;
        change(pages);
        // Every call writes the same file name and replaces the previous case's file.
        const QString path = m_dir.file(QStringLiteral("altered.sdb"));
        dbtest::writeFile(path, kor::test::EncryptImage(m_image.Keys, pages));
        return path;
    }

    // Whole pages in the image; the header cases build impossible values from it, such as one page
    // more than the file holds.
    qint64 pageCount() const { return m_image.Pages.size() / KORCipherPage::PageSize; }

    TempDir m_dir;
    // Initialised from m_dir, which is declared earlier and so is constructed first.
    QString m_good = m_dir.file(QStringLiteral("good.sdb"));
    kor::test::CipherImage m_image;
};

TEST_F(DatabaseFileCheck, PagesEncryptedAgainUnchangedStillOpen)
{
    // An empty change shows that decrypting and encrypting again does not by itself make a file
    // refused, so the refusals below come from the altered fields.
    const QString path = altered([](QByteArray&) {});
    EXPECT_EQ(openingError(path, Key, Mode::ReadOnly), QString());
    // Read-write as well, and all 200 rows inserted by SetUp are read back.
    TOVDatabase db(path, Key, Mode::ReadWrite);
    TOVQuery q = db.prepare(QStringLiteral("SELECT count(*) AS n FROM t"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.readInt(QStringLiteral("n")), 200);
}

TEST_F(DatabaseFileCheck, DamagedHeaderFieldsAreRefusedBeforeSQLiteReadsThem)
{
    // Page count of the unaltered image; below it gives a page count and root page one past the
    // end, a first free page five past it, and a free-page count equal to the whole file although
    // page 1 is in use.
    const qint64 pages = pageCount();
    struct Case
    {
        const char* Field; // in the reason
        std::function<void(QByteArray&)> Change;
    };
    // Offsets follow the SQLite header: 16–17 page size (1 stands for 65536), 18 and 19 write and
    // read versions, 20 reserved bytes per page, 21 maximum payload fraction, 28 page count, 32
    // first free page, 36 free page count, 44 schema format, 52 largest root page, 56 text
    // encoding, 64 incremental vacuum, 80 inside the zeroed expansion area, 100 the page type in
    // page 1's b-tree header. 512, 4096 and 65536 differ from the cipher's page size, and 1000 is
    // no power of two.
    const std::vector<Case> cases{
        {"taille de page 512", [](QByteArray& p) { p[16] = 2, p[17] = 0; }},
        {"taille de page 4096", [](QByteArray& p) { p[16] = 16, p[17] = 0; }},
        {"taille de page 65536", [](QByteArray& p) { p[16] = 0, p[17] = 1; }},
        {"taille de page 1000", [](QByteArray& p) { p[16] = 3, p[17] = char(0xE8); }},
        {"version d’écriture 2", [](QByteArray& p) { p[18] = 2; }},
        {"version de lecture 2", [](QByteArray& p) { p[19] = 2; }},
        {"version de lecture 3", [](QByteArray& p) { p[19] = 3; }},
        {"octets réservés 0", [](QByteArray& p) { p[20] = 0; }},
        {"octets réservés 32", [](QByteArray& p) { p[20] = 32; }},
        {"fractions de contenu", [](QByteArray& p) { p[21] = 65; }},
        {"nombre de pages", [&](QByteArray& p) { put32(p, 28, quint32(pages + 1)); }},
        {"première page libre", [&](QByteArray& p) { put32(p, 32, quint32(pages + 5)); }},
        {"pages libres", [&](QByteArray& p) { put32(p, 36, quint32(pages)); }},
        {"format du schéma 5", [](QByteArray& p) { put32(p, 44, 5); }},
        {"plus grande racine", [&](QByteArray& p) { put32(p, 52, quint32(pages + 1)); }},
        {"encodage 4", [](QByteArray& p) { put32(p, 56, 4); }},
        {"nettoyage incrémentiel 1", [](QByteArray& p) { put32(p, 64, 1); }},
        {"zone d’expansion", [](QByteArray& p) { p[80] = 1; }},
        {"type de la page 1 10", [](QByteArray& p) { p[100] = 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Field);
        const QString path = altered(c.Change);
        // Read after writing, so the final comparison shows that neither opening mode wrote to the
        // refused file.
        const QByteArray before = dbtest::readFile(path);
        // Read-write too: the field must be refused before that connection could write anything.
        for (Mode mode : {Mode::ReadOnly, Mode::ReadWrite}) {
            const QString error = openingError(path, Key, mode);
            EXPECT_TRUE(error.contains(QStringLiteral("en-tête de la base endommagé (") + c.Field))
                << error.toStdString();
        }
        EXPECT_EQ(dbtest::readFile(path), before);
    }
}

TEST_F(DatabaseFileCheck, AFileOfPartPagesOrAnotherKeyIsNoDatabase)
{
    const QByteArray good = dbtest::readFile(m_good);
    const QString path = m_dir.file(QStringLiteral("part.sdb"));
    // 100 bytes past the last whole page, so the size is no multiple of the page size; the 700
    // bytes written next are less than one page.
    dbtest::writeFile(path, good + QByteArray(100, '\0'));
    EXPECT_TRUE(openingError(path, Key, Mode::ReadOnly).contains(QStringLiteral("taille du fichier")));
    dbtest::writeFile(path, good.left(700));
    EXPECT_TRUE(openingError(path, Key, Mode::ReadOnly).contains(QStringLiteral("taille du fichier")));
    // A page 1 that does not authenticate gets SQLite's own reason, as before the check.
    EXPECT_TRUE(openingError(m_good, QStringLiteral("autre clé"), Mode::ReadOnly)
                    .endsWith(QStringLiteral("file is encrypted or is not a database")));
}

TEST_F(DatabaseFileCheck, SchemaObjectsThatRunCodeOnReadingAreRefused)
{
    struct Case
    {
        const char* Name;
        const char* Sql;
        bool Refused;
    };
    const Case cases[] = {
        {"view", "CREATE VIEW v AS SELECT * FROM t", true},
        {"trigger", "CREATE TRIGGER tr AFTER INSERT ON t BEGIN DELETE FROM t; END", true},
        {"full-text table", "CREATE VIRTUAL TABLE f USING fts3(x)", true},
        {"r-tree", "CREATE VIRTUAL TABLE r USING rtree(id, x0, x1)", true},
        {"statistics", "CREATE INDEX i ON t(s); ANALYZE", true},
        // A view written straight into the schema, its kind hidden behind a comment and letter case.
        {"hidden view",
         "PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES('table', 'w', 'w', 0, "
         "'create /* table */ vIeW w AS SELECT 1'); PRAGMA writable_schema = OFF",
         true},
        {"table and indexes", "CREATE TABLE autre(x UNIQUE); CREATE INDEX j ON t(s); CREATE UNIQUE INDEX k ON t(id, s)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = m_dir.file(QString::fromLatin1(c.Name) + QStringLiteral(".sdb"));
        // QFile::copy does not replace an existing file, so each case needs its own file name.
        ASSERT_TRUE(QFile::copy(m_good, path));
        {
            // The block ends the writing connection before the bytes are read, so `before` holds
            // what that connection left on disk.
            TOVDatabase db(path, Key, Mode::ReadWrite);
            db.exec(QString::fromLatin1(c.Sql));
        }
        // Taken before the read-only open, so the comparison below shows that a refused file is
        // left unchanged.
        const QByteArray before = dbtest::readFile(path);
        const QString error = openingError(path, Key, Mode::ReadOnly);
        if (c.Refused)
            EXPECT_TRUE(error.contains(QStringLiteral("objet non admis dans la base"))) << error.toStdString();
        else
            EXPECT_EQ(error, QString());
        EXPECT_EQ(dbtest::readFile(path), before);
    }
}

// A project file whose header gives 512-byte pages under the cipher's 1 024 crashed SQLite while it
// read the schema.
TEST(DatabaseFileCheckFixture, PageSizeOfTheHeaderOtherThanTheCiphersIsRefused)
{
    const QString fixture = kor::test::SourcePath("tests/storage/fixtures/page-size-512.ovniv");
    const QByteArray before = dbtest::readFile(fixture);
    // readFile returns an empty array when the file cannot be opened, so this also catches a
    // fixture that is not found.
    ASSERT_FALSE(before.isEmpty());
    const QString error = openingError(fixture, QStringLiteral("Sycamore-Lane/88"), Mode::ReadOnly);
    EXPECT_TRUE(error.contains(QStringLiteral("taille de page 512"))) << error.toStdString();
    EXPECT_EQ(dbtest::readFile(fixture), before);
}

} // namespace
