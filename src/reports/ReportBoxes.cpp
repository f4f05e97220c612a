/*
 * Turns the parsed markup of a report into a tree of layout boxes and measures them. Builder walks
 * the nodes from the body down, carrying an inherited Style and adding each element's class,
 * style-attribute and tag rules; text becomes words in paragraphs, and tables, lists, rules and
 * images become boxes of their own. Fonts hands out one index per pixel size and weight and caches
 * word widths, and boxes store those indices, so building and measuring must use the same Fonts.
 * MeasureFlow then gives each box its narrowest and widest width, and ColumnWidths shares a given
 * width among a measured table's columns, so the calls run in that order.
 */
#include "reports/ReportBoxes.h"

#include "reports/ReportMarkup.h"

#include <QImage>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace KORReportBoxes {

namespace {

// Font size of text that no rule sizes.
constexpr double DefaultPointSize = 9.0;
// Spacing between the cells of a table that sets none (HTML's default).
constexpr double DefaultCellSpacingPx = 2.0;

// The style a box is laid out with: what it inherits and what its own rules set.
struct Style
{
    double PointSize = DefaultPointSize;
    // 400 is the normal CSS weight; bold elements raise it to 700 in OwnRules.
    int Weight = 400;
    QColor Color = Qt::black;
    Qt::Alignment Align = Qt::AlignLeft;
    bool NoWrap = false;
};

// Holds references to the markup and the fonts, so both must outlive it; the class-rule cache is
// its only state of its own.
class Builder
{
public:
    Builder(const TKORReportMarkup& markup, Fonts& fonts) : m_markup(markup), m_fonts(fonts) {}

    // The defaults above, overridden by whatever the "body" rule sets; an absent rule leaves them
    // as they are.
    Style BodyStyle() const
    {
        Style style;
        apply(style, m_markup.Rules.value(QStringLiteral("body")));
        return style;
    }

    // The style of `node` from the one it inherits, and the rules of its own (class, then style
    // attribute).
    TKORReportStyle OwnRules(const TKORReportNode& node)
    {
        // Most elements of a report share a handful of class attributes: their rules are merged once.
        const QString classes = node.Attribute(u"class");
        // The key is the whole class attribute as written, so "a b" and "b a" are merged and
        // cached separately.
        auto cached = m_classRules.constFind(classes);
        if (cached == m_classRules.cend()) {
            TKORReportStyle merged;
            for (const QString& name : classes.split(u' ', Qt::SkipEmptyParts))
                merged.MergeFrom(m_markup.Rules.value(name));
            cached = m_classRules.insert(classes, merged);
        }
        // The cached copy is not modified: the style attribute and the bold default go into this
        // local copy.
        TKORReportStyle rules = *cached;
        if (node.HasAttribute(u"style"))
            rules.MergeFrom(ParseReportDeclarations(node.Attribute(u"style")));
        // value_or keeps an explicit weight from a class or style attribute, so a rule can still
        // make a "th" normal weight.
        if (node.Tag == u"b" || node.Tag == u"strong" || node.Tag == u"th")
            rules.FontWeight = rules.FontWeight.value_or(700);
        return rules;
    }

    // Only the properties a rule actually sets override the inherited ones, which is how
    // inheritance works down the tree.
    static void apply(Style& style, const TKORReportStyle& rules)
    {
        if (rules.FontSizePt)
            style.PointSize = *rules.FontSizePt;
        if (rules.FontWeight)
            style.Weight = *rules.FontWeight;
        if (rules.Color)
            style.Color = *rules.Color;
        if (rules.TextAlign)
            style.Align = *rules.TextAlign;
        if (rules.NoWrap)
            style.NoWrap = *rules.NoWrap;
    }

