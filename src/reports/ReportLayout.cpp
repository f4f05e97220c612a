#include "reports/ReportLayout.h"

#include "reports/ReportMarkup.h"
#include "reports/Texts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

constexpr double Dots = TKORReportLayout::DotsPerInch;
// CSS pixels are 1/96 inch, points 1/72 inch.
constexpr double DotsPerPx = Dots / 96.0;
constexpr double DotsPerPt = Dots / 72.0;
// Room kept at the foot of each page for its number, in inches, and the number's font.
constexpr double FooterInches = 0.3;
constexpr double FooterPointSize = 8.0;
// Font size of text that no rule sizes.
constexpr double DefaultPointSize = 9.0;
// Indent of each level of a list, and the space around a top-level list and a rule, in CSS pixels.
constexpr double ListIndentPx = 40.0;
constexpr double ListMarginPx = 0.0;
constexpr double RuleHeightPx = 8.0;
// Spacing between the cells of a table that sets none (HTML's default).
constexpr double DefaultCellSpacingPx = 2.0;
const QColor BorderColor(0x80, 0x80, 0x80);
const QColor RuleColor(0xA0, 0xA0, 0xA0);

// The style a box is laid out with: what it inherits and what its own rules set.
struct Style
{
    double PointSize = DefaultPointSize;
    int Weight = 400;
    QColor Color = Qt::black;
    Qt::Alignment Align = Qt::AlignLeft;
    bool NoWrap = false;
};

// ---------------------------------------------------------------------------------------------
// Fonts and the widths of texts

struct FontEntry
{
    QFont Font;
    QFontMetricsF Metrics;
    double Ascent;
    double Height;
    double SpaceWidth;
    QHash<QString, double> Widths;
};

class Fonts
{
public:
    int Index(double pointSize, int weight)
    {
        const int pixels = std::max(1, int(std::lround(pointSize * DotsPerPt)));
        const qint64 key = qint64(pixels) << 16 | weight;
        if (const auto it = m_index.constFind(key); it != m_index.cend())
            return *it;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixels);
        font.setWeight(QFont::Weight(std::clamp(weight, 100, 900)));
        font.setKerning(false);
        QFontMetricsF metrics(font);
        m_entries.push_back(std::make_unique<FontEntry>(
            FontEntry{font, metrics, metrics.ascent(), metrics.ascent() + metrics.descent(),
                      metrics.horizontalAdvance(u' '), {}}));
        const int index = int(m_entries.size()) - 1;
        m_index.insert(key, index);
        return index;
    }
    FontEntry& operator[](int index) { return *m_entries[size_t(index)]; }
    const FontEntry& operator[](int index) const { return *m_entries[size_t(index)]; }
    double Width(int index, const QString& text)
    {
        FontEntry& entry = *m_entries[size_t(index)];
        if (const auto it = entry.Widths.constFind(text); it != entry.Widths.cend())
            return *it;
        const double width = entry.Metrics.horizontalAdvance(text);
        entry.Widths.insert(text, width);
        return width;
    }

private:
    std::vector<std::unique_ptr<FontEntry>> m_entries;
    QHash<qint64, int> m_index;
};

// ---------------------------------------------------------------------------------------------
// Boxes: the markup with its styles resolved and its texts measured

struct Box;
using Flow = std::vector<std::unique_ptr<Box>>;

struct Word
{
    QString Text;
    int Font;
    QColor Color;
    double Width;
    bool SpaceBefore; // a breakable space precedes it
    bool LineBreak;   // a <br> before it
};

struct Cell
{
    Flow Content;
    int ColumnSpan = 1;
    std::optional<QColor> Background;
    double PadLeft = 0, PadRight = 0, PadTop = 0, PadBottom = 0;
    double Min = 0, Max = 0; // width of the content, padding included
};

struct Row
{
    std::vector<Cell> Cells;
    std::optional<QColor> Background;
};

struct Box
{
    enum class Kind { Paragraph, Table, List, Rule, Image };
    explicit Box(Kind kind) : Type(kind) {}
    Kind Type;
    // Paragraph
    std::vector<Word> Words;
    Qt::Alignment Align = Qt::AlignLeft;
    bool NoWrap = false;
    int Font = 0; // the height of an empty line
    // Table
    std::vector<Row> Rows;
    std::vector<double> ColumnPercent; // 0 when the column sets none
    int Columns = 0;
    double Border = 0, Spacing = 0;
    std::optional<double> WidthDots, WidthPercent;
    std::optional<QColor> Background;
    // List: one flow per item; its level from 1
    std::vector<Flow> Items;
    int Level = 1;
    // Image
    QByteArray ImageData;
    double ImageWidth = 0, ImageHeight = 0;
    // Widths of the content
    double Min = 0, Max = 0;
};

