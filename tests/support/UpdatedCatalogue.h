#pragma once
// A catalogue update and a request it touches, for the tests of what moved since a project's last
// save. The update, applied over the sample catalogue (data/catalogue):
// - support class C (id 3) pays 0.12 $/kWh instead of 0.10;
// - the roof insulation curve (measure 1801, existing buildings heated by electricity) gives 13 kWh
//   instead of 12 per m2 on its segment up to 5 000 m2;
// - the white roof (measure 1802) is withdrawn.
// The request (programme 2, two existing buildings of offices heated by electricity):
// - building 1 "Siège": no 1 roof of 800 m2 (first segment, class C), no 2 roof of 3 000 m2 (second
//   segment, class C), no 3 "Autre" of 5 000 kWh (class A);
// - building 2 "Annexe": no 4 white roof of 500 m2 (class A), no 5 "Autre" of 3 000 kWh (class A).
// Header-only; the project builder needs a running application object on the sample catalogue.
#include "SourceTree.h"
#include "TempDir.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"

#include <QFile>
#include <functional>
#include <memory>

namespace updated {

inline const QString MiseAJourSql =
    QStringLiteral("UPDATE tblClasseAppui SET ClasseAppui_MontantKwh = 0.12 WHERE ID_ClasseAppui = 3;\n"
                   "UPDATE tblMesureCourbe SET Calc_EcoAdm_m = 13.0, Calc_EcoOV_m = 13.0\n"
                   "    WHERE MesureID = 1801 AND NatureID = 2 AND SourceID = 1 AND ValeurMax = 5000.0;\n"
                   "DELETE FROM tblMesure WHERE id_mesure = 1802;\n");

// The sample catalogue, or with `updated` the sample catalogue after the update, keyed `key`, at `path`.
inline void BuildCatalogue(const QString& path, const QString& key, bool withUpdate)
{
    QStringList scripts{kor::test::SourcePath("data/catalogue/schema.sql"),
                        kor::test::SourcePath("data/catalogue/sample.sql")};
    TempDir sources;
    if (withUpdate) {
        const QString update = sources.file(QStringLiteral("mise-a-jour.sql"));
        QFile file(update);
        if (file.open(QIODevice::WriteOnly))
            file.write(MiseAJourSql.toUtf8());
        file.close();
        scripts << update;
    }
    TOVCatalogueBuilder::Build(scripts, path, key, true);
}

// Both catalogues, before and after the update, keyed `key`, in a folder of their own (built once per
// test suite: each build takes a moment).
class Catalogues
{
public:
    explicit Catalogues(const QString& key)
    {
        BuildCatalogue(Avant(), key, false);
        BuildCatalogue(Apres(), key, true);
    }
    QString Avant() const { return m_dir.file(QStringLiteral("avant.sdb")); }
    QString Apres() const { return m_dir.file(QStringLiteral("apres.sdb")); }

private:
    TempDir m_dir;
};

inline constexpr int MesureToiture = 1801;
inline constexpr int MesureToitureBlanche = 1802;
inline constexpr int MesureAutre = 500002;

inline TOVKORSite& AddBuilding(TOVKORProject& project, int no, const QString& name, double area)
{
    TOVKORSite& site = project.CreerSite();
    site.SetNo(no);
    site.SetName(name);
    site.SetVocationID(1);
    site.SetNature(TOVKORNature::BatimentExistant);
    site.SetSource(TOVKORSource::Electrique);
    site.SetArea(area);
    site.SetConsRef(TOVKORTypeEnergie::Electricite, 2000000);
    return site;
}

inline void AddMesure(TOVKORProject& project, TOVKORSite& site, int mesureID,
                      const std::function<void(TOVKORMesureImplantee&)>& setup)
{
    auto mesure = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
    mesure->SetMesureInfo(KORApp().Catalogue().FindMesureByID(mesureID));
    setup(*mesure);
    site.MesureImplantee().Ajouter(std::move(mesure));
}

// The request described above, sealed and confirmed.
inline std::unique_ptr<TOVKORProject> Request()
{
    auto project = std::make_unique<TOVKORProject>();
    project->SetOVProg(ProgrammeOE_Presc);
    project->SetNoDossier(QStringLiteral("MAJ-2024"));
    project->SetIsSealed(true);
    project->SetIsConfirmedByUser(true);
    auto surface = [](double m2) { return [m2](TOVKORMesureImplantee& m) { m.SetSaisiValeur(m2); }; };
    auto autre = [](double kwh) {
        return [kwh](TOVKORMesureImplantee& m) {
            m.SetDescModele(QStringLiteral("Récupération de chaleur"));
            m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, kwh);
            m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, kwh);
        };
    };
    TOVKORSite& siege = AddBuilding(*project, 1, QStringLiteral("Siège"), 5000.0);
    AddMesure(*project, siege, MesureToiture, surface(800.0));
    AddMesure(*project, siege, MesureToiture, surface(3000.0));
    AddMesure(*project, siege, MesureAutre, autre(5000.0));
    TOVKORSite& annexe = AddBuilding(*project, 2, QStringLiteral("Annexe"), 1500.0);
    AddMesure(*project, annexe, MesureToitureBlanche, surface(500.0));
    AddMesure(*project, annexe, MesureAutre, autre(3000.0));
    project->ClearModified();
    return project;
}

} // namespace updated