    // Each call starts with no open paragraph and no pending space, so the first text of a block
    // never gets a leading space.
    void BuildFlow(const TKORReportNode& parent, const Style& style, Flow& flow, int listLevel)
    {
        Box* paragraph = nullptr;
        bool pendingSpace = false;
        collect(parent, style, flow, paragraph, pendingSpace, listLevel);
    }

private:
    // Alignment, wrapping and font index are fixed from the style in force when the paragraph
    // opens; an inline element met later changes only its words' font and colour.
    Box* newParagraph(Flow& flow, const Style& style)
    {
        auto box = std::make_unique<Box>(Box::Kind::Paragraph);
        box->Align = style.Align;
        box->NoWrap = style.NoWrap;
        box->Font = m_fonts.Index(style.PointSize, style.Weight);
        flow.push_back(std::move(box));
        return flow.back().get();
    }

    // Splits the text into words at ASCII whitespace; any run of whitespace, even one spanning
    // several text nodes, becomes a single pending space given to the next word.
    void addText(const QString& text, const Style& style, Flow& flow, Box*& paragraph, bool& pendingSpace)
    {
        const int font = m_fonts.Index(style.PointSize, style.Weight);
        qsizetype i = 0;
        const qsizetype n = text.size();
        while (i < n) {
            const QChar c = text[i];
            if (c == u' ' || c == u'\n' || c == u'\t' || c == u'\r' || c == u'\f') {
                pendingSpace = true;
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < n) {
                const QChar e = text[end];
                if (e == u' ' || e == u'\n' || e == u'\t' || e == u'\r' || e == u'\f')
                    break;
                ++end;
            }
            if (!paragraph)
                paragraph = newParagraph(flow, style);
            // A word after a line break, or the first word of the paragraph, never gets a leading
            // space, so " a<br> b" lays out as "a" and "b" with no indent.
            const bool lineStart = paragraph->Words.empty() || paragraph->Words.back().Text.isEmpty();
            const QString word = text.mid(i, end - i);
            // A text that keeps to one line is measured a whole run at a time (ReportRuns).
            const double width = paragraph->NoWrap ? 0.0 : m_fonts.Width(font, word);
            // The fields are text, font index, colour, width, space before and line break.
            paragraph->Words.push_back(Word{word, font, style.Color, width, pendingSpace && !lineStart, false});
            pendingSpace = false;
            i = end;
        }
    }

    void collect(const TKORReportNode& parent, const Style& style, Flow& flow, Box*& paragraph, bool& pendingSpace,
                 int listLevel)
    {
        for (const auto& child : parent.Children)
            collectNode(*child, style, flow, paragraph, pendingSpace, listLevel);
    }

    // Adds `node` to `flow`: its text to the paragraph being filled, or a box of its own.
    void collectNode(const TKORReportNode& node, const Style& style, Flow& flow, Box*& paragraph,
                     bool& pendingSpace, int listLevel)
    {
        if (node.IsText()) {
            addText(node.Text, style, flow, paragraph, pendingSpace);
            return;
        }
        const QString& tag = node.Tag;
        if (tag == u"br") {
            if (!paragraph)
                paragraph = newParagraph(flow, style);
            // An empty word marks the end of a line.
            paragraph->Words.push_back(Word{QString(), paragraph->Font, style.Color, 0, false, true});
            pendingSpace = false;
            return;
        }
        // Rules are computed for every element that is not text or "br", including inline ones
        // such as "span" and "b".
        const TKORReportStyle rules = OwnRules(node);
        Style own = style;
        apply(own, rules);
        // An inline element adds to the open paragraph in its own style, so "x<b>y</b>" stays one
        // paragraph with two fonts.
        if (!isBlock(tag)) {
            collect(node, own, flow, paragraph, pendingSpace, listLevel);
            return;
        }
        // A block closes the open paragraph: text after it starts a new one, and a space before it
        // is dropped.
        paragraph = nullptr;
        pendingSpace = false;
        if (tag == u"table")
            flow.push_back(buildTable(node, style, rules));
        else if (tag == u"ul" || tag == u"ol")
            flow.push_back(buildList(node, own, listLevel + 1));
        else if (tag == u"hr")
            flow.push_back(std::make_unique<Box>(Box::Kind::Rule));
        else if (tag == u"img")
            flow.push_back(buildImage(node));
        else // p, div, li outside a list, headings: a block of their own
            BuildFlow(node, own, flow, listLevel);
    }

