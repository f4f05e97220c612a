#pragma once
// Tables of buildings written by the tests in every kind the import reads: an .xlsx through the
// program's own xlsx writer, a French .csv (";", decimal comma, grouping blanks, Windows-1252) and a
// UTF-8 .csv (BOM, ",", decimal point, quoted fields). A table is a heading row and rows of values,
// each value a text, a number or nothing.
#include "tables/XlsxWriter.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cmath>
#include <variant>
#include <vector>

namespace tablestest {

using Valeur = std::variant<std::monostate, QString, double>;
struct Tableau
{
    QStringList Entetes;
    std::vector<std::vector<Valeur>> Lignes;
};

// Three existing, all-electric office buildings under 10 000 m² (2 500, 5 000 and 7 500 m²), with the
// eight columns every programme reads.
inline Tableau TroisBatiments()
{
    Tableau t{{QStringLiteral("Nom"), QStringLiteral("Adresse"), QStringLiteral("Ville"), QStringLiteral("Code postal"),
               QStringLiteral("Vocation"), QStringLiteral("Nature"), QStringLiteral("Source"),
               QStringLiteral("Superficie (m²)")},
              {}};
    for (int i = 1; i <= 3; ++i)
        t.Lignes.push_back({QStringLiteral("Pavillon %1").arg(i), QStringLiteral("%1, boul. Laurier").arg(i),
                            QStringLiteral("Québec"), QStringLiteral("G1V 2M%1").arg(i), QStringLiteral("Bureaux"),
                            QStringLiteral("Existant"), QStringLiteral("Électricité"), 2500.0 * i});
    return t;
}

inline void EcrireXlsx(const Tableau& t, const QString& chemin, const QString& feuille = QStringLiteral("Bâtiments"))
{
    TXlsxWriter classeur(chemin);
    classeur.Feuille(feuille);
    classeur.Entetes(0, t.Entetes);
    for (std::size_t r = 0; r < t.Lignes.size(); ++r) {
        for (std::size_t c = 0; c < t.Lignes[r].size(); ++c) {
            const Valeur& v = t.Lignes[r][c];
            if (const auto* texte = std::get_if<QString>(&v))
                classeur.Texte(static_cast<int>(r + 1), static_cast<int>(c), *texte);
            else if (const auto* nombre = std::get_if<double>(&v))
                classeur.Nombre(static_cast<int>(r + 1), static_cast<int>(c), *nombre);
        }
    }
    classeur.Fermer();
}

// A number written with `groupe` between thousands and `decimale` before the fraction.
inline QString NombreTexte(double v, QChar groupe, QChar decimale)
{
    const bool negatif = v < 0;
    const double a = std::abs(v);
    const qlonglong entier = static_cast<qlonglong>(std::floor(a));
    QString chiffres = QString::number(entier);
    for (qsizetype i = chiffres.size() - 3; i > 0; i -= 3)
        chiffres.insert(i, groupe);
    QString fraction = QString::number(a - static_cast<double>(entier), 'f', 6);
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString texte = (negatif ? QStringLiteral("-") : QString()) + chiffres;
    if (fraction.size() > 2)
        texte += decimale + fraction.mid(2);
    return texte;
}

// Windows-1252 bytes of a text of Latin-1 characters and typographic apostrophes.
inline QByteArray Windows1252(const QString& texte)
{
    QByteArray bytes;
    for (const QChar c : texte)
        bytes += c == QChar(0x2019) ? char(0x92) : c == QChar(0x20AC) ? char(0x80) : static_cast<char>(c.unicode());
    return bytes;
}

inline void Ecrire(const QString& chemin, const QByteArray& bytes)
{
    QFile file(chemin);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("fixture not written");
}

// ";" separated, decimal comma, thousands by no-break spaces, CRLF, Windows-1252.
inline QByteArray CsvFrancais(const Tableau& t)
{
    QString texte = t.Entetes.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    for (const auto& ligne : t.Lignes) {
        QStringList champs;
        for (const Valeur& v : ligne) {
            if (const auto* s = std::get_if<QString>(&v))
                champs << (s->contains(QLatin1Char(';')) ? QLatin1Char('"') + *s + QLatin1Char('"') : *s);
            else if (const auto* n = std::get_if<double>(&v))
                champs << NombreTexte(*n, QChar(0x00A0), QLatin1Char(','));
            else
                champs << QString();
        }
        texte += champs.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    }
    return Windows1252(texte);
}

// "," separated with a BOM, decimal point, thousands by commas inside quotes, LF, UTF-8.
inline QByteArray CsvUtf8(const Tableau& t)
{
    auto quote = [](const QString& s) {
        QString q = s;
        q.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + q + QLatin1Char('"');
    };
    QString texte = t.Entetes.join(QLatin1Char(',')) + QLatin1Char('\n');
    for (const auto& ligne : t.Lignes) {
        QStringList champs;
        for (const Valeur& v : ligne) {
            if (const auto* s = std::get_if<QString>(&v)) {
                champs << (s->contains(QLatin1Char(',')) || s->contains(QLatin1Char('"')) ? quote(*s) : *s);
            } else if (const auto* n = std::get_if<double>(&v)) {
                const QString nombre = NombreTexte(*n, QLatin1Char(','), QLatin1Char('.'));
                champs << (nombre.contains(QLatin1Char(',')) ? quote(nombre) : nombre);
            } else {
                champs << QString();
            }
        }
        texte += champs.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
}

} // namespace tablestest
