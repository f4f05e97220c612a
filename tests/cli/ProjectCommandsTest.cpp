// kor-cli create and show on the sample catalogue: a project created from a compute input and shown
// from its file gives the figures of compute; an existing file is kept without --force; a refused
// file ends with exit code 3 and the system's message. Reading a project never changes it (a journal
// beside it is never applied), and writing never touches another file than the output: not the
// input, not a device or a FIFO, not the user's files that share the output's name.
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"
#include "cli/KorCli.h"
#include "storage/ProjectLock.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The catalogue is built with this key in SetUpTestSuite, and run() hands the same value to
// kor-cli through KOR_CATALOGUE_PASSWORD, so each command opens the catalogue with the key it was
// written with.
const QString CatalogueKey = QStringLiteral("project-commands-catalogue");
// The project key run() passes by default; TOVDatabase and LeaveHotJournal open or write files
// with it here, so what they touch matches what kor-cli writes and reads.
const QString ProjectKey = QStringLiteral("project-commands-project");

// Compute input with two buildings; the first holds two entries of measure 1801, one of them also
// applied to building 2 through alsoTo. Several tests pin appuiTotal at 3220 for this input, so
// changing a figure here changes those expectations too.
const QString Entree = QStringLiteral(R"({ "programme": 2, "noDossier": "ABC1-23456", "confirmedByUser": true,
  "seal": true,
  "buildings": [
    { "name": "Siège", "address": "1 rue A", "city": "Québec", "postalCode": "G1A 1A1", "vocationId": 1,
      "nature": 2, "source": 1, "area": 1500, "consRef": [500000, 0, 0, 0],
      "measures": [ { "mesureId": 1801, "valeur": 800, "alsoTo": [2] },
                    { "mesureId": 1801, "valeur": 900 } ] },
    { "name": "Annexe", "address": "2 rue B", "city": "Québec", "postalCode": "G1A 1A2", "vocationId": 1,
      "nature": 2, "source": 1, "area": 600, "consRef": [100000, 0, 0, 0] } ] })");

// The catalogue lives in a folder shared by the whole suite, while each test gets its own m_dir
// for inputs, projects, reports and every folder of the kor-cli context.
class ProjectCommands : public ::testing::Test
{
protected:
    // Builds the sample catalogue from the schema and sample SQL once per suite, before any test
    // runs; RelativePaths inherits this and builds its own.
    static void SetUpTestSuite()
    {
        // Allocated on the heap because it must outlive each test of the suite; only
        // TearDownTestSuite frees it.
        s_dir = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            s_dir->file(QStringLiteral("KORData.sdb")), CatalogueKey, false);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        // Reset so that the next suite sharing this static (RelativePaths) starts from null and
        // gets a fresh folder.
        s_dir = nullptr;
    }

    // Outcome of one kor-cli run: the exit code, which stays -1 until RunKorCli returns, plus
    // stdout and stderr as text.
    struct Run
    {
        int code = -1;
        QString out;
        QString err;
        // Output that is not a JSON object parses to an empty QJsonObject, which is why callers
        // assert the exit code before comparing.
        QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    };

    // Runs kor-cli inside this process through RunKorCli rather than as a child, with --catalogue
    // prepended to the command; projectKey lets a test read a file written with another key.
    Run run(const QStringList& command, const QString& projectKey = ProjectKey)
    {
        TVexaAppContext context;
        context.Folder = m_dir.path();
        context.TempFolder = m_dir.path();
        context.LocalDataFolder = m_dir.path();
        // Starts from an empty environment, not the system's, so the only variables the command
        // sees are the two keys.
        QProcessEnvironment env;
        env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
        env.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), projectKey);
        context.Environment = env;
        Run r;
        // The streams write into r.out and r.err; the flushes below are needed before returning,
        // or text still buffered would be missing from the strings.
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.code =
            RunKorCli(QStringList{QStringLiteral("--catalogue"), s_dir->file(QStringLiteral("KORData.sdb"))} + command,
                      out, err, context);
        out.flush();
        err.flush();
        return r;
    }

    // Writes Entree into entree.json of the test folder, truncating what was there, and returns
    // its path; each call rewrites the same file.
    QString input()
    {
        const QString path = m_dir.file(QStringLiteral("entree.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(Entree.toUtf8());
        return path;
    }

    // One pointer shared by the whole program; m_dir, by contrast, is new for each test.
    static inline TempDir* s_dir = nullptr;
    TempDir m_dir;
};

} // namespace

