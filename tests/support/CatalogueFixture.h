#pragma once
// The catalogues of the tests. A CatalogueFixture is a small encrypted reference catalogue made by a
// test: the full schema of data/catalogue/schema.sql and the version row, built with the catalogue
// builder into a temporary folder, then open for the test to add only the rows it needs (bound
// parameters, missing columns take the schema's defaults). The test loads it with
// LoadCatalogue(fixture.db(), catalogue) and queries the same connection, as the program does with its
// catalogue. Build() makes the same file at a path of the test's choosing, and sample() the catalogue
// delivered with the program.
//
// Header-only so that every test program that links kor_catalogue (catalogue, model, ...) can use it.
#include "SourceTree.h"
#include "TempDir.h"
#include "app/KORError.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/Database.h"

#include <QFile>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

class CatalogueFixture
{
public:
    using Values = std::vector<std::pair<QString, QVariant>>;

    static QString schemaPath() { return kor::test::SourcePath("data/catalogue/schema.sql"); }
    static QString password() { return QStringLiteral("fixture-catalogue-key"); }

    static QString samplePath() { return kor::test::SourcePath("data/catalogue/sample.sql"); }
    static inline const QString VersionRow = QStringLiteral("'OV-KOR', '1.1'");

    // Builds at `path` (replacing a file there) a catalogue of the schema and the version row
    // (OV_PROG, OV_Version) given as SQL values, then `extraSql` (to drop or reshape a table, for
    // instance), keyed with `key`.
    static void Build(const QString& path, const QString& key, const QString& versionRow = VersionRow,
                      const QString& extraSql = QString())
    {
        TempDir sources;
        const QString version = sources.file(QStringLiteral("version.sql"));
        writeFile(version,
                  QStringLiteral("INSERT INTO tblOrvalie (OV_PROG, OV_Version) VALUES (%1);\n").arg(versionRow));
        QStringList scripts{schemaPath(), version};
        if (!extraSql.isEmpty()) {
            const QString extra = sources.file(QStringLiteral("extra.sql"));
            writeFile(extra, extraSql);
            scripts << extra;
        }
        TOVCatalogueBuilder::Build(scripts, path, key, true);
    }

    // The catalogue delivered with the program (data/catalogue), keyed with password(), built once
    // per test program; tests only read it.
    static const QString& sample()
    {
        static TempDir dir;
        static const QString path = [] {
            const QString file = dir.file(QStringLiteral("KORData.sdb"));
            TOVCatalogueBuilder::Build({schemaPath(), samplePath()}, file, password(), false);
            return file;
        }();
        return path;
    }

    // The schema and the version row, then `extraSql`, open for the test to add its rows.
    explicit CatalogueFixture(const QString& extraSql = QString())
    {
        m_path = m_dir.file(QStringLiteral("KORData.sdb"));
        Build(m_path, password(), VersionRow, extraSql);
        m_db.open(m_path, password(), TOVDatabase::OpenMode::ReadWrite);
    }

    TOVDatabase& db() { return m_db; }
    const QString& path() const { return m_path; }

    void exec(const QString& sql) { m_db.exec(sql); }