    // "tr", "td" and "th" are listed so that, met outside a table, they still break the paragraph
    // and become blocks through BuildFlow.
    static bool isBlock(const QString& tag)
    {
        static const QSet<QString> names = {
            QStringLiteral("table"), QStringLiteral("ul"),  QStringLiteral("ol"),  QStringLiteral("hr"),
            QStringLiteral("img"),   QStringLiteral("p"),   QStringLiteral("div"), QStringLiteral("li"),
            QStringLiteral("h1"),    QStringLiteral("h2"),  QStringLiteral("h3"),  QStringLiteral("h4"),
            QStringLiteral("center"), QStringLiteral("tr"), QStringLiteral("td"),  QStringLiteral("th")};
        return names.contains(tag);
    }

    std::unique_ptr<Box> buildImage(const TKORReportNode& node)
    {
        auto box = std::make_unique<Box>(Box::Kind::Image);
        const QString source = node.Attribute(QStringLiteral("src"));
        const qsizetype comma = source.indexOf(u',');
        // Only base64 data URLs are decoded; any other source leaves ImageData empty.
        if (source.startsWith(QStringLiteral("data:")) && comma > 0 && source.left(comma).endsWith(u";base64"))
            box->ImageData = QByteArray::fromBase64(source.mid(comma + 1).toLatin1());
        bool okWidth = false, okHeight = false;
        box->ImageWidth = node.Attribute(QStringLiteral("width")).toDouble(&okWidth) * DotsPerPx;
        box->ImageHeight = node.Attribute(QStringLiteral("height")).toDouble(&okHeight) * DotsPerPx;
        // If either attribute is missing or not a number, both sizes come from the decoded
        // picture; with no decodable data QImage is null and the image is 0 by 0.
        if (!okWidth || !okHeight) {
            // No size in the markup: the picture's own, in CSS pixels.
            const QImage image = QImage::fromData(box->ImageData);
            box->ImageWidth = image.width() * DotsPerPx;
            box->ImageHeight = image.height() * DotsPerPx;
        }
        return box;
    }

    // Each non-blank child becomes one entry of Items, measured and laid out as its own flow at
    // `level`.
    std::unique_ptr<Box> buildList(const TKORReportNode& node, const Style& style, int level)
    {
        auto box = std::make_unique<Box>(Box::Kind::List);
        box->Level = level;
        for (const auto& child : node.Children) {
            // Whitespace between "li" tags would otherwise add empty items.
            if (child->IsText() && child->Text.trimmed().isEmpty())
                continue;
            Flow item;
            if (child->Tag == u"li") {
                Style own = style;
                apply(own, OwnRules(*child));
                BuildFlow(*child, own, item, level);
            } else {
                // Content outside an item (a nested list, stray text) is an item of its own.
                Box* paragraph = nullptr;
                bool pendingSpace = false;
                collectNode(*child, style, item, paragraph, pendingSpace, level);
            }
            box->Items.push_back(std::move(item));
        }
        return box;
    }

