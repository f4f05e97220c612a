// The PDF form of the reports and the rendering form of their HTML.
#include "reports/ReportPdf.h"

#include "ReportFixture.h"
#include "app/KORError.h"
#include "reports/HTMLReport.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using namespace ReportIds;

// An empty array comes back when the file cannot be opened, so a missing file fails the "%PDF-"
// check rather than throwing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Page objects of a PDF file ("/Type /Page", not the "/Type /Pages" tree).
int pageObjects(const QByteArray& pdf)
{
    // The negative lookahead keeps "/Type /Pages" out of the count; the expression is static, so
    // it is compiled only once.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// The text of a PDF by pdftotext (poppler-utils), or nothing when the tool is not installed.
std::optional<QString> pdfText(const QString& path)
{
    // An empty path means the tool is not on the search path, and the caller skips. A timeout
    // after 30 s or a nonzero exit gives an empty string instead, so the text checks fail rather
    // than skip.
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

std::unique_ptr<TOVKORProject> longProject(ReportFixture& fx, int nbSites)
{
    // Each site receives the same three measures, so the report grows with `nbSites` and the three
    // files of the next test differ only in length.
    auto project = fx.projet(2, nbSites);
    for (const auto& site : project->Sites()) {
        fx.ajouter(*project, *site, MesureFlux, 3200, [](TOVKORMesureImplantee& m) { m.SetQuantite(10); });
        fx.ajouter(*project, *site, MesureSuperficie, 250);
        fx.ajouter(*project, *site, MesureTarvo);
    }
    return project;
}

QString reportHtml(const TOVKORProject& project)
{
    QStringList sl;
    // The report comes out as a list of lines that JoinReport puts together into the single HTML
    // string the PDF writer takes.
    GetHTMLReport(project, sl, true, false);
    return JoinReport(sl);
}

TEST(ReportPdfTest, LongProjectGivesLetterPagesThatAPdfReaderOpens)
{
    ReportFixture fx;
    TempDir dir;
    const QString shortPath = dir.file(QStringLiteral("court.pdf"));
    const QString longPath = dir.file(QStringLiteral("long.pdf"));
    const QString longerPath = dir.file(QStringLiteral("plus-long.pdf"));

    auto one = longProject(fx, 1);
    // The page count that WriteReportPdf returns is checked against the file itself in the loop
    // below.
    EXPECT_EQ(WriteReportPdf(reportHtml(*one), shortPath), 1);
    auto many = longProject(fx, 20);
    const int pages = WriteReportPdf(reportHtml(*many), longPath);
    auto more = longProject(fx, 40);
    const int morePages = WriteReportPdf(reportHtml(*more), longerPath);
    EXPECT_GT(pages, 2);
    EXPECT_GT(morePages, pages);

    // For each file, the header and trailer are checked, then the "/Type /Page" objects and the
    // Letter media boxes, each counted against the returned page total. The optional "(\.0+)?"
    // accepts both 612 and 612.0.
    for (const auto& [path, expected] :
         {std::pair{shortPath, 1}, std::pair{longPath, pages}, std::pair{longerPath, morePages}}) {
        const QByteArray pdf = readAll(path);
        ASSERT_TRUE(pdf.startsWith("%PDF-")) << path.toStdString();
        EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
        EXPECT_EQ(pageObjects(pdf), expected) << path.toStdString();
        // Letter: 8.5 × 11 in, 612 × 792 points, on every page.
        static const QRegularExpression letter(QStringLiteral("/MediaBox \\[0 0 612(\\.0+)? 792(\\.0+)?\\]"));
        EXPECT_EQ(static_cast<int>(QString::fromLatin1(pdf).count(letter)), expected);
    }

    // What a reader shows: every building, the last measure, and the page numbers.
    const std::optional<QString> text = pdfText(longPath);
    // The skip comes only after the structural checks on all three files have already run.
    if (!text)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    EXPECT_TRUE(text->contains(QStringLiteral("Informations sur le projet")));
    EXPECT_TRUE(text->contains(QStringLiteral("20 sites")));
    for (int no = 1; no <= 20; ++no)
        EXPECT_TRUE(text->contains(QStringLiteral("Bâtiment %1\n").arg(no))) << no;
    EXPECT_TRUE(text->contains(QStringLiteral("Mazout : 0 kWh")));
    EXPECT_TRUE(text->contains(QStringLiteral("Page 1 de %1").arg(pages)));
    EXPECT_TRUE(text->contains(QStringLiteral("Page %1 de %1").arg(pages)));
    // The full width of the building table is on the page: its last column is not cut off.
    EXPECT_TRUE(text->contains(QStringLiteral("Appui financier")));
}

TEST(ReportPdfTest, AnyPageDeviceGetsTheLayoutOfItsOwnPages)
{
    ReportFixture fx;
    TempDir dir;
    auto many = longProject(fx, 20);
    const QString html = reportHtml(*many);
    const int pages = WriteReportPdf(html, dir.file(QStringLiteral("reference.pdf")));

    // A device with the PDF's page layout gets the same pages; a taller page needs fewer.
    const auto onDevice = [&](const QString& name, QPageSize::PageSizeId size) {
        QPdfWriter writer(dir.file(name));
        writer.setResolution(1200);
        writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 12.7),
                                         QPageLayout::Millimeter));
        return LayoutReportOnDevice(html, writer);
    };
    EXPECT_EQ(onDevice(QStringLiteral("letter.pdf"), QPageSize::Letter), pages);
    EXPECT_EQ(pageObjects(readAll(dir.file(QStringLiteral("letter.pdf")))), pages);
    const int legal = onDevice(QStringLiteral("legal.pdf"), QPageSize::Legal);
    EXPECT_GT(legal, 0);
    EXPECT_LT(legal, pages);
}

