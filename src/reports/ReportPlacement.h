#pragma once
// The placement of the report's boxes (ReportBoxes) down one long strip as wide as the layout: what
// is painted where (backgrounds, borders, texts, rules, pictures, bullets) and where a page may
// break (between rows, lines and blocks). The page layout (ReportLayout) cuts the strip into pages.
// Internal to the reports layer.
#include "reports/ReportBoxes.h"

#include <QRectF>
#include <functional>

namespace KORReportBoxes {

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

struct Placement
{
    std::vector<Item> Items;
    // Tops of the rows, lines and blocks, where a page may break (unsorted, with repeats).
    std::vector<double> Breaks;
    // The pictures' files, by Item::Image.
    std::vector<QByteArray> Images;
    double Height = 0;
    // False when `keepGoing` stopped the placement.
    bool Complete = true;
};

// Places `flow` from the top of a strip `width` wide; `keepGoing`, when given, is asked before each
// block of the flow.
Placement PlaceBoxes(const Flow& flow, Fonts& fonts, double width, const std::function<bool()>& keepGoing);

} // namespace KORReportBoxes
