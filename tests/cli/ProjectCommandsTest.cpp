// kor-cli create and show on the sample catalogue: a project created from a compute input and shown
// from its file gives the figures of compute; an existing file is kept without --force; a refused
// file ends with exit code 3 and the system's message.
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"
#include "cli/KorCli.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString CatalogueKey = QStringLiteral("project-commands-catalogue");
const QString ProjectKey = QStringLiteral("project-commands-project");

const QString Entree = QStringLiteral(R"({ "programme": 2, "noDossier": "ABC1-23456", "confirmedByUser": true,
  "seal": true,
  "buildings": [
    { "name": "Siège", "address": "1 rue A", "city": "Québec", "postalCode": "G1A 1A1", "vocationId": 1,
      "nature": 2, "source": 1, "area": 1500, "consRef": [500000, 0, 0, 0],
      "measures": [ { "mesureId": 1801, "valeur": 800, "alsoTo": [2] },
                    { "mesureId": 1801, "valeur": 900 } ] },
    { "name": "Annexe", "address": "2 rue B", "city": "Québec", "postalCode": "G1A 1A2", "vocationId": 1,
      "nature": 2, "source": 1, "area": 600, "consRef": [100000, 0, 0, 0] } ] })");

class ProjectCommands : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            s_dir->file(QStringLiteral("KORData.sdb")), CatalogueKey, false);
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }

    struct Run
    {
        int code = -1;
        QString out;
        QString err;
        QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    };

    Run run(const QStringList& command)
    {
        TVexaAppContext context;
        context.Folder = m_dir.path();
        context.TempFolder = m_dir.path();
        context.LocalDataFolder = m_dir.path();
        QProcessEnvironment env;
        env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
        env.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectKey);
        context.Environment = env;
        Run r;
        QTextStream out(&r.out);
        QTextStream err(&r.err);
        r.code =
            RunKorCli(QStringList{QStringLiteral("--catalogue"), s_dir->file(QStringLiteral("KORData.sdb"))} + command,
                      out, err, context);
        out.flush();
        err.flush();
        return r;
    }

    QString input()
    {
        const QString path = m_dir.file(QStringLiteral("entree.json"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(Entree.toUtf8());
        return path;
    }

    static inline TempDir* s_dir = nullptr;
    TempDir m_dir;
};

} // namespace

TEST_F(ProjectCommands, CreateThenShowGivesTheFiguresOfCompute)
{
    const QString entree = input();
    const QString projet = m_dir.file(QStringLiteral("Projet.ovniv"));
    const Run computed = run({QStringLiteral("compute"), entree, QStringLiteral("--json")});
    ASSERT_EQ(computed.code, 0) << computed.err.toStdString();

    const Run created = run({QStringLiteral("create"), entree, QStringLiteral("-o"), projet});
    ASSERT_EQ(created.code, 0) << created.err.toStdString();
    EXPECT_TRUE(created.out.contains(projet));
    EXPECT_TRUE(QFileInfo::exists(projet));

    const Run shown = run({QStringLiteral("show"), projet, QStringLiteral("--json")});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.json(), computed.json()) << shown.out.toStdString() << "\n---\n" << computed.out.toStdString();
    EXPECT_EQ(shown.json().value("appuiTotal").toDouble(), 3220.0);

    // The summary form too.
    const Run summary = run({QStringLiteral("show"), projet});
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
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("Projet*")}, QDir::Files), QStringList{"Projet.ovniv"});
}

TEST_F(ProjectCommands, ShowRefusesAFileThatIsNotOursWithExitCodeThree)
{
    const QString texte = m_dir.file(QStringLiteral("texte.ovniv"));
    QFile file(texte);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("pas un projet");
    file.close();
    const Run r = run({QStringLiteral("show"), texte, QStringLiteral("--json")});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Ceci n’est pas un fichier OV-NIV"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());

    // A project file of another edition.
    const QString projet = m_dir.file(QStringLiteral("Projet.ovkor"));
    ASSERT_EQ(run({QStringLiteral("--edition"), QStringLiteral("KOR"), QStringLiteral("create"), input(),
                   QStringLiteral("-o"), projet})
                  .code,
              0);
    const Run other = run({QStringLiteral("show"), projet});
    EXPECT_EQ(other.code, 3);
    EXPECT_TRUE(other.err.contains(QStringLiteral("soit la version OV-KOR 1.2"))) << other.err.toStdString();

    EXPECT_EQ(run({QStringLiteral("show")}).code, 1);
    EXPECT_EQ(run({QStringLiteral("create"), input()}).code, 1);
}

namespace {

// kor-cli started from a working folder other than the program's: relative paths name files of
// the working folder, although start-up makes the program's folder current.
class RelativePaths : public ProjectCommands
{
protected:
    void SetUp() override
    {
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("travail")));
        m_travail = m_dir.file(QStringLiteral("travail"));
        QFile file(QDir(m_travail).filePath(QStringLiteral("entree.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Entree.toUtf8());
    }
    void TearDown() override { QDir::setCurrent(m_previous); }

    // One run of kor-cli started from the working folder.
    Run runFromWork(const QStringList& command)
    {
        EXPECT_TRUE(QDir::setCurrent(m_travail));
        return run(command);
    }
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
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("projet.ovniv"))));

    const Run shown = runFromWork({QStringLiteral("show"), QStringLiteral("projet.ovniv"), QStringLiteral("--json")});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_EQ(shown.json().value("appuiTotal").toDouble(), 3220.0);

    const Run report = runFromWork(
        {QStringLiteral("report"), QStringLiteral("projet.ovniv"), QStringLiteral("-o"), QStringLiteral("r.html")});
    ASSERT_EQ(report.code, 0) << report.err.toStdString();
    QFile html(inWork(QStringLiteral("r.html")));
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("ABC1-23456")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("r.html"))));

    // An input description read from the working folder, the report in a subfolder of it.
    ASSERT_TRUE(QDir(m_travail).mkdir(QStringLiteral("sortie")));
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
    EXPECT_EQ(shown.err, QStringLiteral("Erreur : Le fichier absent.ovniv n’existe pas.\n"));
    EXPECT_EQ(report.err, shown.err);
    // Nothing was created by trying to open it.
    EXPECT_FALSE(QFileInfo::exists(inWork(QStringLiteral("absent.ovniv"))));
    EXPECT_FALSE(QFileInfo::exists(m_dir.file(QStringLiteral("absent.ovniv"))));
}

} // namespace

TEST_F(ProjectCommands, ShowNamesAnAutreMeasureByTheDescriptionTyped)
{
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
    EXPECT_EQ(created.err, QString());

    const Run shown = run({QStringLiteral("show"), projet});
    ASSERT_EQ(shown.code, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains(QStringLiteral("Mesure 1 : Récupération sur la ventilation\n")))
        << shown.out.toStdString();
    const Run json = run({QStringLiteral("show"), projet, QStringLiteral("--json")});
    const QJsonObject mesure = json.json()
                                   .value(QStringLiteral("buildings"))
                                   .toArray()[0]
                                   .toObject()
                                   .value(QStringLiteral("measures"))
                                   .toArray()[0]
                                   .toObject();
    EXPECT_EQ(mesure.value(QStringLiteral("nom")).toString(), QStringLiteral("Récupération sur la ventilation"));
}
