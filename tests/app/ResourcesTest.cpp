// Resource lookup: the files of "Ressources/", then "Ressources.rcc" beside the executable, then the
// resources built into the program; "Ressources introuvables" otherwise.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/KORError.h"
#include "app/OrvalieApplication.h"
#include "support/SourceTree.h"

#include <QResource>
#include <gtest/gtest.h>

namespace {
// Fixtures are read through SourcePath from the source tree, so the tests find them whatever
// folder they are run from.
const QString FixtureDir = kor::test::SourcePath("tests/app/fixtures/");

class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stands for the resources built into the program.
        ASSERT_TRUE(QResource::registerResource(FixtureDir + "BuiltIn.rcc"));
    }
    // Unregisters the same file that SetUp registered, so the built-in resources of one test are
    // gone before the next; every test also gets a new fixture object with its own
    // TestInstallation.
    void TearDown() override { QResource::unregisterResource(FixtureDir + "BuiltIn.rcc"); }

    void installLibrary()
    {
        // Copying the library beside the installation turns on the second lookup stage; tests that
        // do not call this check the lookup with no library present.
        ASSERT_TRUE(QFile::copy(FixtureDir + "Ressources.rcc", install.Dir.file("Ressources.rcc")));
    }
    // data() returns the whole buffer whatever its position, so the content is read even though
    // LoadRessource leaves the position at the end.
    static QByteArray content(QBuffer& ms)
    {
        EXPECT_EQ(ms.pos(), ms.size()); // left at its end: callers rewind
        return ms.data();
    }

    TestInstallation install;
};

TEST_F(ResourcesTest, FileOfTheResourcesFolderComesFirst)
{
    installLibrary();
    install.WriteFile("Ressources/img.png", "from the folder");
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    // Pre-filled data shows that LoadRessource replaces the buffer and does not append to it; the
    // return of 1 means the folder answered.
    ms.setData("old content that must go");
    EXPECT_EQ(app.LoadRessource(ms, "Both", "img.png"), 1);
    EXPECT_EQ(content(ms), "from the folder");
}

TEST_F(ResourcesTest, LibraryBeforeBuiltIn)
{
    installLibrary();
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    // absent.png is not in the folder, so the library answers with code 2; the second call, with
    // an empty file name, is still answered by the library from the resource name alone.
    EXPECT_EQ(app.LoadRessource(ms, "Both", "absent.png"), 2);
    EXPECT_EQ(content(ms), "library copy");
    EXPECT_EQ(app.LoadRessource(ms, "LibImg", ""), 2);
    EXPECT_EQ(content(ms), "picture from the resource library");
}

TEST_F(ResourcesTest, LibraryIsReleasedAfterTheLookup)
{
    installLibrary();
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    app.LoadRessource(ms, "LibImg", "");
    // Nothing of the library stays mapped into the resource tree.
    EXPECT_FALSE(QFile::exists(":/ressources/LibImg"));
    // Scans each root of the resource tree, because a library still mapped under a root starting
    // with "kor-ressources-lib" would show up among them.
    for (const QString& root : QDir(":/").entryList())
        EXPECT_FALSE(root.startsWith("kor-ressources-lib")) << root.toStdString();
}

TEST_F(ResourcesTest, EmptyFileNameSkipsTheFolderAndBuiltInAnswers)
{
    // The folder holds a file named after the resource; with an empty file name the folder stage
    // is skipped, so the built-in resources answer with code 3.
    install.WriteFile("Ressources/NIV_ProgImg", "would be found under that file name");
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    EXPECT_EQ(app.LoadRessource(ms, "NIV_ProgImg", ""), 3);
    EXPECT_EQ(content(ms), "picture built into the program");
}

TEST_F(ResourcesTest, LibraryWithoutTheResourceFallsThrough)
{
    installLibrary();
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    EXPECT_EQ(app.LoadRessource(ms, "NIV_ProgImg", ""), 3);
}

TEST_F(ResourcesTest, UnloadableLibraryFallsThrough)
{
    // A file that cannot be registered as a resource library does not stop the lookup: the
    // built-in stage still answers.
    install.WriteFile("Ressources.rcc", "not a resource file");
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    EXPECT_EQ(app.LoadRessource(ms, "NIV_ProgImg", ""), 3);
}

TEST_F(ResourcesTest, NothingFoundRaises)
{
    TOrvalieApplication app(install.Context());
    QBuffer ms;
    // Three rows: a name found at no stage, a name with an empty file name, and both empty; each
    // must throw EKORError with the fixed message, and a call that returns fails the test.
    for (const auto& [name, file] : {std::pair{"ZOL_ProgImg", "zol.png"}, {"Empty", ""}, {"", ""}}) {
        try {
            app.LoadRessource(ms, name, file);
            ADD_FAILURE() << "found " << name;
        } catch (const EKORError& e) {
            EXPECT_EQ(e.message(), "Ressources introuvables");
        }
    }
}
} // namespace
