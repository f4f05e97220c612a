// Versions: the build's own version, the comparison with the latest published one, the update information.
#include "TestPrinters.h"
#include "app/VersionsInfo.h"

#include <gtest/gtest.h>

namespace {
// The text names the four parts in order (major first).
TEST(Versions, TextNamesThePartsInOrder)
{
    // Each part is printed as a plain integer and joined by dots, with -1 printed as it is.
    EXPECT_EQ((TVexaVersion{4, 3, 2, 1}).ToString(), "4.3.2.1");
    EXPECT_EQ((TVexaVersion{1, 0, -1, 10}).ToString(), "1.0.-1.10");
}

// One table row; rule doubles as the test name through RuleName and as the failure message.
struct DeltaCase
{
    const char* rule;
    TVexaVersion application;
    TVexaVersion release;
    TVexaVersionDelta expected;
};

class VersionDeltaTable : public ::testing::TestWithParam<DeltaCase>
{
};

TEST_P(VersionDeltaTable, Compare)
{
    const DeltaCase& c = GetParam();
    EXPECT_EQ(TVexaVersionsInfo::CompareVersions(c.application, c.release), c.expected) << c.rule;
}

using D = TVexaVersionDelta;
INSTANTIATE_TEST_SUITE_P(
    Rules, VersionDeltaTable,
    ::testing::Values(DeltaCase{"all equal", {1, 2, 3, 252}, {1, 2, 3, 252}, D::UpToDate},
                      DeltaCase{"major lower", {1, 9, 9, 999}, {2, 0, 0, 0}, D::MajorOutOfDate},
                      DeltaCase{"minor lower", {1, 2, 9, 999}, {1, 3, 0, 0}, D::MinorOutOfDate},
                      DeltaCase{"release lower", {1, 2, 3, 999}, {1, 2, 4, 0}, D::ReleaseOutOfDate},
                      DeltaCase{"build lower", {1, 2, 3, 252}, {1, 2, 3, 253}, D::BuildOutOfDate},
                      DeltaCase{"major higher wins over lower parts", {2, 0, 0, 0}, {1, 9, 9, 999}, D::MoreRecent},
                      DeltaCase{"build higher", {1, 2, 3, 253}, {1, 2, 3, 252}, D::MoreRecent},
                      DeltaCase{"release unknown on the server", {1, 2, 3, 252}, {1, 2, -1, 252}, D::Unknown},
                      DeltaCase{"build unknown on the server", {1, 2, 3, 252}, {9, 9, 9, -1}, D::Unknown},
                      DeltaCase{"application unknown", {-1, 2, 3, 252}, {1, 2, 3, 252}, D::Unknown},
                      DeltaCase{"zero versions equal", {0, 0, 0, 0}, {0, 0, 0, 0}, D::UpToDate}),
    RuleName());

TEST(Versions, UpdateInfoGivesTheCurrentRelease)
{
    TVexaVersionsInfo info(TVexaVersion{1, 2, 3, 252});
    // Before LoadUpdateInfo no release is known, so the comparison is Unknown.
    EXPECT_EQ(info.VersionDelta(), TVexaVersionDelta::Unknown);
    info.LoadUpdateInfo("VERSION_INFO_MAJOR=1\r\nVERSION_INFO_MINOR=2\nVERSION_INFO_RELEASE=4\n"
                        "VERSION_INFO_BUILD=7\nURL_INSTALLER=https://x/a=b\n");
    EXPECT_EQ(info.CurrentReleaseVersion(), (TVexaVersion{1, 2, 4, 7}));
    EXPECT_EQ(info.VersionDelta(), TVexaVersionDelta::ReleaseOutOfDate);
    EXPECT_EQ(info.UpdateInfoValue("URL_INSTALLER"), "https://x/a=b");
}

TEST(Versions, MissingOrNonNumericPartsAreUnknown)
{
    TVexaVersionsInfo info(TVexaVersion{1, 2, 3, 252});
    info.LoadUpdateInfo("VERSION_INFO_MAJOR=1\nVERSION_INFO_MINOR=deux\nVERSION_INFO_RELEASE=3\n");
    // A missing build and a minor of "deux" both read as -1, and either one makes the comparison
    // Unknown.
    EXPECT_EQ(info.CurrentReleaseVersion(), (TVexaVersion{1, -1, 3, -1}));
    EXPECT_EQ(info.VersionDelta(), TVexaVersionDelta::Unknown);
}
} // namespace
