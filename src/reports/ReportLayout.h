#pragma once
// The report's own page layout: the report's HTML (ReportMarkup) laid out once into pages of a given
// printable size, then painted page by page on any device — the PDF writer, a printer, the viewer's
// screen. It knows the markup the report generator writes (tables of fixed or relative width with
// their classes, nested tables, lists, rules, line breaks, images, text that keeps to one line where
// the style sheet says so) and lays it out the way rich text does: columns as wide as their content
// asks, the whole report scaled down when its widest table is wider than the page, pages broken
// between rows and lines and never through a line of text, the page number at the foot of each page.
// Laying out the largest report takes a fraction of what a general rich-text engine takes, which is
// why the reports do not go through one. QtGui only (fonts and painting); needs a QGuiApplication.
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPainter;

class TKORReportLayout
{
public:
    // Units of the layout: dots of 1/1200 inch.
    static constexpr double DotsPerInch = 1200.0;

    // Lays out `html` for pages whose printable area (margins excluded) is `pageInches`; the foot of
    // each page keeps room for its number. The report is laid out at least `minimumWidthPx` CSS pixels
    // wide (its tables' width plus their margins), then scaled to the page width. `keepGoing`, when
    // given, is asked between blocks; when it answers false the layout stops and IsComplete is false.
    TKORReportLayout(const QString& html, QSizeF pageInches, double minimumWidthPx = 700.0,
                     const std::function<bool()>& keepGoing = {});
    ~TKORReportLayout();
    TKORReportLayout(TKORReportLayout&&) noexcept;
    TKORReportLayout& operator=(TKORReportLayout&&) noexcept;

    bool IsComplete() const;
    int PageCount() const;
    // The scale from layout to page (1 when the report fits the page's width).
    double Scale() const;
    QSizeF PageInches() const;

    // Paints page `index` (from 0) with `painter`, whose unit is 1/`dpi` inch and whose origin is the
    // top left corner of the printable area: the report's part of that page and its number.
    void PaintPage(QPainter& painter, int index, double dpi) const;

    // The texts of page `index` in the order they are painted (tests, search).
    QStringList PageTexts(int index) const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
