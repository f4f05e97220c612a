// The widget-free rules of the main window: when "Créer" is offered, the super-user token, the recent
// project files, where the save dialog starts, and the title of a project without a number.
#include "support/TempDir.h"
#include "ui/KORMain.h"
#include "ui/NewProjectPage.h"
#include "ui/RecentProjects.h"
#include "ui/SuperUser.h"

#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

struct CreerCase
{
    const char* Name;
    bool Industriel, Batiments, AreaChosen;
    int Nombre;
    bool Expected;
};

class NewProjectRule : public ::testing::TestWithParam<CreerCase>
{
};

} // namespace

TEST_P(NewProjectRule, CreerIsOfferedOnlyForACompleteChoice)
{
    const CreerCase& c = GetParam();
    EXPECT_EQ(KORNewProject::PeutCreer(c.Industriel, c.Batiments, c.AreaChosen, c.Nombre), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, NewProjectRule,
                         ::testing::Values(CreerCase{"NothingChosen", false, false, false, 1, false},
                                           CreerCase{"IndustrialAlone", true, false, false, 1, true},
                                           CreerCase{"BuildingsWithoutArea", false, true, false, 5, false},
                                           CreerCase{"BuildingsWithArea", false, true, true, 5, true},
                                           CreerCase{"AreaWithoutProgramme", false, false, true, 1, false},
                                           CreerCase{"NoBuilding", true, false, false, 0, false}),
                         [](const ::testing::TestParamInfo<CreerCase>& p) { return std::string(p.param.Name); });

TEST(SuperUser, TokenIsTheDigitsOfTheComputerNameAlone)
{
    const QString code = KORSuperUser::MachineCode(QStringLiteral("poste-marie"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(code).hasMatch()) << code.toStdString();
    EXPECT_EQ(code, KORSuperUser::MachineCode(QStringLiteral("poste-marie")));
    // Letter case of a network name does not matter; the order of its letters does.
    EXPECT_EQ(code, KORSuperUser::MachineCode(QStringLiteral("POSTE-MARIE")));
    EXPECT_NE(KORSuperUser::MachineCode(QStringLiteral("ab")), KORSuperUser::MachineCode(QStringLiteral("ba")));
    // Weighted sum: 'A' (65) x 1 + 'B' (66) x 2 = 197, plus the fixed offset 7919.
    EXPECT_EQ(KORSuperUser::MachineCode(QStringLiteral("ab")), QStringLiteral("8116"));
}

TEST(SuperUser, ModeFollowsTheStoredTokenOfThisComputer)
{
    TempDir dir;
    QSettings settings(dir.file(QStringLiteral("kor.ini")), QSettings::IniFormat);
    const QString host = QStringLiteral("poste-marie");
    EXPECT_FALSE(KORSuperUser::ModeAtStartup(settings, false, host));
    EXPECT_TRUE(KORSuperUser::ModeAtStartup(settings, true, host));

    EXPECT_TRUE(KORSuperUser::Toggle(settings, host));
    EXPECT_EQ(settings.value(KORSuperUser::SettingName).toString(), KORSuperUser::MachineCode(host));
    EXPECT_TRUE(KORSuperUser::ModeAtStartup(settings, false, host));
    // A settings file carried to another computer does not carry the mode, even in a developer run.
    EXPECT_FALSE(KORSuperUser::ModeAtStartup(settings, true, QStringLiteral("autre-poste")));

    EXPECT_FALSE(KORSuperUser::Toggle(settings, host));
    EXPECT_FALSE(settings.contains(KORSuperUser::SettingName));
}

TEST(RecentProjects, EightMostRecentFirstEachOnce)
{
    TempDir dir;
    QSettings settings(dir.file(QStringLiteral("kor.ini")), QSettings::IniFormat);
    for (int i = 1; i <= 10; ++i)
        KORRecentProjects::Add(settings, dir.file(QStringLiteral("p%1.ovniv").arg(i)));
    QStringList list = KORRecentProjects::List(settings);
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), dir.file(QStringLiteral("p10.ovniv")));
    EXPECT_EQ(list.last(), dir.file(QStringLiteral("p3.ovniv")));

    // The same file reached through another path moves to the front instead of appearing twice.
    KORRecentProjects::Add(settings, dir.path() + QStringLiteral("/sous/../p5.ovniv"));
    list = KORRecentProjects::List(settings);
    EXPECT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), dir.file(QStringLiteral("p5.ovniv")));
    EXPECT_EQ(list.count(dir.file(QStringLiteral("p5.ovniv"))), 1);

    KORRecentProjects::Remove(settings, dir.file(QStringLiteral("p5.ovniv")));
    EXPECT_FALSE(KORRecentProjects::List(settings).contains(dir.file(QStringLiteral("p5.ovniv"))));
    EXPECT_EQ(KORRecentProjects::List(settings).size(), 7);
}

TEST(MainWindowTitle, AnEmptyNumberShowsNoMaskLiteral)
{
    const QString niv = QStringLiteral("Progiciel pour le programme Bâtiments (NIV)");
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV, QStringLiteral("-")), niv + QStringLiteral(" :: "));
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV, QStringLiteral("___-_____")),
              niv + QStringLiteral(" :: "));
    EXPECT_EQ(TfrmKORMain::TitleFor(TOVAppKORProgrammeMode::NIV, QStringLiteral("ABC1-2345")),
              niv + QStringLiteral(" :: ABC1-2345"));
}
