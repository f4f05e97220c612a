/*
 * Draws the band captions as framed bold labels over a tree view's column header, and widens the
 * header's columns that are alone in their band. Any signal about section size, section count,
 * header geometry or horizontal scrolling asks for a single relayout on the next event-loop turn.
 * Relayout discards every label and builds one per run of adjacent shown columns sharing a band,
 * clipped to the header's viewport. TwoLineWidth is shared, so a lone column is made wide enough
 * for the same caption its label shows.
 */
#include "ui/BandHeader.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace {

// Band captions are bold.
QFont captionFont(QFont font)
{
    font.setBold(true);
    return font;
}

// Room taken by a caption's frame and its margins, on each side.
constexpr int CaptionFrame = 3;

} // namespace

int TBandHeader::TwoLineWidth(const QFont& font, const QString& caption)
{
    const QFontMetrics metrics(captionFont(font));
    const int twoLines = 2 * metrics.lineSpacing();
    // A width fits when the word-wrapped caption needs at most two lines and no single word sticks
    // out past it.
    const auto fits = [&](int width) {
        const QRect wrapped =
            metrics.boundingRect(QRect(0, 0, width, 10 * twoLines), Qt::AlignCenter | Qt::TextWordWrap, caption);
        return wrapped.height() <= twoLines && wrapped.width() <= width;
    };
    // The narrowest width at which the wrapped caption keeps to two lines: a narrower width never
    // takes fewer lines, so a bisection between nothing and the one-line width finds it.
    int tooNarrow = 0;
    // The one-line advance plus one always fits. Example: an advance of 120 starts the search at
    // 121 and halves the gap between 0 and 121 until the two bounds are adjacent.
    int width = metrics.horizontalAdvance(caption) + 1;
    while (width - tooNarrow > 1) {
        const int middle = tooNarrow + (width - tooNarrow) / 2;
        if (fits(middle))
            width = middle;
        else
            tooNarrow = middle;
    }
    // The frame and margin are added on both sides, so 6 pixels in all.
    return width + 2 * CaptionFrame;
}

TBandSectionsHeader::TBandSectionsHeader(std::function<QString(int)> bandOf, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), m_bandOf(std::move(bandOf))
{
    setObjectName(QStringLiteral("hdrColonnesBandes"));
}

QSize TBandSectionsHeader::sectionSizeFromContents(int logical) const
{
    QSize size = QHeaderView::sectionSizeFromContents(logical);
    // Only lone columns are widened, because a band shared by several columns spreads its caption
    // over all of them.
    if (aloneInBand(logical))
        size.setWidth(std::max(size.width(), TBandHeader::TwoLineWidth(font(), m_bandOf(logical))));
    return size;
}

bool TBandSectionsHeader::aloneInBand(int logical) const
{
    const QString band = m_bandOf(logical);
    // A column with no band has no caption to fit, so it is never widened.
    if (band.isEmpty())
        return false;
    for (int other = 0; other < count(); ++other) {
        if (other != logical && !isSectionHidden(other) && m_bandOf(other) == band)
            return false;
    }
    return true;
}

TBandHeader::TBandHeader(QTreeView* view, std::function<QString(int)> bandOf, QWidget* parent)
    : QWidget(parent), m_view(view), m_bandOf(std::move(bandOf))
{
    setObjectName(QStringLiteral("hdrBandes"));
    // Two lines of caption: a long band over narrow columns wraps rather than being cut.
    setFixedHeight(2 * fontMetrics().height() + 8);
    QHeaderView* header = m_view->header();
    connect(header, &QHeaderView::sectionResized, this, &TBandHeader::scheduleRelayout);
    connect(header, &QHeaderView::sectionCountChanged, this, &TBandHeader::scheduleRelayout);
    connect(header, &QHeaderView::geometriesChanged, this, &TBandHeader::scheduleRelayout);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TBandHeader::scheduleRelayout);
}

void TBandHeader::scheduleRelayout()
{
    // The flag merges bursts of signals, such as one sectionResized per step of a drag, into a
    // single rebuild.
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        Relayout();
    });
}

void TBandHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Resizing and showing rebuild at once instead of waiting for the timer, so the labels never
    // show the old geometry.
    Relayout();
}

void TBandHeader::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Relayout();
}

void TBandHeader::Relayout()
{
    // Labels are rebuilt from scratch each time, and their object names are numbered from 1 in
    // left-to-right order.
    qDeleteAll(m_labels);
    m_labels.clear();
    const QHeaderView* header = m_view->header();
    // The header's left edge in this widget's coordinates (the grid's frame lies between).
    const int origin = mapFromGlobal(header->viewport()->mapToGlobal(QPoint(0, 0))).x();
    QString caption;
    int left = 0;
    int right = 0;
    const auto flush = [&] {
        // A run with no width gets no label.
        if (right <= left)
            return;
        auto* label = new QLabel(caption, this);
        label->setObjectName(QStringLiteral("lblBande%1").arg(m_labels.size() + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFrameShape(QFrame::StyledPanel);
        label->setToolTip(caption);
        label->setFont(captionFont(label->font()));
        // A band scrolled partly off to the left starts at the header's edge and is cut at the
        // viewport's right edge. A band that lies wholly outside ends with a width of zero or less
        // and gets no label.
        const int x = std::max(origin + left, origin);
        const int width = std::min(origin + right, origin + header->viewport()->width()) - x;
        if (width <= 0) {
            delete label;
            return;
        }
        label->setGeometry(x, 0, width, height());
        label->show();
        m_labels << label;
    };
    bool open = false;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Hidden and zero-width columns are skipped without closing the run, so two columns of one
        // band that a hidden column separates still share one label.
        if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
            continue;
        const int start = header->sectionViewportPosition(logical);
        const QString band = m_bandOf(logical);
        // A new run starts whenever the band changes, so one band found at two places apart in
        // visual order gets two labels.
        if (!open || band != caption) {
            if (open)
                flush();
            caption = band;
            left = start;
            open = true;
        }
        right = start + header->sectionSize(logical);
    }
    if (open)
        flush();
}
