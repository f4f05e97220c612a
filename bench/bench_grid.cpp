// The step-2 grid over a generated project (100 buildings × 50 measures = 5 000 rows): its rebuild
// (the page's RefreshGrid: rows, tree, sort, layout of the view) and its filter (a search text set
// then cleared: two filter passes), each against the baseline of building the same rows' texts
// without a view (BuildMesureGrilleRows), run alternately with it (PairedRun.h). Goal: both
// ratios ≤ 1.5.
#include "BenchInstallation.h"
#include "PairedRun.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureGrilleRow.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "ui/MesuresPage.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <ctime>
#include <memory>

namespace {

// Key given to StartBenchApplication together with the temporary folder and catalogueSql(), for
// the catalogue this bench runs against.
const QString Password = QStringLiteral("bench-catalogue-key");

// State shared by both benchmarks, built once by buildEnv before any benchmark runs. Members are
// destroyed in reverse order of declaration: the page, then the project, then the application,
// then the temporary folder.
struct Env
{
    QTemporaryDir dir;
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TOVKORProject> projet;
    std::unique_ptr<TMesuresPage> page;
    // Number of measures added by buildEnv, 100 × 50 = 5 000, reported as the "rows" counter
    // beside the rows the view actually shows.
    int rows = 0;
};

// Set in main before RunSpecifiedBenchmarks; the benchmark functions dereference it unchecked, so
// buildEnv must run first.
Env* g_env = nullptr;

// Ten measures of different input kinds and options, in three categories, all taking their
// savings as entered (mode 8), so that building the project costs nothing but the grid.
QString catalogueSql()
{
    QString sql = QStringLiteral(
        "INSERT INTO tblOrvalie (OV_PROG, OV_Version) VALUES ('OV-KOR', '1.1');\n"
        "INSERT INTO tblProgrammeOV (id_ProgrammeOV, ProgrammeOV_Code, ProgrammeOV_ModeAdm, ProgrammeOV_Seuil,"
        " ProgDef_EffetX_NonTAE_Elec_Reg, ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_TAE_Elec_Reg) VALUES"
        " (1, 1, 1, 50000, -0.1, -0.2, -0.1), (2, 2, 2, 1000, -0.1, -0.2, -0.1), (3, 3, 1, 50000, -0.1, -0.2, -0.1);\n"
        "INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_HorEcl_Int, vocation_HorEcl_Ext) VALUES"
        " (1, 'Bureaux', 3000, 4000);\n"
        "INSERT INTO tblClasseAppui VALUES (1, 'A', 0.05), (2, 'B', 0.07);\n"
        "INSERT INTO tblNature VALUES (1, 0.04, 0.05), (2, 0.05, 0.05);\n"
        "INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc, Categorie_parent_id) VALUES"
        " (1, 'Éclairage', 0), (2, 'Lampes', 1), (3, 'CVCA', 0);\n"
        "INSERT INTO tblGainControle VALUES (1, 'Minuterie', 25, 20, 10);\n"
        "INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_desc) VALUES"
        " (1, 1, '5 HP'), (2, 1, '10 HP');\n");
    // Input-kind code for each measure id, indexed by id − 1; measure 9 gets codes[8] = 31, the
    // only one given choice list 1 below.
    const int codes[] = {20, 19, 21, 25, 28, 22, 23, 26, 31, 33};
    // Placeholders: %1 id, %2 category 1 + id % 3 (id 3 → 1, id 1 → 2, id 2 → 3), %3 code, %4
    // choice list, %5 id % 2 used for both the quantity flag and the hour override flag, %6
    // regulation mode 2 for id 8 only.
    for (int id = 1; id <= 10; ++id)
        sql += QStringLiteral("INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_modeCalcul,"
                              " Mesure_TypeSaisiMesureID, Mesure_TypeSaisiListeChoixID, Mesure_AvecQte,"
                              " Mesure_OptRegulationMode, Mesure_OptOverride_Horaire, Mesure_TypeAppui_SI_Presc_NB,"
                              " Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_OE_Presc_NB,"
                              " Mesure_TypeAppui_OE_Presc_BE, Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE)"
                              " VALUES (%1, %2, 'Mesure %1', 8, %3, %4, %5, %6, %5, 1, 1, 1, 2, 1, 2);\n")
                   .arg(id)
                   .arg(1 + id % 3)
                   .arg(codes[id - 1])
                   .arg(codes[id - 1] == 31 ? 1 : 0)
                   .arg(id % 2)
                   .arg(id == 8 ? 2 : 0);
    return sql;
}

Env* buildEnv()
{
    // Allocated with new and owned by g_env; main deletes it after the benchmarks.
    auto* env = new Env();
    env->app = StartBenchApplication(env->dir, catalogueSql(), Password);

    // The loop below reads Site(0) through Site(99), matching the 100 passed here.
    env->projet = TOVKORProject::CreerNouveau(ProgrammeOE_Presc, 100);
    // The single gain control row inserted by catalogueSql, shared by all 5 000 measures.
    TOVKORGainControl* gain = env->app->Catalogue().LstEclGainControl().Find(1);
    for (int b = 0; b < 100; ++b) {
        TOVKORSite& site = env->projet->Site(b);
        // Nature alternates by building; source is electric when b is a multiple of 3 (0, 3, 6…)
        // and fuel otherwise; area runs from 1000 to 1000 + 90 × 99 = 9910.
        site.SetNature(b % 2 ? TOVKORNature::BatimentExistant : TOVKORNature::NouveauBatiment);
        site.SetSource(b % 3 ? TOVKORSource::Combustible : TOVKORSource::Electrique);
        site.SetArea(1000.0 + 90.0 * b);
        site.SetVocationID(1);
        for (int i = 0; i < 50; ++i) {
            // Ids cycle 1 to 10, so each building holds each catalogue measure five times.
            TOVKORMesureInfo* info = env->app->Catalogue().FindMesureByID(1 + i % 10);
            auto m = std::make_unique<TOVKORMesureImplantee>(env->projet->GetProchainNoMesure());
            m->SetMesureInfo(info);
            // Entered value differs per row: building 2, measure 3 gives 100 + 111 + 2 = 213.
            m->SetSaisiValeur(100.0 + 37.0 * i + b);
            m->SetQuantite(1 + i % 7);
            m->SetModeControl(gain);
            // Choice 1 or 2 alternately, drawn from the measure's own choice list.
            m->SetSaisiChoix(info->FSaisiInfo.LstChoix().Find(1 + i % 2));
            // Hour override on for i = 0, 4, 8…, so one row in four carries it.
            m->SetHoraireOverride(i % 4 == 0);
            m->SetHoraireAnnuelOverride(2000 + i);
            m->SetHoraireJust(QStringLiteral("Horaire\r\nparticulier"));
            m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000 + i);
            site.MesureImplantee().Ajouter(std::move(m));
            ++env->rows;
        }
    }
    // The page is created and shown the project only after all 5 000 measures exist; the fixed
    // 1200 × 800 size gives every run the same view to lay out.
    env->page = std::make_unique<TMesuresPage>();
    env->page->resize(1200, 800);
    env->page->DisplayProject(env->projet.get());
    return env;
}

