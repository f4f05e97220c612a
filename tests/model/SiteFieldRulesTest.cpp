// The settings of the building fields that the step-1 page and the spreadsheet import share: the
// bounds of the number fields and the masks of the postal code and project number.
#include "model/EntryLimits.h"
#include "model/Site.h"
#include "model/SiteFieldRules.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// The kWh fields take what the largest quantity gives through the energy's kWh factor, so that a
// quantity the window takes never makes a kWh equivalent it refuses.
TEST(SiteFieldRules, KwhBoundsFollowTheQuantityBoundThroughTheFactors)
{
    const double quantiteMax = KOREntryLimits::ConsommationQuantite().MaxValue;
    for (const TOVKORTypeEnergie energie : {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                            TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout})
        EXPECT_EQ(KOREntryLimits::ConsommationKwh(energie).MaxValue,
                  std::round(quantiteMax * static_cast<double>(TOVKORSite::FacteurKWh(energie))));
    EXPECT_EQ(KOREntryLimits::SuperficieBatiment().Decimals, 0);
    EXPECT_EQ(KOREntryLimits::SuperficieBatiment().EffectiveMin(), 0.0);
}

struct MaskCase
{
    const char* Text;
    const char* Expected; // nullptr: refused
};

TEST(SiteFieldRules, PostalCodeThroughItsMask)
{
    const MaskCase cases[] = {
        {"H2X 1Y4", "H2X 1Y4"}, {"h2x1y4", "H2X 1Y4"}, {" g1r  4p5 ", "G1R 4P5"},
        {"H2X1Y", nullptr},     {"H2X 1Y44", nullptr}, {"22X 1Y4", nullptr},
        {"H2X-1Y4", nullptr},   {"É2X 1Y4", nullptr},  {"", nullptr},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto result = TOVSiteFields::CodePostal(QString::fromUtf8(c.Text));
        if (c.Expected)
            EXPECT_EQ(result, QString::fromUtf8(c.Expected));
        else
            EXPECT_FALSE(result.has_value());
    }
}

TEST(SiteFieldRules, ProjectNumberThroughItsMask)
{
    const MaskCase cases[] = {
        {"ABC1-2345", "ABC1-2345"}, {"abcd-23456", "ABCD-23456"}, {" ABC1-2345 ", "ABC1-2345"}, {"AB1-2345", nullptr},
        {"ABC1-234", nullptr},      {"ABC1-234567", nullptr},     {"ABC12345", nullptr},        {"1BC1-2345", nullptr},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto result = TOVSiteFields::NumeroDossier(QString::fromUtf8(c.Text));
        if (c.Expected)
            EXPECT_EQ(result, QString::fromUtf8(c.Expected));
        else
            EXPECT_FALSE(result.has_value());
    }
}

} // namespace
