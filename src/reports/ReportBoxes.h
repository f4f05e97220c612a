#pragma once
// The report's boxes: its markup (ReportMarkup) with the styles of the style sheet resolved, as the
// page layout (ReportLayout) places them — paragraphs of words, tables of rows and cells, lists,
// rules and pictures — with the fonts of their texts and the widths their content asks for. Lengths
// are in dots of the layout (1/1200 inch). Internal to the reports layer.
#include "reports/ReportLayout.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

struct TKORReportMarkup;

namespace KORReportBoxes {

constexpr double Dots = TKORReportLayout::DotsPerInch;
// CSS pixels are 1/96 inch, points 1/72 inch.
constexpr double DotsPerPx = Dots / 96.0;
constexpr double DotsPerPt = Dots / 72.0;
// Indent of each level of a list, in CSS pixels.
constexpr double ListIndentPx = 40.0;

// A font of the report with its metrics, and the widths of the texts measured in it.
struct FontEntry
{
    QFont Font;
    QFontMetricsF Metrics;
    double Ascent;
    double Height;
    double SpaceWidth;
    QHash<QString, double> Widths;
};

// The fonts of a report by size and weight (a report uses a handful), in Arial at the layout's
// resolution; a text is measured once per font (a report repeats many).
class Fonts
{
public:
    // The index of the font of `pointSize` and `weight` (400 normal, 700 bold).
    int Index(double pointSize, int weight);
    FontEntry& operator[](int index) { return *m_entries[size_t(index)]; }
    const FontEntry& operator[](int index) const { return *m_entries[size_t(index)]; }
    double Width(int index, const QString& text);

private:
    std::vector<std::unique_ptr<FontEntry>> m_entries;
    QHash<qint64, int> m_index;
};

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
    int RowSpan = 1;
    // The first column the cell stands in (after the cells of rows above that span down into its row).
    int Column = 0;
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
    // A table's columns as narrow, and as wide, as their content asks (set by MeasureFlow).
    std::vector<double> ColumnMin, ColumnMax;
};

// A run: the words of one line that follow each other in one font and colour, painted as one text.
struct Run
{
    QString Text;
    int Font;
    QColor Color;
    double Width;
    double SpaceAfter; // the space before the next run of the line
};

// The boxes of the report's body.
Flow BuildBoxes(const TKORReportMarkup& markup, Fonts& fonts);

// Sets the widths of every box of `flow` (Min, Max) and gives the widest of the flow.
void MeasureFlow(Flow& flow, Fonts& fonts, double& min, double& max);

// The runs of words [first, last) of a paragraph. A paragraph that keeps to one line has its runs
// measured whole (its words were not); another adds up the widths of its words.
std::vector<Run> RunsOf(const Box& box, size_t first, size_t last, Fonts& fonts);

// The width of a line of `runs`.
double LineWidth(const std::vector<Run>& runs);

// Widths of the columns of a measured `table` for a content width.
std::vector<double> ColumnWidths(const Box& table, double contentWidth);

// The width of the border of each cell of `table`.
double CellBorder(const Box& table);

// The width a table takes beyond its columns: its border and the spacing around its cells.
double TableOverhead(const Box& table);

} // namespace KORReportBoxes
