#include "reports/ReportPdf.h"

#include "app/KORError.h"
#include "app/SafeFile.h"
#include "reports/Logging.h"
#include "reports/ReportLayout.h"
#include "reports/Texts.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Resolution of the PDF's coordinates; text and rules are vectors, this only sets the precision.
constexpr int PdfResolution = 1200;

} // namespace

namespace {

QPageLayout pdfPageLayout(const TKORReportPdfOptions& options)
{
    return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                       QMarginsF(options.MarginMm, options.MarginMm, options.MarginMm, options.MarginMm),
                       QPageLayout::Millimeter);
}

} // namespace

QSizeF ReportPageInches(const TKORReportPdfOptions& options)
{
    return pdfPageLayout(options).paintRect(QPageLayout::Inch).size();
}

int LayoutReportOnDevice(const QString& html, QPagedPaintDevice& device,
                         const std::function<bool(int, int)>& progress, double layoutWidthPx)
{
    const int resolution = device.logicalDpiY();
    const QRectF area = device.pageLayout().paintRectPixels(resolution);
    const TKORReportLayout layout(html, area.size() / resolution, layoutWidthPx,
                                  [&progress] { return !progress || progress(0, 0); });
    return layout.IsComplete() ? PaintReportLayout(layout, device, progress) : 0;
}

int PaintReportLayout(const TKORReportLayout& layout, QPagedPaintDevice& device,
                      const std::function<bool(int, int)>& progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const int pageCount = layout.PageCount();
    const double resolution = device.logicalDpiY();
    qCDebug(lcReports) << "report layout: pages" << pageCount << "scale" << layout.Scale();
    for (int page = 0; page < pageCount; ++page) {
        if (progress && !progress(page, pageCount)) {
            painter.end();
            return 0;
        }
        if (page > 0 && !device.newPage())
            return 0;
        layout.PaintPage(painter, page, resolution);
    }
    if (!painter.end())
        return 0;
    return pageCount;
}

int WriteReportPdf(const QString& html, const QString& path, const TKORReportPdfOptions& options)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw EKORError(QStringLiteral("Le rendu PDF demande une application graphique (QGuiApplication)."));

    // The PDF goes to a temporary file that replaces `path` only once complete: a write that fails
    // midway (a full disk) leaves the previous file as it was.
    // QSaveFile would put a regular file in place of a device or a FIFO.
    if (const QString refusal = KORSafeFile::NonRegularRefusal(path); !refusal.isEmpty())
        throw EKORError(refusal);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EKORError(KORReportTexts::PdfNonEcrit.arg(path));
    int pageCount = 0;
    bool cancelled = false;
    {
        // The writer ends the PDF (its trailer) when it goes, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(options.Title);
        writer.setCreator(QStringLiteral("KOR"));
        writer.setPageLayout(pdfPageLayout(options));
        // The caller's answer to each step of progress; false once it asked to stop.
        const std::function<bool(int, int)> progress = [&](int done, int total) {
            cancelled = cancelled || (options.Progress && !options.Progress(done, total));
            return !cancelled;
        };
        pageCount = LayoutReportOnDevice(html, writer, progress, options.LayoutWidthPx);
    }
    if (cancelled) {
        file.cancelWriting();
        qCDebug(lcReports) << "PDF cancelled:" << path;
        return 0;
    }
    // The last buffered bytes reach the disk here; a failure of this flush is checked before the
    // commit, which would not see it.
    if (pageCount == 0 || !file.flush() || file.error() != QFileDevice::NoError || !file.commit()) {
        qCWarning(lcReports) << "PDF not written:" << path << file.errorString();
        file.cancelWriting();
        throw EKORError(KORReportTexts::PdfNonEcrit.arg(path));
    }
    qCDebug(lcReports) << "PDF" << path << "pages" << pageCount;
    return pageCount;
}
