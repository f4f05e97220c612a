// The wait window driven by the application object's nesting count, and the help window over a folder of
// pages.
#include "UiTestSupport.h"
#include "app/OrvalieApplication.h"
#include "catalogue/AppKOR.h"
#include "support/SourceTree.h"
#include "ui/Attendre.h"
#include "ui/ChangementsCalculDialog.h"
#include "ui/HelpViewer.h"

#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

// Two StartWait calls on one parent need two EndWait calls before the window hides and the parent
// is enabled again.
TEST(WaitWindow, NestedWaitsKeepItUpOverItsDisabledParentUntilTheLastEnd)
{
    UiTestInstallation install;
    auto wait = std::make_shared<TfrmAttendre>();
    TVexaAppContext context = install.Context();
    context.WaitWindow = wait;
    // The application uses the wait window it receives through the context, so the test can
    // inspect that same object.
    TOrvalieApplication app(context);

    QWidget parent;
    parent.setGeometry(100, 50, 800, 600);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    app.StartWait(&parent);
    app.StartWait(&parent);
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(parent.isEnabled());
    EXPECT_EQ(wait->windowTitle(), QStringLiteral("Traitement en cours"));
    EXPECT_EQ(wait->Message(), QStringLiteral("Un instant s.v.p ..."));
    EXPECT_EQ(wait->size(), QSize(339, 84));
    EXPECT_TRUE(wait->windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(wait->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    const QRect frame = parent.frameGeometry();
    // The window is placed from the parent's frame geometry, title bar included, using integer
    // halves of the size differences.
    EXPECT_EQ(wait->pos(), QPoint(frame.left() + (frame.width() - 339) / 2, frame.top() + (frame.height() - 84) / 2));

    // After the first EndWait one wait is still open, so the window and the disabled parent both
    // stay as they were.
    app.EndWait();
    EXPECT_TRUE(wait->isVisible());
    EXPECT_FALSE(parent.isEnabled());
    app.EndWait();
    EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(parent.isEnabled());
}

// The parent's origin is added to the halves: 10 + 231 = 241 and 20 + 258 = 278. In the second
// case (300 − 339) / 2 = −39 / 2, which C++ truncates toward zero, giving −19 rather than −20.
TEST(WaitWindow, CentringUsesIntegerHalves)
{
    // (801 - 339) / 2 = 231, (601 - 84) / 2 = 258 (258.5 truncated).
    EXPECT_EQ(TfrmAttendre::CentredOver(QRect(10, 20, 801, 601), QSize(339, 84)), QPoint(241, 278));
    // A parent narrower than the window puts it to the left of the parent.
    EXPECT_EQ(TfrmAttendre::CentredOver(QRect(0, 0, 300, 84), QSize(339, 84)), QPoint(-19, 0));
}

// The window reads its texts from the localizer it was built with, and reads them again when the
// localizer notifies.
TEST(WaitWindow, ReadsItsTextsAgainWhenTheLanguageChanges)
{
    TOrvalieLocalizer localizer;
    RegisterSharedTexts(localizer);
    TfrmAttendre wait(localizer);
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Traitement en cours"));

    // Replacing the French strings alone changes nothing on screen; the new texts appear only
    // after NotifyListener.
    localizer.SetRessString(TVexaLangue::FR, &STRTraitementEnCours, QStringLiteral("Calcul en cours"));
    localizer.SetRessString(TVexaLangue::FR, &STRUnInstant, QStringLiteral("Patientez ..."));
    localizer.NotifyListener();
    EXPECT_EQ(wait.windowTitle(), QStringLiteral("Calcul en cours"));
    EXPECT_EQ(wait.Message(), QStringLiteral("Patientez ..."));
}

namespace {

// Writes a minimal page under Aide/ with the title in both <title> and an <h1 id="haut">. The test
// reads the first through PageTitle and uses the anchor for ShowUrl.
void writePage(const UiTestInstallation& install, const QString& name, const QString& title)
{
    install.WriteFile(QStringLiteral("Aide/") + name,
                      QStringLiteral("<html><head><title>%1</title></head><body><h1 id=\"haut\">%1</h1></body></html>")
                          .arg(title)
                          .toUtf8());
}

} // namespace

TEST(HelpWindow, ShowsThePageOfAContextAndFallsBackToTheTableOfContents)
{
    UiTestInstallation install;
    writePage(install, QStringLiteral("index.html"), QStringLiteral("Sommaire du guide"));
    writePage(install, QStringLiteral("10340.html"), QStringLiteral("Étape 1"));
    const QString folder = install.Folder() + QStringLiteral("Aide/");

    TQtHelpViewer viewer;
    ASSERT_TRUE(viewer.ShowContext(folder, 10340));
    ASSERT_NE(viewer.Window(), nullptr);
    EXPECT_TRUE(viewer.Window()->isVisible());
    EXPECT_EQ(QFileInfo(viewer.Window()->CurrentPage().toLocalFile()).fileName(), QStringLiteral("10340.html"));
    EXPECT_EQ(viewer.Window()->PageTitle(), QStringLiteral("Étape 1"));
    EXPECT_TRUE(viewer.Window()->windowTitle().contains(QStringLiteral("Étape 1")));

    // A context without a page of its own opens the table of contents rather than nothing.
    ASSERT_TRUE(viewer.ShowContext(folder, 10999));
    // No 10999.html exists in the folder, so the viewer falls back to index.html.
    EXPECT_EQ(viewer.Window()->PageTitle(), QStringLiteral("Sommaire du guide"));

    // ShowUrl keeps the part after '#' as the current page's fragment.
    ASSERT_TRUE(viewer.ShowUrl(folder, QStringLiteral("10340.html#haut")));
    EXPECT_EQ(viewer.Window()->CurrentPage().fragment(), QStringLiteral("haut"));
    viewer.Window()->close();
}

// With a missing folder, both calls return false and the viewer never creates its window.
TEST(HelpWindow, NoHelpFolderOpensNoWindow)
{
    UiTestInstallation install;
    TQtHelpViewer viewer;
    EXPECT_FALSE(viewer.ShowTableOfContents(install.Folder() + QStringLiteral("Absent/")));
    EXPECT_FALSE(viewer.ShowContext(install.Folder() + QStringLiteral("Absent/"), 10340));
    EXPECT_EQ(viewer.Window(), nullptr);
}

TEST(HelpWindow, InstalledHelpHasAPageForEveryContextOfTheEdition)
{
    // The pages delivered in resources/help: the table of contents and each context the NIV edition asks for.
    const QString folder = kor::test::SourcePath("resources/help/");
    ASSERT_TRUE(QFileInfo::exists(folder + QStringLiteral("index.html")));
    // Every topic from 0 to one below the count is cast to the enum, so every value in that range
    // is checked.
    for (int topic = 0; topic < TOVEnumCount<TKORHelpTopic>::value; ++topic) {
        const int context = TOVAppKOR::HelpContextOf(TOVAppKORProgrammeMode::NIV, static_cast<TKORHelpTopic>(topic));
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("%1.html").arg(context))) << context;
    }
    // These contexts are listed by hand, including the calculation-changes dialog's own
    // HelpContext.
    for (int context : {10340, 10354, 10377, 10676, TfrmChangementsCalcul::HelpContext})
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("%1.html").arg(context))) << context;
}
