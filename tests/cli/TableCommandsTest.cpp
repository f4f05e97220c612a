// kor-cli import and export on the sample catalogue: a French CSV imported, exported, imported again
// from its own export gives the same buildings; a refused cell lists every refusal, exits 2 and writes
// nothing; an exported project with measures has its three sheets.
#include "catalogue/CatalogueBuilder.h"
#include "cli/KorCli.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"
#include "tables/TableFixtures.h"
#include "tables/TableReader.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

using namespace tablestest;

namespace {

// Build receives this key for the suite's catalogue, and run() gives kor-cli the same value as
// KOR_CATALOGUE_PASSWORD, so the two must stay equal.
const QString CatalogueKey = QStringLiteral("table-commands-catalogue");
// Passed to kor-cli only as KOR_PROJECT_PASSWORD; every .ovniv a test writes and then reads back
// goes through this one value.
const QString ProjectKey = QStringLiteral("table-commands-project");

// A single catalogue, built in s_dir, is shared by every test of the suite. Each test gets its own
// m_dir for inputs and outputs, so the files of one test never meet those of another.
class TableCommands : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The suite's catalogue is built once, from the schema and sample SQL. Every run() names
        // it with --catalogue.
        s_dir = new TempDir;
        TOVCatalogueBuilder::Build(
            {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
            s_dir->file(QStringLiteral("KORData.sdb")), CatalogueKey, false);
    }
    static void TearDownTestSuite()
    {
        // Resetting the pointer to null leaves no stale address if the suite is set up again.
        delete s_dir;
        s_dir = nullptr;
    }

    // One kor-cli call: its exit code and everything it wrote to stdout and stderr. The code
    // starts at -1, which none of these tests expects (they check 0, 1 or 2).
    struct Run
    {
        int code = -1;
        QString out;
        QString err;
    };

    // Every folder of the context points to this test's m_dir. --catalogue with the suite's
    // catalogue is always put before the command, so each test names only its own arguments.
    Run run(const QStringList& command)
    {
        TVexaAppContext context;
        context.Folder = m_dir.path();
        context.TempFolder = m_dir.path();
        context.LocalDataFolder = m_dir.path();
        // This starts as an empty environment, not the process's own, so kor-cli sees only the two
        // password variables.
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
        // Both streams buffer their text. Flushing them before r is returned puts all of it into
        // r.out and r.err.
        out.flush();
        err.flush();
        return r;
    }

    QString file(const QString& name) const { return m_dir.file(name); }

    static inline TempDir* s_dir = nullptr;
    TempDir m_dir;
};

// The cells of a sheet, row by row, as displayed.
QStringList cellules(const TTableSheet& feuille)
{
    // Each row becomes its "column=display" pairs joined by '|', for example "0=Pavillon 2|1=2,
    // boul. Laurier|…". Two sheets can then be compared row by row in one EXPECT_EQ, and the start
    // of a row can be checked with startsWith.
    QStringList lignes;
    for (const TTableRow& r : feuille.Lignes) {
        QStringList c;
        for (const auto& [colonne, cell] : r.Cellules)
            c << QStringLiteral("%1=%2").arg(colonne).arg(cell.Affichage());
        lignes << c.join(QLatin1Char('|'));
    }
    return lignes;
}

