// Saving and loading a project of 100 buildings × 50 measures, against the same rows inserted raw
// with SQLCipher in one transaction and read back raw, and against recomputing every measure.
// Goals: save within 1.5× the raw insert; load within 2× the raw read plus the recomputation.
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectFileSchema.h"
#include "support/SourceTree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// With kMeasures, gives 100 × 50 = 5 000 measures in the saved file.
constexpr int kBuildings = 100;
constexpr int kMeasures = 50;
const QString kCataloguePassword = QStringLiteral("bench-catalogue");
// Given to the application through its environment, and used directly by the raw baselines to open
// the same files.
const QString kProjectPassword = QStringLiteral("bench-project");

// Built once, on the first call to env(), by whichever benchmark runs first; its folder and files
// last until the program exits.
struct Env
{
    QTemporaryDir dir;
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TOVKORProject> project;
    // The file written once by the constructor; BM_RawInsert, BM_LoadProject and BM_RawRead all
    // read it.
    QString saved;

    Env()
    {
        const QString data = kor::test::SourcePath("data/catalogue/");
        const QString catalogue = dir.filePath(QStringLiteral("KORData.sdb"));
        TOVCatalogueBuilder::Build({data + QStringLiteral("schema.sql"), data + QStringLiteral("sample.sql")},
                                   catalogue, kCataloguePassword, false);
        // A fresh, empty environment holding only the two keys, passed to the application through
        // context.Environment.
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), kCataloguePassword);
        environment.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), kProjectPassword);
        TVexaAppContext context;
        context.Folder = dir.path();
        context.Arguments = QStringList();
        context.Environment = environment;
        app = std::make_unique<TOVAppKOR>(context, TOVAppKORProgrammeMode::NIV);
        // The catalogue path is set before Initialize, which runs against it.
        app->SetCataloguePath(catalogue);
        app->Initialize();

        // Measures of three kinds: entered savings, a lighting formula, a catalogue curve.
        project = std::make_unique<TOVKORProject>();
        project->SetOVProg(ProgrammeOE_Presc);
        project->SetNoDossier(QStringLiteral("BANC-1"));
        // Sites numbered 1 to 100 with the same vocation, nature, source and area; only name,
        // address and reference consumption differ.
        for (int b = 1; b <= kBuildings; ++b) {
            TOVKORSite& site = project->CreerSite();
            site.SetNo(b);
            site.SetName(QStringLiteral("Bâtiment %1").arg(b));
            site.SetAddress(QStringLiteral("%1, rue Principale").arg(b));
            site.SetVocationID(1);
            site.SetNature(TOVKORNature::BatimentExistant);
            site.SetSource(TOVKORSource::Combustible);
            site.SetArea(5000.0);
            site.SetConsRef(TOVKORTypeEnergie::Electricite, 1000000 + b);
            for (int m = 0; m < kMeasures; ++m) {
                auto mesure = std::make_unique<TOVKORMesureImplantee>(project->GetProchainNoMesure());
                // m % 3 splits the 50 measures into 17 of id 500002 (m = 0, 3…48), 17 of id 1001
                // (m = 1…49) and 16 of id 1801; each id must exist in the sample catalogue, since
                // FindMesureByID's result is used unchecked.
                switch (m % 3) {
                case 0:
                    mesure->SetMesureInfo(app->Catalogue().FindMesureByID(500002));
                    mesure->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000 + m);
                    break;
                case 1:
                    mesure->SetMesureInfo(app->Catalogue().FindMesureByID(1001));
                    mesure->SetSaisiChoix(mesure->MesureInfo()->FSaisiInfo.LstChoix().Find(2));
                    mesure->SetQuantite(10 + m);
                    mesure->SetModeControl(app->LstEclGainControl().Find(3));
                    break;
                default:
                    mesure->SetMesureInfo(app->Catalogue().FindMesureByID(1801));
                    mesure->SetSaisiValeur(100.0 + m);
                    break;
                }
                // Every measure carries a text description, so each saved row has a text field of
                // its own.
                mesure->SetDescModele(QStringLiteral("Modèle %1").arg(m));
                site.MesureImplantee().Ajouter(std::move(mesure));
            }
        }
        saved = dir.filePath(QStringLiteral("Projet.ovniv"));
        // Saved once here, so the load and the raw baselines work on the same file.
        TOVKORProjectFile::SaveToFile(*project, saved);
    }
};

Env& env()
{
    static Env e;
    return e;
}

