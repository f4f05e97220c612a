// The four forms of ShowHelp through a replaceable viewer.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/OrvalieApplication.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {
// Each test gets a fresh installation whose help viewer records each request as text ("context N",
// "url U" or "toc"), so both the order and the kind of request can be compared.
class HelpTest : public ::testing::Test
{
protected:
    TestInstallation install;
    TOrvalieApplication app{install.Context()};
    static QString toc() { return QStringLiteral("toc"); }
};

TEST_F(HelpTest, HelpFolderIsBesideTheExecutable)
{
    // The help folder is the executable's folder plus the help folder's name, ending with a slash.
    EXPECT_EQ(app.HelpFolder(), install.Folder() + QString::fromUtf8("Guide méthodologique/"));
}

// A positive topic number opens that context. Zero and negative numbers fall back to the table of
// contents.
TEST_F(HelpTest, TopicNumber)
{
    app.ShowHelp(10340);
    app.ShowHelp(1);
    app.ShowHelp(0);
    app.ShowHelp(-5);
    EXPECT_EQ(install.Help->Calls, (QStringList{"context 10340", "context 1", toc(), toc()}));
    // Every request, fallbacks included, is given the same help folder.
    EXPECT_EQ(install.Help->Folders, QStringList(4, app.HelpFolder()));
}

TEST_F(HelpTest, TopicUrlAndNoArgument)
{
    app.ShowHelp(QStringLiteral("etape1.html#saisie"));
    // An empty URL behaves like calling with no argument and opens the contents.
    app.ShowHelp(QString());
    app.ShowHelp();
    EXPECT_EQ(install.Help->Calls, (QStringList{"url etape1.html#saisie", toc(), toc()}));
}

// The search starts at the object itself and moves up through its parents to the first one with
// the help context property. edit has none, so panel's 10340 is used, while own uses its own
// 10412.
TEST_F(HelpTest, ControlWalksUpToTheFirstHelpContext)
{
    QObject window;
    window.setProperty(TOrvalieApplication::HelpContextProperty, 10377);
    QObject panel(&window);
    panel.setProperty(TOrvalieApplication::HelpContextProperty, 10340);
    QObject edit(&panel);
    QObject own(&panel);
    own.setProperty(TOrvalieApplication::HelpContextProperty, 10412);

    app.ShowHelp(&edit);
    app.ShowHelp(&own);
    app.ShowHelp(&window);
    EXPECT_EQ(install.Help->Calls, (QStringList{"context 10340", "context 10412", "context 10377"}));
}

// Opens the contents for a parent chain without the property, for a negative context, and for a
// null object.
TEST_F(HelpTest, ControlWithoutAnyContextOpensTheContents)
{
    QObject window;
    QObject edit(&window);
    QObject negative;
    negative.setProperty(TOrvalieApplication::HelpContextProperty, -3);
    app.ShowHelp(&edit);
    app.ShowHelp(&negative);
    app.ShowHelp(static_cast<const QObject*>(nullptr));
    EXPECT_EQ(install.Help->Calls, (QStringList{toc(), toc(), toc()}));
}

// Page paths are joined onto the folder: index.html for the contents and "<number>.html" for a
// context. A URL's leading slash is dropped rather than making the path absolute.
TEST(HelpPages, FilesOfTheHelpFolder)
{
    EXPECT_EQ(HelpPages::TableOfContents("/opt/kor/Aide/"), "/opt/kor/Aide/index.html");
    EXPECT_EQ(HelpPages::Context("/opt/kor/Aide/", 10340), "/opt/kor/Aide/10340.html");
    EXPECT_EQ(HelpPages::Url("/opt/kor/Aide/", "/a/b.html"), "/opt/kor/Aide/a/b.html");
}

// ShowContext and ShowTableOfContents return false without launching anything when the page file
// is missing; there is no index.html here. The anchor in "10340.html#haut" does not stop that page
// from being found. xdg-open is started once per success, so it runs twice.
TEST(HelpPages, ExternalViewerOpensOnlyExistingPages)
{
    TestInstallation install;
    install.WriteFile("Aide/10340.html", "<html/>");
    TVexaExternalHelpViewer viewer(install.Launcher);
    const QString folder = install.Folder() + "Aide/";
    EXPECT_TRUE(viewer.ShowContext(folder, 10340));
    EXPECT_FALSE(viewer.ShowContext(folder, 10341));
    EXPECT_FALSE(viewer.ShowTableOfContents(folder));
    EXPECT_TRUE(viewer.ShowUrl(folder, "10340.html#haut"));
    EXPECT_EQ(install.Launcher->Started, (QStringList{"xdg-open", "xdg-open"}));
}
} // namespace
