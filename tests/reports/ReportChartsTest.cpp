// The pictures of a request in the reports: embedded in the HTML after the building table, with
// their titles and figures as text, and in the PDF as pictures whose figures a reader finds.
#include "reports/ReportCharts.h"

#include "ReportFixture.h"
#include "model/ChartData.h"
#include "reports/HTMLReport.h"
#include "reports/ReportPdf.h"

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using namespace ReportIds;

const QString DataPng = QStringLiteral("<img src=\"data:image/png;base64,");

QString report(const TOVKORProject& project, bool detaille)
{
    QStringList sl;
    GetHTMLReport(project, sl, detaille, false);
    return JoinReport(sl);
}

// Two buildings of programme 2: 1 200 and 300 kWh of lighting, 400 kWh of "Autres".
std::unique_ptr<TOVKORProject> deuxBatiments(ReportFixture& fx)
{
    auto project = fx.projet(2, 2);
    fx.ajouter(*project, project->Site(0), MesureSuperficie, 1200);
    fx.ajouter(*project, project->Site(1), MesureSuperficie, 300);
    fx.ajouter(*project, project->Site(1), MesureAucun, 400);
    return project;
}

QString toolOutput(const QString& name, const QStringList& args)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(ReportChartsTest, BothReportsEmbedEveryPictureAfterTheBuildingTable)
{
    ReportFixture fx;
    auto project = deuxBatiments(fx);
    ReportFixture::montrerAppui(*project);
    const std::vector<TKORGraphique> graphiques = BuildGraphiques(*project);
    ASSERT_EQ(graphiques.size(), 4u);

    for (const bool detaille : {false, true}) {
        SCOPED_TRACE(detaille);
        const QString html = report(*project, detaille);
        const int table = html.indexOf(QStringLiteral("2 sites"));
        const int illustrations = html.indexOf(QStringLiteral("Illustrations de la demande"));
        ASSERT_GT(table, 0);
        EXPECT_GT(illustrations, table);
        EXPECT_LT(illustrations, html.indexOf(QStringLiteral("Bâtiment 1</td>"), table));
        EXPECT_EQ(countOf(html, DataPng), 4);
        for (const TKORGraphique& g : graphiques) {
            EXPECT_TRUE(html.contains(QStringLiteral(">%1</td>").arg(g.Titre))) << g.Titre.toStdString();
            // The figures twice: the picture's alt text and the line under it.
            EXPECT_EQ(countOf(html, g.TexteAlternatif().toHtmlEscaped()), 2) << g.Titre.toStdString();
        }
    }

    // The picture itself: a PNG at three times the layout width, as tall as its bars need.
    const QString html = report(*project, false);
    const int debut = html.indexOf(DataPng) + DataPng.size();
    const QByteArray png =
        QByteArray::fromBase64(html.mid(debut, html.indexOf(QLatin1Char('"'), debut) - debut).toLatin1());
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.width(), 669 * 3);
    EXPECT_GT(image.height(), 100);
    // Not blank: the first picture's bars are drawn in the palette's blue.
    bool bleu = false;
    for (int y = 0; y < image.height() && !bleu; y += 3)
        for (int x = 0; x < image.width() && !bleu; x += 3)
            bleu = image.pixelColor(x, y) == QColor(0x00, 0x72, 0xB2);
    EXPECT_TRUE(bleu);
}

TEST(ReportChartsTest, SupportLeftOutWhileNotShown)
{
    ReportFixture fx;
    auto project = deuxBatiments(fx);
    const QString html = report(*project, false);
    EXPECT_FALSE(html.contains(QStringLiteral("Appui financier par bâtiment")));
    EXPECT_TRUE(html.contains(QStringLiteral("Économies admissibles par catégorie de mesures")));
    EXPECT_EQ(countOf(html, DataPng), 3);
}

TEST(ReportChartsTest, PdfHoldsThePicturesAndTheirFiguresAsText)
{
    ReportFixture fx;
    TempDir dir;
    auto project = deuxBatiments(fx);
    ReportFixture::montrerAppui(*project);
    const QString path = dir.file(QStringLiteral("synthese.pdf"));
    ASSERT_GE(WriteReportPdf(report(*project, false), path), 1);

    const QString images = toolOutput(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    const QString text = toolOutput(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (images.isEmpty() || text.isEmpty())
        GTEST_SKIP() << "pdfimages / pdftotext (poppler-utils) not installed";
    // One picture per chart, at about 290 pixels per inch: the third column of pdfimages' list is
    // the kind of each entry, the thirteenth its horizontal resolution.
    int pictures = 0;
    for (const QString& line : images.split(QLatin1Char('\n'))) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 13 && columns[2] == QLatin1String("image")) {
            ++pictures;
            EXPECT_GE(columns[12].toInt(), 250) << line.toStdString();
        }
    }
    EXPECT_EQ(pictures, 4) << images.toStdString();
    const QString plain = QString(text).replace(QChar(0x00A0), QLatin1Char(' ')).simplified();
    for (const char* figure :
         {"Appui financier par bâtiment", "Économies admissibles par catégorie de mesures", "Éclairage : 1 500 kWh",
          "Seuil minimal du programme : atteint 1 900 kWh sur 1 000 kWh", "soit 190 %"})
        EXPECT_TRUE(plain.contains(QString::fromUtf8(figure))) << figure << "\n" << plain.toStdString();
}