TEST_F(ProjectCommands, CreateThenShowGivesTheFiguresOfCompute)
{
    const QString entree = input();
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    // The compute output is the reference: the created project, read back by show, must give
    // exactly the same JSON.
    const Run computed = run({QStringLiteral("compute"), entree, QStringLiteral("--json")});
    ASSERT_EQ(computed.code, 0) << computed.err.toStdString();

    const Run created = run({QStringLiteral("create"), entree, QStringLiteral("-o"), projet});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    // create prints the path of the project it wrote on stdout.
    EXPECT_TRUE(created.out.contains(projet));
    EXPECT_TRUE(QFileInfo::exists(projet));

    const Run shown = run({QStringLiteral("show"), projet, QStringLiteral("--json")});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.json(), computed.json()) << shown.out.toStdString() << "\n---\n" << computed.out.toStdString();
    // Pinning the absolute total as well catches a change that would alter compute and show alike.
    EXPECT_EQ(shown.json().value("appuiTotal").toDouble(), 3220.0);

    // The summary form too.
    const Run summary = run({QStringLiteral("show"), projet});
    // The text summary of show must match compute's summary character for character.
    const Run computedSummary = run({QStringLiteral("compute"), entree});
    EXPECT_EQ(summary.code, 0);
    EXPECT_EQ(summary.out, computedSummary.out);
}

TEST_F(ProjectCommands, CreateKeepsAnExistingFileUnlessForced)
{
    const QString entree = input();
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    QFile file(projet);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Any content will do: the checks only need it to be still there, byte for byte, after the
    // refusal.
    file.write("à garder");
    file.close();

    const Run refused = run({QStringLiteral("create"), entree, QStringLiteral("-o"), projet});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("existe déjà"))) << refused.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("à garder"));
    file.close();

    const Run forced = run({QStringLiteral("create"), entree, QStringLiteral("-o"), projet, QStringLiteral("--force")});
    EXPECT_EQ(forced.code, 0) << forced.err.toStdString();
    EXPECT_EQ(run({QStringLiteral("show"), projet}).code, 0);
    // After the forced save only Projet.ovniv matches Projet*, so the save leaves no copy or
    // temporary file behind.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("Projet*")}, QDir::Files), QStringList{"Projet.ovniv"});
}

TEST_F(ProjectCommands, ShowRefusesAFileThatIsNotOursWithExitCodeThree)
{
    const QString texte = m_dir.file(QStringLiteral("texte.ovniv"));
    QFile file(texte);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pas un projet");
    file.close();
    // Even with --json, a refused file writes nothing on stdout; the message goes to stderr only.
    const Run r = run({QStringLiteral("show"), texte, QStringLiteral("--json")});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Ceci n’est pas un fichier OV-NIV"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // A project file of another edition.
    const QString projet = m_dir.file(QStringLiteral("Projet.ovkor"));
    // --edition comes before the command; the project written for the KOR edition is then refused
    // by a show of the default edition, whose message names the other edition and its version.
    ASSERT_EQ(run({QStringLiteral("--edition"), QStringLiteral("KOR"), QStringLiteral("create"), input(),
                   QStringLiteral("-o"), projet})
                  .code,
              0);
    const Run other = run({QStringLiteral("show"), projet});
    EXPECT_EQ(other.code, 3);
    EXPECT_TRUE(other.err.contains(QStringLiteral("soit la version OV-KOR 1.2"))) << other.err.toStdString();
}

