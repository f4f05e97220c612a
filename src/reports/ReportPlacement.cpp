/*
 * Lays the report's boxes down one strip by walking a Flow recursively in a Placer, which appends
 * painted items, page-break positions and picture data to the vectors of a Placement. Tables push
 * their background and frame items before their content with empty rectangles, then size them once
 * a cell's last spanned row is known, shifting the cell's items and breaks by recorded index
 * ranges to centre it vertically. Because items are painted in order, backgrounds lie under
 * content and table frames over it. Only the top-level flow asks keepGoing; nested flows in cells
 * and lists pass none.
 */
#include "reports/ReportPlacement.h"

#include <algorithm>

namespace KORReportBoxes {

namespace {

// The space around a top-level list and the height of a rule, in CSS pixels.
constexpr double ListMarginPx = 0.0;
constexpr double RuleHeightPx = 8.0;
const QColor BorderColor(0x80, 0x80, 0x80);
const QColor RuleColor(0xA0, 0xA0, 0xA0);

// Appends to the three vectors it was given and owns none of them; m_stopped records that
// keepGoing asked to stop.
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
        // Each box's top is a break, so a page may break between blocks; when stopped, the height
        // placed so far is returned and later boxes are skipped.
        double top = y;
        for (const auto& box : flow) {
            // A null pointer (nested flows) or an empty function means nobody is asked, so
            // placement runs to the end.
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
            // A rule takes its full height but draws a zero-height line at its middle with a
            // stroke one CSS pixel wide.
            const double height = RuleHeightPx * DotsPerPx;
            m_items.push_back(Item{Item::Kind::Line, 0, RuleColor, QRectF(x, y + height / 2, width, 0), {}, -1,
                                   DotsPerPx});
            return height;
        }
        case Box::Kind::Image:
            // The item refers to the picture by its index, which is the slot just pushed (size
            // minus one).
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
        // Ascent and height are the maxima over the runs, and each run's top is y + ascent - its
        // own ascent, so mixed fonts share one baseline: with ascents 14 and 10, the second run
        // sits 4 lower. An empty line keeps the box font's metrics, so it still has height.
        const std::vector<Run> runs = RunsOf(box, first, last, m_fonts);
        double ascent = m_fonts[box.Font].Ascent, lineHeight = m_fonts[box.Font].Height;
        if (!runs.empty()) {
            ascent = lineHeight = 0;
            for (const Run& run : runs) {
                ascent = std::max(ascent, m_fonts[run.Font].Ascent);
                lineHeight = std::max(lineHeight, m_fonts[run.Font].Height);
            }
        }
        // Centring adds half the unused width: width 100, used 60 gives x + 20; a NoWrap line
        // wider than the box gets a negative offset.
        const double used = LineWidth(runs);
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

