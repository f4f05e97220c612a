#pragma once
// What the xlsx and ods readers share to walk an XML part: an error raised with the part's name and
// line, and the parsing of a cell reference.
#include <QString>
#include <QStringView>
#include <QXmlStreamReader>
#include <optional>
#include <utility>

namespace TXmlPart {

// Raises EKORError when the reader stopped on an error.
void VerifierFin(const QXmlStreamReader& xml, const QString& partie);
// All the text inside the current element (its descendants' text too), the reader left on its end.
QString TexteComplet(QXmlStreamReader& xml);
// "B12" → {row 12, column 1}; none for a malformed reference.
std::optional<std::pair<int, int>> Reference(QStringView ref);

} // namespace TXmlPart
