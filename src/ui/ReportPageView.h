#pragma once
// TReportPageView: the pages of a report as they print, one under the other on a grey ground, as wide
// as the view allows. Only the pages in sight are painted, so that a report of hundreds of pages
// opens and scrolls at once. Scrolls with the wheel, the scroll bars and the keyboard (arrows, Page
// Up, Page Down, Home, End); zooms with Ctrl and the wheel, Ctrl++ and Ctrl+- (Ctrl+0: the width
// of the view again).
#include <QAbstractScrollArea>
#include <memory>

class TKORReportLayout;

class TReportPageView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TReportPageView(QWidget* parent = nullptr);
    ~TReportPageView() override;

    // Shows `layout` (nothing when null), from its first page.
    void SetLayout(std::shared_ptr<const TKORReportLayout> layout);
    const TKORReportLayout* Layout() const { return m_layout.get(); }
    // The texts of every page, one per line, in reading order.
    QString Text() const;
    // 1: the page as wide as the view; up to 4.
    double Zoom() const { return m_zoom; }
    void SetZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // Width and height of a page on screen, in pixels.
    QSizeF pageSize() const;
    void updateScrollBars();

    std::shared_ptr<const TKORReportLayout> m_layout;
    double m_zoom = 1.0;
};