    // Greedy line filling over the words plus one sentinel step k == n; a line break word or the
    // sentinel closes the pending line, and each placed line's top is a break.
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
                // A line is closed only when it already holds a word, so a word wider than `width`
                // stays alone on its own overflowing line. Example, width 100, spaces 5: words 60,
                // 30, 30 give 60 then 95, then 130 > 100, so the third word starts a new line.
                if (k > first && lineWidth + add > width) {
                    double height = 0;
                    m_breaks.push_back(y);
                    placeLine(box, first, k, x, y, width, height);
                    y += height;
                    first = k;
                    // The new line starts with this word alone, without its space before.
                    lineWidth = w.Width;
                    continue;
                }
                lineWidth += add;
                lineOpen = true;
                continue;
            }
            // With NoWrap, words only accumulate; line breaks and the end are the only places a
            // line closes.
            if (!end && !lineBreak) {
                lineOpen = true;
                continue;
            }
            // At the end with nothing pending after an earlier line, no line is placed, so a
            // trailing break adds nothing; while nothing is placed yet (y == top) an empty line is
            // still placed, so an empty paragraph is one line tall.
            if (end && !lineOpen && first == k && y > top)
                break;
            double height = 0;
            m_breaks.push_back(y);
            placeLine(box, first, k, x, y, width, height);
            y += height;
            // Skips the line break word itself.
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
        // The margin of a level-1 list is added above and again in the returned height below.
        const double margin = box.Level == 1 ? ListMarginPx * DotsPerPx : 0.0;
        const double indent = ListIndentPx * DotsPerPx;
        y += margin;
        for (const Flow& item : box.Items) {
            const size_t firstItem = m_items.size();
            const double height = PlaceFlow(item, x + indent, y, std::max(0.0, width - indent), nullptr);
            // The bullet stands before the item's first line when the item starts with text.
            const Item* firstText = nullptr;
            for (size_t k = firstItem; k < m_items.size(); ++k)
                if (m_items[k].Type == Item::Kind::Text) {
                    firstText = &m_items[k];
                    break;
                }
            // firstText is tested first, so item.front() is reached only when the item produced
            // text and thus is not empty.
            if (firstText && item.front()->Type == Box::Kind::Paragraph) {
                const FontEntry& font = m_fonts[firstText->Font];
                // The bullet's side is 0.3 of the ascent, its centre 0.62 of the ascent below the
                // text's top and 2.2 sides left of the indented content; it takes the colour of
                // the first text.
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
        // A fixed width wins, then a percentage of the available width, then the available width
        // capped at Max; the result is never below Min, so it can be wider than `available`.
        const double width = std::max(table.WidthDots      ? *table.WidthDots
                                      : table.WidthPercent ? available * *table.WidthPercent / 100.0
                                                           : std::min(available, table.Max),
                                      table.Min);
        const std::vector<double> columns = ColumnWidths(table, width - TableOverhead(table));
        std::vector<double> left(columns.size() + 1);
        // left[k] is the left edge of column k and left[n] lies one spacing past the last column.
        // With x 0, border 1, spacing 2 and columns 100 and 50: 3, 105, 157.
        left[0] = x + table.Border + table.Spacing;
        for (size_t k = 0; k < columns.size(); ++k)
            left[k + 1] = left[k] + columns[k] + table.Spacing;
        const double cb = CellBorder(table);

        const size_t tableFill = m_items.size();
        if (table.Background)
            m_items.push_back(Item{Item::Kind::Fill, 0, *table.Background, {}, {}, -1, 0});
        y += table.Border + table.Spacing;
        // A cell is finished (centred, its background and border sized) on the last row it spans.
        struct Placed
        {
            size_t FirstItem, EndItem, FirstBreak, EndBreak;
            double Top, Height;
            size_t Fill, Frame;
            double Left, Right;
            size_t LastRow;
        };
        // Cells placed but not finished, waiting for the last row they span.
        std::vector<Placed> open;
        for (size_t r = 0; r < table.Rows.size(); ++r) {
            const Row& row = table.Rows[r];
            m_breaks.push_back(y);
            const size_t rowFill = m_items.size();
            if (row.Background)
                m_items.push_back(Item{Item::Kind::Fill, 0, *row.Background, {}, {}, -1, 0});
            for (const Cell& cell : row.Cells) {
                const size_t column = size_t(cell.Column);
                // A cell starting past the last column stops the row: it and the cells after it
                // are not placed.
                if (column >= columns.size())
                    break;
                // Column and row spans are clipped to the table's columns and rows.
                const size_t last = std::min(columns.size(), column + size_t(cell.ColumnSpan));
                Placed p{};
                p.Left = left[column];
                p.Right = left[last] - table.Spacing;
                p.Top = y;
                p.LastRow = std::min(table.Rows.size() - 1, r + size_t(cell.RowSpan) - 1);
                // SIZE_MAX marks a cell with no background or no border item to size later.
                p.Fill = cell.Background ? m_items.size() : SIZE_MAX;
                if (cell.Background)
                    m_items.push_back(Item{Item::Kind::Fill, 0, *cell.Background, {}, {}, -1, 0});
                p.Frame = cb > 0 ? m_items.size() : SIZE_MAX;
                if (cb > 0)
                    m_items.push_back(Item{Item::Kind::Frame, 0, BorderColor, {}, {}, -1, cb});
                p.FirstItem = m_items.size();
                p.FirstBreak = m_breaks.size();
                const double contentX = p.Left + cb + cell.PadLeft;
                const double contentWidth = std::max(0.0, p.Right - p.Left - 2 * cb - cell.PadLeft - cell.PadRight);
                const double contentHeight = PlaceFlow(cell.Content, contentX, y + cb + cell.PadTop, contentWidth, nullptr);
                p.EndItem = m_items.size();
                p.EndBreak = m_breaks.size();
                p.Height = contentHeight + cell.PadTop + cell.PadBottom + 2 * cb;
                open.push_back(p);
            }
            // The row is as tall as its own cells, and as the cells ending on it still need.
            double rowHeight = 0;
            // Only cells ending on this row count, each for what the rows above have not already
            // given it: a cell 90 tall begun at y 0 needs 50 from a row at y 40. A row where no
            // cell ends is 0 tall.
            for (const Placed& p : open)
                if (p.LastRow == r)
                    rowHeight = std::max(rowHeight, p.Height - (y - p.Top));
            for (auto it = open.begin(); it != open.end();) {
                if (it->LastRow != r) {
                    ++it;
                    continue;
                }
                // Cells are centred vertically in the rows they span.
                const double spanned = y + rowHeight - it->Top;
                // rowHeight makes `spanned` at least the cell's height, so the shift is never
                // negative; the cell's items and breaks move down by half the leftover.
                const double shift = (spanned - it->Height) / 2;
                if (shift > 0) {
                    for (size_t k = it->FirstItem; k < it->EndItem; ++k)
                        m_items[k].Rect.translate(0, shift);
                    for (size_t k = it->FirstBreak; k < it->EndBreak; ++k)
                        m_breaks[k] += shift;
                }
                const QRectF rect(it->Left, it->Top, it->Right - it->Left, spanned);
                if (it->Fill != SIZE_MAX)
                    m_items[it->Fill].Rect = rect;
                if (it->Frame != SIZE_MAX)
                    m_items[it->Frame].Rect = rect.adjusted(cb / 2, cb / 2, -cb / 2, -cb / 2);
                it = open.erase(it);
            }
            if (row.Background)
                m_items[rowFill].Rect = QRectF(left.front(), y, left.back() - table.Spacing - left.front(), rowHeight);
            y += rowHeight + table.Spacing;
        }
        y += table.Border;
        const QRectF outer(x, top, width, y - top);
        if (table.Background)
            m_items[tableFill].Rect = outer;
        // Pushed after all cells, so the table's border is painted over them.
        if (table.Border > 0)
            m_items.push_back(Item{Item::Kind::Frame, 0, BorderColor,
                                   outer.adjusted(table.Border / 2, table.Border / 2, -table.Border / 2,
                                                  -table.Border / 2),
                                   {}, -1, table.Border});
        return y - top;
    }

    // References to the Placement's vectors, which must outlive the Placer.
    Fonts& m_fonts;
    std::vector<Item>& m_items;
    std::vector<double>& m_breaks;
    std::vector<QByteArray>& m_images;
    bool m_stopped = false;
};


} // namespace

// The top-level flow gets keepGoing; when it stops, Complete is false and Height covers only what
// was placed.
Placement PlaceBoxes(const Flow& flow, Fonts& fonts, double width, const std::function<bool()>& keepGoing)
{
    Placement placement;
    Placer placer(fonts, placement.Items, placement.Breaks, placement.Images);
    placement.Height = placer.PlaceFlow(flow, 0, 0, width, &keepGoing);
    placement.Complete = !placer.Stopped();
    return placement;
}

} // namespace KORReportBoxes