bool isInline(const QString& tag)
{
    static const QStringList names = {QStringLiteral("b"),    QStringLiteral("i"),      QStringLiteral("u"),
                                      QStringLiteral("span"), QStringLiteral("font"),   QStringLiteral("a"),
                                      QStringLiteral("strong"), QStringLiteral("em"), QStringLiteral("small"),
                                      QStringLiteral("sub"),  QStringLiteral("sup"),    QStringLiteral("br")};
    return names.contains(tag);
}

class Builder
{
public:
    Builder(const TKORReportMarkup& markup, Fonts& fonts) : m_markup(markup), m_fonts(fonts) {}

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
        auto cached = m_classRules.constFind(classes);
        if (cached == m_classRules.cend()) {
            TKORReportStyle merged;
            for (const QString& name : classes.split(u' ', Qt::SkipEmptyParts))
                merged.MergeFrom(m_markup.Rules.value(name));
            cached = m_classRules.insert(classes, merged);
        }
        TKORReportStyle rules = *cached;
        if (node.HasAttribute(u"style"))
            rules.MergeFrom(ParseReportDeclarations(node.Attribute(u"style")));
        if (node.Tag == u"b" || node.Tag == u"strong" || node.Tag == u"th")
            rules.FontWeight = rules.FontWeight.value_or(700);
        return rules;
    }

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

    void BuildFlow(const TKORReportNode& parent, const Style& style, Flow& flow, int listLevel)
    {
        Box* paragraph = nullptr;
        bool pendingSpace = false;
        collect(parent, style, flow, paragraph, pendingSpace, listLevel);
    }

