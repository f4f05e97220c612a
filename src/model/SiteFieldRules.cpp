/*
 * Checks typed or imported text against the postal-code and project-number masks and returns the
 * normalized form, or nothing when the text does not fit; both rules upper-case first and then run
 * the same position-by-position pattern test.
 */
#include "model/SiteFieldRules.h"

namespace {

bool isAsciiLetter(QChar c)
{
    // Only upper-case A to Z count, so callers upper-case before fits; an accented letter fails
    // even upper-cased.
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text upper-cased, checked against a pattern of 'A' (letter), 'N' (letter or digit) and '9'
// (digit); other pattern characters are literals that must be there.
bool fits(const QString& text, const QString& pattern)
{
    if (text.size() != pattern.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar p = pattern.at(i);
        const bool ok = p == QLatin1Char('A')   ? isAsciiLetter(c)
                        : p == QLatin1Char('N') ? isAsciiLetter(c) || isAsciiDigit(c)
                        : p == QLatin1Char('9') ? isAsciiDigit(c)
                                                : c == p;
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

namespace TOVSiteFields {

std::optional<QString> CodePostal(const QString& text)
{
    QString compact;
    // Blanks anywhere are removed, not only around the text: "h2x 1y4" becomes "H2X1Y4", fits, and
    // is returned as "H2X 1Y4".
    for (const QChar c : text)
        if (!c.isSpace())
            compact += c.toUpper();
    if (!fits(compact, QStringLiteral("A9A9A9")))
        return std::nullopt;
    return compact.left(3) + QLatin1Char(' ') + compact.mid(3);
}

std::optional<QString> NumeroDossier(const QString& text)
{
    const QString upper = text.trimmed().toUpper();
    if (fits(upper, QStringLiteral("AAAN-9999")) || fits(upper, QStringLiteral("AAAN-99999")))
        return upper;
    return std::nullopt;
}

} // namespace TOVSiteFields
