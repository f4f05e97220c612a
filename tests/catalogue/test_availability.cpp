// Which measures a building may receive: use-type availability, programme and nature, and the
// curve rows of the curve modes, queried on the catalogue connection; then the editor's
// current-situation flags.
#include "LogCapture.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/MesureDisponibilite.h"
#include "support/CatalogueFixture.h"

#include <gtest/gtest.h>

using V = CatalogueFixture::Values;

namespace {

constexpr TOVKORNature NB = TOVKORNature::NouveauBatiment;
constexpr TOVKORNature BE = TOVKORNature::BatimentExistant;

TOVKORBatimentCritere batiment(int vocation, TOVKORNature nature, double area,
                               TOVKORSource source = TOVKORSource::Electrique)
{
    TOVKORBatimentCritere b;
    b.FVocationCalculID = vocation;
    b.FNature = nature;
    b.FSource = source;
    b.FArea = area;
    return b;
}

} // namespace

class Availability : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        fixture = new CatalogueFixture();
        CatalogueFixture& f = *fixture;
        f.addCategorie(1, QStringLiteral("Racine"));
        f.addCategorie(2, QStringLiteral("Enfant"), 1);
        f.addCategorie(3, QStringLiteral("Vide"));
        // 10: offered by default, not for use type 12.
        f.addMesure(10, 2, QStringLiteral("Défaut vrai"));
        f.insert(QStringLiteral("tblDisponibiliteMesureVocation"),
                 {{QStringLiteral("MesureID"), 10}, {QStringLiteral("VocationID"), 12}, {QStringLiteral("Actif"), 0}});
        // 11: not offered by default, but for use type 12.
        f.addMesure(11, 2, QStringLiteral("Défaut faux"), 0, 15, {{QStringLiteral("Mesure_DisponibiliteDefaut"), 0}});
        f.insert(QStringLiteral("tblDisponibiliteMesureVocation"),
                 {{QStringLiteral("MesureID"), 11}, {QStringLiteral("VocationID"), 12}, {QStringLiteral("Actif"), 1}});
        // 12: no support class for programme 3 and existing buildings; curves that would match.
        f.addMesure(12, 1, QStringLiteral("Pas SurM BE"), 1, 15, {{QStringLiteral("Mesure_TypeAppui_OE_SurM_BE"), 0}});
        f.addCourbe(12, std::nullopt, std::nullopt, std::nullopt, 1e9);
        // 20: mode 10, curve up to 5 000 m² (two segments).
        f.addMesure(20, 1, QStringLiteral("Mode 10"), 10, 15);
        f.addCourbe(20, 2, 1, 12, 2000.0);
        f.addCourbe(20, 2, 1, 12, 5000.0);
        // 21: mode 2 with a generic area: the curve is read at the entered value, not the area.
        f.addMesure(21, 1, QStringLiteral("Mode 2 superficie"), 2, 20);
        f.addCourbe(21, 2, 0, std::nullopt, 100.0);
        // 22: mode 2 without input: the curve is read at the building's area.
        f.addMesure(22, 1, QStringLiteral("Mode 2 aucun"), 2, 15);
        f.addCourbe(22, 0, 0, 0, 1000.0);
        // 23: mode 2 with an input kind it cannot read; offered to use type 77 only.
        f.addMesure(23, 1, QStringLiteral("Mode 2 puissance"), 2, 26,
                    {{QStringLiteral("Mesure_DisponibiliteDefaut"), 0}});
        f.insert(QStringLiteral("tblDisponibiliteMesureVocation"),
                 {{QStringLiteral("MesureID"), 23}, {QStringLiteral("VocationID"), 77}, {QStringLiteral("Actif"), 1}});
        // 24: mode 1 with a wildcard row only (NULL nature, source 0, NULL use type).
        f.addMesure(24, 1, QStringLiteral("Joker"), 1, 15);
        f.addCourbe(24, std::nullopt, 0, std::nullopt, 0.0);
        // 25: mode 14, rows only for new buildings and fuel sources.
        f.addMesure(25, 1, QStringLiteral("Mode 14"), 14, 15);
        f.addCourbe(25, 1, 2, std::nullopt, 10.0);
        // 26: mode 16, unknown; 27: mode 3, no curve needed; 28: mode 1 without curve rows.
        f.addMesure(26, 1, QStringLiteral("Mode 16"), 16, 15);
        f.addMesure(27, 1, QStringLiteral("Mode 3"), 3, 15);
        f.addMesure(28, 1, QStringLiteral("Mode 1 sans courbe"), 1, 15);
        catalogue = new TOVKORCatalogue();
        LoadCatalogue(f.db(), *catalogue);
    }
    static void TearDownTestSuite()
    {
        delete catalogue;
        delete fixture;
    }

    bool actif(int mesureID, TOVProgramme programme, const TOVKORBatimentCritere& b)
    {
        const TOVKORMesureInfo* m = catalogue->FindMesureByID(mesureID);
        if (!m)
            throw EKORError(QStringLiteral("test: no measure %1").arg(mesureID));
        return m->IsActifFor(programme, b, courbes);
    }

    static inline CatalogueFixture* fixture = nullptr;
    static inline TOVKORCatalogue* catalogue = nullptr;
    TOVKORCourbeDisponibilite courbes{fixture->db()};
};

TEST_F(Availability, UseTypeDefaultAndExceptions)
{
    EXPECT_FALSE(actif(10, 2, batiment(12, BE, 100)));
    EXPECT_TRUE(actif(10, 2, batiment(13, BE, 100)));
    EXPECT_TRUE(actif(11, 2, batiment(12, BE, 100)));
    EXPECT_FALSE(actif(11, 2, batiment(13, BE, 100)));
}

