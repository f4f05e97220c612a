// A table of buildings read from each kind of file and turned into a project by the rules of the
// building fields: the same buildings from every kind, every refused cell listed with nothing made,
// the columns a programme does not use, the headings, the number of buildings.
#include "tables/BuildingImport.h"

#include "OdsFixture.h"
#include "TablesEnv.h"
#include "tables/BuildingColumns.h"
#include "tables/TableReader.h"
#include "tables/WorkbookTemplate.h"

#include <QElapsedTimer>
#include <cstdio>

using namespace tablestest;

namespace {

// Fixture on TablesEnv, whose `dir` and `app` the tests use. Its helper sends every table through
// a real .xlsx file, so the building rules are checked on cells the reader produced and not on the
// Tableau values directly.
class BuildingImportTest : public TablesEnv
{
protected:
    // Writes `t` as a workbook, reads it back and imports it under `programme`. `noDossier`
    // defaults to an empty project number; the mask test passes a malformed one.
    TImportBatiments importer(const Tableau& t, TOVProgramme programme, const QString& noDossier = QString())
    {
        // Every call reuses the same file name, so each write replaces the previous table. Calls
        // within a test must therefore run one after another, as they do.
        const QString chemin = dir.file(QStringLiteral("table.xlsx"));
        EcrireXlsx(t, chemin);
        return ImporterBatiments(TTableReader::LireFichier(chemin), programme, noDossier);
    }
};

// DixBatiments is written four ways: xlsx, ods, a French csv and a UTF-8 csv. Each file must
// import to the same ten buildings, so every reader and number format must agree cell for cell.
TEST_F(BuildingImportTest, TheSameTenBuildingsFromEveryKindOfFile)
{
    const Tableau t = DixBatiments();
    const QString xlsx = dir.file(QStringLiteral("batiments.xlsx"));
    const QString ods = dir.file(QStringLiteral("batiments.ods"));
    const QString csvFr = dir.file(QStringLiteral("batiments-fr.csv"));
    const QString csvUtf8 = dir.file(QStringLiteral("batiments-utf8.csv"));
    EcrireXlsx(t, xlsx);
    EcrireOds(t, ods);
    Ecrire(csvFr, CsvFrancais(t));
    Ecrire(csvUtf8, CsvUtf8(t));

    // Kept so that every later import can be compared with the first one, the .xlsx.
    std::vector<TImportBatiments> imports;
    for (const QString& chemin : {xlsx, ods, csvFr, csvUtf8}) {
        SCOPED_TRACE(chemin.toStdString());
        // The project number is typed in lower case here. The check below expects "ABC1-2345", so
        // the import stores it in upper case.
        imports.push_back(
            ImporterBatiments(TTableReader::LireFichier(chemin), ProgrammeOE_SurM, QStringLiteral("abc1-2345")));
        // ASSERT leaves the loop at the first refused file and prints its refusal texts. This also
        // ensures `imports[k].Projet` is never null when the comparison loop runs.
        ASSERT_TRUE(imports.back().Accepte()) << imports.back().TextesRefus().join(QLatin1Char('\n')).toStdString();
    }
    // Comparing each import with the first is enough. If xlsx equals ods, and xlsx equals each
    // csv, then all four agree.
    for (std::size_t k = 1; k < imports.size(); ++k)
        ExpectSameBuildings(*imports[0].Projet, *imports[k].Projet);

    // What the rules made of the cells, worked out by hand.
    const TOVKORProject& p = *imports[0].Projet;
    ASSERT_EQ(p.SiteCount(), 10);
    EXPECT_EQ(p.NoDossier(), QStringLiteral("ABC1-2345"));
    // A freshly imported project counts as modified and has no file name yet. It must still be
    // saved before anything is on disk.
    EXPECT_TRUE(p.IsModified());
    EXPECT_TRUE(p.Filename().isEmpty());
    EXPECT_EQ(p.Site(2).Name(), QStringLiteral("L’Envolée"));
    EXPECT_EQ(p.Site(1).PostalCode(), QStringLiteral("G1R 4P5"));
    EXPECT_EQ(p.Site(0).VocationID(), 2);
    EXPECT_EQ(p.Site(1).VocationID(), 5);
    EXPECT_EQ(p.Site(4).VocationID(), 3);
    EXPECT_EQ(p.Site(3).Source(), TOVKORSource::Combustible);
    EXPECT_EQ(p.Site(6).Area(), 12500.0); // 12 500,4 rounded as the field rounds
    EXPECT_EQ(p.Site(0).Address(), QStringLiteral("10, rue des Érables"));
    // Building 1, existing: 1 000 m³ of gas are 7 750 kWh; building 3, new: the kWh typed.
    EXPECT_EQ(p.Site(0).GetConsRef(TOVKORTypeEnergie::GazNaturel), 1000);
    // Together with the line above, this expects 1 000 m³ to become 7 750 kWh, a ratio of 7.75 kWh
    // per m³ for an existing building.
    EXPECT_EQ(p.Site(0).GetConsRefkWh(TOVKORTypeEnergie::GazNaturel), 7750);
    EXPECT_EQ(p.Site(0).GetConsRefkWh(TOVKORTypeEnergie::Electricite), 1000250);
    EXPECT_EQ(p.Site(2).GetConsRefkWh(TOVKORTypeEnergie::GazNaturel), 21000);
    EXPECT_EQ(p.Site(5).GetConsRef(TOVKORTypeEnergie::Mazout), 0);
    EXPECT_TRUE(p.AllBuildingsDefined());
    EXPECT_TRUE(p.AllBuildingsAreaValid());
    // Exactly one notice containing "arrondi" is expected. A second value in DixBatiments that
    // needed rounding would raise this count.
    EXPECT_EQ(imports[0].Avis.filter(QStringLiteral("arrondi")).size(), 1);
}

// Nine cells are broken, one in each of the first nine rows. The import must report every one of
// them, not stop at the first, and must still produce no project.
TEST_F(BuildingImportTest, EveryRefusedCellIsListedAndNothingIsMade)
{
    Tableau t = DixBatiments();
    // Lignes[0] is spreadsheet row 2, because the headings take row 1. Column index 7 is
    // "Superficie (m²)", as the first expected text shows.
    t.Lignes[0][7] = QStringLiteral("beaucoup");          // area not a number
    t.Lignes[1][3] = QStringLiteral("123 456");           // postal code off the mask
    t.Lignes[2][4] = QStringLiteral("Piscine olympique"); // unknown use type
    t.Lignes[3][5] = QStringLiteral("Ancien");            // unknown nature
    // Programme OE_SurM requires at least 10 000 m², so 9999 is refused here. The next test
    // accepts the same value under other programmes.
    t.Lignes[4][7] = 9999.0;                              // below 10 000 m² for this programme
    t.Lignes[5][0] = QString(101, QLatin1Char('x'));      // too long a name
    t.Lignes[6][8] = -5.0;                                // negative consumption
    t.Lignes[7][1] = std::monostate{};                    // missing address
    t.Lignes[8][9] = 100000001.0;                         // above the field's maximum
    const TImportBatiments r = importer(t, ProgrammeOE_SurM);
    EXPECT_FALSE(r.Accepte());
    // A single refused cell anywhere is enough for no project to be made at all.
    EXPECT_EQ(r.Projet, nullptr);
    const QStringList textes = r.TextesRefus();
    // The indexing below relies on the texts coming in row order, one per broken cell. Rows 2 to
    // 10 map to indices 0 to 8.
    ASSERT_EQ(textes.size(), 9) << textes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(textes[0], QStringLiteral("Feuille « Bâtiments », ligne 2, colonne « Superficie (m²) » : « beaucoup » — "
                                        "n’est pas un nombre"));
    EXPECT_EQ(textes[1], QStringLiteral("Feuille « Bâtiments », ligne 3, colonne « Code postal » : « 123 456 » — le "
                                        "code postal doit s’écrire lettre, chiffre, lettre, espace, chiffre, lettre, "
                                        "chiffre (ex. H2X 1Y4)"));
    EXPECT_TRUE(textes[2].contains(QStringLiteral("ligne 4, colonne « Vocation » : « Piscine olympique »")));
    EXPECT_TRUE(textes[3].contains(QStringLiteral("ligne 5, colonne « Nature » : « Ancien »")));
    EXPECT_TRUE(textes[4].contains(QStringLiteral("« 9999 » — la superficie doit être d’au moins 10 000 m²")));
    EXPECT_TRUE(textes[5].contains(QStringLiteral("ligne 7, colonne « Nom »")));
    EXPECT_TRUE(textes[5].endsWith(QStringLiteral("plus de 100 caractères")));
    EXPECT_EQ(textes[6], QStringLiteral("Feuille « Bâtiments », ligne 8, colonne « Électricité (kWh) » : « -5 » — doit "
                                        "être compris entre 0 et 100\u00A0000\u00A0000"));
    // A missing cell is quoted as empty between the guillemets before "valeur obligatoire".
    EXPECT_TRUE(textes[7].contains(QStringLiteral("ligne 9, colonne « Adresse » : «  » — valeur obligatoire")));
    EXPECT_TRUE(textes[8].contains(QStringLiteral("ligne 10, colonne « Gaz naturel (m³) »")));
}

TEST_F(BuildingImportTest, TheAreaRangeAndTheColumnsFollowTheProgramme)
{
    Tableau t = DixBatiments();
    // Only the first two rows are kept, so the two areas set below fall on spreadsheet rows 2 and
    // 3.
    t.Lignes.resize(2);
    // 9999 and 10000 sit on either side of the 10 000 m² bound, so one row passes and one fails.
    t.Lignes[0][7] = 9999.0;
    t.Lignes[1][7] = 10000.0;
    // Programme 2: below 10 000 m² only; the consumption is not kept, with a notice per column.
    const TImportBatiments p2 = importer(t, ProgrammeOE_Presc);
    // Only row 3 (10 000 m²) is refused under programme 2. This shows its bound is strict: 9999
    // passes and 10 000 fails.
    ASSERT_EQ(p2.Refus.size(), 1u);
    EXPECT_EQ(p2.Refus[0].Ligne, 3);
    EXPECT_EQ(p2.Refus[0].Motif, QStringLiteral("la superficie doit être de moins de 10 000 m² (volet prescriptif)"));

    // Only the 9999 m² row is left, and programme 2 accepts it.
    t.Lignes.resize(1);
    const TImportBatiments ok2 = importer(t, ProgrammeOE_Presc);
    ASSERT_TRUE(ok2.Accepte());
    // The electricity column is still in the table, but under programme 2 its value is dropped and
    // the consumption reads 0.
    EXPECT_EQ(ok2.Projet->Site(0).GetConsRef(TOVKORTypeEnergie::Electricite), 0);
    EXPECT_EQ(ok2.Projet->Site(0).VocationID(), 2);
    EXPECT_TRUE(ok2.Avis.contains(QStringLiteral("La colonne « Électricité (kWh) » n’est pas utilisée par ce "
                                                 "programme : ses valeurs ne sont pas reprises.")));

    // Programme 1: any area, no use type required or kept, even an unknown one.
    t.Lignes[0][4] = QStringLiteral("Piscine olympique");
    const TImportBatiments p1 = importer(t, ProgrammeSI_Presc);
    ASSERT_TRUE(p1.Accepte()) << p1.TextesRefus().join(QLatin1Char('\n')).toStdString();
    // The same row gave vocation 2 under programme 2. Under programme 1 the use type is not kept,
    // so -1 is stored even though the cell is now unknown text.
    EXPECT_EQ(p1.Projet->Site(0).VocationID(), -1);
    EXPECT_EQ(p1.Projet->Site(0).Area(), 9999.0);
    EXPECT_TRUE(p1.Projet->AllBuildingsDefined());
    EXPECT_TRUE(p1.Avis.contains(QStringLiteral("La colonne « Vocation » n’est pas utilisée par ce programme : ses "
                                                "valeurs ne sont pas reprises.")));
}

// One building is written twice: once as is, and once with its columns reversed and the headings
// respelled. Both must give the same building.
TEST_F(BuildingImportTest, HeadingsAreFoundInAnyOrderAndCaseAndTheWrongOnesRefused)
{
    Tableau t = DixBatiments();
    t.Lignes.resize(1);
    // Reversed order, other case, no accents: the same building.
    Tableau inverse{{}, {{}}};
    // `c` is a signed qsizetype, so the loop stops after index 0. An unsigned index would wrap
    // around instead of going below zero.
    for (qsizetype c = t.Entetes.size() - 1; c >= 0; --c) {
        // Headings alternate between two spellings: odd indices in upper case, even indices as the
        // key TColonnesBatiment::Cle returns.
        inverse.Entetes << (c % 2 ? t.Entetes[c].toUpper() : TColonnesBatiment::Cle(t.Entetes[c]));
        // Values are pushed in the same reversed order as the headings, so each value stays under
        // its own column.
        inverse.Lignes[0].push_back(t.Lignes[0][static_cast<std::size_t>(c)]);
    }
    const TImportBatiments a = importer(t, ProgrammeOE_SurM);
    const TImportBatiments b = importer(inverse, ProgrammeOE_SurM);
    ASSERT_TRUE(a.Accepte());
    ASSERT_TRUE(b.Accepte()) << b.TextesRefus().join(QLatin1Char('\n')).toStdString();
    ExpectSameBuildings(*a.Projet, *b.Projet);

    Tableau mauvais = t;
    mauvais.Entetes[1] = QStringLiteral("Adresse civique"); // unknown, and Adresse is then missing
    mauvais.Entetes[2] = QStringLiteral("NOM");             // a second "Nom", and Ville missing
    // Heading errors are reported at row 1 with the spreadsheet column letter. The duplicate "NOM"
    // in C points back to column A, where "Nom" already is.
    const QStringList textes = importer(mauvais, ProgrammeOE_SurM).TextesRefus();
    EXPECT_TRUE(textes.contains(
        QStringLiteral("Feuille « Bâtiments », ligne 1, colonne « B » : « Adresse civique » — en-tête inconnu")));
    EXPECT_TRUE(textes.contains(QStringLiteral(
        "Feuille « Bâtiments », ligne 1, colonne « C » : « NOM » — en-tête en double (déjà en colonne A)")));
    // A missing required column is reported for the sheet as a whole, with no row or column given.
    EXPECT_TRUE(textes.contains(
        QStringLiteral("Feuille « Bâtiments » : la colonne « Adresse » est obligatoire pour ce programme")));
    EXPECT_TRUE(textes.contains(
        QStringLiteral("Feuille « Bâtiments » : la colonne « Ville » est obligatoire pour ce programme")));
}

TEST_F(BuildingImportTest, EmptyRowsAreSkippedAndAHundredBuildingsAtMost)
{
    Tableau t = DixBatiments();
    // Copy of the first building, repeated to build tables of any size.
    const std::vector<Valeur> modele = t.Lignes[0];
    t.Lignes.clear();
    // 101 copies, one more than the 100 buildings a project may hold.
    for (int i = 0; i < 101; ++i)
        t.Lignes.push_back(modele);
    const TImportBatiments trop = importer(t, ProgrammeOE_SurM);
    // When the count is too high, a single refusal for the table is expected, not one per row.
    ASSERT_EQ(trop.Refus.size(), 1u);
    EXPECT_EQ(
        trop.Refus[0].Texte(),
        QStringLiteral("Feuille « Bâtiments » : le tableau compte 101 bâtiments ; un projet en compte au plus 100"));

    // A hundred, with empty rows between them (the ods has some too): read, timed.
    t.Lignes.pop_back();
    // An all-empty row of 16 cells (the table's width) is inserted at index 50, between the 50th
    // and 51st buildings.
    t.Lignes.insert(t.Lignes.begin() + 50, std::vector<Valeur>(16));
    const QString chemin = dir.file(QStringLiteral("cent.xlsx"));
    EcrireXlsx(t, chemin);
    QElapsedTimer chrono;
    chrono.start();
    // Only the import is timed, not the file write. The time is printed, not asserted.
    const TImportBatiments cent = ImporterBatiments(TTableReader::LireFichier(chemin), ProgrammeOE_SurM, QString());
    const qint64 ms = chrono.elapsed();
    ASSERT_TRUE(cent.Accepte());
    // The empty row is skipped, so 100 sites result from 101 rows.
    EXPECT_EQ(cent.Projet->SiteCount(), 100);
    // The last site is numbered 100, so the skipped row did not use up a building number.
    EXPECT_EQ(cent.Projet->Site(99).No(), 100);
    std::printf("Import of 100 buildings from an .xlsx: %lld ms\n", static_cast<long long>(ms));

    t.Lignes.clear();
    // A table whose only row is empty has no building at all, and is refused with its own reason.
    t.Lignes.push_back(std::vector<Valeur>(16));
    EXPECT_EQ(importer(t, ProgrammeOE_SurM).Refus.at(0).Motif, QStringLiteral("le tableau ne contient aucun bâtiment"));
}

TEST_F(BuildingImportTest, AProjectNumberOffTheMaskIsRefusedToo)
{
    Tableau t = DixBatiments();
    t.Lignes.resize(1);
    // The rows are valid, so the malformed project number is the only refusal.
    const TImportBatiments r = importer(t, ProgrammeOE_SurM, QStringLiteral("AB-12"));
    ASSERT_EQ(r.Refus.size(), 1u);
    EXPECT_TRUE(r.Refus[0].Texte().startsWith(QStringLiteral("Le numéro de projet « AB-12 » ne suit pas le masque")));
}

TEST_F(BuildingImportTest, TheTemplateReadsBackAsItsExampleBuilding)
{
    // The template depends on the programme, so it is written and read back once for each of the
    // three.
    for (TOVProgramme programme : {ProgrammeSI_Presc, ProgrammeOE_Presc, ProgrammeOE_SurM}) {
        SCOPED_TRACE(programme);
        // Each pass overwrites the same file.
        const QString chemin = dir.file(QStringLiteral("modele.xlsx"));
        TModeleClasseur::Ecrire(chemin, programme);
        const TTableWorkbook workbook = TTableReader::LireFichier(chemin);
        ASSERT_EQ(workbook.size(), 2u);
        EXPECT_EQ(workbook[0].Nom, QStringLiteral("Bâtiments"));
        // Two rows are expected: the headings and one example building.
        ASSERT_EQ(workbook[0].Lignes.size(), 2u);
        EXPECT_EQ(workbook[0].Lignes[0].Cellules.size(), 16u);
        EXPECT_EQ(workbook[1].Nom, QStringLiteral("Vocations"));
        // The Vocations sheet holds one row per use type known to the application, plus its
        // heading row.
        EXPECT_EQ(static_cast<int>(workbook[1].Lignes.size()), app->Vocations().Count() + 1);
        const TImportBatiments r = ImporterBatiments(workbook, programme, QString());
        ASSERT_TRUE(r.Accepte()) << r.TextesRefus().join(QLatin1Char('\n')).toStdString();
        // The workbook has two sheets, and the buildings must be taken from the "Bâtiments" sheet.
        EXPECT_EQ(r.Feuille, QStringLiteral("Bâtiments"));
        EXPECT_EQ(r.Projet->Site(0).Name(), QStringLiteral("École des Érables"));
        EXPECT_TRUE(r.Projet->AllBuildingsDefined());
        EXPECT_TRUE(r.Projet->AllBuildingsAreaValid());
    }
}

} // namespace
