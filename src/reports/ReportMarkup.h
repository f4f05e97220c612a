#pragma once
// The report's HTML read into a tree, for the report's own page layout (ReportLayout). It reads the
// markup the report generator writes — tables, rows, cells, lists, rules, line breaks, images and
// text — and the class rules of its style sheet; any other element is kept as a container of its
// content, so that no text is ever lost. Malformed markup never fails: an unclosed element ends with
// its parent, a stray closing tag is ignored, an unknown entity stays as written.
#include <QColor>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The CSS properties a report uses, each unset until a rule or an attribute sets it.
struct TKORReportStyle
{
    std::optional<double> FontSizePt;
    std::optional<int> FontWeight;     // 400 normal, 700 bold
    std::optional<QColor> Color;
    std::optional<QColor> Background;
    std::optional<Qt::Alignment> TextAlign;
    std::optional<bool> NoWrap;        // white-space: nowrap
    std::optional<double> PaddingPx;
    std::optional<double> PaddingRightPx;
    std::optional<double> WidthPx;     // width: 675px
    std::optional<double> WidthPercent;// width: 100%

    // Sets every property `other` sets.
    void MergeFrom(const TKORReportStyle& other);
};

// Parses the declarations of one rule ("font-size: 8.0pt; color: #FFFFFF").
TKORReportStyle ParseReportDeclarations(QStringView declarations);

struct TKORReportNode
{
    // Lower-case element name; empty for a text node.
    QString Tag;
    // The text of a text node, entities decoded, white space as written.
    QString Text;
    // Attributes by lower-case name, in the order written (an element has few).
    std::vector<std::pair<QString, QString>> Attributes;
    std::vector<std::unique_ptr<TKORReportNode>> Children;

    bool IsText() const { return Tag.isEmpty(); }
    // The value of attribute `name` (empty when absent).
    QString Attribute(QStringView name) const
    {
        for (const auto& [key, value] : Attributes)
            if (key == name)
                return value;
        return {};
    }
    bool HasAttribute(QStringView name) const
    {
        for (const auto& attribute : Attributes)
            if (attribute.first == name)
                return true;
        return false;
    }
};

struct TKORReportMarkup
{
    // The content of <body> (or of the whole text when there is none).
    TKORReportNode Body;
    // Rules of the style sheet by class name ("Grille"); the rule of the element "body" under "body".
    QHash<QString, TKORReportStyle> Rules;
};

TKORReportMarkup ParseReportMarkup(const QString& html);