// A file that decrypts and authenticates with the project key but whose header gives 512-byte pages
// (the cipher's are 1 024) once crashed SQLite: it is refused like any damaged file, and left as it was.
TEST_F(ProjectCommands, ShowAndReportRefuseAFileWhoseHeaderWouldMisleadSQLite)
{
    const QString projet = m_dir.file(QStringLiteral("page-512.ovniv"));
    // Works on a copy so the fixture in the source tree is never changed.
    ASSERT_TRUE(QFile::copy(kor::test::SourcePath("tests/storage/fixtures/page-size-512.ovniv"), projet));
    QFile file(projet);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // Passed as the project key of both runs below in place of ProjectKey, so the runs reach the
    // header check instead of failing on the key.
    const QString defaultProjectKey = QStringLiteral("Sycamore-Lane/88");
    const QString html = m_dir.file(QStringLiteral("rapport.html"));
    for (const QStringList& command : {QStringList{QStringLiteral("show"), projet},
                                       QStringList{QStringLiteral("report"), projet, QStringLiteral("-o"), html}}) {
        // Labels any failure inside the loop with the command that produced it.
        SCOPED_TRACE(command.first().toStdString());
        const Run r = run(command, defaultProjectKey);
        EXPECT_EQ(r.code, 3);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Ceci n’est pas un fichier OV-NIV"))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    // The refused report never created its output file.
    EXPECT_FALSE(QFileInfo::exists(html));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);

    // A show with no file and a create with no -o end with exit code 1, apart from the codes 2 and
    // 3 of the other refusals.
    EXPECT_EQ(run({QStringLiteral("show")}).code, 1);
    EXPECT_EQ(run({QStringLiteral("create"), input()}).code, 1);
}

namespace {

// kor-cli started from a working folder other than the program's: relative paths name files of
// the working folder, although start-up makes the program's folder current.
class RelativePaths : public ProjectCommands
{
protected:
    // Makes a working folder travail inside m_dir with its own copy of the input, and records the
    // current folder because runFromWork changes it for the whole process.
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("travail")));
        m_travail = m_dir.file(QStringLiteral("travail"));
        QFile file(QDir(m_travail).filePath(QStringLiteral("entree.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Entree.toUtf8());
    }
    // Restores the process's current folder so later tests do not run from travail.
    void TearDown() override { QDir::setCurrent(m_previous); }

    // One run of kor-cli started from the working folder.
    Run runFromWork(const QStringList& command)
    {
        // RunKorCli runs in this process, so setting this process's current folder is what gives
        // the command its working folder; the context's Folder stays m_dir, and the checks below
        // prove no file lands there.
        EXPECT_TRUE(QDir::setCurrent(m_travail));
        return run(command);
    }
    // Absolute path of a file inside the working folder.
    QString inWork(const QString& name) const { return QDir(m_travail).filePath(name); }

    QString m_previous;
    QString m_travail;
};

TEST_F(RelativePaths, CreateShowAndReportUseTheWorkingFolder)
{
    const Run created = runFromWork({QStringLiteral("create"), QStringLiteral("entree.json"), QStringLiteral("-o"),
                                     QStringLiteral("projet.ovniv")});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inWork(QStringLiteral("projet.ovniv"))));
    // The project must not appear in m_dir, the folder the context names.
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("projet.ovniv"))));

    const Run shown = runFromWork({QStringLiteral("show"), QStringLiteral("projet.ovniv"), QStringLiteral("--json")});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.json().value("appuiTotal").toDouble(), 3220.0);

    const Run report = runFromWork(
        {QStringLiteral("report"), QStringLiteral("projet.ovniv"), QStringLiteral("-o"), QStringLiteral("r.html")});
    ASSERT_EQ(report.code, 0) << report.err.toStdString();
    QFile html(inWork(QStringLiteral("r.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    // The report holds the dossier number of Entree, so it was made from this project.
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("ABC1-23456")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("r.html"))));

    // An input description read from the working folder, the report in a subfolder of it.
    ASSERT_TRUE(QDir(m_travail).mkdir(QStringLiteral("sortie")));
    // report also accepts a compute input directly, and a relative output path with a subfolder
    // resolves under the working folder.
    const Run fromJson = runFromWork({QStringLiteral("report"), QStringLiteral("entree.json"), QStringLiteral("-o"),
                                      QStringLiteral("sortie/e.html")});
    ASSERT_EQ(fromJson.code, 0) << fromJson.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(inWork(QStringLiteral("sortie/e.html"))));
}

