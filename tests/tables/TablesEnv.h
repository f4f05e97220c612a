#pragma once
// The application object of the table tests, over the catalogue delivered with the program (its use
// types: 1 "Bureaux", 2 "École primaire", 3 "École secondaire", 5 "Hôpital", ...), and the ten
// buildings every kind of file holds, with what the import must make of them.
#include "TableFixtures.h"
#include "catalogue/AppKOR.h"
#include "model/Project.h"
#include "model/Site.h"
#include "support/CatalogueFixture.h"
#include "support/FixtureApp.h"
#include "support/RecordingDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>

namespace tablestest {

class TablesEnv : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dialogs = std::make_shared<RecordingDialogs>();
        app = StartFixtureApp(FixtureAppContext(dir.path(), CatalogueFixture::password(), dialogs),
                              CatalogueFixture::sample());
    }
    void TearDown() override { app.reset(); }

    TempDir dir;
    std::shared_ptr<RecordingDialogs> dialogs;
    std::unique_ptr<TOVAppKOR> app;
};

inline const QStringList EntetesSaisie = {QStringLiteral("Nom"),
                                          QStringLiteral("Adresse"),
                                          QStringLiteral("Ville"),
                                          QStringLiteral("Code postal"),
                                          QStringLiteral("Vocation"),
                                          QStringLiteral("Nature"),
                                          QStringLiteral("Source"),
                                          QStringLiteral("Superficie (m²)"),
                                          QStringLiteral("Électricité (kWh)"),
                                          QStringLiteral("Gaz naturel (m³)"),
                                          QStringLiteral("Propane (L)"),
                                          QStringLiteral("Mazout (L)"),
                                          QStringLiteral("Électricité en kWh"),
                                          QStringLiteral("Gaz naturel en kWh (équivalent)"),
                                          QStringLiteral("Propane en kWh (équivalent)"),
                                          QStringLiteral("Mazout en kWh (équivalent)")};

// Ten buildings of the programme for buildings of at least 10 000 m², written the ways users write
// them: a use type by its name in another case and without accents or by its number, a postal code in
// lower case without its space, a source by the caption of its step-1 button, an area with a
// decimal, a missing fuel value, a name with a typographic apostrophe. Every third building is new
// (its kWh are typed); the others are existing (their kWh are computed).
inline Tableau DixBatiments()
{
    Tableau t{EntetesSaisie, {}};
    for (int i = 1; i <= 10; ++i) {
        const bool nouveau = i % 3 == 0;
        std::vector<Valeur> ligne;
        ligne.emplace_back(i == 3 ? QStringLiteral("L’Envolée") : QStringLiteral("École n° %1").arg(i));
        ligne.emplace_back(QStringLiteral("%1, rue des Érables").arg(i * 10));
        ligne.emplace_back(i % 2 ? QStringLiteral("Montréal") : QStringLiteral("Québec"));
        ligne.emplace_back(i == 2 ? QStringLiteral("g1r4p5") : QStringLiteral("H2X 1Y%1").arg(i % 10));
        if (i % 2 == 0)
            ligne.emplace_back(5.0);
        else
            ligne.emplace_back(i == 5 ? QStringLiteral("ecole SECONDAIRE") : QStringLiteral("École primaire"));
        ligne.emplace_back(nouveau ? QStringLiteral("Nouveau") : QStringLiteral("Existant"));
        ligne.emplace_back(i == 4 ? QStringLiteral("Combustible ou multisource")
                                  : (i % 2 ? QStringLiteral("Électricité") : QStringLiteral("Combustible")));
        ligne.emplace_back(i == 7 ? 12500.4 : 10000.0 + 1250.0 * i);
        ligne.emplace_back(1000000.0 * i + 250.0);
        ligne.emplace_back(1000.0 * i);
        ligne.emplace_back(10.0 * i);
        if (i == 6)
            ligne.emplace_back(std::monostate{});
        else
            ligne.emplace_back(3.0 * i);
        if (nouveau) {
            for (double kwh : {900000.0 * i, 7000.0 * i, 50.0 * i, 20.0 * i})
                ligne.emplace_back(kwh);
        }
        ligne.resize(static_cast<std::size_t>(t.Entetes.size()));
        t.Lignes.push_back(ligne);
    }
    return t;
}

// The buildings of two projects are the same: every field step 1 shows.
inline void ExpectSameBuildings(const TOVKORProject& a, const TOVKORProject& b)
{
    ASSERT_EQ(a.SiteCount(), b.SiteCount());
    EXPECT_EQ(a.OVProg(), b.OVProg());
    for (int i = 0; i < a.SiteCount(); ++i) {
        SCOPED_TRACE(i + 1);
        const TOVKORSite& x = a.Site(i);
        const TOVKORSite& y = b.Site(i);
        EXPECT_EQ(x.No(), y.No());
        EXPECT_EQ(x.Name(), y.Name());
        EXPECT_EQ(x.Address(), y.Address());
        EXPECT_EQ(x.City(), y.City());
        EXPECT_EQ(x.PostalCode(), y.PostalCode());
        EXPECT_EQ(x.VocationID(), y.VocationID());
        EXPECT_EQ(x.Nature(), y.Nature());
        EXPECT_EQ(x.Source(), y.Source());
        EXPECT_EQ(x.Area(), y.Area());
        for (auto e : {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergie::Propane,
                       TOVKORTypeEnergie::Mazout}) {
            EXPECT_EQ(x.GetConsRef(e), y.GetConsRef(e));
            EXPECT_EQ(x.GetConsRefkWh(e), y.GetConsRefkWh(e));
        }
    }
}

} // namespace tablestest