    // `rules` are the table's own (OwnRules).
    std::unique_ptr<Box> buildTable(const TKORReportNode& node, const Style& inherited, const TKORReportStyle& rules)
    {
        // Default border is 0 and default spacing is 2 CSS pixels; negative attribute values are
        // clamped to 0.
        auto box = std::make_unique<Box>(Box::Kind::Table);
        Style style = inherited;
        apply(style, rules);
        bool ok = false;
        const double border = node.Attribute(QStringLiteral("border")).toDouble(&ok);
        box->Border = ok ? std::max(0.0, border) * DotsPerPx : 0.0;
        const double spacing = node.Attribute(QStringLiteral("cellspacing")).toDouble(&ok);
        box->Spacing = (ok ? std::max(0.0, spacing) : DefaultCellSpacingPx) * DotsPerPx;
        const double cellPadding = node.Attribute(QStringLiteral("cellpadding")).toDouble(&ok);
        // The cellpadding attribute wins over a padding rule on the table, which wins over 1
        // pixel; each cell's own padding rule overrides both.
        const double padding = ok ? std::max(0.0, cellPadding) : rules.PaddingPx.value_or(1.0);
        box->Background = rules.Background;
        // Width sources in order: percentage attribute, pixel attribute, percentage rule, pixel
        // rule; a zero or non-numeric attribute falls through to the rules.
        const QString width = node.Attribute(QStringLiteral("width")).trimmed();
        if (width.endsWith(u'%'))
            box->WidthPercent = width.chopped(1).toDouble();
        else if (!width.isEmpty() && width.toDouble(&ok) > 0 && ok)
            box->WidthDots = width.toDouble() * DotsPerPx;
        else if (rules.WidthPercent)
            box->WidthPercent = rules.WidthPercent;
        else if (rules.WidthPx)
            box->WidthDots = *rules.WidthPx * DotsPerPx;

        // Rows inherit the table's style and cells inherit their row's; only "td" and "th"
        // children become cells.
        const auto addRow = [&](const TKORReportNode& tr) {
            Row row;
            const TKORReportStyle rowRules = OwnRules(tr);
            Style rowStyle = style;
            apply(rowStyle, rowRules);
            row.Background = rowRules.Background;
            for (const auto& td : tr.Children) {
                if (td->Tag != u"td" && td->Tag != u"th")
                    continue;
                Cell cell;
                const TKORReportStyle cellRules = OwnRules(*td);
                Style cellStyle = rowStyle;
                apply(cellStyle, cellRules);
                cell.Background = cellRules.Background;
                const double pad = cellRules.PaddingPx.value_or(padding) * DotsPerPx;
                cell.PadLeft = cell.PadTop = cell.PadBottom = pad;
                cell.PadRight = cellRules.PaddingRightPx ? *cellRules.PaddingRightPx * DotsPerPx : pad;
                // A missing or non-numeric span counts as 1, and spans are kept within 1 to 1000
                // so the column bookkeeping below stays bounded.
                const int span = td->Attribute(u"colspan").toInt(&ok);
                cell.ColumnSpan = ok ? std::clamp(span, 1, 1000) : 1;
                const int rows = td->Attribute(u"rowspan").toInt(&ok);
                cell.RowSpan = ok ? std::clamp(rows, 1, 1000) : 1;
                BuildFlow(*td, cellStyle, cell.Content, 0);
                row.Cells.push_back(std::move(cell));
            }
            box->Rows.push_back(std::move(row));
        };
        // Rows from "tbody", "thead" and "tfoot" are taken in document order with direct "tr"
        // children; other children such as "caption" are ignored.
        for (const auto& child : node.Children) {
            if (child->Tag == u"tr") {
                addRow(*child);
            } else if (child->Tag == u"col") {
                const QString w = child->Attribute(QStringLiteral("width")).trimmed();
                // A "col" width that is not a percentage gives 0, which ColumnWidths treats as a
                // flexible column.
                box->ColumnPercent.push_back(w.endsWith(u'%') ? w.chopped(1).toDouble() : 0.0);
            } else if (child->Tag == u"tbody" || child->Tag == u"thead" || child->Tag == u"tfoot") {
                for (const auto& tr : child->Children)
                    if (tr->Tag == u"tr")
                        addRow(*tr);
            }
        }
        // Each cell's column: the next one that no cell of a row above still covers.
        std::vector<int> coveredRows; // by column, how many rows below a spanning cell still covers
        // Example: row 1 has A with rowspan 2 and B; coveredRows becomes {2, 1}, then {1, 0} after
        // the row; in row 2 the first cell skips column 0 and lands in column 1.
        for (Row& row : box->Rows) {
            int column = 0;
            for (Cell& cell : row.Cells) {
                while (size_t(column) < coveredRows.size() && coveredRows[size_t(column)] > 0)
                    ++column;
                cell.Column = column;
                column += cell.ColumnSpan;
                if (coveredRows.size() < size_t(column))
                    coveredRows.resize(size_t(column), 0);
                for (int k = cell.Column; k < column; ++k)
                    coveredRows[size_t(k)] = cell.RowSpan;
            }
            // Columns is the widest any row reached, spans included.
            box->Columns = std::max(box->Columns, int(coveredRows.size()));
            for (int& rows : coveredRows)
                rows = std::max(0, rows - 1);
        }
        // Extra "col" widths beyond Columns are dropped and missing ones are 0, so ColumnPercent
        // can be indexed by any column.
        box->ColumnPercent.resize(size_t(box->Columns), 0.0);
        return box;
    }