TEST_F(RelativePaths, ShowAndReportOfAMissingFileGiveTheSameCodeAndMessage)
{
    const Run shown = runFromWork({QStringLiteral("show"), QStringLiteral("absent.ovniv")});
    const Run report = runFromWork({QStringLiteral("report"), QStringLiteral("absent.ovniv")});
    EXPECT_EQ(shown.code, 2);
    EXPECT_EQ(report.code, 2);
    // The message names the path as typed, without resolving it against a folder.
    EXPECT_EQ(shown.err, QStringLiteral("Erreur : Le fichier absent.ovniv n’existe pas.\n"));
    EXPECT_EQ(report.err, shown.err);
    // Nothing was created by trying to open it.
    EXPECT_FALSE(QFileInfo::exists(inWork(QStringLiteral("absent.ovniv"))));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("absent.ovniv"))));
}

} // namespace

namespace {

// A file that cannot be opened reads as an empty array, so a missing file and an empty one compare
// alike.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates first so a longer earlier content leaves nothing behind.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Leaves a hot rollback journal beside `database` (a file of key `key`, written here), as a program
// killed in the middle of a transaction does: the child changes every row and dies before the commit.
void LeaveHotJournal(const QString& database, const QString& key)
{
    // A forked child does the writing so it can end with the transaction still open, while the
    // parent only waits and inspects the files.
    const pid_t pid = fork();
    if (pid == 0) {
        try {
            TOVDatabase db(database, key, TOVDatabase::OpenMode::Create);
            // One row of 5000 random bytes gives the update below pages to journal.
            db.exec(QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES (randomblob(5000));"));
            // DELETE mode keeps the rollback journal as a separate -journal file, and a one-page
            // cache makes SQLite spill changed pages into the database before commit, so the
            // journal holds the pages a reader would roll back.
            db.exec(QStringLiteral("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; "
                                   "UPDATE t SET a = randomblob(6000); DELETE FROM t;"));
            // The journal exists while the transaction is open: keep a copy of it as it is now.
            QFile::copy(database + QStringLiteral("-journal"), database + QStringLiteral("-hot"));
        } catch (...) {
            // Any exception ends the child with status 2, which the parent's assertion rejects;
            // _exit leaves at once without running the copied test program's exit handlers.
            _exit(2);
        }
        _exit(0);
    }
    int status = 0;
    // Waits for the child; only an exit status of 0 shows it got through every statement.
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // db is destroyed at the end of the child's try block, which may close the transaction and
    // delete the journal; the copy taken while it was open is then put back under the journal's
    // name.
    if (!QFileInfo::exists(database + QStringLiteral("-journal")))
        QFile::rename(database + QStringLiteral("-hot"), database + QStringLiteral("-journal"));
    // The journal must hold data, or the test below would prove nothing.
    ASSERT_GT(QFileInfo(database + QStringLiteral("-journal")).size(), 0);
}

} // namespace

TEST_F(ProjectCommands, ReadingAProjectNeverAppliesAJournalLyingBesideIt)
{
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    ASSERT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet}).code, 0);
    const QByteArray before = contentOf(projet);

    // The journal of another database, copied beside the project (a copy from another machine).
    const QString autre = m_dir.file(QStringLiteral("autre.db"));
    // The other database uses ProjectKey too, so its journal would decrypt with the project's key.
    LeaveHotJournal(autre, ProjectKey);
    const QString journal = projet + QStringLiteral("-journal");
    ASSERT_TRUE(QFile::copy(autre + QStringLiteral("-journal"), journal));
    const QByteArray journalBefore = contentOf(journal);

    // Two rounds: the second shows the first run left nothing that alters the next read.
    for (int round = 0; round < 2; ++round) {
        const Run shown = run({QStringLiteral("show"), projet, QStringLiteral("--json")});
        EXPECT_EQ(shown.code, 0) << shown.err.toStdString();
        EXPECT_EQ(shown.json().value("appuiTotal").toDouble(), 3220.0);
        // A separate report file for each round, so the second round needs no --force.
        const QString rapport = m_dir.file(QStringLiteral("r%1.html").arg(round));
        const Run report = run({QStringLiteral("report"), projet, QStringLiteral("-o"), rapport});
        EXPECT_EQ(report.code, 0) << report.err.toStdString();
        EXPECT_EQ(contentOf(projet), before) << "round " << round;
        EXPECT_EQ(contentOf(journal), journalBefore);
    }
}