// The baseline: the same rows' texts, without a view.
void buildRowTexts()
{
    // DoNotOptimize on the data keeps the built vector from being discarded as unused.
    const std::vector<TOVMesureGrilleRow> rows = BuildMesureGrilleRows(*g_env->projet);
    benchmark::DoNotOptimize(rows.data());
}

void BM_GridRebuild(benchmark::State& state)
{
    runPair(
        state, [] { g_env->page->RefreshGrid(); }, buildRowTexts);
    // Set after runPair returns; rows_shown is the size of RowsShown() after the last refresh, to
    // compare against all rows.
    state.counters["rows"] = double(g_env->rows);
    state.counters["rows_shown"] = double(g_env->page->RowsShown().size());
}

// A search text set then cleared: two filter passes.
void BM_GridFilter(benchmark::State& state)
{
    // Precondition: the page must hold a QLineEdit named "edRecherche"; findChild returns nullptr
    // otherwise and the lambda dereferences it.
    QLineEdit* search = g_env->page->findChild<QLineEdit*>(QStringLiteral("edRecherche"));
    runPair(
        state,
        [search] {
            search->setText(QStringLiteral("Mesure 3"));
            search->clear();
        },
        buildRowTexts);
    // One more pass outside the timed loop, so rows_found counts the rows matching "Mesure 3";
    // clearing afterwards leaves the page unfiltered.
    search->setText(QStringLiteral("Mesure 3"));
    state.counters["rows_found"] = double(g_env->page->RowsShown().size());
    search->clear();
}

} // namespace

BENCHMARK(BM_GridRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridFilter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, since the platform plugin is chosen at construction;
    // widgets then need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    // Set before buildEnv, so every QLocale made by default afterwards, in the page and in the row
    // texts, uses French (Canada) formats.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::Canada));
    g_env = buildEnv();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The page goes before the project it shows.
    g_env->page.reset();
    // The page is already gone, so deleting Env destroys the project, the application and the
    // temporary folder in that order.
    delete g_env;
    return 0;
}
