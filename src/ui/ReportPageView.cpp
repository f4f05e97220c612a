/*
 * Paints a report layout as a column of white sheets in a scroll area. pageSize derives the
 * on-screen sheet size from the viewport width, the zoom and the Letter sheet around the printable
 * area. updateScrollBars turns that size and the page count into scroll ranges. paintEvent draws
 * only the sheets from the scroll position down to the bottom of the viewport. Resize and zoom
 * keep the vertical position as a fraction of the range.
 */
#include "ui/ReportPageView.h"

#include "reports/ReportLayout.h"

#include <QKeyEvent>
#include <QPageSize>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Space around and between the pages, in pixels.
constexpr int Gap = 12;
// Zoom is a multiple of the fit-to-width size. Each step multiplies or divides by 1.25, so two
// steps up from 1 give 1.5625, and SetZoom clamps the result to 1 through 4.
constexpr double MinimumZoom = 1.0;
constexpr double MaximumZoom = 4.0;
constexpr double ZoomStep = 1.25;

// The margins around the printable area: the page shown is a sheet of Letter paper.
QSizeF marginInches(const TKORReportLayout& layout)
{
    // Example: a printable area of 7.5 × 10 inches gives margins of 0.5 inch on each side of
    // Letter (8.5 × 11). A larger area gives 0, never a negative margin.
    const QSizeF paper = QPageSize(QPageSize::Letter).size(QPageSize::Inch);
    return {std::max(0.0, (paper.width() - layout.PageInches().width()) / 2),
            std::max(0.0, (paper.height() - layout.PageInches().height()) / 2)};
}

} // namespace

TReportPageView::TReportPageView(QWidget* parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
}

TReportPageView::~TReportPageView() = default;

void TReportPageView::SetLayout(std::shared_ptr<const TKORReportLayout> layout)
{
    m_layout = std::move(layout);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
    viewport()->update();
}

QString TReportPageView::Text() const
{
    QStringList lines;
    if (m_layout)
        for (int page = 0; page < m_layout->PageCount(); ++page)
            lines << m_layout->PageTexts(page);
    return lines.join(u'\n');
}

QSizeF TReportPageView::pageSize() const
{
    if (!m_layout)
        return {};
    const QSizeF inches = m_layout->PageInches() + 2 * marginInches(*m_layout);
    // Example: a viewport 824 px wide at zoom 1 gives a sheet 800 px wide; on Letter that sheet is
    // 800 × 11 / 8.5 ≈ 1035 px high. The width is never below 100 px times the zoom.
    const double width = std::max(100.0, double(viewport()->width() - 2 * Gap)) * m_zoom;
    return {width, width * inches.height() / inches.width()};
}

void TReportPageView::updateScrollBars()
{
    const int pages = m_layout ? m_layout->PageCount() : 0;
    const QSizeF page = pageSize();
    // Each page takes its height plus one gap, and one more gap closes the column. The range is
    // whatever exceeds the viewport, never below 0.
    const int total = int(std::ceil(pages * (page.height() + Gap))) + Gap;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(page.width())) + 2 * Gap - viewport()->width()));
}

void TReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The page keeps its place in the report when the width changes.
    const double before = verticalScrollBar()->maximum() > 0
                              ? double(verticalScrollBar()->value()) / verticalScrollBar()->maximum()
                              : 0.0;
    updateScrollBars();
    // Example: a view at 300 of a maximum of 600 returns to half of the new maximum.
    verticalScrollBar()->setValue(int(std::lround(before * verticalScrollBar()->maximum())));
}

void TReportPageView::SetZoom(double zoom)
{
    zoom = std::clamp(zoom, MinimumZoom, MaximumZoom);
    if (zoom == m_zoom)
        return;
    // The same part of the report stays in sight.
    const double vertical = verticalScrollBar()->maximum() > 0
                                ? double(verticalScrollBar()->value()) / verticalScrollBar()->maximum()
                                : 0.0;
    m_zoom = zoom;
    updateScrollBars();
    verticalScrollBar()->setValue(int(std::lround(vertical * verticalScrollBar()->maximum())));
    viewport()->update();
}

void TReportPageView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->angleDelta().y() != 0)
            SetZoom(event->angleDelta().y() > 0 ? m_zoom * ZoomStep : m_zoom / ZoomStep);
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void TReportPageView::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            SetZoom(m_zoom * ZoomStep);
            return;
        case Qt::Key_Minus:
            SetZoom(m_zoom / ZoomStep);
            return;
        case Qt::Key_0:
            SetZoom(MinimumZoom);
            return;
        default:
            break;
        }
    }
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Home:
        bar->setValue(bar->minimum());
        return;
    case Qt::Key_End:
        bar->setValue(bar->maximum());
        return;
    case Qt::Key_Space:
        bar->triggerAction(event->modifiers() & Qt::ShiftModifier ? QAbstractSlider::SliderPageStepSub
                                                                  : QAbstractSlider::SliderPageStepAdd);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

void TReportPageView::paintEvent(QPaintEvent*)
{
    if (!m_layout)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF page = pageSize();
    const double stride = page.height() + Gap;
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    // The first sheet that can reach below the scroll position; the sheets above it are skipped. A
    // position within the top gap gives 0.
    const int first = std::max(0, int((top - Gap) / stride));
    const QSizeF margin = marginInches(*m_layout);
    // Pixels per inch on screen: the sheet width divided by the full Letter width, so the layout
    // paints at the same scale as its margins.
    const double dpi = page.width() / (m_layout->PageInches().width() + 2 * margin.width());
    for (int index = first; index < m_layout->PageCount(); ++index) {
        const double y = Gap + index * stride - top;
        if (y > viewport()->height())
            break;
        const QRectF sheet(Gap - left, y, page.width(), page.height());
        painter.fillRect(sheet.translated(2, 2), palette().color(QPalette::Shadow));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        // Moves the origin to the top-left corner of the printable area. save and restore keep the
        // translations from adding up from page to page.
        painter.translate(sheet.left() + margin.width() * dpi, sheet.top() + margin.height() * dpi);
        m_layout->PaintPage(painter, index, dpi);
        painter.restore();
    }
}