// Covers every output option in which the input itself is named as the output.
TEST_F(ProjectCommands, ReportNeverReplacesItsInputNorAnExistingFileWithoutForce)
{
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    ASSERT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet}).code, 0);
    const QByteArray before = contentOf(projet);
    for (const QString& option : {QStringLiteral("-o"), QStringLiteral("--pdf")}) {
        for (const QStringList& extra : {QStringList(), QStringList{QStringLiteral("--force")}}) {
            // Two options times two flag sets make four runs; each must end with code 2 and leave
            // the project byte for byte.
            const Run r = run(QStringList{QStringLiteral("report"), projet, option, projet} + extra);
            EXPECT_EQ(r.code, 2) << option.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("aussi une entrée"))) << r.err.toStdString();
            EXPECT_EQ(contentOf(projet), before);
        }
    }
    // The input description of a report is kept alike.
    const QString entree = input();
    // The same rule holds when the input is a JSON description.
    EXPECT_EQ(run({QStringLiteral("report"), entree, QStringLiteral("-o"), entree, QStringLiteral("--force")}).code, 2);
    EXPECT_EQ(contentOf(entree), Entree.toUtf8());

    const QString rapport = m_dir.file(QStringLiteral("rapport.html"));
    // An unrelated file already at the report path, to check it is only replaced under --force.
    writeFile(rapport, "à garder");
    const Run refused = run({QStringLiteral("report"), projet, QStringLiteral("-o"), rapport});
    EXPECT_EQ(refused.code, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("existe déjà : --force le remplace"))) << refused.err.toStdString();
    EXPECT_EQ(contentOf(rapport), QByteArray("à garder"));
    // With --force the file is replaced by a report of the project, which contains the dossier
    // number.
    EXPECT_EQ(run({QStringLiteral("report"), projet, QStringLiteral("-o"), rapport, QStringLiteral("--force")}).code, 0);
    EXPECT_TRUE(QString::fromUtf8(contentOf(rapport)).contains(QStringLiteral("ABC1-23456")));
}

TEST_F(ProjectCommands, NothingButARegularFileIsEverReplaced)
{
    const QString fifo = m_dir.file(QStringLiteral("tube.ovniv"));
    // Creates a FIFO with mode 0600 where the output should go, before any command runs.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    ASSERT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet}).code, 0);
    const QList<QStringList> commands{
        {QStringLiteral("create"), input(), QStringLiteral("-o"), fifo, QStringLiteral("--force")},
        {QStringLiteral("report"), projet, QStringLiteral("-o"), fifo, QStringLiteral("--force")},
    };
    // Both create and report, even with --force, must end with code 2 and a message naming the
    // FIFO.
    for (const QStringList& command : commands) {
        const Run r = run(command);
        EXPECT_EQ(r.code, 2) << command.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("n’est pas un fichier ordinaire"))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(fifo)) << r.err.toStdString();
        // The FIFO still exists and is still not a regular file, so it was neither replaced nor
        // removed.
        EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }
}