    const TKORReportMarkup& m_markup;
    Fonts& m_fonts;
    QHash<QString, TKORReportStyle> m_classRules;
};

} // namespace

// Fonts are keyed by rounded pixel size and weight, so two point sizes rounding to the same pixels
// share one entry.
int Fonts::Index(double pointSize, int weight)
{
    const int pixels = std::max(1, int(std::lround(pointSize * DotsPerPt)));
    // Weight sits in the low 16 bits and pixels above it, e.g. 12 px bold gives (12 << 16) | 700.
    const qint64 key = qint64(pixels) << 16 | weight;
    if (const auto it = m_index.constFind(key); it != m_index.cend())
        return *it;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
    // Widths add up word by word only without kerning between them.
    font.setKerning(false);
    const QFontMetricsF metrics(font);
    // Entries are held by pointer, so a reference to one stays valid while later calls add more.
    m_entries.push_back(std::make_unique<FontEntry>(FontEntry{
        font, metrics, metrics.ascent(), metrics.ascent() + metrics.descent(), metrics.horizontalAdvance(u' '), {}}));
    const int index = int(m_entries.size()) - 1;
    m_index.insert(key, index);
    return index;
}

// Widths are cached per text per font; `index` must come from Index on this same Fonts.
double Fonts::Width(int index, const QString& text)
{
    FontEntry& entry = *m_entries[size_t(index)];
    if (const auto it = entry.Widths.constFind(text); it != entry.Widths.cend())
        return *it;
    const double width = entry.Metrics.horizontalAdvance(text);
    entry.Widths.insert(text, width);
    return width;
}

// Only builds the boxes; MeasureFlow must run on the result before ColumnWidths can be used.
Flow BuildBoxes(const TKORReportMarkup& markup, Fonts& fonts)
{
    Builder builder(markup, fonts);
    Flow flow;
    builder.BuildFlow(markup.Body, builder.BodyStyle(), flow, 0);
    return flow;
}

// Two outer borders plus one spacing gap on each side of every column, e.g. 3 columns give 4 gaps.
double TableOverhead(const Box& table)
{
    return 2 * table.Border + table.Spacing * (table.Columns + 1);
}

// A table with any border draws one CSS pixel of border on each side of every cell, whatever the
// table's border width.
double CellBorder(const Box& table)
{
    return table.Border > 0 ? DotsPerPx : 0.0;
}

// Groups the words in [first, last) into runs of the same font and colour, so one drawing call
// covers each; a line-break word ends the run.
std::vector<Run> RunsOf(const Box& box, size_t first, size_t last, Fonts& fonts)
{
    std::vector<Run> runs;
    size_t k = first;
    while (k < last) {
        const Word& start = box.Words[k];
        Run run{start.Text, start.Font, start.Color, start.Width, 0.0};
        size_t next = k + 1;
        // Spaces inside a run become text and add the font's space width, so a run's width matches
        // the words it joins.
        while (next < last && box.Words[next].Font == start.Font && box.Words[next].Color == start.Color &&
               !box.Words[next].LineBreak) {
            const Word& w = box.Words[next];
            if (w.SpaceBefore) {
                run.Text += u' ';
                run.Width += fonts[w.Font].SpaceWidth;
            }
            run.Text += w.Text;
            run.Width += w.Width;
            ++next;
        }
        // No-wrap words were stored with width 0, so the run is measured as a whole here.
        if (box.NoWrap)
            run.Width = fonts.Width(start.Font, run.Text);
        // SpaceAfter is the gap before the next run in a different font or colour, taken from that
        // next word's font.
        if (next < last && box.Words[next].SpaceBefore)
            run.SpaceAfter = fonts[box.Words[next].Font].SpaceWidth;
        runs.push_back(std::move(run));
        k = next;
    }
    return runs;
}

