// The reports of the largest project (100 buildings × 50 measures, the test generator's): the PDF of
// the entry report and of the summary report from their HTML, each run alternately with the HTML
// generation of the same report (PairedRun.h), and the opening of the viewer on the entry report
// (the HTML generated, laid out into pages, the first page painted on screen). Goals, in processor
// time: entry PDF ≤ 2 s, summary PDF ≤ 1 s, viewer ≤ 1 s; the ratio to the HTML is printed too.
#include "PairedRun.h"
#include "catalogue/CatalogueBuilder.h"
#include "cli/ComputeInput.h"
#include "model/Project.h"
#include "reports/HTMLReport.h"
#include "reports/ReportLayout.h"
#include "reports/ReportPdf.h"
#include "support/FixtureApp.h"
#include "support/LargestProject.h"
#include "support/RecordingDialogs.h"
#include "support/SourceTree.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString kCataloguePassword = QStringLiteral("bench-report-catalogue");

struct Env
{
    QTemporaryDir dir;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TOVKORProject> project;

    Env()
    {
        const QString data = kor::test::SourcePath("data/catalogue/");
        const QString catalogue = dir.filePath(QStringLiteral("KORData.sdb"));
        TOVCatalogueBuilder::Build({data + QStringLiteral("schema.sql"), data + QStringLiteral("sample.sql")},
                                   catalogue, kCataloguePassword, false);
        app = StartFixtureApp(FixtureAppContext(dir.path(), kCataloguePassword, dialogs), catalogue);
        project = BuildComputeProject(largest::LargestProjectInput(*dialogs), *dialogs);
    }

    QString html(bool entry) const
    {
        QStringList lines;
        GetHTMLReport(*project, lines, entry, false);
        return JoinReport(lines);
    }
};

Env& env()
{
    static Env e;
    return e;
}

void pdfAgainstHtml(benchmark::State& state, bool entry)
{
    Env& e = env();
    const QString html = e.html(entry);
    const QString pdf = e.dir.filePath(QStringLiteral("rapport.pdf"));
    int pages = 0;
    runPair(
        state, [&] { pages = WriteReportPdf(html, pdf); }, [&] { benchmark::DoNotOptimize(e.html(entry)); });
    state.counters["pages"] = pages;
}

void BM_EntryReportPdf(benchmark::State& state)
{
    pdfAgainstHtml(state, true);
}

void BM_SummaryReportPdf(benchmark::State& state)
{
    pdfAgainstHtml(state, false);
}

// What the viewer does before it shows: the report's HTML, its pages, the first page on a screen of
// 96 dots per inch.
void BM_ViewerOpening(benchmark::State& state)
{
    Env& e = env();
    QImage screen(816, 1056, QImage::Format_ARGB32_Premultiplied);
    runPair(
        state,
        [&] {
            const TKORReportLayout layout(e.html(true), ReportPageInches());
            screen.fill(Qt::white);
            QPainter painter(&screen);
            layout.PaintPage(painter, 0, 96.0);
        },
        [&] { benchmark::DoNotOptimize(e.html(true)); });
}

} // namespace

BENCHMARK(BM_EntryReportPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SummaryReportPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ViewerOpening)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