    // Inserts one row; an invalid QVariant is stored as NULL.
    void insert(const QString& table, const Values& values)
    {
        QStringList columns;
        QStringList params;
        for (std::size_t i = 0; i < values.size(); ++i) {
            columns << values[i].first;
            params << QStringLiteral(":p%1").arg(i);
        }
        TOVQuery q =
            m_db.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, columns.join(QStringLiteral(", ")), params.join(QStringLiteral(", "))));
        for (std::size_t i = 0; i < values.size(); ++i) {
            const QString name = QStringLiteral("p%1").arg(i);
            const QVariant& v = values[i].second;
            if (!v.isValid() || v.isNull())
                q.bindNull(name);
            else if (v.typeId() == QMetaType::Double)
                q.bindDouble(name, v.toDouble());
            else if (v.typeId() == QMetaType::QString)
                q.bindText(name, v.toString());
            else if (v.typeId() == QMetaType::Bool)
                q.bindBool(name, v.toBool());
            else
                q.bindInt64(name, v.toLongLong());
        }
        q.exec();
    }

    // The rows most tests need, with the other columns at their schema defaults; `extra` columns are
    // added to (or replace) the ones given.
    // A programme whose id is its code; default lighting hours of 0 are left to the schema.
    void addProgramme(int code, int modeAdm, int seuil, int horaireExt = 0, int horaireInt = 0,
                      const Values& extra = {})
    {
        Values values{{QStringLiteral("id_ProgrammeOV"), code},
                      {QStringLiteral("ProgrammeOV_Code"), code},
                      {QStringLiteral("ProgrammeOV_ModeAdm"), modeAdm},
                      {QStringLiteral("ProgrammeOV_Seuil"), seuil}};
        if (horaireExt != 0)
            values.emplace_back(QStringLiteral("ProgDef_HoraireEcl_Exterieur"), horaireExt);
        if (horaireInt != 0)
            values.emplace_back(QStringLiteral("ProgDef_HoraireEcl_Interieur"), horaireInt);
        insert(QStringLiteral("tblProgrammeOV"), merged(std::move(values), extra));
    }

    void addVocation(int id, const QString& nom, int horaireInt, int horaireExt, const Values& extra = {})
    {
        insert(QStringLiteral("tblVocation"), merged({{QStringLiteral("id_vocation"), id},
                                                      {QStringLiteral("Vocation_nom"), nom},
                                                      {QStringLiteral("vocation_HorEcl_Int"), horaireInt},
                                                      {QStringLiteral("vocation_HorEcl_Ext"), horaireExt}},
                                                     extra));
    }

    // A building nature with its base and maximum support per kWh.
    void addNature(int id, double appuiBase, double appuiMax)
    {
        insert(QStringLiteral("tblNature"), {{QStringLiteral("id_Nature"), id},
                                             {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Base"), appuiBase},
                                             {QStringLiteral("Nature_AppuikWh_KESTO_Presc_Max"), appuiMax}});
    }

    void addClasseAppui(int id, const QString& code, double montantKwh)
    {
        insert(QStringLiteral("tblClasseAppui"), {{QStringLiteral("ID_ClasseAppui"), id},
                                                  {QStringLiteral("ClasseAppuiCode"), code},
                                                  {QStringLiteral("ClasseAppui_MontantKwh"), montantKwh}});
    }

    void addCategorie(int id, const QString& nom, int parentID = 0, int ordre = 0)
    {
        insert(QStringLiteral("tblCategorieMesure"), {{QStringLiteral("id_categorie"), id},
                                                      {QStringLiteral("Categorie_Desc"), nom},
                                                      {QStringLiteral("Categorie_parent_id"), parentID},
                                                      {QStringLiteral("Categorie_Ordre"), ordre}});
    }

    // A measure offered (support class 1) for every programme and nature unless `extra` says
    // otherwise.
    void addMesure(int id, int categorieID, const QString& nom, int modeCalcul = 0, int typeSaisieCode = 15,
                   const Values& extra = {})
    {
        Values values{{QStringLiteral("id_mesure"), id},
                      {QStringLiteral("mesure_categorieid"), categorieID},
                      {QStringLiteral("mesure_nom"), nom},
                      {QStringLiteral("mesure_modeCalcul"), modeCalcul},
                      {QStringLiteral("Mesure_TypeSaisiMesureID"), typeSaisieCode}};
        for (const char* column :
             {"Mesure_TypeAppui_SI_Presc_NB", "Mesure_TypeAppui_SI_Presc_BE", "Mesure_TypeAppui_OE_Presc_NB",
              "Mesure_TypeAppui_OE_Presc_BE", "Mesure_TypeAppui_OE_SurM_NB", "Mesure_TypeAppui_OE_SurM_BE"})
            values.emplace_back(QString::fromLatin1(column), 1);
        insert(QStringLiteral("tblMesure"), merged(std::move(values), extra));
    }

    // The columns that offer every option of the measure editor (quantity, control mode, model
    // description, efficient luminaire, electric hot water, space type, hours override, ice sheets),
    // with `more` columns.
    static Values everyOption(const Values& more = {})
    {
        return merged({{QStringLiteral("Mesure_AvecQte"), 1},
                       {QStringLiteral("Mesure_OptRegulationMode"), 2},
                       {QStringLiteral("Mesure_OptDescModele"), 1},
                       {QStringLiteral("Mesure_OptEffLuminaire"), 1},
                       {QStringLiteral("Mesure_OptECSElectrique"), 1},
                       {QStringLiteral("Mesure_OptTypeEspace"), 1},
                       {QStringLiteral("Mesure_OptOverride_Horaire"), 1},
                       {QStringLiteral("Mesure_AvecNbGlace"), 1}},
                      more);
    }

    // A curve row; std::nullopt stores NULL in NatureID, SourceID or VocationID.
    void addCourbe(int mesureID, std::optional<int> natureID, std::optional<int> sourceID,
                   std::optional<int> vocationID, double valeurMax, double ecoAdmM = 0.0, double ecoAdmB = 0.0,
                   double ecoOVM = 0.0, double ecoOVB = 0.0)
    {
        auto opt = [](std::optional<int> v) { return v ? QVariant(*v) : QVariant(); };
        insert(QStringLiteral("tblMesureCourbe"), {{QStringLiteral("MesureID"), mesureID},
                                                   {QStringLiteral("NatureID"), opt(natureID)},
                                                   {QStringLiteral("SourceID"), opt(sourceID)},
                                                   {QStringLiteral("VocationID"), opt(vocationID)},
                                                   {QStringLiteral("ValeurMax"), valeurMax},
                                                   {QStringLiteral("Calc_EcoAdm_m"), ecoAdmM},
                                                   {QStringLiteral("Calc_EcoAdm_b"), ecoAdmB},
                                                   {QStringLiteral("Calc_EcoOV_m"), ecoOVM},
                                                   {QStringLiteral("Calc_EcoOV_b"), ecoOVB}});
    }

private:
    // `values` with the columns of `extra` added, or replacing a column of the same name (any case).
    static Values merged(Values values, const Values& extra)
    {
        for (const auto& [column, value] : extra) {
            auto it = std::find_if(values.begin(), values.end(),
                                   [&](const auto& v) { return v.first.compare(column, Qt::CaseInsensitive) == 0; });
            if (it != values.end())
                it->second = value;
            else
                values.emplace_back(column, value);
        }
        return values;
    }

    static void writeFile(const QString& path, const QString& text)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EKORError(QStringLiteral("cannot write ") + path);
        file.write(text.toUtf8());
    }

    TempDir m_dir;
    QString m_path;
    TOVDatabase m_db;
};
