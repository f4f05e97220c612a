#pragma once
// A running application object over a small catalogue built by the test: the fixture's schema,
// three programmes, two use types (the second computed as the first), two support classes, the
// two natures' bonus grids and one measure category; each test adds its measures and curves,
// then calls start(). Dialogs are recorded. Catalogue objects may be adjusted in memory after
// start() (factors, cross effects, gains) to keep the tables of cases on one catalogue.
#include "app/TestPrinters.h"
#include "catalogue/AppKOR.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <memory>

namespace modeltest {

// Input-kind codes of the catalogue.
inline constexpr int CodeAucun = 15;
inline constexpr int CodePlanEau = 19;
inline constexpr int CodeSuperficie = 20;
inline constexpr int CodePourcentage = 21;
inline constexpr int CodeHotte = 25;
inline constexpr int CodePuissance = 26;
inline constexpr int CodeListe = 32;
inline constexpr int CodeTarvo = 34;

inline constexpr int VocationBureaux = 1;
inline constexpr int VocationAnnexe = 2; // computed as VocationBureaux

class ModelEnv
{
public:
    ModelEnv()
    {
        // Programme 1: mode 1, threshold 50 000 kWh, hours ext 4100 / int 3100.
        // Programme 2: mode 2, threshold 1 000 $. Programme 3: mode 1, threshold 50 000 kWh.
        cat.addProgramme(1, 1, 50000, 4100, 3100);
        cat.addProgramme(2, 2, 1000, 4200, 3200);
        cat.addProgramme(3, 1, 50000);
        // Use type 1: interior 3000 h, exterior 4000 h; use type 2 computes as use type 1.
        cat.addVocation(VocationBureaux, QStringLiteral("Bureaux"), 3000, 4000);
        cat.addVocation(VocationAnnexe, QStringLiteral("Annexe"), 1, 1,
                        {{QStringLiteral("vocation_RealVoc_id"), VocationBureaux}});
        cat.addClasseAppui(1, QStringLiteral("A"), 0.05);
        cat.addClasseAppui(2, QStringLiteral("B"), 0.07);
        cat.addNature(1, 0.04, 0.05);
        cat.addNature(2, 0.05, 0.05);
        cat.addCategorie(1, QStringLiteral("Éclairage"));
    }

    ~ModelEnv()
    {
        // The project goes before the application object it reads.
        projet.reset();
        app.reset();
    }

    void start(TOVProgramme programme = ProgrammeOE_Presc)
    {
        app = StartFixtureApp(FixtureAppContext(dir.path(), CatalogueFixture::password(), dialogs), cat.path());
        projet = std::make_unique<TOVKORProject>();
        projet->SetOVProg(programme);
    }

    TOVKORMesureInfo& mesure(int id) const
    {
        TOVKORMesureInfo* m = app->Catalogue().FindMesureByID(id);
        if (!m)
            throw EKORError(QStringLiteral("mesure %1 absente du catalogue de test").arg(id));
        return *m;
    }

    // A correctly defined building of the project.
    TOVKORSite& batiment(TOVKORNature nature = TOVKORNature::BatimentExistant,
                         TOVKORSource source = TOVKORSource::Combustible, double area = 2000.0,
                         int vocation = VocationBureaux)
    {
        TOVKORSite& site = projet->CreerSite();
        site.SetNo(projet->SiteCount());
        site.SetName(QStringLiteral("Bâtiment %1").arg(site.No()));
        site.SetNature(nature);
        site.SetSource(source);
        site.SetArea(area);
        site.SetVocationID(vocation);
        return site;
    }

    // A measure of catalogue measure `mesureID`, filled by `fill`, added to `site` (computed).
    template <typename Fill> TOVKORMesureImplantee& ajouter(TOVKORSite& site, int mesureID, Fill&& fill)
    {
        auto m = std::make_unique<TOVKORMesureImplantee>(projet->GetProchainNoMesure());
        m->SetMesureInfo(&mesure(mesureID));
        fill(*m);
        return site.MesureImplantee().Ajouter(std::move(m));
    }
    TOVKORMesureImplantee& ajouter(TOVKORSite& site, int mesureID)
    {
        return ajouter(site, mesureID, [](TOVKORMesureImplantee&) {});
    }

    CatalogueFixture cat;
    TempDir dir;
    std::shared_ptr<RecordingDialogs> dialogs = std::make_shared<RecordingDialogs>();
    std::unique_ptr<TOVAppKOR> app;
    std::unique_ptr<TOVKORProject> projet;
};

} // namespace modeltest
