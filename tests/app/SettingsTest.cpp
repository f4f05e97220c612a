// Settings of the installation: defaults, configuration file, environment overrides, number locale,
// calculator.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/VexaApp.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
TEST(Settings, Defaults)
{
    TestInstallation install;
    TVexaApp app(install.Context());
    // With no configuration file and an empty environment, every setting takes its built-in
    // default.
    const TVexaSettings& s = app.Settings();
    EXPECT_EQ(s.ProjectPassword(), "Sycamore-Lane/88");
    EXPECT_EQ(s.ProjectPassword().size(), 16);
    EXPECT_EQ(s.CataloguePassword(), "Tamarisk-42");
    EXPECT_TRUE(s.LatestVersionInfoUrl().isEmpty());
    EXPECT_TRUE(s.ProgrammesWebAddress().endsWith("/affaires/efficacite-energetique/programmes/"));
    EXPECT_TRUE(s.TrustedPublisherKeyring().isEmpty());
    // The default catalogue is KORData.sdb in the installation folder.
    EXPECT_EQ(s.CataloguePath(), install.Folder() + "KORData.sdb");
    EXPECT_TRUE(s.LocaleName().isEmpty());
}

TEST(Settings, ConfigurationThenEnvironment)
{
    TestInstallation install;
    // The file sets every key, and the environment then overrides three of them. The assertions
    // check each layer: the environment over the file, and the file over the default.
    install.WriteFile("Vexa.Application.Config",
                      "[Values]\nproject_password=Fichier-1\nCATALOGUE_PASSWORD=Cat-2\nCATALOGUE_PATH=/srv/k.sdb\n"
                      "PROGRAMMES_URL=https://p.example/\nCALCULATOR_APPLICATION=/usr/bin/bc\n"
                      "TRUSTED_PUBLISHER_KEYRING=/etc/kor/k.gpg\n");
    install.Environment.insert("KOR_CATALOGUE_PASSWORD", "Env-3");
    install.Environment.insert("KOR_CATALOGUE_PATH", "/tmp/t.sdb");
    // Override variables are the setting name with a KOR_ prefix.
    install.Environment.insert("KOR_PROJECT_PASSWORD", "");
    TVexaApp app(install.Context());
    const TVexaSettings& s = app.Settings();
    EXPECT_EQ(s.ProjectPassword(), ""); // an empty override is still an override
    EXPECT_EQ(s.CataloguePassword(), "Env-3");
    EXPECT_EQ(s.CataloguePath(), "/tmp/t.sdb");
    EXPECT_EQ(s.ProgrammesWebAddress(), "https://p.example/");
    EXPECT_EQ(s.CalculatorApplication(), "/usr/bin/bc");
    EXPECT_EQ(s.TrustedPublisherKeyring(), "/etc/kor/k.gpg");
}

TEST(Settings, CalculatorFoundOnThePath)
{
    TestInstallation install;
    install.WriteFile("bin/kcalc", "#!/bin/sh\n");
    install.WriteFile("bin/xcalc", "#!/bin/sh\n");
    for (const char* name : {"bin/kcalc", "bin/xcalc"})
        QFile::setPermissions(install.Dir.file(name), QFile::ReadOwner | QFile::ExeOwner);
    // PATH is narrowed to the temporary bin folder only for the lookup and restored before any
    // assertion, so a failed check cannot leave it changed.
    const QByteArray savedPath = qgetenv("PATH");
    qputenv("PATH", install.Dir.file("bin").toUtf8());
    // Built directly with an empty environment and no configuration, so nothing but the PATH
    // search can supply the calculator.
    TVexaSettings s(nullptr, QProcessEnvironment(), install.Folder());
    const QString found = s.CalculatorApplication();
    qputenv("PATH", savedPath);
    EXPECT_EQ(found, install.Dir.file("bin/kcalc")); // kcalc comes before xcalc in the usual list
}

TEST(Settings, NumberLocale)
{
    TVexaSettings none;
    // With no KOR_LOCALE, a C or English system locale gives fr_CA, while a French system locale
    // is kept as it is, for example fr_CH.
    EXPECT_EQ(none.NumberLocale(QLocale::c()).name(), "fr_CA");
    EXPECT_EQ(none.NumberLocale(QLocale(QLocale::English, QLocale::UnitedStates)).name(), "fr_CA");
    EXPECT_EQ(none.NumberLocale(QLocale(QLocale::French, QLocale::Switzerland)).name(), "fr_CH");

    QProcessEnvironment env;
    env.insert("KOR_LOCALE", "de_DE");
    EXPECT_EQ(TVexaSettings(nullptr, env, "/").NumberLocale(QLocale::c()).name(), "de_DE");
    env.insert("KOR_LOCALE", "pas-une-locale");
    // A KOR_LOCALE value that is not a locale name falls back to fr_CA, the same result as having
    // no override.
    EXPECT_EQ(TVexaSettings(nullptr, env, "/").NumberLocale(QLocale::c()).name(), "fr_CA");
    // The Canadian French number format the figures are shown in.
    EXPECT_EQ(none.NumberLocale(QLocale::c()).toString(1234567.5, 'f', 1), QString::fromUtf8("1\u00a0234\u00a0567,5"));
}
} // namespace