// The round trip is CSV → p1.ovniv → p1.xlsx → p2.ovniv → p2.xlsx. The building sheets of the two
// exports must then match.
TEST_F(TableCommands, ImportExportImportGivesTheSameBuildings)
{
    const QString csv = file(QStringLiteral("batiments.csv"));
    Tableau t = TroisBatiments();
    // This value differs from the fixture's own. It comes back in row 2 of the export (row 0 is
    // the header), which the check on Pavillon 2 below finds at column 5.
    t.Lignes[1][5] = QStringLiteral("Nouveau");
    Ecrire(csv, CsvFrancais(t));
    const Run import1 = run({QStringLiteral("import"), csv, QStringLiteral("-o"), file(QStringLiteral("p1.ovniv")),
                             QStringLiteral("--programme"), QStringLiteral("2"), QStringLiteral("--no-dossier"),
                             QStringLiteral("ABC1-2345")});
    ASSERT_EQ(import1.code, 0) << import1.err.toStdString();
    // The import reports the building count and the sheet it read.
    EXPECT_TRUE(import1.out.contains(QStringLiteral("(3 bâtiments, feuille « batiments »)")))
        << import1.out.toStdString();

    const Run export1 = run({QStringLiteral("export"), file(QStringLiteral("p1.ovniv")), QStringLiteral("-o"),
                             file(QStringLiteral("p1.xlsx"))});
    ASSERT_EQ(export1.code, 0) << export1.err.toStdString();
    const Run import2 = run({QStringLiteral("import"), file(QStringLiteral("p1.xlsx")), QStringLiteral("-o"),
                             file(QStringLiteral("p2.ovniv")), QStringLiteral("--programme"), QStringLiteral("2")});
    ASSERT_EQ(import2.code, 0) << import2.err.toStdString();
    // The results columns of the export are known and not read.
    EXPECT_TRUE(import2.out.contains(QStringLiteral("« Appui financier ($) » est un résultat du calcul")));
    ASSERT_EQ(run({QStringLiteral("export"), file(QStringLiteral("p2.ovniv")), QStringLiteral("-o"),
                   file(QStringLiteral("p2.xlsx"))})
                  .code,
              0);

    const TTableWorkbook w1 = TTableReader::LireFichier(file(QStringLiteral("p1.xlsx")));
    const TTableWorkbook w2 = TTableReader::LireFichier(file(QStringLiteral("p2.xlsx")));
    // The export has three sheets in a fixed order. Its building sheet has 4 rows: one header and
    // the 3 buildings.
    ASSERT_EQ(w1.size(), 3u);
    EXPECT_EQ(w1[0].Nom, QStringLiteral("Bâtiments"));
    EXPECT_EQ(w1[1].Nom, QStringLiteral("Mesures"));
    EXPECT_EQ(w1[2].Nom, QStringLiteral("Sommaire"));
    ASSERT_EQ(w1[0].Lignes.size(), 4u);
    // Equal rows show that the second import read back everything the first export wrote, in the
    // same order.
    EXPECT_EQ(cellules(w1[0]), cellules(w2[0]));
    // The trailing '|' with startsWith checks columns 0 to 7 only; the columns after them are not
    // compared here.
    EXPECT_TRUE(cellules(w1[0])[2].startsWith(QStringLiteral(
        "0=Pavillon 2|1=2, boul. Laurier|2=Québec|3=G1V 2M2|4=Bureaux|5=Nouveau|6=Électricité|7=5000|")));

    // Existing files are kept without --force.
    const Run again = run({QStringLiteral("import"), csv, QStringLiteral("-o"), file(QStringLiteral("p1.ovniv")),
                           QStringLiteral("--programme"), QStringLiteral("2")});
    // Running the first import again onto the existing p1.ovniv without --force exits 2, and the
    // message points to --force.
    EXPECT_EQ(again.code, 2);
    EXPECT_TRUE(again.err.contains(QStringLiteral("--force le remplace")));
}

