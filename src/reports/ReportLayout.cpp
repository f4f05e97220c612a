/*
 * Lays the report out once, in the constructor, then paints it page by page. The constructor
 * parses the HTML and builds and measures boxes. It picks a layout width no narrower than the
 * page, the requested minimum or the content, and places the boxes as painted items. It keeps only
 * the page breaks that cut no solid item, then fills Data with the page tops and each page's item
 * indices. PaintPage and PageTexts only read that state, except the decoded-picture cache, which
 * PaintPage fills on first use.
 */
#include "reports/ReportLayout.h"

#include "reports/ReportBoxes.h"
#include "reports/ReportMarkup.h"
#include "reports/ReportPlacement.h"
#include "reports/Texts.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace KORReportBoxes;

namespace {

// Room kept at the foot of each page for its number, in inches, and the number's font.
constexpr double FooterInches = 0.3;
constexpr double FooterPointSize = 8.0;

} // namespace

struct TKORReportLayout::Data
{
    Fonts FontSet;
    std::vector<Item> Items;
    std::vector<QByteArray> ImageData;
    // Decoded pictures by image index, filled lazily by the const PaintPage; a picture that fails
    // to decode is cached as a null image and skipped from then on.
    mutable QHash<int, QImage> Images;
    // Top of each page in layout dots; the last entry is the bottom of the report.
    std::vector<double> PageTops;
    // Items of each page, in painting order.
    std::vector<std::vector<int>> PageItems;
    QSizeF PageInches;
    double Scale = 1.0;
    bool Complete = true;
};

namespace {

// Page breaks that fall through a line of text, a picture or a bullet are not breaks.
std::vector<double> breaksBetweenLines(std::vector<double> breaks, const std::vector<Item>& items)
{
    // Vertical spans that a break must not cross. Backgrounds and frames may be cut, and
    // zero-height items never block a break.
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
    // reach is the lowest bottom among the solid items that start above the candidate; as both
    // lists are sorted, one sweep serves every candidate.
    double reach = -1;
    constexpr double Tolerance = 0.5;
    for (double candidate : breaks) {
        while (k < solid.size() && solid[k].first < candidate - Tolerance) {
            reach = std::max(reach, solid[k].second);
            ++k;
        }
        // A text from 100 to 140 with candidates 120 and 140: at 120 its top 100 is before 119.5
        // and reach 140 passes 120.5, so 120 is dropped; at 140 reach 140 is within 140.5, so 140
        // is kept.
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
    Flow flow = BuildBoxes(markup, d->FontSet);
    double min = 0, max = 0;
    MeasureFlow(flow, d->FontSet, min, max);

    const double bodyWidth = pageInches.width() * Dots;
    const double bodyHeight = pageInches.height() * Dots - FooterInches * Dots;
    // The layout is at least as wide as the page, and anything wider is scaled down: a 7.5-inch
    // body (9000 dots) with a 700-px minimum (8750 dots) keeps width 9000 and Scale 1, while
    // content 10000 dots wide gives Scale 0.9.
    const double width = std::max({bodyWidth, minimumWidthPx * DotsPerPx, min});
    d->Scale = bodyWidth / width;

    Placement placement = PlaceBoxes(flow, d->FontSet, width, keepGoing);
    d->Items = std::move(placement.Items);
    d->ImageData = std::move(placement.Images);
    d->Complete = placement.Complete;
    const double height = placement.Height;
    // The end of the report is a candidate break, so the last page can end there.
    placement.Breaks.push_back(height);
    const std::vector<double> breaks = breaksBetweenLines(std::move(placement.Breaks), d->Items);

    // Each page ends at the last break that fits it; content taller than a page is cut.
    const double pageHeight = std::max(1.0, bodyHeight / d->Scale);
    d->PageTops.push_back(0);
    size_t next = 0;
    while (d->PageTops.back() < height - 0.5) {
        const double top = d->PageTops.back();
        const double limit = top + pageHeight;
        // Skips the breaks at or above this page's top, within the half-dot tolerance.
        while (next < breaks.size() && breaks[next] <= top + 0.5)
            ++next;
        size_t best = next;
        while (best + 1 < breaks.size() && breaks[best + 1] <= limit + 0.5)
            ++best;
        // The last break within the page ends it; when even the first remaining break lies past
        // the limit, the page ends at the limit and cuts through what is there.
        double bottom = best < breaks.size() && breaks[best] <= limit + 0.5 ? breaks[best] : limit;
        bottom = std::min(bottom, height);
        // Ensures each page moves down by more than half a dot, so the loop ends.
        if (bottom <= top + 0.5)
            bottom = std::min(limit, height);
        d->PageTops.push_back(bottom);
    }
    // A report with no height still has one page, from 0 to 0.
    if (d->PageTops.size() == 1)
        d->PageTops.push_back(0);

    const size_t pages = d->PageTops.size() - 1;
    d->PageItems.resize(pages);
    for (size_t k = 0; k < d->Items.size(); ++k) {
        const QRectF& r = d->Items[k].Rect;
        // The item starts on the last page whose top is not past its top plus 0.5: with tops 0,
        // 10000, 20000, an item at 12000 starts on page 1.
        const auto first = std::upper_bound(d->PageTops.begin(), d->PageTops.end() - 1, r.top() + 0.5);
        size_t page = first == d->PageTops.begin() ? 0 : size_t(first - d->PageTops.begin()) - 1;
        for (; page < pages; ++page) {
            // The item is added to each following page until a page's top reaches its bottom; a
            // zero-height item lying exactly on a page's top is still put on that page.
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
    // Layout dots to device units, e.g. 0.25 at 300 dpi, then multiplied by Scale in the painter's
    // transform.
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
    // The font and colour last set on the painter, so consecutive texts set each only when it
    // changes; lines, frames and bullets change the pen, so they reset the colour to force the
    // next text to set it again.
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
            // A picture wholly on the page is drawn as is; one that crosses a page edge is clipped
            // to its part on this page.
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
            // A circle is an outline a fifth of its width thick; a disc and a square are filled
            // with no outline.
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
    // Restored before the page number, so the number is drawn in device units, unaffected by the
    // layout's scale.
    painter.restore();

    // The page number, centred at the foot of the printable area.
    painter.save();
    QFont footer(QStringLiteral("Arial"));
    // Pixel size from points at the device's dpi: 8 points at 300 dpi is 33 pixels; never below 1.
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