TEST_F(ProjectCommands, SavingTouchesNoOtherFileOfTheFolder)
{
    const QString projet = m_dir.file(QStringLiteral("x.ovniv"));
    // .bak and .tmp are names a save could pick for itself beside the project.
    const QString bak = projet + QStringLiteral(".bak");
    const QString tmp = projet + QStringLiteral(".tmp");
    // The user's own files that share the project's name.
    writeFile(bak, "sauvegarde de l’usager");
    writeFile(tmp, "brouillon de l’usager");
    Run r = run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(contentOf(bak), QByteArray("sauvegarde de l’usager"));
    EXPECT_EQ(contentOf(tmp), QByteArray("brouillon de l’usager"));
    // Sorted by name, the folder holds exactly these four files: the save added none and removed
    // none.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"entree.json", "x.ovniv", "x.ovniv.bak", "x.ovniv.tmp"}));

    // A link planted where a predictable temporary name would be, by someone choosing where the
    // project lands.
    ASSERT_TRUE(QFile::remove(tmp));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("ailleurs")));
    const QString cible = m_dir.file(QStringLiteral("ailleurs/choisi-par-un-autre.ovniv"));
    // QFile::link(target, link) makes tmp a symbolic link to cible, whose folder exists but which
    // does not yet exist itself.
    ASSERT_TRUE(QFile::link(cible, tmp));
    r = run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet, QStringLiteral("--force")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The save never wrote through the link: its target was never created, and tmp is still the
    // link.
    EXPECT_FALSE(QFileInfo::exists(cible));
    EXPECT_TRUE(QFileInfo(tmp).isSymLink());
    EXPECT_EQ(contentOf(bak), QByteArray("sauvegarde de l’usager"));
    // QDir::System also lists special files and links whose target is absent, so the dangling
    // x.ovniv.tmp is counted.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"entree.json", "x.ovniv", "x.ovniv.bak", "x.ovniv.tmp"}));
    // The project replaced under --force is readable.
    EXPECT_EQ(run({QStringLiteral("show"), projet}).code, 0);
}

TEST_F(ProjectCommands, ADamagedProjectIsRefusedInFrenchNamingTheFile)
{
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    ASSERT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet}).code, 0);
    // Three kinds of damage, each applied to a fresh copy of a good project.
    const QList<QString> damages{
        // A bonus row that names no building.
        QStringLiteral("INSERT INTO tblSiteAppuiItem (SiteAppuiItem_AppuiItemID, SiteAppuiItem_SiteID, "
                       "SiteAppuiItem_Actif) VALUES (1, 999, 1)"),
        // A building row without one of its columns.
        QStringLiteral("ALTER TABLE tblSite RENAME TO tblSiteAncien; CREATE TABLE tblSite (Site_No INTEGER); "
                       "INSERT INTO tblSite VALUES (1)"),
        // A use type the catalogue does not have.
        QStringLiteral("UPDATE tblSite SET Site_VocationID = 999"),
    };
    for (const QString& damage : damages) {
        // The non-ASCII name checks that the message carries the path unchanged.
        const QString abime = m_dir.file(QStringLiteral("abîmé.ovniv"));
        // QFile::copy does not overwrite an existing file, so the copy made on the previous pass
        // must go first.
        QFile::remove(abime);
        ASSERT_TRUE(QFile::copy(projet, abime));
        {
            TOVDatabase db(abime, ProjectKey, TOVDatabase::OpenMode::ReadWrite);
            db.exec(damage);
        }
        // Taken after the damage: the refusal must leave the file exactly as damaged.
        const QByteArray before = contentOf(abime);
        const Run r = run({QStringLiteral("show"), abime});
        EXPECT_EQ(r.code, 3) << damage.toStdString();
        // The whole stderr is compared: a single line that names the file and says it was not
        // modified.
        EXPECT_EQ(r.err, QStringLiteral("Erreur : Le fichier projet « %1 » est endommagé ou incomplet : il ne peut pas "
                                        "être ouvert. Le fichier n’a pas été modifié.\n")
                             .arg(abime))
            << damage.toStdString();
        EXPECT_EQ(contentOf(abime), before);
    }
}

