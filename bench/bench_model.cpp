// Full recomputation of a generated project (100 buildings × 50 measures, curve modes included)
// against a baseline of the bare curve queries that the same recomputation runs, measured in the
// same run, alternately with it (PairedRun.h). Counters: time per measure and the ratio
// recomputation / bare queries.
#include "BenchInstallation.h"
#include "PairedRun.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "model/CourbeEconomie.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

namespace {

// Key given to StartBenchApplication with the temporary folder and catalogueSql().
const QString Password = QStringLiteral("bench-catalogue-key");

// One curve lookup as a recomputation makes it: catalogue measure id, ordinals of the site's
// nature and source, the site's vocation used for calculation, the value searched, and whether the
// area query or the maximum-value query applies.
struct CurveCall
{
    int mesureID;
    int nature;
    int source;
    int vocation;
    double valeur;
    bool area;
};

struct Env
{
    QTemporaryDir dir;
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TOVKORProject> projet;
    std::vector<CurveCall> calls; // the curve lookups one recomputation makes
    // 100 × 50 = 5 000, the divisor for us_per_measure.
    int measures = 0;
};

Env* g_env = nullptr;

QString catalogueSql()
{
    QString sql = QStringLiteral(
        "INSERT INTO tblOrvalie (OV_PROG, OV_Version) VALUES ('OV-KOR', '1.1');\n"
        "INSERT INTO tblProgrammeOV (id_ProgrammeOV, ProgrammeOV_Code, ProgrammeOV_ModeAdm, ProgrammeOV_Seuil,"
        " ProgDef_HoraireEcl_Exterieur, ProgDef_HoraireEcl_Interieur, ProgDef_EffetX_NonTAE_Elec_Reg,"
        " ProgDef_EffetX_NonTAE_Comb_Reg, ProgDef_EffetX_TAE_Elec_Reg) VALUES"
        " (1, 1, 1, 50000, 4000, 3000, -0.1, -0.2, -0.1), (2, 2, 2, 1000, 4000, 3000, -0.1, -0.2, -0.1),"
        " (3, 3, 1, 50000, 4000, 3000, -0.1, -0.2, -0.1);\n"
        "INSERT INTO tblVocation (id_vocation, Vocation_nom, vocation_HorEcl_Int, vocation_HorEcl_Ext) VALUES"
        " (1, 'Bureaux', 3000, 4000), (2, 'Commerce', 3500, 4200);\n"
        "INSERT INTO tblClasseAppui VALUES (1, 'A', 0.05), (2, 'B', 0.07);\n"
        "INSERT INTO tblNature VALUES (1, 0.04, 0.05), (2, 0.05, 0.05);\n"
        "INSERT INTO tblCategorieMesure (id_categorie, Categorie_Desc) VALUES (1, 'Éclairage'), (2, 'CVCA');\n"
        "INSERT INTO tblGainControle VALUES (1, 'Minuterie', 25, 20, 10);\n"
        "INSERT INTO tblMesure_Choix (id_mesureChoix, MesureChoix_ListID, mesurechoix_desc, MesureChoix_ParamVal1,"
        " MesureChoix_ParamVal2) VALUES (1, 1, 'a', 40, 0), (2, 1, 'b', 80, 30);\n");
    // Ten measures: five curve modes, five formula or direct-entry modes.
    struct M
    {
        // Fields in order: measure id, calculation mode, input code, hour type, choice list,
        // regulation mode; ids 1 to 5 get category 2 and curve rows below.
        int id, mode, code, typeHoraire, liste, regulation;
    };
    // Example: {6, 5, 26, 2, 0, 2} is measure 6 in mode 5 with code 26, hour type 2, no choice
    // list, regulation mode 2.
    const M mesures[] = {{1, 1, 20, 0, 0, 0},  {2, 2, 15, 0, 0, 0},  {3, 10, 26, 0, 0, 0}, {4, 12, 21, 0, 0, 0},
                         {5, 14, 32, 0, 1, 0}, {6, 5, 26, 2, 0, 2},  {7, 6, 32, 1, 1, 1},  {8, 8, 34, 0, 0, 0},
                         {9, 3, 32, 5, 1, 0},  {10, 13, 26, 2, 0, 0}};
    for (const M& m : mesures) {
        // Placeholders: %1 id, %2 category, %3 mode, %4 code, %5 hour type, %6 choice list, %7
        // regulation; hours 2000 and parameter 1.5 are the same for all ten.
        sql +=
            QStringLiteral("INSERT INTO tblMesure (id_mesure, mesure_categorieid, mesure_nom, mesure_modeCalcul,"
                           " Mesure_TypeSaisiMesureID, mesure_TypeHoraire, mesure_horaire,"
                           " Mesure_TypeSaisiListeChoixID, Mesure_OptRegulationMode, mesure_CalculParam1NB,"
                           " mesure_CalculParam1BE, Mesure_AvecNbGlace, Mesure_TypeAppui_SI_Presc_NB,"
                           " Mesure_TypeAppui_SI_Presc_BE, Mesure_TypeAppui_OE_Presc_NB, Mesure_TypeAppui_OE_Presc_BE,"
                           " Mesure_TypeAppui_OE_SurM_NB, Mesure_TypeAppui_OE_SurM_BE)"
                           " VALUES (%1, %2, 'Mesure %1', %3, %4, %5, 2000, %6, %7, 1.5, 1.5, 1, 1, 1, 1, 2, 1, 2);\n")
                .arg(m.id)
                .arg(m.id <= 5 ? 2 : 1)
                .arg(m.mode)
                .arg(m.code)
                .arg(m.typeHoraire)
                .arg(m.liste)
                .arg(m.regulation);
        // Only ids 1 to 5: 2 natures × 20 segments = 40 curve rows per measure, 200 in all; the
        // third value climbs 1000, 2000… 20000 while the later two are s and 2s.
        if (m.id <= 5) {
            // Twenty segments per nature, as a real curve table holds them.
            for (int nature = 1; nature <= 2; ++nature)
                for (int s = 1; s <= 20; ++s)
                    sql +=
                        QStringLiteral("INSERT INTO tblMesureCourbe VALUES (%1, %2, 0, NULL, %3, 0.5, %4, 1.1, %5);\n")
                            .arg(m.id)
                            .arg(nature)
                            .arg(s * 1000)
                            .arg(s)
                            .arg(s * 2);
        }
    }
    return sql;
}

Env* buildEnv()
{
    auto* env = new Env();
    env->app = StartBenchApplication(env->dir, catalogueSql(), Password);

    env->projet = TOVKORProject::CreerNouveau(ProgrammeOE_Presc, 100);
    // The single gain control row inserted by catalogueSql, shared by every measure.
    TOVKORGainControl* gain = env->app->LstEclGainControl().Find(1);
    for (int b = 0; b < 100; ++b) {
        TOVKORSite& site = env->projet->Site(b);
        site.SetNature(b % 2 ? TOVKORNature::BatimentExistant : TOVKORNature::NouveauBatiment);
        site.SetSource(b % 3 ? TOVKORSource::Combustible : TOVKORSource::Electrique);
        site.SetArea(1000.0 + 90.0 * b);
        // Vocation alternates 1 and 2, so both vocation rows are looked up.
        site.SetVocationID(1 + b % 2);
        for (int i = 0; i < 50; ++i) {
            const int id = 1 + i % 10;
            TOVKORMesureInfo* info = env->app->Catalogue().FindMesureByID(id);
            auto m = std::make_unique<TOVKORMesureImplantee>(env->projet->GetProchainNoMesure());
            m->SetMesureInfo(info);
            // Measure 4 gets a value in 40 to 89; the others get 100 + 37i + b, such as 100 + 74 +
            // 5 = 179 for building 5, i = 2.
            m->SetSaisiValeur(id == 4 ? 40.0 + i : 100.0 + 37.0 * i + b);
            m->SetQuantite(1 + i % 7);
            m->SetModeControl(gain);
            m->SetSaisiChoix(info->FSaisiInfo.LstChoix().Find(1 + i % 2));
            m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000 + i);
            site.MesureImplantee().Ajouter(std::move(m));
            ++env->measures;
        }
        // The lookups this building's curve measures make, in the same order of values.
        for (TOVKORMesureImplantee* m : site.MesureImplantee().Values()) {
            const TOVKORExplication& ex = m->Explication();
            if (ex.Courbe)
                env->calls.push_back({m->MesureInfo()->FID, ordinalOf(site.Nature()), ordinalOf(site.Source()),
                                      site.VocationCalculID(), ex.ValeurRecherche, ex.ParametreArea});
        }
    }
    return env;
}

