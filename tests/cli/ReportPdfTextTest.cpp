// The PDF of each report of every example project, read back by a PDF reader (pdftotext), holds
// page by page the texts the report's layout put on that page, and all pages together hold the
// text of the report's HTML, in its order, each page ending with its number.
#include "catalogue/CatalogueBuilder.h"
#include "cli/KorCli.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdf.h"
#include "support/FixtureApp.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <gtest/gtest.h>

namespace {

const QString CatalogueKey = QStringLiteral("pdf-text-catalogue");

// Text without any white space: a reader puts spaces where it sees gaps, the HTML where it has
// line breaks; the characters and their order are what must match.
QString solid(QString text)
{
    // U+FFFC: where rich text keeps a picture.
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00A0}\\x{202F}\\x{FFFC}]+"));
    return text.remove(space);
}

QString htmlText(const QString& html)
{
    const qsizetype body = html.indexOf(QStringLiteral("<body"));
    return QTextDocumentFragment::fromHtml(html.mid(body < 0 ? 0 : body)).toPlainText();
}

std::optional<QString> pdfPageText(const QString& tool, const QString& path, int page)
{
    QProcess process;
    process.start(tool, {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"),
                         QString::number(page), QStringLiteral("-l"), QString::number(page), path,
                         QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(ReportPdfText, EveryPageOfEveryExampleReportHoldsItsTextsInTheReportsOrder)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    TempDir dir;
    const QString catalogue = dir.file(QStringLiteral("KORData.sdb"));
    TOVCatalogueBuilder::Build(
        {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
        catalogue, CatalogueKey, false);
    const TVexaAppContext context = FixtureAppContext(dir.path(), CatalogueKey);

    const QDir examples(kor::test::SourcePath("data/examples"));
    const QStringList inputs = examples.entryList({QStringLiteral("*.json")}, QDir::Files);
    ASSERT_FALSE(inputs.isEmpty());
    for (const QString& input : inputs) {
        for (const bool summary : {false, true}) {
            SCOPED_TRACE((input + (summary ? QStringLiteral(" --summary") : QString())).toStdString());
            const QString html = dir.file(QStringLiteral("r.html"));
            const QString pdf = dir.file(QStringLiteral("r.pdf"));
            QStringList command{QStringLiteral("--catalogue"), catalogue, QStringLiteral("report"),
                                examples.filePath(input), QStringLiteral("-o"), html, QStringLiteral("--pdf"), pdf,
                                QStringLiteral("--force")};
            if (summary)
                command << QStringLiteral("--summary");
            QString out, err;
            QTextStream outStream(&out), errStream(&err);
            ASSERT_EQ(RunKorCli(command, outStream, errStream, context), 0) << err.toStdString();

            QFile file(html);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QString source = QString::fromUtf8(file.readAll());
            const TKORReportLayout layout(source, ReportPageInches());
            ASSERT_GE(layout.PageCount(), 1);
            QString allPages;
            for (int page = 0; page < layout.PageCount(); ++page) {
                const std::optional<QString> text = pdfPageText(tool, pdf, page + 1);
                ASSERT_TRUE(text.has_value()) << "page " << page + 1;
                const QString footer = QStringLiteral("Page %1 de %2").arg(page + 1).arg(layout.PageCount());
                const QString onPage = solid(*text);
                ASSERT_TRUE(onPage.endsWith(solid(footer))) << "page " << page + 1 << ": " << text->toStdString();
                const QString body = onPage.chopped(solid(footer).size());
                EXPECT_EQ(body, solid(layout.PageTexts(page).join(QString()))) << "page " << page + 1;
                allPages += body;
            }
            // No page beyond the layout's: the reader refuses the page range.
            EXPECT_FALSE(pdfPageText(tool, pdf, layout.PageCount() + 1).has_value());
            EXPECT_EQ(allPages, solid(htmlText(source)));
        }
    }
}