// The last run's SpaceAfter is left out, so a trailing space never widens a line.
double LineWidth(const std::vector<Run>& runs)
{
    double width = 0;
    for (size_t k = 0; k < runs.size(); ++k)
        width += runs[k].Width + (k + 1 < runs.size() ? runs[k].SpaceAfter : 0.0);
    return width;
}

namespace {

// Max is the widest line between forced breaks; Min is the widest single word, since wrapping may
// break at any space.
void measureParagraph(Box& box, Fonts& fonts)
{
    double widest = 0, word = 0;
    size_t first = 0;
    const size_t n = box.Words.size();
    // Running to k == n closes the last line as if a break followed it.
    for (size_t k = 0; k <= n; ++k) {
        if (k < n && !box.Words[k].LineBreak) {
            word = std::max(word, box.Words[k].Width);
            continue;
        }
        widest = std::max(widest, LineWidth(RunsOf(box, first, k, fonts)));
        first = k + 1;
    }
    box.Max = widest;
    // A no-wrap paragraph cannot be narrower than its widest line.
    box.Min = box.NoWrap ? widest : word;
}

// The narrowest and widest each column of `table` may be for its cells' content.
void measureColumns(Box& table)
{
    const size_t n = size_t(table.Columns);
    std::vector<double>& min = table.ColumnMin;
    std::vector<double>& max = table.ColumnMax;
    min.assign(n, 0.0);
    max.assign(n, 0.0);
    // Cells of one column first, then the cells that span several widen the columns they span.
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& row : table.Rows) {
            for (const Cell& cell : row.Cells) {
                const size_t column = size_t(cell.Column);
                const size_t span = size_t(cell.ColumnSpan);
                // Pass 0 takes only single-column cells and pass 1 only spanning ones, so spanning
                // cells widen only what single cells left short.
                if ((pass == 0) == (span == 1) && column + span <= n) {
                    // The spacing between the spanned columns counts towards the room the spanning
                    // cell already has.
                    const double spacing = table.Spacing * double(span - 1);
                    double haveMin = spacing, haveMax = spacing;
                    for (size_t k = column; k < column + span; ++k) {
                        haveMin += min[k];
                        haveMax += max[k];
                    }
                    // The shortfall is split evenly: a 100-wide cell over columns of 30 and 40
                    // with spacing 4 has 74, so each column gains 13.
                    for (size_t k = column; k < column + span; ++k) {
                        if (cell.Min > haveMin)
                            min[k] += (cell.Min - haveMin) / double(span);
                        if (cell.Max > haveMax)
                            max[k] += (cell.Max - haveMax) / double(span);
                    }
                }
            }
        }
    // A spanning cell's minimum can push a column's minimum above its maximum; this restores min
    // <= max.
    for (size_t k = 0; k < n; ++k)
        max[k] = std::max(max[k], min[k]);
}

// Cell widths include padding and cell borders, so the column widths are outer cell widths and the
// table's need only the overhead added.
void measureTable(Box& table, Fonts& fonts)
{
    const double cb = CellBorder(table);
    for (Row& row : table.Rows)
        for (Cell& cell : row.Cells) {
            double min = 0, max = 0;
            MeasureFlow(cell.Content, fonts, min, max);
            const double extra = cell.PadLeft + cell.PadRight + 2 * cb;
            cell.Min = min + extra;
            cell.Max = max + extra;
        }
    measureColumns(table);
    double min = 0, max = 0;
    for (double w : table.ColumnMin)
        min += w;
    for (double w : table.ColumnMax)
        max += w;
    table.Min = min + TableOverhead(table);
    table.Max = max + TableOverhead(table);
    // A fixed pixel width replaces the widest width but never goes below the table's minimum.
    if (table.WidthDots)
        table.Max = std::max(table.Min, *table.WidthDots);
}

} // namespace