// The bare queries: one prepared statement per parameter name, positions resolved once.
class BareCurveQueries
{
public:
    // Prepares the model's own two SQL texts on the application's raw SQLite handle, so the
    // baseline runs the same queries: index 0 for maximum-value lookups, index 1 for area lookups.
    BareCurveQueries()
    {
        sqlite3* db = g_env->app->DBConnection().handle();
        // The UTF-8 buffers stay alive through preparation; length −1 makes SQLite read up to the
        // terminating NUL.
        const QByteArray sqls[2] = {TOVKORCourbeEconomie::SQLValeurMax.toUtf8(),
                                    TOVKORCourbeEconomie::SQLArea.toUtf8()};
        for (int i = 0; i < 2; ++i)
            sqlite3_prepare_v2(db, sqls[i].constData(), -1, &m_stmts[i], nullptr);
    }
    // sqlite3_finalize is a no-op on a null statement, so one that failed to prepare is harmless
    // here.
    ~BareCurveQueries()
    {
        for (sqlite3_stmt* s : m_stmts)
            sqlite3_finalize(s);
    }
    // Copies would finalize the same two statements twice, so copying is forbidden.
    BareCurveQueries(const BareCurveQueries&) = delete;
    BareCurveQueries& operator=(const BareCurveQueries&) = delete;