TEST_F(ProjectCommands, AFileSizeLimitEndsTheSaveWithItsMessageAndNoPartialFile)
{
    const QString entree = input();
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    // A real child process is needed here, because the file size limit must apply to kor-cli and
    // not to the test program.
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
    env.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectKey);
    cli.setProcessEnvironment(env);
    // Files of the child may not grow beyond 4 KiB: the project needs more.
    cli.setChildProcessModifier([] {
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    cli.start(kor::test::BuiltProgram("kor-cli"), {QStringLiteral("--catalogue"), s_dir->file(QStringLiteral("KORData.sdb")),
                                                   QStringLiteral("create"), entree, QStringLiteral("-o"), projet});
    ASSERT_TRUE(cli.waitForFinished(60000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; the test
    // expects kor-cli to end normally anyway.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(cli.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Erreur : Impossible d’enregistrer le projet dans « %1 »").arg(projet)))
        << err.toStdString();
    // Neither the project nor a temporary file remains: only the input is in the folder.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("entree.json")});
}

TEST_F(ProjectCommands, CreateNeverReplacesAProjectOpenInAWindow)
{
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    ASSERT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet}).code, 0);
    const QByteArray before = contentOf(projet);
    {
        // Takes the lock a window holds on an open project; Held() shows it was acquired.
        const TKORProjectLock window(projet);
        ASSERT_TRUE(window.Held());
        // Even with --force, create must refuse with code 2 while the lock is held, and its
        // message starts by naming the project, then whoever holds it.
        const Run r = run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet, QStringLiteral("--force")});
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("Erreur : Le projet « %1 » est déjà ouvert ailleurs : par ").arg(projet)))
            << r.err.toStdString();
        EXPECT_EQ(contentOf(projet), before);
    }
    // Once the lock is released at the end of the block, the same command succeeds.
    EXPECT_EQ(run({QStringLiteral("create"), input(), QStringLiteral("-o"), projet, QStringLiteral("--force")}).code, 0);
}

TEST_F(ProjectCommands, ShowNamesAnAutreMeasureByTheDescriptionTyped)
{
    // An input whose single measure carries the id 500002 with a typed description and its own
    // consumption figures.
    const QString entree = m_dir.file(QStringLiteral("autre.json"));
    QFile file(entree);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({ "programme": 2, "noDossier": "ABC1-23456", "seal": true,
      "buildings": [ { "vocationId": 1, "nature": 2, "source": 2, "area": 1500,
        "measures": [ { "mesureId": 500002, "descModele": "Récupération sur la ventilation",
                        "consKwh": [1000, 0, 0, 0] } ] } ] })");
    file.close();
    const QString projet = m_dir.file(QStringLiteral("Autre.ovniv"));
    const Run created = run({QStringLiteral("create"), entree, QStringLiteral("-o"), projet});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    // create prints no warning for this input.
    EXPECT_EQ(created.err, QString());

    const Run shown = run({QStringLiteral("show"), projet});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    // The summary names the measure by the typed description.
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Mesure 1 : Récupération sur la ventilation\n")))
        << shown.out.toStdString();
    const Run json = run({QStringLiteral("show"), projet, QStringLiteral("--json")});
    // Takes the first measure of the first building from show --json; its nom must be the typed
    // description.
    const QJsonObject mesure = json.json()
                                   .value(QStringLiteral("buildings"))
                                   .toArray()[0]
                                   .toObject()
                                   .value(QStringLiteral("measures"))
                                   .toArray()[0]
                                   .toObject();
    EXPECT_EQ(mesure.value(QStringLiteral("nom")).toString(), QStringLiteral("Récupération sur la ventilation"));
}