TEST_F(Availability, ProgrammeAndNature)
{
    EXPECT_FALSE(actif(12, 3, batiment(1, BE, 100)));
    EXPECT_TRUE(actif(12, 3, batiment(1, NB, 100)));
    EXPECT_TRUE(actif(12, 2, batiment(1, BE, 100)));
    // A building without nature is a range error once its use type lets the measure through.
    EXPECT_THROW(actif(12, 2, batiment(1, TOVKORNature::NonDefini, 100)), EKORError);
    EXPECT_FALSE(actif(10, 2, batiment(12, TOVKORNature::NonDefini, 100)));
}

TEST_F(Availability, CurveRowsDecideForTheCurveModes)
{
    struct Case
    {
        const char* name;
        int mesure;
        TOVKORBatimentCritere b;
        bool expected;
    };
    const Case cases[] = {
        {"mode 10, 4 000 m² under the largest ValeurMax 5 000", 20, batiment(12, BE, 4000), true},
        {"mode 10, exactly 5 000 m²", 20, batiment(12, BE, 5000), true},
        {"mode 10, 6 000 m² above it", 20, batiment(12, BE, 6000), false},
        {"mode 10, other use type", 20, batiment(13, BE, 4000), false},
        {"mode 10, other nature", 20, batiment(12, NB, 4000), false},
        {"mode 10, other source", 20, batiment(12, BE, 4000, TOVKORSource::Combustible), false},
        {"mode 2 generic area, any area", 21, batiment(7, BE, 1e7, TOVKORSource::Combustible), true},
        {"mode 2 generic area, other nature", 21, batiment(7, NB, 10), false},
        {"mode 2 without input, area covered", 22, batiment(7, NB, 1000), true},
        {"mode 2 without input, area above", 22, batiment(7, NB, 1000.5), false},
        {"mode 1, wildcard row, electric", 24, batiment(99, NB, 0), true},
        {"mode 1, wildcard row, no source", 24, batiment(0, BE, 1e6, TOVKORSource::NonDefini), true},
        {"mode 14, value 0 matches a fuel new building", 25, batiment(3, NB, 1e6, TOVKORSource::Combustible), true},
        {"mode 14, electric building has no row", 25, batiment(3, NB, 0), false},
        {"mode 3 needs no curve", 27, batiment(3, NB, 0), true},
        {"mode 1 without any row", 28, batiment(3, NB, 0), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actif(c.mesure, 2, c.b), c.expected) << c.name;
}

TEST_F(Availability, UnknownModeAndUnreadableInputKind)
{
    LogCapture log;
    EXPECT_TRUE(actif(26, 1, batiment(3, NB, 0)));
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_EQ(log.lines()[0].text, QStringLiteral("Mode calcul 16 imprévu "));
    EXPECT_EQ(log.lines()[0].type, QtCriticalMsg);
    try {
        actif(23, 1, batiment(77, NB, 0));
        FAIL() << "mode 2 cannot read a power";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error Message"));
    }
}

TEST_F(Availability, SegmentLookupTakesTheSmallestCoveringUpperEnd)
{
    auto segment = courbes.FindSegment(20, BE, TOVKORSource::Electrique, 12, 1500.0);
    ASSERT_TRUE(segment.has_value());
    EXPECT_EQ(segment->ValeurMax, 2000.0);
    segment = courbes.FindSegment(20, BE, TOVKORSource::Electrique, 12, 2000.5);
    ASSERT_TRUE(segment.has_value());
    EXPECT_EQ(segment->ValeurMax, 5000.0);
    EXPECT_FALSE(courbes.FindSegment(20, BE, TOVKORSource::Electrique, 12, 5001.0).has_value());
}

TEST_F(Availability, CurrentSituationFlagsOfMeasuresAndAncestors)
{
    TOVKORCategorieMesureList& categories = catalogue->CategorieMesure();
    auto flag = [&](int id) { return catalogue->FindMesureByID(id)->m_CurrentlyActive; };

    // Programme 3, use type 12, existing electric building of 4 000 m².
    categories.Get(3).m_CurrentlyActive = true; // left over from an earlier pass: cleared
    ReInitChoixAjoutMesure(categories, 3, batiment(12, BE, 4000), fixture->db());
    const std::pair<int, bool> passA[] = {{10, false}, {11, true}, {12, false}, {20, true}, {21, true}, {22, false},
                                          {23, false}, {24, true}, {25, false}, {26, true}, {27, true}, {28, false}};
    for (const auto& [id, expected] : passA)
        EXPECT_EQ(flag(id), expected) << "pass A, measure " << id;
    EXPECT_TRUE(categories.Get(1).m_CurrentlyActive);
    EXPECT_TRUE(categories.Get(2).m_CurrentlyActive); // through measure 11
    EXPECT_FALSE(categories.Get(3).m_CurrentlyActive);

    // Programme 1, use type 13, new fuel building of 0 m², reusing one prepared lookup.
    ReInitChoixAjoutMesure(categories, 1, batiment(13, NB, 0, TOVKORSource::Combustible), courbes);
    const std::pair<int, bool> passB[] = {{10, true},  {11, false}, {12, true}, {20, false}, {21, false}, {22, true},
                                          {23, false}, {24, true},  {25, true}, {26, true},  {27, true},  {28, false}};
    for (const auto& [id, expected] : passB)
        EXPECT_EQ(flag(id), expected) << "pass B, measure " << id;
    EXPECT_TRUE(categories.Get(2).m_CurrentlyActive); // through measure 10 now
}