    // Every lookup of one recomputation; returns the sum of the columns read.
    double Pass()
    {
        // Parameters are bound by position 1 to 5 as measure, nature, source, vocation, value, so
        // both SQL texts must take them in that order. Only the first row is read, and its five
        // columns are summed so reading them cannot be skipped.
        double sum = 0;
        for (const CurveCall& c : g_env->calls) {
            sqlite3_stmt* s = m_stmts[c.area ? 1 : 0];
            // Rewinds the statement before rebinding; the reset after the step keeps it from
            // staying active between lookups.
            sqlite3_reset(s);
            sqlite3_bind_int(s, 1, c.mesureID);
            sqlite3_bind_int(s, 2, c.nature);
            sqlite3_bind_int(s, 3, c.source);
            sqlite3_bind_int(s, 4, c.vocation);
            sqlite3_bind_double(s, 5, c.valeur);
            if (sqlite3_step(s) == SQLITE_ROW)
                sum += sqlite3_column_double(s, 0) + sqlite3_column_double(s, 1) + sqlite3_column_double(s, 2) +
                       sqlite3_column_double(s, 3) + sqlite3_column_double(s, 4);
            sqlite3_reset(s);
        }
        return sum;
    }

private:
    sqlite3_stmt* m_stmts[2] = {nullptr, nullptr};
};

// The project's full recomputation, paired with the bare queries it makes.
void BM_FullRecompute(benchmark::State& state)
{
    // Built per benchmark run, outside the timed pair, so statement preparation is not measured.
    BareCurveQueries bare;
    double sum = 0;
    std::int64_t total = 0;
    // First function: recompute every site's measures and read both totals; total accumulates
    // across passes.
    runPair(
        state,
        [&] {
            for (const auto& site : g_env->projet->Sites())
                site->MesureImplantee().UpdateEconomies();
            total += g_env->projet->EconomiesAdmissiblesTotal();
            benchmark::DoNotOptimize(g_env->projet->GetAppuiTotal());
        },
        [&] { sum += bare.Pass(); });
    // Marks the accumulated results as used once the timed passes are over.
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(total);
    // Reads the ours_us counter runPair leaves; were it absent, operator[] would insert a zero
    // counter. Example: 50 000 µs / 5 000 measures = 10 µs per measure.
    state.counters["us_per_measure"] = state.counters["ours_us"] / g_env->measures;
    // Curve lookups per recomputation, the size of one bare pass.
    state.counters["queries"] = double(g_env->calls.size());
    state.counters["measures"] = g_env->measures;
}

} // namespace

BENCHMARK(BM_FullRecompute)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // No widget is created, so a QCoreApplication is enough.
    QCoreApplication qapp(argc, argv);
    g_env = buildEnv();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_env;
    return 0;
}