private:
    Box* newParagraph(Flow& flow, const Style& style)
    {
        auto box = std::make_unique<Box>(Box::Kind::Paragraph);
        box->Align = style.Align;
        box->NoWrap = style.NoWrap;
        box->Font = m_fonts.Index(style.PointSize, style.Weight);
        flow.push_back(std::move(box));
        return flow.back().get();
    }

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
            const bool lineStart = paragraph->Words.empty() || paragraph->Words.back().Text.isEmpty();
            const QString word = text.mid(i, end - i);
            // A text that keeps to one line is measured a whole run at a time (ReportRuns).
            const double width = paragraph->NoWrap ? 0.0 : m_fonts.Width(font, word);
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
        Style own = style;
        apply(own, OwnRules(node));
        if (tag == u"br") {
            if (!paragraph)
                paragraph = newParagraph(flow, style);
            // An empty word marks the end of a line.
            paragraph->Words.push_back(Word{QString(), paragraph->Font, style.Color, 0, false, true});
            pendingSpace = false;
            return;
        }
        if (isInline(tag) || !isBlock(tag)) {
            collect(node, own, flow, paragraph, pendingSpace, listLevel);
            return;
        }
        paragraph = nullptr;
        pendingSpace = false;
        if (tag == u"table")
            flow.push_back(buildTable(node, style));
        else if (tag == u"ul" || tag == u"ol")
            flow.push_back(buildList(node, own, listLevel + 1));
        else if (tag == u"hr")
            flow.push_back(std::make_unique<Box>(Box::Kind::Rule));
        else if (tag == u"img")
            flow.push_back(buildImage(node));
        else // p, div, li outside a list, headings: a block of their own
            BuildFlow(node, own, flow, listLevel);
    }

    static bool isBlock(const QString& tag)
    {
        static const QStringList names = {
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
        if (source.startsWith(QStringLiteral("data:")) && comma > 0 && source.left(comma).endsWith(u";base64"))
            box->ImageData = QByteArray::fromBase64(source.mid(comma + 1).toLatin1());
        bool okWidth = false, okHeight = false;
        box->ImageWidth = node.Attribute(QStringLiteral("width")).toDouble(&okWidth) * DotsPerPx;
        box->ImageHeight = node.Attribute(QStringLiteral("height")).toDouble(&okHeight) * DotsPerPx;
        if (!okWidth || !okHeight) {
            // No size in the markup: the picture's own, in CSS pixels.
            const QImage image = QImage::fromData(box->ImageData);
            box->ImageWidth = image.width() * DotsPerPx;
            box->ImageHeight = image.height() * DotsPerPx;
        }
        return box;
    }

    std::unique_ptr<Box> buildList(const TKORReportNode& node, const Style& style, int level)
    {
        auto box = std::make_unique<Box>(Box::Kind::List);
        box->Level = level;
        for (const auto& child : node.Children) {
            if (child->IsText() && child->Text.trimmed().isEmpty())
                continue;
            Style own = style;
            if (!child->IsText())
                apply(own, OwnRules(*child));
            Flow item;
            if (child->Tag == u"li") {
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

    std::unique_ptr<Box> buildTable(const TKORReportNode& node, const Style& inherited)
    {
        auto box = std::make_unique<Box>(Box::Kind::Table);
        const TKORReportStyle rules = OwnRules(node);
        Style style = inherited;
        apply(style, rules);
        bool ok = false;
        const double border = node.Attribute(QStringLiteral("border")).toDouble(&ok);
        box->Border = ok ? std::max(0.0, border) * DotsPerPx : 0.0;
        const double spacing = node.Attribute(QStringLiteral("cellspacing")).toDouble(&ok);
        box->Spacing = (ok ? std::max(0.0, spacing) : DefaultCellSpacingPx) * DotsPerPx;
        const double cellPadding = node.Attribute(QStringLiteral("cellpadding")).toDouble(&ok);
        const double padding = ok ? std::max(0.0, cellPadding) : rules.PaddingPx.value_or(1.0);
        box->Background = rules.Background;
        const QString width = node.Attribute(QStringLiteral("width")).trimmed();
        if (width.endsWith(u'%'))
            box->WidthPercent = width.chopped(1).toDouble();
        else if (!width.isEmpty() && width.toDouble(&ok) > 0 && ok)
            box->WidthDots = width.toDouble() * DotsPerPx;
        else if (rules.WidthPercent)
            box->WidthPercent = rules.WidthPercent;
        else if (rules.WidthPx)
            box->WidthDots = *rules.WidthPx * DotsPerPx;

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
                const int span = td->Attribute(QStringLiteral("colspan")).toInt(&ok);
                cell.ColumnSpan = ok ? std::clamp(span, 1, 1000) : 1;
                BuildFlow(*td, cellStyle, cell.Content, 0);
                row.Cells.push_back(std::move(cell));
            }
            box->Rows.push_back(std::move(row));
        };
        for (const auto& child : node.Children) {
            if (child->Tag == u"tr") {
                addRow(*child);
            } else if (child->Tag == u"col") {
                const QString w = child->Attribute(QStringLiteral("width")).trimmed();
                box->ColumnPercent.push_back(w.endsWith(u'%') ? w.chopped(1).toDouble() : 0.0);
            } else if (child->Tag == u"tbody" || child->Tag == u"thead" || child->Tag == u"tfoot") {
                for (const auto& tr : child->Children)
                    if (tr->Tag == u"tr")
                        addRow(*tr);
            }
        }
        for (const Row& row : box->Rows) {
            int columns = 0;
            for (const Cell& cell : row.Cells)
                columns += cell.ColumnSpan;
            box->Columns = std::max(box->Columns, columns);
        }
        box->ColumnPercent.resize(size_t(box->Columns), 0.0);
        return box;
    }

    const TKORReportMarkup& m_markup;
    Fonts& m_fonts;
    QHash<QString, TKORReportStyle> m_classRules;
};

// ---------------------------------------------------------------------------------------------
// Widths

double cellBorder(const Box& table)
{
    return table.Border > 0 ? DotsPerPx : 0.0;
}

void measureFlow(Flow& flow, Fonts& fonts, double& min, double& max);

// A run: the words of one line that follow each other in one font and colour, painted as one text.
struct Run
{
    QString Text;
    int Font;
    QColor Color;
    double Width;
    double SpaceAfter; // the space before the next run of the line
};

// The runs of words [first, last) of a paragraph. A paragraph that keeps to one line has its runs
// measured whole (its words were not); another adds up the widths of its words.
std::vector<Run> runsOf(const Box& box, size_t first, size_t last, Fonts& fonts)
{
    std::vector<Run> runs;
    size_t k = first;
    while (k < last) {
        const Word& start = box.Words[k];
        Run run{start.Text, start.Font, start.Color, start.Width, 0.0};
        size_t next = k + 1;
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
        if (box.NoWrap)
            run.Width = fonts.Width(start.Font, run.Text);
        if (next < last && box.Words[next].SpaceBefore)
            run.SpaceAfter = fonts[box.Words[next].Font].SpaceWidth;
        runs.push_back(std::move(run));
        k = next;
    }
    return runs;
}

double lineWidth(const std::vector<Run>& runs)
{
    double width = 0;
    for (size_t k = 0; k < runs.size(); ++k)
        width += runs[k].Width + (k + 1 < runs.size() ? runs[k].SpaceAfter : 0.0);
    return width;
}

void measureParagraph(Box& box, Fonts& fonts)
{
    double widest = 0, word = 0;
    size_t first = 0;
    const size_t n = box.Words.size();
    for (size_t k = 0; k <= n; ++k) {
        if (k < n && !box.Words[k].LineBreak) {
            word = std::max(word, box.Words[k].Width);
            continue;
        }
        widest = std::max(widest, lineWidth(runsOf(box, first, k, fonts)));
        first = k + 1;
    }
    box.Max = widest;
    box.Min = box.NoWrap ? widest : word;
}

// Widths of the columns of `table` for a table width (0: as narrow as its content allows).
std::vector<double> columnWidths(const Box& table, double contentWidth, bool toMinimum);

void measureTable(Box& table, Fonts& fonts)
{
    const double cb = cellBorder(table);
    for (Row& row : table.Rows)
        for (Cell& cell : row.Cells) {
            double min = 0, max = 0;
            measureFlow(cell.Content, fonts, min, max);
            const double extra = cell.PadLeft + cell.PadRight + 2 * cb;
            cell.Min = min + extra;
            cell.Max = max + extra;
        }
    const double overhead = 2 * table.Border + table.Spacing * (table.Columns + 1);
    double min = 0, max = 0;
    const std::vector<double> minimum = columnWidths(table, 0, true);
    const std::vector<double> maximum = columnWidths(table, 0, false);
    for (double w : minimum)
        min += w;
    for (double w : maximum)
        max += w;
    table.Min = min + overhead;
    table.Max = std::max(max + overhead, table.Min);
    if (table.WidthDots) {
        table.Min = std::max(table.Min, 0.0);
        table.Max = std::max(table.Min, *table.WidthDots);
    }
}

void measureFlow(Flow& flow, Fonts& fonts, double& min, double& max)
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
        case Box::Kind::List: {
            double itemMin = 0, itemMax = 0;
            box->Min = box->Max = 0;
            for (Flow& item : box->Items) {
                measureFlow(item, fonts, itemMin, itemMax);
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

std::vector<double> columnWidths(const Box& table, double contentWidth, bool toMinimum)
{
    const size_t n = size_t(table.Columns);
    std::vector<double> min(n, 0.0), max(n, 0.0);
    // Cells of one column first, then the cells that span several widen the columns they span.
    for (int pass = 0; pass < 2; ++pass)
        for (const Row& row : table.Rows) {
            size_t column = 0;
            for (const Cell& cell : row.Cells) {
                const size_t span = size_t(cell.ColumnSpan);
                if ((pass == 0) == (span == 1) && column + span <= n) {
                    const double spacing = table.Spacing * double(span - 1);
                    double haveMin = spacing, haveMax = spacing;
                    for (size_t k = column; k < column + span; ++k) {
                        haveMin += min[k];
                        haveMax += max[k];
                    }
                    for (size_t k = column; k < column + span; ++k) {
                        if (cell.Min > haveMin)
                            min[k] += (cell.Min - haveMin) / double(span);
                        if (cell.Max > haveMax)
                            max[k] += (cell.Max - haveMax) / double(span);
                    }
                }
                column += span;
            }
        }
    for (size_t k = 0; k < n; ++k)
        max[k] = std::max(max[k], min[k]);
    if (contentWidth <= 0)
        return toMinimum ? min : max;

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
    double room = contentWidth - fixed - flexibleMin;
    if (room <= 0)
        return widths;
    const double toMax = flexibleMax - flexibleMin;
    for (size_t k = 0; k < n; ++k) {
        if (table.ColumnPercent[k] > 0)
            continue;
        if (room >= toMax) {
            widths[k] = max[k];
        } else if (toMax > 0) {
            widths[k] = min[k] + room * (max[k] - min[k]) / toMax;
        }
    }
    room -= std::min(room, toMax);
    if (room > 0) {
        size_t flexible = 0;
        for (size_t k = 0; k < n; ++k)
            flexible += table.ColumnPercent[k] > 0 ? 0 : 1;
        const size_t shared = flexible > 0 ? flexible : n;
        for (size_t k = 0; k < n; ++k) {
            if (flexible > 0 && table.ColumnPercent[k] > 0)
                continue;
            const double weight = flexibleMax > 0 && flexible > 0 ? max[k] / flexibleMax : 1.0 / double(shared);
            widths[k] += room * weight;
        }
    }
    return widths;
}

// ---------------------------------------------------------------------------------------------
// Placement

struct Item
{
    enum class Kind : quint8 { Fill, Frame, Text, Line, Image, Disc, Circle, Square };
    Kind Type;
    int Font = 0;
    QColor Color;
    QRectF Rect;
    QString Text;     // Text
    int Image = -1;   // Image
    double Width = 0; // Frame, Line: width of the stroke
};

class Placer
{
public:
    Placer(Fonts& fonts, std::vector<Item>& items, std::vector<double>& breaks, std::vector<QByteArray>& images)
        : m_fonts(fonts), m_items(items), m_breaks(breaks), m_images(images)
    {
    }

    // Places `flow` at (x, y) in `width`; returns its height.
    double PlaceFlow(const Flow& flow, double x, double y, double width, const std::function<bool()>* keepGoing)
    {
        double top = y;
        for (const auto& box : flow) {
            if (keepGoing && *keepGoing && !(*keepGoing)()) {
                m_stopped = true;
                return y - top;
            }
            m_breaks.push_back(y);
            y += placeBox(*box, x, y, width);
        }
        return y - top;
    }

    bool Stopped() const { return m_stopped; }

private:
    double placeBox(const Box& box, double x, double y, double width)
    {
        switch (box.Type) {
        case Box::Kind::Paragraph:
            return placeParagraph(box, x, y, width);
        case Box::Kind::Table:
            return placeTable(box, x, y, width);
        case Box::Kind::List:
            return placeList(box, x, y, width);
        case Box::Kind::Rule: {
            const double height = RuleHeightPx * DotsPerPx;
            m_items.push_back(Item{Item::Kind::Line, 0, RuleColor, QRectF(x, y + height / 2, width, 0), {}, -1,
                                   DotsPerPx});
            return height;
        }
        case Box::Kind::Image:
            m_images.push_back(box.ImageData);
            m_items.push_back(Item{Item::Kind::Image, 0, {}, QRectF(x, y, box.ImageWidth, box.ImageHeight), {},
                                   int(m_images.size()) - 1, 0});
            return box.ImageHeight;
        }
        return 0;
    }

    // One line of a paragraph: its words from `first` to `last` (excluded).
    void placeLine(const Box& box, size_t first, size_t last, double x, double y, double width, double& height)
    {
        const std::vector<Run> runs = runsOf(box, first, last, m_fonts);
        double ascent = m_fonts[box.Font].Ascent, lineHeight = m_fonts[box.Font].Height;
        if (!runs.empty()) {
            ascent = lineHeight = 0;
            for (const Run& run : runs) {
                ascent = std::max(ascent, m_fonts[run.Font].Ascent);
                lineHeight = std::max(lineHeight, m_fonts[run.Font].Height);
            }
        }
        const double used = lineWidth(runs);
        double cursor = x;
        if (box.Align & Qt::AlignHCenter)
            cursor = x + (width - used) / 2;
        else if (box.Align & Qt::AlignRight)
            cursor = x + width - used;
        for (const Run& run : runs) {
            const FontEntry& font = m_fonts[run.Font];
            m_items.push_back(Item{Item::Kind::Text, run.Font, run.Color,
                                   QRectF(cursor, y + ascent - font.Ascent, run.Width, font.Height), run.Text, -1, 0});
            cursor += run.Width + run.SpaceAfter;
        }
        height = lineHeight;
    }

    double placeParagraph(const Box& box, double x, double y, double width)
    {
        const double top = y;
        size_t first = 0;
        const size_t n = box.Words.size();
        // A paragraph of a single line break is one empty line; a trailing one adds nothing.
        bool lineOpen = false;
        double lineWidth = 0;
        for (size_t k = 0; k <= n; ++k) {
            const bool end = k == n;
            const bool lineBreak = !end && box.Words[k].LineBreak;
            if (!end && !lineBreak && !box.NoWrap) {
                const Word& w = box.Words[k];
                const double add = (k > first && w.SpaceBefore ? m_fonts[w.Font].SpaceWidth : 0.0) + w.Width;
                if (k > first && lineWidth + add > width) {
                    double height = 0;
                    m_breaks.push_back(y);
                    placeLine(box, first, k, x, y, width, height);
                    y += height;
                    first = k;
                    lineWidth = w.Width;
                    continue;
                }
                lineWidth += add;
                lineOpen = true;
                continue;
            }
            if (!end && !lineBreak) {
                lineOpen = true;
                continue;
            }
            if (end && !lineOpen && first == k && y > top)
                break;
            double height = 0;
            m_breaks.push_back(y);
            placeLine(box, first, k, x, y, width, height);
            y += height;
            first = k + 1;
            lineWidth = 0;
            lineOpen = false;
            if (end)
                break;
        }
        return y - top;
    }

    double placeList(const Box& box, double x, double y, double width)
    {
        const double top = y;
        const double margin = box.Level == 1 ? ListMarginPx * DotsPerPx : 0.0;
        const double indent = ListIndentPx * DotsPerPx;
        y += margin;
        for (const Flow& item : box.Items) {
            const size_t firstItem = m_items.size();
            const double height = PlaceFlow(item, x + indent, y, std::max(0.0, width - indent), nullptr);
            // The bullet stands before the item's first line of text, centred on its x-height.
            const Item* firstText = nullptr;
            for (size_t k = firstItem; k < m_items.size(); ++k)
                if (m_items[k].Type == Item::Kind::Text) {
                    firstText = &m_items[k];
                    break;
                }
            if (firstText && !(firstText->Rect.left() > x + indent + 1 && item.front()->Type != Box::Kind::Paragraph)) {
                const FontEntry& font = m_fonts[firstText->Font];
                const double size = font.Ascent * 0.3;
                const double centerY = firstText->Rect.top() + font.Ascent * 0.62;
                const double centerX = x + indent - size * 2.2;
                const Item::Kind kind = box.Level <= 1   ? Item::Kind::Disc
                                        : box.Level == 2 ? Item::Kind::Circle
                                                         : Item::Kind::Square;
                m_items.push_back(Item{kind, 0, firstText->Color,
                                       QRectF(centerX - size / 2, centerY - size / 2, size, size), {}, -1, 0});
            }
            y += height;
        }
        return y - top + margin;
    }

    double placeTable(const Box& table, double x, double y, double available)
    {
        const double top = y;
        const double overhead = 2 * table.Border + table.Spacing * (table.Columns + 1);
        double width = table.Max;
        if (table.WidthDots)
            width = *table.WidthDots;
        else if (table.WidthPercent)
            width = available * *table.WidthPercent / 100.0;
        else
            width = std::min(available, table.Max);
        width = std::max(width, table.Min);
        const std::vector<double> columns = columnWidths(table, width - overhead, false);
        std::vector<double> left(columns.size() + 1);
        left[0] = x + table.Border + table.Spacing;
        for (size_t k = 0; k < columns.size(); ++k)
            left[k + 1] = left[k] + columns[k] + table.Spacing;
        const double cb = cellBorder(table);

        const size_t tableFill = m_items.size();
        if (table.Background)
            m_items.push_back(Item{Item::Kind::Fill, 0, *table.Background, {}, {}, -1, 0});
        y += table.Border + table.Spacing;
        for (const Row& row : table.Rows) {
            m_breaks.push_back(y);
            const size_t rowFill = m_items.size();
            if (row.Background)
                m_items.push_back(Item{Item::Kind::Fill, 0, *row.Background, {}, {}, -1, 0});
            struct Placed
            {
                size_t FirstItem, EndItem, FirstBreak, EndBreak;
                double Height;
                size_t Fill, Frame;
                double Left, Right;
            };
            std::vector<Placed> placed;
            double rowHeight = 0;
            size_t column = 0;
            for (const Cell& cell : row.Cells) {
                if (column >= columns.size())
                    break;
                const size_t last = std::min(columns.size(), column + size_t(cell.ColumnSpan));
                const double cellLeft = left[column], cellRight = left[last] - table.Spacing;
                Placed p{};
                p.Left = cellLeft;
                p.Right = cellRight;
                p.Fill = cell.Background ? m_items.size() : SIZE_MAX;
                if (cell.Background)
                    m_items.push_back(Item{Item::Kind::Fill, 0, *cell.Background, {}, {}, -1, 0});
                p.Frame = cb > 0 ? m_items.size() : SIZE_MAX;
                if (cb > 0)
                    m_items.push_back(Item{Item::Kind::Frame, 0, BorderColor, {}, {}, -1, cb});
                p.FirstItem = m_items.size();
                p.FirstBreak = m_breaks.size();
                const double contentX = cellLeft + cb + cell.PadLeft;
                const double contentWidth = std::max(0.0, cellRight - cellLeft - 2 * cb - cell.PadLeft - cell.PadRight);
                const double contentHeight = PlaceFlow(cell.Content, contentX, y + cb + cell.PadTop, contentWidth, nullptr);
                p.EndItem = m_items.size();
                p.EndBreak = m_breaks.size();
                p.Height = contentHeight + cell.PadTop + cell.PadBottom + 2 * cb;
                rowHeight = std::max(rowHeight, p.Height);
                placed.push_back(p);
                column = last;
            }
            // Cells are centred vertically in their row.
            for (const Placed& p : placed) {
                const double shift = (rowHeight - p.Height) / 2;
                if (shift > 0) {
                    for (size_t k = p.FirstItem; k < p.EndItem; ++k)
                        m_items[k].Rect.translate(0, shift);
                    for (size_t k = p.FirstBreak; k < p.EndBreak; ++k)
                        m_breaks[k] += shift;
                }
                const QRectF rect(p.Left, y, p.Right - p.Left, rowHeight);
                if (p.Fill != SIZE_MAX)
                    m_items[p.Fill].Rect = rect;
                if (p.Frame != SIZE_MAX)
                    m_items[p.Frame].Rect = rect.adjusted(cb / 2, cb / 2, -cb / 2, -cb / 2);
            }
            if (row.Background)
                m_items[rowFill].Rect = QRectF(left.front(), y, left.back() - table.Spacing - left.front(), rowHeight);
            y += rowHeight + table.Spacing;
        }
        y += table.Border;
        const QRectF outer(x, top, width, y - top);
        if (table.Background)
            m_items[tableFill].Rect = outer;
        if (table.Border > 0)
            m_items.push_back(Item{Item::Kind::Frame, 0, BorderColor,
                                   outer.adjusted(table.Border / 2, table.Border / 2, -table.Border / 2,
                                                  -table.Border / 2),
                                   {}, -1, table.Border});
        return y - top;
    }

    Fonts& m_fonts;
    std::vector<Item>& m_items;
    std::vector<double>& m_breaks;
    std::vector<QByteArray>& m_images;
    bool m_stopped = false;
};

} // namespace

// ---------------------------------------------------------------------------------------------

struct TKORReportLayout::Data
{
    Fonts FontSet;
    std::vector<Item> Items;
    std::vector<QByteArray> ImageData;
    mutable QHash<int, QImage> Images;
    // Top of each page in layout dots; the last entry is the bottom of the report.
    std::vector<double> PageTops;
    // Items of each page, in painting order.
    std::vector<std::vector<int>> PageItems;
    QSizeF PageInches;
    double Scale = 1.0;
    double Width = 0;
    bool Complete = true;
};

namespace {

// Page breaks that fall through a line of text, a picture or a bullet are not breaks.
std::vector<double> breaksBetweenLines(std::vector<double> breaks, const std::vector<Item>& items)
{
    std::vector<std::pair<double, double>> solid;
    solid.reserve(items.size());
    for (const Item& item : items)
        if (item.Type != Item::Kind::Fill && item.Type != Item::Kind::Frame && item.Rect.height() > 0)
            solid.emplace_back(item.Rect.top(), item.Rect.bottom());
    std::sort(solid.begin(), solid.end());
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    std::vector<double> kept;
    kept.reserve(breaks.size());
    size_t k = 0;
    double reach = -1;
    constexpr double Tolerance = 0.5;
    for (double candidate : breaks) {
        while (k < solid.size() && solid[k].first < candidate - Tolerance) {
            reach = std::max(reach, solid[k].second);
            ++k;
        }
        if (reach <= candidate + Tolerance)
            kept.push_back(candidate);
    }
    return kept;
}

} // namespace

TKORReportLayout::TKORReportLayout(const QString& html, QSizeF pageInches, double minimumWidthPx,
                                   const std::function<bool()>& keepGoing)
    : d(std::make_unique<Data>())
{
    d->PageInches = pageInches;
    const TKORReportMarkup markup = ParseReportMarkup(html);
    Builder builder(markup, d->FontSet);
    Flow flow;
    builder.BuildFlow(markup.Body, builder.BodyStyle(), flow, 0);
    double min = 0, max = 0;
    measureFlow(flow, d->FontSet, min, max);

    const double bodyWidth = pageInches.width() * Dots;
    const double bodyHeight = pageInches.height() * Dots - FooterInches * Dots;
    d->Width = std::max({bodyWidth, minimumWidthPx * DotsPerPx, min});
    d->Scale = bodyWidth / d->Width;

    std::vector<double> breaks;
    Placer placer(d->FontSet, d->Items, breaks, d->ImageData);
    const double height = placer.PlaceFlow(flow, 0, 0, d->Width, &keepGoing);
    d->Complete = !placer.Stopped();
    breaks.push_back(height);
    breaks = breaksBetweenLines(std::move(breaks), d->Items);

    // Each page ends at the last break that fits it; content taller than a page is cut.
    const double pageHeight = std::max(1.0, bodyHeight / d->Scale);
    d->PageTops.push_back(0);
    size_t next = 0;
    while (d->PageTops.back() < height - 0.5) {
        const double top = d->PageTops.back();
        const double limit = top + pageHeight;
        while (next < breaks.size() && breaks[next] <= top + 0.5)
            ++next;
        size_t best = next;
        while (best + 1 < breaks.size() && breaks[best + 1] <= limit + 0.5)
            ++best;
        double bottom = best < breaks.size() && breaks[best] <= limit + 0.5 ? breaks[best] : limit;
        bottom = std::min(bottom, height);
        if (bottom <= top + 0.5)
            bottom = std::min(limit, height);
        d->PageTops.push_back(bottom);
    }
    if (d->PageTops.size() == 1)
        d->PageTops.push_back(0);

    const size_t pages = d->PageTops.size() - 1;
    d->PageItems.resize(pages);
    for (size_t k = 0; k < d->Items.size(); ++k) {
        const QRectF& r = d->Items[k].Rect;
        const auto first = std::upper_bound(d->PageTops.begin(), d->PageTops.end() - 1, r.top() + 0.5);
        size_t page = first == d->PageTops.begin() ? 0 : size_t(first - d->PageTops.begin()) - 1;
        for (; page < pages; ++page) {
            if (d->PageTops[page] >= r.bottom() - 0.5 && !(r.height() == 0 && d->PageTops[page] <= r.top()))
                break;
            d->PageItems[page].push_back(int(k));
        }
    }
}

TKORReportLayout::~TKORReportLayout() = default;

TKORReportLayout::TKORReportLayout(TKORReportLayout&&) noexcept = default;
TKORReportLayout& TKORReportLayout::operator=(TKORReportLayout&&) noexcept = default;

bool TKORReportLayout::IsComplete() const
{
    return d->Complete;
}

int TKORReportLayout::PageCount() const
{
    return int(d->PageItems.size());
}

double TKORReportLayout::Scale() const
{
    return d->Scale;
}

QSizeF TKORReportLayout::PageInches() const
{
    return d->PageInches;
}

void TKORReportLayout::PaintPage(QPainter& painter, int index, double dpi) const
{
    if (index < 0 || index >= PageCount())
        return;
    const double toDevice = dpi / Dots;
    const double top = d->PageTops[size_t(index)];
    const double bottom = d->PageTops[size_t(index) + 1];
    painter.save();
    painter.scale(toDevice * d->Scale, toDevice * d->Scale);
    painter.translate(0, -top);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Only backgrounds, borders and pictures may reach past the page; they are cut here rather
    // than by a clip region, which a PDF would repeat at every change of pen or font.
    const auto onPage = [top, bottom](const QRectF& r) {
        return QRectF(r.left(), std::max(r.top(), top), r.width(), std::min(r.bottom(), bottom) - std::max(r.top(), top));
    };
    int font = -1;
    QColor color;
    for (int k : d->PageItems[size_t(index)]) {
        const Item& item = d->Items[size_t(k)];
        switch (item.Type) {
        case Item::Kind::Fill:
            painter.fillRect(onPage(item.Rect), item.Color);
            break;
        case Item::Kind::Frame:
        case Item::Kind::Line: {
            painter.setPen(QPen(item.Color, item.Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
            color = QColor();
            const QRectF& r = item.Rect;
            if (item.Type == Item::Kind::Line) {
                painter.drawLine(r.topLeft(), r.topRight());
            } else if (r.top() >= top && r.bottom() <= bottom) {
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            } else {
                // A frame cut by the page: its sides on this page, and its top or bottom edge when
                // the page holds it.
                const QRectF part = onPage(r);
                painter.drawLine(QPointF(r.left(), part.top()), QPointF(r.left(), part.bottom()));
                painter.drawLine(QPointF(r.right(), part.top()), QPointF(r.right(), part.bottom()));
                if (r.top() >= top)
                    painter.drawLine(r.topLeft(), r.topRight());
                if (r.bottom() <= bottom)
                    painter.drawLine(r.bottomLeft(), r.bottomRight());
            }
            break;
        }
        case Item::Kind::Text:
            if (item.Font != font) {
                font = item.Font;
                painter.setFont(d->FontSet[font].Font);
            }
            if (item.Color != color) {
                color = item.Color;
                painter.setPen(color);
            }
            painter.drawText(QPointF(item.Rect.left(), item.Rect.top() + d->FontSet[font].Ascent), item.Text);
            break;
        case Item::Kind::Image: {
            auto it = d->Images.find(item.Image);
            if (it == d->Images.end())
                it = d->Images.insert(item.Image, QImage::fromData(d->ImageData[size_t(item.Image)]));
            if (it->isNull())
                break;
            if (item.Rect.top() >= top && item.Rect.bottom() <= bottom) {
                painter.drawImage(item.Rect, *it);
            } else {
                painter.save();
                painter.setClipRect(onPage(item.Rect));
                painter.drawImage(item.Rect, *it);
                painter.restore();
            }
            break;
        }
        case Item::Kind::Disc:
        case Item::Kind::Circle:
        case Item::Kind::Square:
            painter.setPen(item.Type == Item::Kind::Circle ? QPen(item.Color, item.Rect.width() / 5) : Qt::NoPen);
            painter.setBrush(item.Type == Item::Kind::Circle ? QBrush(Qt::NoBrush) : QBrush(item.Color));
            color = QColor();
            if (item.Type == Item::Kind::Square)
                painter.drawRect(item.Rect);
            else
                painter.drawEllipse(item.Rect);
            break;
        }
    }
    painter.restore();

    // The page number, centred at the foot of the printable area.
    painter.save();
    QFont footer(QStringLiteral("Arial"));
    footer.setPixelSize(std::max(1, int(std::lround(FooterPointSize * dpi / 72.0))));
    painter.setFont(footer);
    painter.setPen(Qt::black);
    const QRectF area(0, 0, d->PageInches.width() * dpi, d->PageInches.height() * dpi);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom,
                     KORReportTexts::PiedDePage.arg(index + 1).arg(PageCount()));
    painter.restore();
}

QStringList TKORReportLayout::PageTexts(int index) const
{
    QStringList texts;
    if (index < 0 || index >= PageCount())
        return texts;
    const double top = d->PageTops[size_t(index)];
    for (int k : d->PageItems[size_t(index)]) {
        const Item& item = d->Items[size_t(k)];
        // A text belongs to the page where it starts.
        if (item.Type == Item::Kind::Text && item.Rect.top() >= top - 0.5)
            texts << item.Text;
    }
    return texts;
}
