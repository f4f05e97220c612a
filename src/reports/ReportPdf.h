#pragma once
// The PDF form of a report: the same HTML laid out by the report's page layout (ReportLayout) on a
// QPdfWriter, on Letter pages with margins, the report scaled down when it is wider than the page,
// and the page number at the foot of each page. The same layout serves any page device (a printer
// of the report viewer), so that paper and PDF look alike. QtGui only: kor-cli renders it without
// widgets or display (offscreen platform). Free functions; they own nothing.
#include <QSizeF>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class TKORReportLayout;

struct TKORReportPdfOptions
{
    // Title of the PDF document (its metadata).
    QString Title;
    // Margins of the page, in millimetres.
    double MarginMm = 12.7;
    // Width, in layout pixels, that the page must show in full: the report's tables are 675 px
    // wide, plus the document's own margins.
    double LayoutWidthPx = 700.0;
    // Told of the progress (pages painted, page count; 0, 0 while laying out); answering false stops
    // the export, and nothing is written.
    std::function<bool(int done, int total)> Progress;
};

// The printable area of the PDF's pages (Letter less the margins of `options`), in inches.
QSizeF ReportPageInches(const TKORReportPdfOptions& options = {});

// Lays the report out on the pages of `device` as its page layout says (page size and margins),
// the report scaled down to the printable width, the page number at the foot of each page (printing).
// `progress` is told as by PaintReportLayout (0, 0 while laying out). Returns the number of pages
// painted, or 0 when stopped or when the device refuses to be painted on or to start a new page.
// Needs a QGuiApplication.
int LayoutReportOnDevice(const QString& html, QPagedPaintDevice& device,
                         const std::function<bool(int, int)>& progress = {}, double layoutWidthPx = 700.0);

// Paints the pages of `layout` on `device`, one device page each, telling `progress` before each
// page (false stops). Returns the number of pages painted, or 0 when stopped or when the device
// refuses to be painted on or to start a new page.
int PaintReportLayout(const TKORReportLayout& layout, QPagedPaintDevice& device,
                      const std::function<bool(int, int)>& progress = {});

// Renders `html` to the PDF file `path` and returns the number of pages written, or 0 when
// Progress asked to stop (then nothing is written and a previous file stays as it was). The file is
// replaced only once the PDF is complete, so a failed write leaves a previous file intact. A file
// that cannot be written raises EKORError with "Impossible d’écrire le fichier PDF « … »." Needs a
// QGuiApplication.
int WriteReportPdf(const QString& html, const QString& path, const TKORReportPdfOptions& options = {});
