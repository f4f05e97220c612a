/*
 * Raises a stopped XML reader's error as EKORError naming the part and line, reads an element's
 * whole text, and turns an A1-style cell reference into a one-based row and a zero-based column,
 * rejecting any reference beyond the table limits.
 */
#include "tables/XmlPart.h"

#include "app/KORError.h"
#include "tables/TableData.h"
#include "tables/Texts.h"

namespace TXmlPart {

void VerifierFin(const QXmlStreamReader& xml, const QString& partie)
{
    if (xml.hasError())
        throw EKORError(KORTablesTexts::XmlIllisible.arg(partie).arg(xml.lineNumber()).arg(xml.errorString()));
}

QString TexteComplet(QXmlStreamReader& xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

std::optional<std::pair<int, int>> Reference(QStringView ref)
{
    qsizetype i = 0;
    long long colonne = 0;
    // Only ASCII letters count, read in base 26 with A as 1: "AB" gives 1*26+2 = 28, returned as
    // column 27. The limit is checked after each letter, so a long run of letters stops before it
    // can overflow.
    while (i < ref.size() && ref[i].isLetter() && ref[i].unicode() < 128) {
        colonne = colonne * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
        if (colonne > TTableLimits::ColonneMax)
            return std::nullopt;
        ++i;
    }
    // A reference with no letters ("12") or no digits ("B") is refused.
    if (i == 0 || i == ref.size())
        return std::nullopt;
    long long ligne = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < QLatin1Char('0') || ref[i] > QLatin1Char('9'))
            return std::nullopt;
        ligne = ligne * 10 + (ref[i].unicode() - '0');
        if (ligne > TTableLimits::LigneMax)
            return std::nullopt;
    }
    // Row 0 ("A0") is refused because rows start at 1.
    if (ligne < 1)
        return std::nullopt;
    return std::make_pair(static_cast<int>(ligne), static_cast<int>(colonne - 1));
}

} // namespace TXmlPart
