// The settings of the building fields that the step-1 page and the spreadsheet import share: the
// bounds of the number fields and the masks of the postal code and project number.
#include "model/SiteFieldRules.h"

#include <gtest/gtest.h>

namespace {

TEST(SiteFieldRules, NumberFieldsHaveTheBoundsOfTheirFields)
{
    EXPECT_EQ(TOVSiteFields::Superficie().MaxValue, 1000000.0);
    EXPECT_EQ(TOVSiteFields::Superficie().EffectiveMin(), 0.0);
    EXPECT_EQ(TOVSiteFields::Superficie().Decimals, 0);
    EXPECT_EQ(TOVSiteFields::Quantite().MaxValue, 100000000.0);
    // The kWh maxima are the quantity maximum times the kWh factors.
    EXPECT_EQ(TOVSiteFields::KWh(TOVKORTypeEnergie::Electricite).MaxValue, 100000000.0);
    EXPECT_EQ(TOVSiteFields::KWh(TOVKORTypeEnergie::GazNaturel).MaxValue, 775000000.0);
    EXPECT_EQ(TOVSiteFields::KWh(TOVKORTypeEnergie::Propane).MaxValue, 532000000.0);
    EXPECT_EQ(TOVSiteFields::KWh(TOVKORTypeEnergie::Mazout).MaxValue, 758000000.0);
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
