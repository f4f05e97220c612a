#pragma once
// A workbook as read from a spreadsheet file, before any rule of the program applies: its sheets in
// order, each with the rows that hold at least one value, each row with its non-empty cells. Row and
// column numbers are the ones the user sees (row 1 is the first row, column 0 is "A"), so that a
// refusal can point at the cell. Filled by the readers (xlsx, ods, csv), read by the import.
#include <QChar>
#include <QString>
#include <map>
#include <vector>

struct TTableCell
{
    enum class Kind
    {
        Texte,
        Nombre,
        Booleen,
    };
    Kind Type = Kind::Texte;
    QString Texte;       // Texte: the text as written
    double Nombre = 0.0; // Nombre: the value; Booleen: 1 or 0

    static TTableCell FromText(const QString& text) { return TTableCell{Kind::Texte, text, 0.0}; }
    static TTableCell FromNumber(double value) { return TTableCell{Kind::Nombre, QString(), value}; }
    static TTableCell FromBoolean(bool value) { return TTableCell{Kind::Booleen, QString(), value ? 1.0 : 0.0}; }

    // The cell as the user would read it: the text, the number in its shortest decimal writing
    // (decimal point), or "VRAI"/"FAUX".
    QString Affichage() const;
    // No text but blanks: an empty cell.
    bool EstVide() const { return Type == Kind::Texte && Texte.trimmed().isEmpty(); }
};

struct TTableRow
{
    int Numero = 0;                     // 1-based row number in the sheet
    std::map<int, TTableCell> Cellules; // by 0-based column
};

struct TTableSheet
{
    QString Nom;
    std::vector<TTableRow> Lignes; // rows holding a value, in increasing row number
    // The decimal separator a number written as text most likely uses in this sheet (TTableNombres).
    QChar Decimale = QLatin1Char(',');
};

using TTableWorkbook = std::vector<TTableSheet>;

// Limits of what a reader accepts from one file, so that a damaged or hostile file cannot take all
// the memory: a table of buildings is far smaller.
namespace TTableLimits {
inline constexpr qsizetype OctetsParPartie = 64 * 1024 * 1024; // one file inside an archive, uncompressed
inline constexpr int CellulesMax = 1000000;                    // cells holding a value, whole workbook
inline constexpr int LigneMax = 1048576;                       // highest row number
inline constexpr int ColonneMax = 16384;                       // highest column number
} // namespace TTableLimits

// Builds the sheets while a reader walks a file, checking the limits: cells may come in any order.
class TTableSheetBuilder
{
public:
    explicit TTableSheetBuilder(QString nom, int* compteurCellules)
        : m_nom(std::move(nom)), m_compteur(compteurCellules)
    {
    }
    // Stores a cell (an empty text is not stored); a cell beyond the limits raises EKORError.
    void Set(int ligne, int colonne, const TTableCell& cell);
    // The value of a cell already stored, or none.
    const TTableCell* Get(int ligne, int colonne) const;
    TTableSheet Sheet() const;

private:
    QString m_nom;
    int* m_compteur;
    std::map<int, std::map<int, TTableCell>> m_lignes;
};

// The column letters of a 0-based column ("A", "Z", "AA", ...).
QString NomColonne(int colonne);