TEST_F(TableCommands, ARefusedCellListsEveryRefusalAndWritesNothing)
{
    Tableau t = TroisBatiments();
    // This cell is refused in data row 0. The error calls it sheet row 2, because the header takes
    // row 1.
    t.Lignes[0][3] = QStringLiteral("H2X");
    // This area is refused in data row 2, which the error calls row 4. That makes two refusals in
    // all.
    t.Lignes[2][7] = 15000.0;
    const QString xlsx = file(QStringLiteral("refus.xlsx"));
    EcrireXlsx(t, xlsx);
    const QString cible = file(QStringLiteral("refus.ovniv"));
    const Run r = run({QStringLiteral("import"), xlsx, QStringLiteral("-o"), cible, QStringLiteral("--programme"),
                       QStringLiteral("2")});
    EXPECT_EQ(r.code, 2);
    // A refused workbook leaves no project file behind.
    EXPECT_FALSE(QFileInfo::exists(cible));
    const QStringList lignes = r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The error output has one line per refusal plus the closing line: 2 + 1 = 3.
    ASSERT_EQ(lignes.size(), 3) << r.err.toStdString();
    EXPECT_TRUE(
        lignes[0].startsWith(QStringLiteral("Feuille « Bâtiments », ligne 2, colonne « Code postal » : « H2X »")));
    EXPECT_TRUE(lignes[1].startsWith(
        QStringLiteral("Feuille « Bâtiments », ligne 4, colonne « Superficie (m²) » : « 15000 »")));
    EXPECT_EQ(lignes[2], QStringLiteral("Erreur : Le classeur est refusé (2 refus) ; aucun projet n’est écrit."));

    // The same workbook with --programme 4 exits 1, not the refusal's 2.
    EXPECT_EQ(run({QStringLiteral("import"), xlsx, QStringLiteral("-o"), cible, QStringLiteral("--programme"),
                   QStringLiteral("4")})
                  .code,
              1);
}

TEST_F(TableCommands, AProjectWithMeasuresExportsItsMeasuresAndSummary)
{
    const QString json = file(QStringLiteral("entree.json"));
    // One building with two measures of the same id, 1801, valued 800 and 900. The Mesures sheet
    // is therefore a header plus 2 rows, which is the 3 checked below.
    Ecrire(json, R"({ "programme": 2, "noDossier": "ABC1-23456", "buildings": [
    { "name": "Siège", "address": "1 rue A", "city": "Québec", "postalCode": "G1A 1A1", "vocationId": 1,
      "nature": 2, "source": 1, "area": 1500, "consRef": [500000, 0, 0, 0],
      "measures": [ { "mesureId": 1801, "valeur": 800 }, { "mesureId": 1801, "valeur": 900 } ] } ] })");
    ASSERT_EQ(run({QStringLiteral("create"), json, QStringLiteral("-o"), file(QStringLiteral("m.ovniv"))}).code, 0);
    const Run r = run({QStringLiteral("export"), file(QStringLiteral("m.ovniv")), QStringLiteral("-o"),
                       file(QStringLiteral("m.xlsx"))});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const TTableWorkbook w = TTableReader::LireFichier(file(QStringLiteral("m.xlsx")));
    ASSERT_EQ(w.size(), 3u);
    const TTableSheet& mesures = w[1];
    ASSERT_EQ(mesures.Lignes.size(), 3u);
    // Row 0 is the header row; column 8 of that header is the financial support column.
    EXPECT_EQ(mesures.Lignes[0].Cellules.at(0).Affichage(), QStringLiteral("Bâtiment"));
    EXPECT_EQ(mesures.Lignes[0].Cellules.at(8).Affichage(), QStringLiteral("Appui financier ($)"));
    // Each measure row names its building by number and name. Column 1 holds a number cell, and
    // column 5 is typed as a number.
    EXPECT_EQ(mesures.Lignes[1].Cellules.at(0).Affichage(), QStringLiteral("1 - Siège"));
    EXPECT_EQ(mesures.Lignes[1].Cellules.at(1).Nombre, 1.0);
    EXPECT_EQ(mesures.Lignes[1].Cellules.at(5).Type, TTableCell::Kind::Nombre);
    // The summary ends with the request's totals, unavailable until the project is valid and confirmed.
    const TTableSheet& sommaire = w[2];
    // The last row of the summary holds the request's support amount.
    EXPECT_EQ(sommaire.Lignes.back().Cellules.at(0).Affichage(), QStringLiteral("Montant de l'appui financier ($)"));
    EXPECT_EQ(sommaire.Lignes.back().Cellules.at(1).Affichage(), QStringLiteral("Indisponible"));
}

} // namespace
