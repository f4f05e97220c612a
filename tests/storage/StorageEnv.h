#pragma once
// A running application object over the sample catalogue of the installation (data/catalogue,
// CatalogueFixture::sample()) in the test installation of FixtureAppContext, with recorded dialogs and a project
// password of the test's own. Helpers build projects and edit project files behind the program's
// back (with the project password) to make the damaged files of the tests.
#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Database.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "storage/ProjectFile.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QFile>
#include <QProcessEnvironment>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace storagetest {

inline const QString CataloguePassword = CatalogueFixture::password();
inline const QString ProjectPassword = QStringLiteral("storage-test-project");

// Measures of the sample catalogue used by the tests.
inline constexpr int MesureDelListe = 1001;   // mode 6: list choice, control mode, space type
inline constexpr int MesureDelPremium = 1002; // mode 13: entered value × factor, quantity
inline constexpr int MesureToiture = 1801;    // mode 1: a curve of the catalogue database
inline constexpr int MesureAutre = 500002;    // mode 9: savings entered by the user
inline constexpr int VocationBureaux = 1;

// The sample catalogue, built once.
inline const QString& SampleCatalogue()
{
    return CatalogueFixture::sample();
}

class StorageEnv
{
public:
    explicit StorageEnv(TOVAppKORProgrammeMode edition = TOVAppKORProgrammeMode::NIV)
    {
        QProcessEnvironment projectPassword;
        projectPassword.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectPassword);
        app = StartFixtureApp(FixtureAppContext(folder.path(), CataloguePassword, dialogs, projectPassword),
                              SampleCatalogue(), edition);
    }

    QString file(const QString& name) const { return folder.file(name); }

    // Adds a measure of the catalogue to a building with the next number of the project, after
    // `setup` has set its inputs; the building's list computes it.
    static TOVKORMesureImplantee& AddMesure(TOVKORProject& project, TOVKORSite& site, int mesureID,
                                            const std::function<void(TOVKORMesureImplantee&)>& setup = {})
    {
        auto mesure = std::make_unique<TOVKORMesureImplantee>(project.GetProchainNoMesure());
        mesure->SetMesureInfo(KORApp().Catalogue().FindMesureByID(mesureID));
        if (setup)
            setup(*mesure);
        return site.MesureImplantee().Ajouter(std::move(mesure));
    }

    // An existing building of programme 2 (offices, fuel heating, 5 000 m2).
    static TOVKORSite& AddBuilding(TOVKORProject& project, int no)
    {
        TOVKORSite& site = project.CreerSite();
        site.SetNo(no);
        site.SetName(QStringLiteral("Bâtiment %1").arg(no));
        site.SetVocationID(VocationBureaux);
        site.SetNature(TOVKORNature::BatimentExistant);
        site.SetSource(TOVKORSource::Combustible);
        site.SetArea(5000.0);
        return site;
    }

    // A programme-2 project of `buildings` buildings with `measures` entered-savings measures each.
    static std::unique_ptr<TOVKORProject> LargeProject(int buildings, int measures)
    {
        auto project = std::make_unique<TOVKORProject>();
        project->SetOVProg(ProgrammeOE_Presc);
        project->SetNoDossier(QStringLiteral("GRAND-1"));
        for (int b = 1; b <= buildings; ++b) {
            TOVKORSite& site = AddBuilding(*project, b);
            for (int m = 0; m < measures; ++m) {
                AddMesure(*project, site, MesureAutre, [&](TOVKORMesureImplantee& mesure) {
                    mesure.SetDescModele(QStringLiteral("Mesure %1 du bâtiment %2").arg(m).arg(b));
                    mesure.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000 + m);
                    mesure.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, 1000 + m);
                });
            }
        }
        return project;
    }

    // Runs SQL on a project file with the project password, as a tool outside the program would.
    static void EditFile(const QString& path, const QString& sql)
    {
        TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadWrite);
        db.exec(sql);
    }

    static QByteArray ReadBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void WriteBytes(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    TempDir folder;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> app;
};

} // namespace storagetest
