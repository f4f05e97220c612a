#include "reports/ReportPdf.h"

#include "app/KORError.h"
#include "app/SafeFile.h"
#include "reports/Logging.h"
#include "reports/Texts.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

namespace {

// Pixels of the report's own lengths (the 675-px tables) are CSS pixels of 1/96 inch.
constexpr double CssPixelsPerInch = 96.0;
// Resolution of the PDF's coordinates; text and rules are vectors, this only sets the precision.
constexpr int PdfResolution = 1200;
// Height kept at the foot of each page for the page number, in inches.
constexpr double FooterInches = 0.3;

} // namespace

QString ReportHtmlForRendering(const QString& html)
{
    static const QRegularExpression styleElement(QStringLiteral("(<style\\b[^>]*>)(.*?)(</style\\s*>)"),
                                                 QRegularExpression::CaseInsensitiveOption |
                                                     QRegularExpression::DotMatchesEverythingOption);
    QString result;
    result.reserve(html.size());
    qsizetype last = 0;
    auto it = styleElement.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(html).mid(last, match.capturedStart() - last);
        QString body = match.captured(2);
        body.remove(QStringLiteral("<!--"));
        body.remove(QStringLiteral("-->"));
        result += match.captured(1);
        result += body;
        result += match.captured(3);
        last = match.capturedEnd();
    }
    result += QStringView(html).mid(last);

    // Qt rich text ignores the CSS width of a table: give the report's tables the width of their
    // class as an attribute (675 px for Grille, the whole cell for SousGrille).
    static const QRegularExpression tableTag(QStringLiteral("<table\\b([^>]*)>"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression grille(QStringLiteral("\\bclass=\"(Grille|SousGrille)\""));
    static const QRegularExpression width(QStringLiteral("\\bwidth\\s*="), QRegularExpression::CaseInsensitiveOption);
    QString sized;
    sized.reserve(result.size() + 256);
    last = 0;
    auto tables = tableTag.globalMatch(result);
    while (tables.hasNext()) {
        const QRegularExpressionMatch match = tables.next();
        const QString attributes = match.captured(1);
        const QRegularExpressionMatch cls = grille.match(attributes);
        if (!cls.hasMatch() || width.match(attributes).hasMatch())
            continue;
        sized += QStringView(result).mid(last, match.capturedEnd(1) - last);
        sized += cls.captured(1) == QLatin1String("Grille") ? QStringLiteral(" width=\"675\"")
                                                            : QStringLiteral(" width=\"100%\"");
        last = match.capturedEnd(1);
    }
    sized += QStringView(result).mid(last);
    return sized;
}

int LayoutReportOnDevice(const QString& html, QPagedPaintDevice& device, double layoutWidthPx)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;

    // The document is laid out in the device's own units (fonts at their point size, CSS pixels
    // scaled by the layout to 1/96 inch), then the painter scales it down when the report is wider
    // than the printable width of the page.
    const int resolution = device.logicalDpiY();
    QTextDocument doc;
    doc.documentLayout()->setPaintDevice(&device);
    doc.setHtml(ReportHtmlForRendering(html));

    const QRectF area = device.pageLayout().paintRectPixels(resolution);
    const double footer = FooterInches * resolution;
    const double bodyWidth = area.width();
    const double bodyHeight = area.height() - footer;

    doc.setTextWidth(bodyWidth);
    const double minimumWidth = layoutWidthPx * device.logicalDpiX() / CssPixelsPerInch;
    const double layoutWidth = std::max({bodyWidth, doc.idealWidth(), minimumWidth});
    const double scale = bodyWidth / layoutWidth;
    doc.setPageSize(QSizeF(layoutWidth, bodyHeight / scale));
    const int pageCount = std::max(1, doc.pageCount());
    const double pageHeight = doc.pageSize().height();
    qCDebug(lcReports) << "report layout: pages" << pageCount << "scale" << scale;

    QFont footerFont(QStringLiteral("Arial"));
    footerFont.setPointSizeF(8.0);
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0 && !device.newPage())
            return 0;
        painter.save();
        painter.scale(scale, scale);
        painter.translate(0.0, -page * pageHeight);
        doc.drawContents(&painter, QRectF(0.0, page * pageHeight, layoutWidth, pageHeight));
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0.0, bodyHeight, bodyWidth, footer), Qt::AlignHCenter | Qt::AlignBottom,
                         KORReportTexts::PiedDePage.arg(page + 1).arg(pageCount));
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
    {
        // The writer ends the PDF (its trailer) when it goes, before the file is committed.
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setTitle(options.Title);
        writer.setCreator(QStringLiteral("KOR"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                        QMarginsF(options.MarginMm, options.MarginMm, options.MarginMm, options.MarginMm),
                        QPageLayout::Millimeter));
        pageCount = LayoutReportOnDevice(html, writer, options.LayoutWidthPx);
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
