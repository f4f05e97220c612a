/*
 * Turns the bytes of a text table into a one-sheet workbook. Decoder picks the encoding,
 * Separateur counts the fields of the first non-empty line for each candidate, and Lire then walks
 * the decoded text once as a two-state machine (inside or outside quotes), handing each finished
 * field to a TTableSheetBuilder, with rows counted from 1 and columns from 0. The sheet's decimal
 * mark follows from the chosen separator.
 */
#include "tables/CsvReader.h"

#include "app/KORError.h"
#include "tables/Texts.h"

#include <QStringDecoder>
#include <array>

namespace {

// The characters of Windows-1252 at 0x80..0x9F (the other bytes are the same as Latin-1); the five
// bytes it leaves unassigned read as themselves.
constexpr std::array<char16_t, 32> Windows1252Haut = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                      0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString depuisWindows1252(const QByteArray& bytes)
{
    QString texte;
    texte.reserve(bytes.size());
    for (const char c : bytes) {
        const auto octet = static_cast<unsigned char>(c);
        // Bytes 0x80 to 0x9F are looked up at index octet - 0x80 (0x80 gives index 0, 0x9F index
        // 31); every other byte becomes the character with the same code.
        texte += (octet >= 0x80 && octet <= 0x9F) ? QChar(Windows1252Haut[octet - 0x80]) : QChar(octet);
    }
    return texte;
}

// The fields of the first non-empty line split by `separateur`, quotes respected.
int champsPremiereLigne(const QString& texte, QChar separateur)
{
    // Counting starts at 1 because a line without any separator is still one field.
    int champs = 1;
    bool guillemets = false;
    bool vue = false;
    for (const QChar c : texte) {
        if (c == QLatin1Char('"')) {
            guillemets = !guillemets;
        } else if (!guillemets && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            // A line break ends the count only after a non-space character has been seen, so
            // leading blank lines are passed over; a break inside quotes does not end the line.
            if (vue)
                break;
        } else if (!guillemets && c == separateur) {
            ++champs;
        }
        if (!c.isSpace())
            vue = true;
    }
    return champs;
}

} // namespace

namespace TCsvReader {

QString Decoder(const QByteArray& bytes)
{
    // Any invalid sequence sets hasError, and then the whole input is read again as Windows-1252
    // rather than mixing the two encodings.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texte = utf8.decode(bytes);
    if (!utf8.hasError())
        return texte.startsWith(QChar(0xFEFF)) ? texte.mid(1) : texte;
    return depuisWindows1252(bytes);
}

QChar Separateur(const QString& texte)
{
    QChar meilleur = QLatin1Char(';');
    int plus = 0;
    // The strict comparison keeps the earlier candidate on a tie: "a;b,c" gives 2 fields for ';'
    // and 2 for ',', so ';' is kept; a text with none of the three gives ';'.
    for (const QChar candidat : {QLatin1Char(';'), QLatin1Char('\t'), QLatin1Char(',')}) {
        const int champs = champsPremiereLigne(texte, candidat);
        if (champs > plus) {
            plus = champs;
            meilleur = candidat;
        }
    }
    return meilleur;
}

TTableWorkbook Lire(const QByteArray& bytes, const QString& nomFeuille)
{
    const QString texte = Decoder(bytes);
    const QChar separateur = Separateur(texte);
    int compteur = 0;
    TTableSheetBuilder feuille(nomFeuille, &compteur);
    int ligne = 1;
    int colonne = 0;
    int ligneGuillemet = 0;
    bool guillemets = false;
    QString champ;
    auto finChamp = [&] {
        feuille.Set(ligne, colonne, TTableCell::FromText(champ));
        champ.clear();
    };
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (guillemets) {
            if (c == QLatin1Char('"')) {
                // A doubled quote adds one quote and skips the second; a single quote closes
                // quoting, but later characters still join the same field, so "ab"c reads as abc.
                if (i + 1 < n && texte.at(i + 1) == QLatin1Char('"')) {
                    champ += c;
                    ++i;
                } else {
                    guillemets = false;
                }
            } else {
                champ += c;
            }
        } else if (c == QLatin1Char('"')) {
            // A quote anywhere outside quoting opens it, even in the middle of a field: a"b;c"d
            // reads as one field ab;cd.
            guillemets = true;
            ligneGuillemet = ligne;
        } else if (c == separateur) {
            finChamp();
            ++colonne;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR LF counts as one line break; a lone CR or LF also ends the row.
            if (c == QLatin1Char('\r') && i + 1 < n && texte.at(i + 1) == QLatin1Char('\n'))
                ++i;
            finChamp();
            ++ligne;
            colonne = 0;
        } else {
            champ += c;
        }
    }
    // The row where the unclosed quote opened is the one the error names.
    if (guillemets)
        throw EKORError(KORTablesTexts::CsvGuillemets.arg(ligneGuillemet));
    // Stores the last field, which no line break ended; when the text ends with a line break, this
    // is an empty field one row past the last.
    finChamp();
    TTableSheet sheet = feuille.Sheet();
    // A comma-separated table cannot use the decimal comma unquoted; the others mostly do.
    sheet.Decimale = separateur == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    return TTableWorkbook{std::move(sheet)};
}

} // namespace TCsvReader