void BM_SaveProject(benchmark::State& state)
{
    Env& e = env();
    // A separate path leaves the saved file untouched; each iteration overwrites it and it is
    // removed at the end.
    const QString path = e.dir.filePath(QStringLiteral("Sauvegarde.ovniv"));
    for (auto _ : state)
        TOVKORProjectFile::SaveToFile(*e.project, path);
    QFile::remove(path);
}

// The same rows with the same values, bound by position in one transaction, into a new file.
void BM_RawInsert(benchmark::State& state)
{
    Env& e = env();
    const QString path = e.dir.filePath(QStringLiteral("Brut.ovniv"));
    // The values are read once from the saved file, so that the baseline binds exactly what the save binds.
    std::vector<std::vector<std::vector<std::pair<QString, QVariant>>>> tables;
    {
        TOVDatabase db(e.saved, kProjectPassword, TOVDatabase::OpenMode::ReadOnly);
        for (const QString& table : KORProjectFileSchema::TablesLues) {
            TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM %1").arg(table));
            std::vector<std::vector<std::pair<QString, QVariant>>> rows;
            while (q.next()) {
                std::vector<std::pair<QString, QVariant>> row;
                // Column 0 is skipped, so it is neither kept here nor bound by the insert below.
                for (int c = 1; c < q.columnCount(); ++c) {
                    QVariant v;
                    // Non-null values are all read as text and later bound as text.
                    if (!q.isNullAt(c))
                        v = q.readTextAt(c);
                    row.emplace_back(q.columnName(c), v);
                }
                rows.push_back(std::move(row));
            }
            tables.push_back(std::move(rows));
        }
    }
    for (auto _ : state) {
        // Removed first, so every iteration creates the file from nothing.
        QFile::remove(path);
        TOVDatabase db(path, kProjectPassword, TOVDatabase::OpenMode::Create);
        // One transaction covers table creation and every insert, committed once at the end.
        TOVTransaction transaction(db);
        for (const QString& ddl : KORProjectFileSchema::CreateTables)
            db.exec(ddl);
        for (std::size_t t = 0; t < tables.size(); ++t) {
            // The column list comes from a table's first row, so a table with no rows is skipped.
            if (tables[t].empty())
                continue;
            QStringList columns;
            QStringList params;
            // Named parameters take the column names, so :name binds by name below.
            for (const auto& [name, value] : tables[t].front()) {
                columns << name;
                params << QLatin1Char(':') + name;
            }
            TOVQuery q =
                db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(KORProjectFileSchema::TablesLues[int(t)], columns.join(','), params.join(',')));
            for (const auto& row : tables[t]) {
                // Rewinds the prepared insert before each row's values are bound.
                q.reset();
                for (const auto& [name, value] : row)
                    value.isNull() ? q.bindNull(name) : q.bindText(name, value.toString());
                q.exec();
            }
        }
        transaction.commit();
    }
    QFile::remove(path);
}

void BM_LoadProject(benchmark::State& state)
{
    Env& e = env();
    for (auto _ : state) {
        // A fresh project each iteration, so every load starts empty; its destruction falls inside
        // the timed loop.
        TOVKORProject project;
        TOVKORProjectFile::LoadFromFile(project, e.saved);
        benchmark::DoNotOptimize(project.SiteCount());
    }
}

void BM_RawRead(benchmark::State& state)
{
    Env& e = env();
    for (auto _ : state) {
        // Reads every column, column 0 included, and sums text lengths so the reads count as used.
        TOVDatabase db(e.saved, kProjectPassword, TOVDatabase::OpenMode::ReadWrite);
        std::int64_t sum = 0;
        for (const QString& table : KORProjectFileSchema::TablesLues) {
            TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM %1").arg(table));
            while (q.next())
                for (int c = 0; c < q.columnCount(); ++c)
                    sum += q.readTextAt(c).size();
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The model's share of a load: every measure computed again.
void BM_RecomputeAll(benchmark::State& state)
{
    Env& e = env();
    // Recomputes the constructor's project in place, over the same 5 000 measures a load would
    // compute again.
    for (auto _ : state)
        for (const auto& site : e.project->Sites())
            site->MesureImplantee().UpdateEconomies();
}

} // namespace

// Each benchmark runs for at least 2 seconds, reported in milliseconds.
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawInsert)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_RecomputeAll)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    // No widget is created, so a QCoreApplication is enough; it must exist before env() builds the
    // application object.
    QCoreApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