// Boxes of a flow stack vertically, so the flow's min and max are the largest among its boxes, not
// their sum.
void MeasureFlow(Flow& flow, Fonts& fonts, double& min, double& max)
{
    min = max = 0;
    for (auto& box : flow) {
        switch (box->Type) {
        case Box::Kind::Paragraph:
            measureParagraph(*box, fonts);
            break;
        case Box::Kind::Table:
            measureTable(*box, fonts);
            break;
        // A list is as wide as its widest item plus one indent; nesting adds an indent per level
        // through the recursion.
        case Box::Kind::List: {
            double itemMin = 0, itemMax = 0;
            box->Min = box->Max = 0;
            for (Flow& item : box->Items) {
                MeasureFlow(item, fonts, itemMin, itemMax);
                box->Min = std::max(box->Min, itemMin);
                box->Max = std::max(box->Max, itemMax);
            }
            const double indent = ListIndentPx * DotsPerPx;
            box->Min += indent;
            box->Max += indent;
            break;
        }
        case Box::Kind::Rule:
            box->Min = box->Max = 0;
            break;
        case Box::Kind::Image:
            box->Min = box->Max = box->ImageWidth;
            break;
        }
        min = std::max(min, box->Min);
        max = std::max(max, box->Max);
    }
}

// `table` must already be measured; the returned widths are indexed by column.
std::vector<double> ColumnWidths(const Box& table, double contentWidth)
{
    const size_t n = size_t(table.Columns);
    const std::vector<double>& min = table.ColumnMin;
    const std::vector<double>& max = table.ColumnMax;
    // With no width to share, every column takes its widest content.
    if (contentWidth <= 0)
        return max;


    // Columns with a percentage take it (never below their content); the others share what is
    // left: first up to their widest content, the rest in proportion to it.
    std::vector<double> widths = min;
    double fixed = 0, flexibleMin = 0, flexibleMax = 0;
    for (size_t k = 0; k < n; ++k) {
        if (table.ColumnPercent[k] > 0) {
            widths[k] = std::max(min[k], contentWidth * table.ColumnPercent[k] / 100.0);
            fixed += widths[k];
        } else {
            flexibleMin += min[k];
            flexibleMax += max[k];
        }
    }
    // Room is what is left once percentage columns are fixed and the others sit at their minimum.
    double room = contentWidth - fixed - flexibleMin;
    // Not enough room: flexible columns stay at their minimum and the table is wider than
    // `contentWidth`.
    if (room <= 0)
        return widths;
    const double toMax = flexibleMax - flexibleMin;
    for (size_t k = 0; k < n; ++k) {
        if (table.ColumnPercent[k] > 0)
            continue;
        // Example: minima 50 and 100, maxima 100 and 200, width 200: room 50 of toMax 150 gives
        // 66.67 and 133.33; at width 500 both reach their maximum first.
        if (room >= toMax) {
            widths[k] = max[k];
        } else if (toMax > 0) {
            widths[k] = min[k] + room * (max[k] - min[k]) / toMax;
        }
    }
    // Whatever remains after every flexible column reached its maximum is handed out below.
    room -= std::min(room, toMax);
    if (room > 0) {
        size_t flexible = 0;
        for (size_t k = 0; k < n; ++k)
            flexible += table.ColumnPercent[k] > 0 ? 0 : 1;
        // With no flexible columns the leftover is shared equally among all columns, percentage
        // ones included.
        const size_t shared = flexible > 0 ? flexible : n;
        for (size_t k = 0; k < n; ++k) {
            if (flexible > 0 && table.ColumnPercent[k] > 0)
                continue;
            // In the width-500 example the leftover 200 is split 1/3 and 2/3 by maxima, giving
            // 166.67 and 333.33; flexible columns with no content share equally.
            const double weight = flexibleMax > 0 && flexible > 0 ? max[k] / flexibleMax : 1.0 / double(shared);
            widths[k] += room * weight;
        }
    }
    return widths;
}


} // namespace KORReportBoxes
