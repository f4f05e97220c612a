/*
 * Tests TKORDM, which opens the catalogue file and checks its version row in tblOrvalie before
 * accepting it. A wrong or missing row shows one dialog through the RecordingDialogs passed in and
 * then throws EKORInstallationError. Errors from opening or reading rise as ordinary EKORError and
 * show no dialog. The project-file extension and filter for each edition are checked as static
 * functions and on an opened instance, whose connection is also read-only.
 */
#include "app/KORError.h"
#include "catalogue/KORDM.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"
#include "test_database_fixtures.h"

#include <gtest/gtest.h>

namespace {

using dbtest::Key;

QString versionRowSql(const QString& prog, const QString& version)
{
    // Both arguments go in unquoted as SQL literals, so callers pass quoted text, NULL or a bare
    // number; the two-argument arg fills %1 and %2 in a single pass.
    return QStringLiteral("CREATE TABLE tblOrvalie(OV_PROG TEXT, OV_Version TEXT);"
                          "INSERT INTO tblOrvalie VALUES(%1, %2);")
        .arg(prog, version);
}

// The version row decides whether the catalogue is the expected one, for every edition.
TEST(KORDMVersionRow, AcceptedAndRefusedRows)
{
    struct Case
    {
        const char* prog; // SQL literals
        const char* version;
        bool accepted;
    };
    // The program name is compared without regard to letter case but otherwise exactly, so a
    // trailing space is refused. The version is compared as text, so '1.10' differs from '1.1'.
    // NULL in either column is refused.
    const Case cases[] = {
        {"'OV-KOR'", "'1.1'", true},   {"'ov-kor'", "'1.1'", true},  {"'Ov-Kor'", "'1.1'", true},
        {"'OV-KOR'", "'1.10'", false}, {"'OV-KOR'", "'1.2'", false}, {"'OV-NIV'", "'1.1'", false},
        {"'OV-KOR '", "'1.1'", false}, {"NULL", "'1.1'", false},     {"'OV-KOR'", "NULL", false},
        {"'OV-KOR'", "1.1", true}, // a real 1.1 reads as the text "1.1"
    };
    // Numbers the cases so that index % 3 gives 0, 1, 2 in turn; the value 3 is rejected by the
    // constructor, as the last test shows.
    int index = 0;
    for (const Case& c : cases) {
        // The same row is expected by every edition: the cases take the three editions in turn.
        const auto mode = static_cast<TOVAppKORProgrammeMode>(index++ % 3);
        {
            // Each case gets its own directory and file, removed when the block ends.
            TempDir dir;
            const QString path = dir.file(QStringLiteral("KORData.sdb"));
            dbtest::makeEncrypted(path, Key, versionRowSql(QLatin1String(c.prog), QLatin1String(c.version)));
            RecordingDialogs dialogs;
            const std::string label = std::string(c.prog) + " / " + c.version;
            if (c.accepted) {
                TKORDM dm(path, Key, mode, dialogs);
                EXPECT_TRUE(dm.GetConnection().isOpen()) << label;
                EXPECT_EQ(dialogs.Count(), 0) << label;
            } else {
                // The constructor runs on a temporary inside EXPECT_THROW; the dialog check shows
                // the message was shown before the throw.
                EXPECT_THROW(TKORDM(path, Key, mode, dialogs), EKORInstallationError) << label;
                EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Erreur d’installation.")}) << label;
            }
        }
    }
}

TEST(KORDMVersionRow, TableWithoutRowIsRefused)
{
    TempDir dir;
    const QString path = dir.file(QStringLiteral("KORData.sdb"));
    // An empty table counts as a wrong row: it gives an installation error with its dialog, not a
    // read error.
    dbtest::makeEncrypted(path, Key, QStringLiteral("CREATE TABLE tblOrvalie(OV_PROG TEXT, OV_Version TEXT);"));
    RecordingDialogs dialogs;
    EXPECT_THROW(TKORDM(path, Key, TOVAppKORProgrammeMode::NIV, dialogs), EKORInstallationError);
    EXPECT_EQ(dialogs.Texts(), QStringList{QStringLiteral("Erreur d’installation.")});
}

// Errors while opening or reading are not installation errors: they go up with their message and
// nothing is shown here.
TEST(KORDMVersionRow, OpenAndReadErrorsPropagate)
{
    struct Case
    {
        const char* name;
        QString sql;
        QString key;
        QString expected;
    };
    // A missing table and a missing column surface as read errors; the file made with Key and
    // opened with "x" gives SQLite's own message.
    const Case cases[] = {
        {"no version table", QStringLiteral("CREATE TABLE other(x);"), Key,
         QStringLiteral("no such table: tblOrvalie")},
        {"no version column",
         QStringLiteral("CREATE TABLE tblOrvalie(OV_PROG TEXT); INSERT INTO tblOrvalie VALUES('OV-KOR');"), Key,
         QStringLiteral("Colonne introuvable : OV_Version")},
        {"wrong password", versionRowSql(QStringLiteral("'OV-KOR'"), QStringLiteral("'1.1'")), QStringLiteral("x"),
         QStringLiteral("file is encrypted or is not a database")},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const QString path = dir.file(QStringLiteral("KORData.sdb"));
        dbtest::makeEncrypted(path, Key, c.sql);
        RecordingDialogs dialogs;
        try {
            TKORDM dm(path, c.key, TOVAppKORProgrammeMode::NIV, dialogs);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const EKORInstallationError&) {
            ADD_FAILURE() << c.name << ": taken for an installation error";
        } catch (const EKORError& e) {
            EXPECT_TRUE(e.message().contains(c.expected)) << c.name << ": " << e.message().toStdString();
        }
        EXPECT_EQ(dialogs.Count(), 0) << c.name;
    }
}

TEST(KORDMProjectFiles, ExtensionAndFilterPerEdition)
{
    EXPECT_EQ(TKORDM::ProjectFileExtension(TOVAppKORProgrammeMode::KOR), QStringLiteral(".ovkor"));
    EXPECT_EQ(TKORDM::ProjectFileExtension(TOVAppKORProgrammeMode::NIV), QStringLiteral(".ovniv"));
    EXPECT_EQ(TKORDM::ProjectFileExtension(TOVAppKORProgrammeMode::ZOL), QStringLiteral(".ovzol"));
    // The filter joins a description, with two spaces before the parenthesis, and a pattern with a
    // vertical bar.
    EXPECT_EQ(TKORDM::ProjectFileFilter(TOVAppKORProgrammeMode::KOR),
              QStringLiteral("Fichiers projet  (*.ovkor)|*.ovkor"));
    EXPECT_EQ(TKORDM::ProjectFileFilter(TOVAppKORProgrammeMode::NIV),
              QStringLiteral("Fichiers projet  (*.ovniv)|*.ovniv"));
    EXPECT_EQ(TKORDM::ProjectFileFilter(TOVAppKORProgrammeMode::ZOL),
              QStringLiteral("Fichiers projet  (*.ovzol)|*.ovzol"));

    TempDir dir;
    const QString path = dir.file(QStringLiteral("KORData.sdb"));
    dbtest::makeEncrypted(path, Key, versionRowSql(QStringLiteral("'OV-KOR'"), QStringLiteral("'1.1'")));
    RecordingDialogs dialogs;
    TKORDM dm(path, Key, TOVAppKORProgrammeMode::NIV, dialogs);
    EXPECT_EQ(dm.DefaultExt(), QStringLiteral(".ovniv"));
    EXPECT_EQ(dm.Filter(), QStringLiteral("Fichiers projet  (*.ovniv)|*.ovniv"));
    // The row says 'OV-KOR' while the mode is NIV; the extension and filter follow the mode, and
    // the connection is read-only.
    EXPECT_TRUE(dm.GetConnection().isReadOnly());
    // 3 lies past the three editions and is refused as a general EKORError.
    EXPECT_THROW(TKORDM(path, Key, static_cast<TOVAppKORProgrammeMode>(3), dialogs), EKORError);
}

} // namespace