TEST(ReportPdfTest, AnExportStoppedMidwayWritesNothingAndKeepsThePreviousFile)
{
    ReportFixture fx;
    TempDir dir;
    const QString path = dir.file(QStringLiteral("rapport.pdf"));
    {
        QFile previous(path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        previous.write("ancien");
    }
    const QString html = reportHtml(*longProject(fx, 20));
    // Stopped while laying out, before the first page, after three pages.
    for (const int stopAfter : {0, 1, 5}) {
        int calls = 0;
        QList<int> totals;
        TKORReportPdfOptions options;
        options.Progress = [&](int, int total) {
            totals << total;
            return ++calls <= stopAfter;
        };
        EXPECT_EQ(WriteReportPdf(html, path, options), 0) << stopAfter;
        EXPECT_EQ(readAll(path), QByteArray("ancien")) << stopAfter;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("rapport.pdf")});
    }
    // Told of every page when it goes to the end.
    QList<int> pagesTold;
    TKORReportPdfOptions options;
    // Calls with a zero total are left out, so each counted call stands for one page written, and
    // the count must equal the page total.
    options.Progress = [&](int done, int total) {
        if (total > 0)
            pagesTold << done;
        return true;
    };
    const int pages = WriteReportPdf(html, path, options);
    EXPECT_GT(pages, 2);
    EXPECT_EQ(pagesTold.size(), pages);
    EXPECT_TRUE(readAll(path).startsWith("%PDF-"));
}

TEST(ReportPdfTest, UnwritableFileIsRefusedWithItsMessage)
{
    TempDir dir;
    // The "absent" folder does not exist, so the file cannot be created, and the error must name
    // the path inside guillemets.
    const QString path = dir.file(QStringLiteral("absent/rapport.pdf"));
    try {
        WriteReportPdf(QStringLiteral("<html><body>x</body></html>"), path);
        FAIL() << "no error";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Impossible d’écrire le fichier PDF « %1 ».").arg(path));
    }
}

} // namespace
