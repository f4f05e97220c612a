// The readers of spreadsheet files, below any rule of the program: the cells of .xlsx (shared and
// inline strings, numbers, booleans, cached formula results, merged ranges), of .ods (value types,
// repeated and merged cells, spaces written as elements), the encodings and separators of .csv, the
// numbers written as text, and the damaged files each refused with a message.
#include "tables/TableReader.h"

#include "OdsFixture.h"
#include "app/KORError.h"
#include "support/TempDir.h"
#include "tables/CsvReader.h"
#include "tables/TableNumbers.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

using namespace tablestest;

namespace {

// Finds a cell by its spreadsheet row number (1-based) and column index (0-based). The row is
// looked up by Numero rather than by position, because empty rows are not stored. Returns nullptr
// when the row or the column is absent.
const TTableCell* cellule(const TTableSheet& f, int ligne, int colonne)
{
    for (const TTableRow& r : f.Lignes)
        if (r.Numero == ligne) {
            const auto c = r.Cellules.find(colonne);
            return c == r.Cellules.end() ? nullptr : &c->second;
        }
    return nullptr;
}

// An absent cell shows as "<vide>", so a failed expectation tells a missing cell apart from an
// empty text.
QString affiche(const TTableSheet& f, int ligne, int colonne)
{
    const TTableCell* c = cellule(f, ligne, colonne);
    return c ? c->Affichage() : QStringLiteral("<vide>");
}

// One number written as text. Decimale is the decimal separator of the sheet it comes from.
// Attendu is std::nullopt when the text must be refused.
struct NombreCase
{
    const char* Texte;
    char Decimale;
    std::optional<double> Attendu;
};

TEST(TableNumbersTest, NumbersWrittenAsTextReadAsTheirSheetWritesThem)
{
    // Each case pairs a text with the sheet's decimal separator. The same "1,234" reads as 1.234
    // where the comma is decimal, but as 1234 where the point is decimal and three digits follow
    // the comma.
    const NombreCase cases[] = {
        {"12500", ',', 12500.0},
        {"12 500,5", ',', 12500.5},
        {"12\u00A0500,5", ',', 12500.5},
        {"1.234.567,25", ',', 1234567.25},
        {"1,234,567.25", '.', 1234567.25},
        {"1,5", ',', 1.5},
        {"1,5", '.', 1.5},      // one comma not followed by three digits: a decimal comma anywhere
        {"1,234", ',', 1.234},  // the sheet's own decimal separator
        {"1,234", '.', 1234.0}, // three digits after the other separator: thousands
        {"1.234", ',', 1234.0},
        {"12.5", ',', 12.5},
        {",5", ',', 0.5},
        {"-3", ',', -3.0},
        {"1'234", '.', 1234.0},
        {"12,34,56", ',', std::nullopt}, // groups of two
        {"1,2.3,4", ',', std::nullopt},
        {"12 kWh", ',', std::nullopt},
        {"abc", ',', std::nullopt},
        {"", ',', std::nullopt},
        {"-", ',', std::nullopt},
    };
    for (const NombreCase& c : cases) {
        SCOPED_TRACE(c.Texte);
        // Comparing the optionals checks both cases: a refused text must give std::nullopt, and an
        // accepted one the exact double.
        EXPECT_EQ(TTableNombres::Lire(QString::fromUtf8(c.Texte), QLatin1Char(c.Decimale)), c.Attendu);
    }
}

TEST(CsvReaderTest, EncodingSeparatorAndQuotes)
{
    // Windows-1252: "É" is 0xC9 and the typographic apostrophe 0x92.
    EXPECT_EQ(TCsvReader::Decoder(QByteArray("\xC9t\xE9 l\x92"
                                             "a")),
              QStringLiteral("Été l’a"));
    // A UTF-8 input starting with its byte-order mark must decode to the same accented text, with
    // the mark not kept.
    EXPECT_EQ(TCsvReader::Decoder(QByteArray("\xEF\xBB\xBF\xC3\x89t\xC3\xA9")), QStringLiteral("Été"));
    EXPECT_EQ(TCsvReader::Separateur(QStringLiteral("Nom;Adresse;Ville\n")), QLatin1Char(';'));
    EXPECT_EQ(TCsvReader::Separateur(QStringLiteral("Nom,Adresse,Ville\n")), QLatin1Char(','));
    EXPECT_EQ(TCsvReader::Separateur(QStringLiteral("Nom\tAdresse\tVille\n")), QLatin1Char('\t'));
    // The first line is empty, and the ";" on the next line is inside quotes, so it does not
    // count. The unquoted commas decide.
    EXPECT_EQ(TCsvReader::Separateur(QStringLiteral("\n\"a;b\",c,d\n")), QLatin1Char(','));

    // One input covers doubled quotes inside a quoted field and a quoted comma and line break. It
    // also has CRLF and LF endings, a blank line, and a row of only separators.
    const TTableWorkbook w = TCsvReader::Lire(
        QByteArray("Nom,Adresse\r\n\"Tour \"\"A\"\"\",\"1, rue X\nbureau 2\"\r\n\r\n,,\nB,2\n"), QStringLiteral("f"));
    ASSERT_EQ(w.size(), 1u);
    const TTableSheet& f = w[0];
    // A comma-separated file is expected to use the point as its decimal separator.
    EXPECT_EQ(f.Decimale, QLatin1Char('.'));
    EXPECT_EQ(affiche(f, 2, 0), QStringLiteral("Tour \"A\""));
    EXPECT_EQ(affiche(f, 2, 1), QStringLiteral("1, rue X\nbureau 2"));
    // Row numbers count records, not physical lines. The quoted line break keeps "Tour" on row 2,
    // the blank line is row 3, ",," is row 4 and "B" is row 5.
    EXPECT_EQ(cellule(f, 3, 0), nullptr); // empty rows hold nothing
    // Only the heading, row 2 and row 5 hold values. Both the blank line and the separators-only
    // row are left out.
    EXPECT_EQ(f.Lignes.size(), 3u);
    EXPECT_EQ(affiche(f, 5, 0), QStringLiteral("B"));

    try {
        TCsvReader::Lire(QByteArray("Nom;Ville\n\"ouvert;X\n"), QStringLiteral("f"));
        // FAIL() ends the test at once if the unclosed quote is accepted.
        FAIL() << "an unclosed quote must be refused";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Un guillemet ouvert à la ligne 2 n’est jamais fermé."));
    }
}

TEST(XlsxReaderTest, StringsNumbersBooleansFormulasAndMergedCells)
{
    TempDir dir;
    // Both ways of storing strings in .xlsx are covered: the shared string table, and inline
    // strings written in constant-memory mode.
    for (const bool inlineStrings : {false, true}) {
        SCOPED_TRACE(inlineStrings);
        const QString chemin = dir.file(QStringLiteral("cells.xlsx"));
        const QByteArray nom = QFile::encodeName(chemin);
        lxw_workbook_options options{};
        options.constant_memory = inlineStrings ? 1 : 0; // constant memory writes inline strings
        lxw_workbook* wb = workbook_new_opt(nom.constData(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Données");
        // A second sheet with no cells must still appear in the workbook, with no rows.
        workbook_add_worksheet(wb, "Vide");
        worksheet_write_string(ws, 0, 0, "Élan", nullptr);
        worksheet_write_number(ws, 0, 1, 12500.25, nullptr);
        worksheet_write_boolean(ws, 0, 2, 1, nullptr);
        // The formula's cached result, 25000.5, is what the reader must return, without evaluating
        // "=B1*2".
        worksheet_write_formula_num(ws, 0, 3, "=B1*2", nullptr, 25000.5);
        // Zero-based rows 1 to 2 and columns 0 to 1. Every cell of the merged range must read
        // "Fusion", which appears below as rows 2 to 3.
        worksheet_merge_range(ws, 1, 0, 2, 1, "Fusion", nullptr);
        // Zero-based row 3, column 27 is cell AB4, read back as row 4 and column index 27. Rows
        // come back 1-based, columns 0-based.
        worksheet_write_string(ws, 3, 27, "AB4", nullptr);
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);

        const TTableWorkbook w = TTableReader::LireFichier(chemin);
        ASSERT_EQ(w.size(), 2u);
        EXPECT_EQ(w[0].Nom, QStringLiteral("Données"));
        EXPECT_TRUE(w[1].Lignes.empty());
        const TTableSheet& f = w[0];
        EXPECT_EQ(affiche(f, 1, 0), QStringLiteral("Élan"));
        ASSERT_NE(cellule(f, 1, 1), nullptr);
        EXPECT_EQ(cellule(f, 1, 1)->Type, TTableCell::Kind::Nombre);
        EXPECT_EQ(cellule(f, 1, 1)->Nombre, 12500.25);
        // A true boolean is displayed as "VRAI".
        EXPECT_EQ(affiche(f, 1, 2), QStringLiteral("VRAI"));
        // A formula's cached number is displayed with a decimal point, as in the XML, not in the
        // sheet's own format.
        EXPECT_EQ(affiche(f, 1, 3), QStringLiteral("25000.5"));
        for (int l : {2, 3})
            for (int c : {0, 1})
                EXPECT_EQ(affiche(f, l, c), QStringLiteral("Fusion")) << l << c;
        EXPECT_EQ(affiche(f, 4, 27), QStringLiteral("AB4"));
    }
}

TEST(OdsReaderTest, ValueTypesRepeatsMergesAndSpaces)
{
    TempDir dir;
    // Spreadsheet row 1 is the header row and rows 2 to 4 are repeated empties. Row 5 holds two
    // repeated "x" cells and a 2×2 spanned cell. Row 6 holds two empty cells, two covered cells
    // and a date in column 4.
    const QByteArray content = R"(<?xml version="1.0"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">
<office:body><office:spreadsheet>
<table:table table:name="Feuille 1">
 <table:table-header-rows><table:table-row>
  <table:table-cell office:value-type="string"><text:p>a<text:s text:c="2"/>b</text:p></table:table-cell>
  <table:table-cell office:value-type="float" office:value="1250.5"><text:p>1 250,50</text:p></table:table-cell>
  <table:table-cell office:value-type="boolean" office:boolean-value="false"><text:p>FAUX</text:p></table:table-cell>
  <table:table-cell office:value-type="percentage" office:value="0.25"><text:p>25 %</text:p></table:table-cell>
 </table:table-row></table:table-header-rows>
 <table:table-row table:number-rows-repeated="3"><table:table-cell table:number-columns-repeated="5"/></table:table-row>
 <table:table-row>
  <table:table-cell table:number-columns-repeated="2" office:value-type="string"><text:p>x</text:p></table:table-cell>
  <table:table-cell table:number-columns-spanned="2" table:number-rows-spanned="2" office:value-type="string">
   <office:annotation><text:p>commentaire</text:p></office:annotation><text:p>Lignes</text:p><text:p>deux</text:p></table:table-cell>
  <table:covered-table-cell/>
 </table:table-row>
 <table:table-row><table:table-cell/><table:table-cell/><table:covered-table-cell table:number-columns-repeated="2"/>
  <table:table-cell office:value-type="date" office:date-value="2024-05-01"><text:p>01/05/2024</text:p></table:table-cell>
 </table:table-row>
</table:table>
</office:spreadsheet></office:body></office:document-content>)";
    const QString chemin = dir.file(QStringLiteral("cells.ods"));
    // Only content.xml is stored, with no mimetype part, and the file must still read as an .ods.
    EcrireZip(chemin, {{QStringLiteral("content.xml"), content}});
    const TTableWorkbook w = TTableReader::LireFichier(chemin);
    ASSERT_EQ(w.size(), 1u);
    const TTableSheet& f = w[0];
    EXPECT_EQ(f.Nom, QStringLiteral("Feuille 1"));
    // <text:s text:c="2"/> stands for two spaces, so the result holds two spaces between "a" and
    // "b".
    EXPECT_EQ(affiche(f, 1, 0), QStringLiteral("a  b"));
    // Numbers come from office:value, not from the displayed "1 250,50".
    EXPECT_EQ(affiche(f, 1, 1), QStringLiteral("1250.5"));
    EXPECT_EQ(affiche(f, 1, 2), QStringLiteral("FAUX"));
    EXPECT_EQ(affiche(f, 1, 3), QStringLiteral("0.25"));
    EXPECT_EQ(affiche(f, 5, 0), QStringLiteral("x"));
    EXPECT_EQ(affiche(f, 5, 1), QStringLiteral("x"));
    for (int l : {5, 6})
        for (int c : {2, 3})
            EXPECT_EQ(affiche(f, l, c), QStringLiteral("Lignes\ndeux")) << l << c;
    EXPECT_EQ(affiche(f, 6, 4), QStringLiteral("2024-05-01"));
    // Only rows 1, 5 and 6 hold values. The three repeated empty rows add nothing.
    EXPECT_EQ(f.Lignes.size(), 3u);
}

// One damaged file. Write creates it at the given path. An empty Message means only the fragment
// "est illisible" is checked, since the parser's own text is not fixed.
struct DamagedCase
{
    const char* Name;
    QString FileName;
    std::function<void(const QString&)> Write;
    QString Message;
};

TEST(TableReaderTest, DamagedFilesAreRefusedWithTheirReason)
{
    TempDir dir;
    const QString illisible = QStringLiteral("Le classeur n’est pas une archive lisible.");
    const std::vector<DamagedCase> cases = {
        {"NotAZip", QStringLiteral("a.xlsx"), [](const QString& p) { Ecrire(p, "PK\x03\x04 not really"); },
         QStringLiteral("Le fichier a.xlsx ne peut pas être lu : ") + illisible},
        {"OdsWithoutContent", QStringLiteral("b.ods"),
         [](const QString& p) {
             EcrireZip(p, {{QStringLiteral("mimetype"), "x"}});
         },
         QStringLiteral("Le fichier b.ods ne peut pas être lu : Le classeur n’a pas la partie content.xml.")},
        {"BrokenXml", QStringLiteral("c.ods"),
         [](const QString& p) {
             EcrireZip(p, {{QStringLiteral("content.xml"), "<a><table:table></a>"}});
         },
         QString()},
        {"InflatesWithoutEnd", QStringLiteral("d.ods"),
         [](const QString& p) {
             // One byte over TTableLimits::OctetsParPartie of spaces. This compresses to a small
             // archive, yet inflates past the limit, which must be refused.
             EcrireZip(p, {{QStringLiteral("content.xml"), QByteArray(TTableLimits::OctetsParPartie + 1, ' ')}});
         },
         QStringLiteral("Le fichier d.ods ne peut pas être lu : La partie content.xml du classeur est trop grande.")},
        {"SharedStringOutOfRange", QStringLiteral("e.xlsx"),
         [](const QString& p) {
             // A cell points to shared string 7, but the archive has no shared strings part, so
             // the index is out of range.
             EcrireZip(
                 p,
                 {{QStringLiteral("xl/workbook.xml"),
                   R"(<workbook xmlns:r="urn:r"><sheets><sheet name="S" r:id="rId1"/></sheets></workbook>)"},
                  {QStringLiteral("xl/_rels/workbook.xml.rels"),
                   R"(<Relationships><Relationship Id="rId1" Type="x/worksheet" Target="s.xml"/></Relationships>)"},
                  {QStringLiteral("xl/s.xml"),
                   R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>7</v></c></row></sheetData></worksheet>)"}});
         },
         QStringLiteral(
             "Le fichier e.xlsx ne peut pas être lu : Une cellule désigne un texte partagé qui n’existe pas (7).")},
        {"OtherKind", QStringLiteral("f.xls"), [](const QString& p) { Ecrire(p, "x"); },
         QStringLiteral("Le fichier f.xls n’est pas un classeur reconnu : choisissez un fichier .xlsx, .ods ou .csv.")},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString chemin = dir.file(c.FileName);
        c.Write(chemin);
        try {
            // Returning normally is a failure. ADD_FAILURE, unlike FAIL, lets the loop go on to
            // the remaining cases.
            TTableReader::LireFichier(chemin);
            ADD_FAILURE() << "not refused";
        } catch (const EKORError& e) {
            if (c.Message.isEmpty())
                EXPECT_TRUE(e.message().contains(QStringLiteral("est illisible"))) << e.message().toStdString();
            else
                EXPECT_EQ(e.message(), c.Message);
        }
    }
}

} // namespace
