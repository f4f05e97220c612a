// Where the program finds its data and configuration: beside the executable first, then, for an
// executable in "<root>/usr/bin/", in "<root>/usr/share/kor/" and "<root>/etc/kor/". The temporary
// folder of the test installation stands for <root>.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/InstallLayout.h"
#include "app/KORError.h"
#include "app/OrvalieApplication.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {
// The help folder's name, which contains a non-ASCII letter, looked up under each data folder.
const QString Help = QString::fromUtf8("Guide méthodologique");

// Only a folder ending in a whole "usr/bin/" segment counts as installed, and the root is whatever
// comes before it. "/opt/myusr/bin/" shows the segment must be whole, and neither "/usr/bin/kor/"
// nor "/usr/local/bin/" qualifies.
TEST(InstallLayout, OnlyAnExecutableInUsrBinIsInstalled)
{
    struct Case
    {
        QString Folder, Root;
    };
    const Case cases[] = {
        {"/usr/bin/", "/"},
        {"/tmp/scratch/usr/bin/", "/tmp/scratch/"},
        {"/home/ana/kor/build/bin/", ""},
        {"/opt/myusr/bin/", ""},
        {"/usr/bin/kor/", ""},
        {"/usr/local/bin/", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder.toStdString());
        const TKorInstallLayout layout(c.Folder);
        EXPECT_EQ(layout.Root(), c.Root);
        // A layout that is not installed has an empty root and searches only the executable's own
        // folder, for data and configuration alike.
        if (c.Root.isEmpty()) {
            EXPECT_FALSE(layout.IsInstalled());
            EXPECT_EQ(layout.DataFolders(), QStringList{c.Folder});
            EXPECT_EQ(layout.ConfigFolders(), QStringList{c.Folder});
        } else {
            EXPECT_TRUE(layout.IsInstalled());
            // An installed layout searches the executable's folder first, then the shared data
            // folder or etc folder under the root.
            EXPECT_EQ(layout.DataFolders(), (QStringList{c.Folder, c.Root + "usr/share/kor/"}));
            EXPECT_EQ(layout.ConfigFolders(), (QStringList{c.Folder, c.Root + "etc/kor/"}));
        }
    }
}

// An application object whose executable folder is <root>/<bin> in the test installation.
class InstalledLookupTest : public ::testing::Test
{
protected:
    // Returns the installation's context with its executable folder moved to bin inside the
    // temporary folder. The folder is created so lookups start from a real directory.
    TVexaAppContext contextIn(const QString& bin) const
    {
        TVexaAppContext c = install.Context();
        c.Folder = install.Dir.file(bin);
        QDir().mkpath(c.Folder);
        return c;
    }
    QString root() const { return install.Folder(); }

    TestInstallation install;
};

// With nothing beside the executable, the catalogue, help, configuration and resources all come
// from the installed share and etc folders. The LOCALE read from etc shows that the configuration
// file was loaded.
TEST_F(InstalledLookupTest, InstalledProgramFallsBackToShareAndEtc)
{
    install.WriteFile("usr/share/kor/KORData.sdb", "catalogue");
    install.WriteFile("usr/share/kor/" + Help + "/index.html", "aide");
    install.WriteFile("usr/share/kor/Ressources/logo.png", "installed picture");
    install.WriteFile("etc/kor/Vexa.Application.Config", "[Values]\nLOCALE=de_DE\n");
    TOrvalieApplication app(contextIn("usr/bin"));

    EXPECT_EQ(app.Settings().CataloguePath(), root() + "usr/share/kor/KORData.sdb");
    EXPECT_EQ(app.HelpFolder(), root() + "usr/share/kor/" + Help + "/");
    ASSERT_NE(app.ConfigOptions(), nullptr);
    EXPECT_EQ(app.Settings().LocaleName(), "de_DE");
    QBuffer ms;
    // LoadRessource returns 1 when it finds the resource and fills the buffer with its bytes. The
    // content shows which folder it came from.
    EXPECT_EQ(app.LoadRessource(ms, "", "logo.png"), 1);
    EXPECT_EQ(ms.data(), "installed picture");
}

// Every file exists in both places, and each resource holds its own folder's name. So "usr/bin/"
// in the buffer shows the executable's folder was searched first, and fr_CA shows the same for
// configuration.
TEST_F(InstalledLookupTest, FilesBesideTheExecutableComeFirst)
{
    for (const QString& folder : {QStringLiteral("usr/share/kor/"), QStringLiteral("usr/bin/")}) {
        install.WriteFile(folder + "KORData.sdb", "catalogue");
        install.WriteFile(folder + Help + "/index.html", "aide");
        install.WriteFile(folder + "Ressources/logo.png", folder.toUtf8());
    }
    install.WriteFile("etc/kor/Vexa.Application.Config", "[Values]\nLOCALE=de_DE\n");
    install.WriteFile("usr/bin/Vexa.Application.Config", "[Values]\nLOCALE=fr_CA\n");
    TOrvalieApplication app(contextIn("usr/bin"));

    EXPECT_EQ(app.Settings().CataloguePath(), root() + "usr/bin/KORData.sdb");
    EXPECT_EQ(app.HelpFolder(), root() + "usr/bin/" + Help + "/");
    EXPECT_EQ(app.Settings().LocaleName(), "fr_CA");
    QBuffer ms;
    EXPECT_EQ(app.LoadRessource(ms, "", "logo.png"), 1);
    EXPECT_EQ(ms.data(), "usr/bin/");
}

TEST_F(InstalledLookupTest, BuildFolderNeverLooksInTheInstalledFolders)
{
    // The same tree, but the executable in a build folder of the root: nothing installed is seen.
    install.WriteFile("usr/share/kor/KORData.sdb", "catalogue");
    install.WriteFile("usr/share/kor/" + Help + "/index.html", "aide");
    install.WriteFile("usr/share/kor/Ressources/logo.png", "installed picture");
    install.WriteFile("etc/kor/Vexa.Application.Config", "[Values]\nLOCALE=de_DE\n");
    // build/bin is not usr/bin, so the layout is not installed and the files under usr/share and
    // etc are never searched.
    TOrvalieApplication app(contextIn("build/bin"));

    EXPECT_EQ(app.Settings().CataloguePath(), root() + "build/bin/KORData.sdb");
    EXPECT_EQ(app.HelpFolder(), root() + "build/bin/" + Help + "/");
    // With no configuration file found, ConfigOptions is null. A missing resource throws EKORError
    // rather than returning 0.
    EXPECT_EQ(app.ConfigOptions(), nullptr);
    QBuffer ms;
    EXPECT_THROW(app.LoadRessource(ms, "", "logo.png"), EKORError);
}

// Even when no file exists anywhere, the paths returned name the first folder searched, the one
// beside the executable.
TEST_F(InstalledLookupTest, NothingInstalledNamesThePlaceBesideTheExecutable)
{
    TOrvalieApplication app(contextIn("usr/bin"));
    EXPECT_EQ(app.Settings().CataloguePath(), root() + "usr/bin/KORData.sdb");
    EXPECT_EQ(app.HelpFolder(), root() + "usr/bin/" + Help + "/");
    EXPECT_EQ(app.ConfigOptions(), nullptr);
}
} // namespace
