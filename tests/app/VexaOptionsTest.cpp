// The key file of the configuration: sections, names in any letter case, and odd content read without harm.
#include "app/VexaOptions.h"

#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/VexaApp.h"

#include <gtest/gtest.h>

namespace {
TEST(VexaOptions, ReadsSectionsIgnoringLetterCase)
{
    TVexaOptions options;
    // Covers a ';' comment line, a blank line ending in \r, a lowercase section header and spaces
    // around both name and value; the value comes back trimmed.
    options.LoadFromData("; comment\n[Switches]\nCHECK_IS_LATEST_VERSION=1\nOff=0\n\r\n[values]\r\n"
                         " latest_version_info_url = http://x/y?a=b \r\n");
    EXPECT_TRUE(options.Switch("check_is_latest_version"));
    EXPECT_FALSE(options.Switch("Off"));
    EXPECT_FALSE(options.Switch("Missing"));
    EXPECT_EQ(options.Value("LATEST_VERSION_INFO_URL"), "http://x/y?a=b");
}

TEST(VexaOptions, BooleanEntries)
{
    TVexaOptions options;
    // Any nonzero number counts as on, so "-3" is true, and "true" is accepted by name; "0", an
    // empty value and "yes" are off.
    options.LoadFromData("[Switches]\na=1\nb=0\nc=true\nd=yes\ne=\nf=-3\n");
    EXPECT_TRUE(options.Switch("a"));
    EXPECT_FALSE(options.Switch("b"));
    EXPECT_TRUE(options.Switch("c"));
    EXPECT_FALSE(options.Switch("d")); // not a number nor "true": the default
    EXPECT_FALSE(options.Switch("e"));
    EXPECT_TRUE(options.Switch("f"));
}

TEST(VexaOptions, OddContentIsReadWithoutHarm)
{
    TVexaOptions options;
    // Entries before the first section and after "[]" are dropped, as are lines without '=' and
    // lines with an empty name.
    QByteArray odd = "key=before any section\nno equals sign\n=no name\n[]\nlost=1\n[Values]\n";
    odd += "dup=first\nDUP=second\n";
    odd += "long=" + QByteArray(1 << 20, 'x') + "\n";
    odd += "bytes=\xff\xfe\x80ok\n";
    odd += "[Values\nafter=broken header\n";
    // The explicit length of 8 keeps the NUL byte and what follows it in the data.
    odd += QByteArray("nul=a\0b\n", 8);
    options.LoadFromData(odd);

    // Only Values becomes a section: neither "[]" nor the unclosed "[Values" creates one, and the
    // line after the broken header is not added to Values.
    EXPECT_EQ(options.Sections(), QStringList{"Values"});
    // Names are compared without regard to case, and the later duplicate replaces the earlier one.
    EXPECT_EQ(options.Value("dup"), "second");
    EXPECT_EQ(options.Value("long").size(), 1 << 20);
    EXPECT_TRUE(options.Value("bytes").endsWith("ok"));
    EXPECT_FALSE(options.ValueExists("Values", "after"));
    EXPECT_FALSE(options.ValueExists("Values", "key"));
    EXPECT_FALSE(options.ValueExists("Values", "lost"));
}

TEST(VexaOptions, NoSectionsAtAllGivesNothing)
{
    TVexaOptions options;
    // The UTF-8 byte order mark here is at the end, where it is not a header, and no section is
    // ever opened.
    options.LoadFromData("a=1\nb=2\n\xef\xbb\xbf");
    EXPECT_TRUE(options.Sections().isEmpty());
}

TEST(Configuration, AbsentFileMeansNoConfiguration)
{
    TestInstallation install;
    TVexaApp app(install.Context());
    EXPECT_EQ(app.ConfigOptions(), nullptr);
}

TEST(Configuration, FileBesideTheExecutableIsLoaded)
{
    TestInstallation install;
    // A leading UTF-8 byte order mark is skipped before the first section header.
    install.WriteFile("Vexa.Application.Config", "\xef\xbb\xbf[Switches]\nX=1\n[Values]\nY=valeur\n");
    TVexaApp app(install.Context());
    ASSERT_NE(app.ConfigOptions(), nullptr);
    EXPECT_TRUE(app.ConfigOptions()->Switch("x"));
    EXPECT_EQ(app.ConfigOptions()->Value("y"), "valeur");
}

TEST(Configuration, OddFileStillGivesAnApplication)
{
    TestInstallation install;
    // 300000 bytes of 0xff before the section still leave a loaded configuration; the "-a" switch
    // is taken out of Params, leaving only "b".
    install.WriteFile("Vexa.Application.Config", QByteArray(300000, '\xff') + "\n[Values]\n\x80=\x81\n");
    TVexaApp app(install.Context({"-a", "b"}));
    ASSERT_NE(app.ConfigOptions(), nullptr);
    EXPECT_EQ(app.Params(), QStringList{"b"});
}
} // namespace
