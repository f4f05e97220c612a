/*
 * Turns the text of a cell into a number in four steps. It drops blanks and apostrophes, then
 * decides which of comma and point is the decimal separator and which groups digits. It then
 * checks the groups and rebuilds a canonical "-digits.digits" text that the entry rules parse with
 * the C locale. The sheet's own decimal separator only decides the case of a single separator.
 */
#include "tables/TableNumbers.h"

#include "model/EntryRules.h"

#include <QLocale>

namespace {

bool chiffre(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Groups of three digits between the grouping separators, the first of one to three.
bool groupesValides(const QString& partieEntiere, QChar groupe)
{
    const QStringList groupes = partieEntiere.split(groupe);
    for (qsizetype i = 0; i < groupes.size(); ++i) {
        const qsizetype taille = groupes[i].size();
        // "1.234.567" split on '.' gives "1", "234", "567": the first group may hold one to three
        // digits, each later one exactly three; an empty group, as in "1..234", fails.
        if (i == 0 ? (taille < 1 || taille > 3) : taille != 3)
            return false;
    }
    return true;
}

} // namespace

namespace TTableNombres {

std::optional<double> Lire(const QString& texte, QChar decimaleDuTableau)
{
    QString compact;
    // Both the ASCII apostrophe and U+2019 are removed along with blanks, so "1'234" and "1 234"
    // both read as 1234.
    for (const QChar c : texte.trimmed())
        if (!c.isSpace() && c != QLatin1Char('\'') && c != QChar(0x2019))
            compact += c;
    const bool negatif = compact.startsWith(QLatin1Char('-'));
    if (negatif)
        compact.remove(0, 1);
    if (compact.isEmpty())
        return std::nullopt;
    // After the sign only digits, commas and points may remain: a second minus, a plus or an
    // exponent refuses the text.
    for (const QChar c : compact)
        if (!chiffre(c) && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return std::nullopt;

    const qsizetype virgules = compact.count(QLatin1Char(','));
    const qsizetype points = compact.count(QLatin1Char('.'));
    QChar decimale;
    QChar groupe;
    // When both appear the later one is decimal, e.g. "1.234,5" gives decimal ',' and group '.';
    // "1.234,5,6" has two decimal commas and is refused.
    if (virgules > 0 && points > 0) {
        decimale = compact.lastIndexOf(QLatin1Char(',')) > compact.lastIndexOf(QLatin1Char('.')) ? QLatin1Char(',')
                                                                                                 : QLatin1Char('.');
        groupe = decimale == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        if (compact.count(decimale) > 1)
            return std::nullopt;
    } else if (virgules + points == 1) {
        const QChar seul = virgules ? QLatin1Char(',') : QLatin1Char('.');
        const qsizetype at = compact.indexOf(seul);
        // Exactly three digits after the separator and one to three before it make it look like a
        // thousands separator: with the sheet's decimal ',', "1.234" reads 1234, but "1,234" reads
        // 1.234 and "1.2345" reads 1.2345.
        const bool milliers = compact.size() - at - 1 == 3 && at >= 1 && at <= 3;
        if (seul != decimaleDuTableau && milliers)
            groupe = seul;
        else
            decimale = seul;
    } else if (virgules + points > 1) {
        // Only one kind of separator, repeated: it can only group digits, so "1,234,567" is
        // 1234567 and "1,5,5" fails on its groups.
        groupe = virgules ? QLatin1Char(',') : QLatin1Char('.');
    }

    QString entiere = decimale.isNull() ? compact : compact.left(compact.indexOf(decimale));
    const QString fraction = decimale.isNull() ? QString() : compact.mid(compact.indexOf(decimale) + 1);
    if (!groupe.isNull()) {
        if (!groupesValides(entiere, groupe))
            return std::nullopt;
        entiere.remove(groupe);
    }
    // A text of separators only, such as ".", is not a number.
    if (entiere.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    // A missing integer part becomes 0, so "-,5" is rebuilt as "-0.5".
    const QString canonique = (negatif ? QStringLiteral("-") : QString()) +
                              (entiere.isEmpty() ? QStringLiteral("0") : entiere) +
                              (fraction.isEmpty() ? QString() : QLatin1Char('.') + fraction);
    return TOVEntryRules::ParseNumber(canonique, QLocale::c());
}

} // namespace TTableNombres
