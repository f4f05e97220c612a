// The latest-version check and the forced update: nothing without a configuration, nothing started without
// a valid signature of the trusted publisher.
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "app/VexaApp.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// These URLs are only keys into install.Downloader->Content; a request for any other URL finds
// nothing, which FailedCheckChangesNothing relies on.
const QString InfoUrl = QStringLiteral("https://maj.orvalie.example/kor/version.txt");
const QString InstallerUrl = QStringLiteral("https://maj.orvalie.example/kor/kor-setup-1.2.4.run");

class UpdateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        install.Downloader->Content.insert(InfoUrl, "VERSION_INFO_MAJOR=1\nVERSION_INFO_MINOR=2\n"
                                                    "VERSION_INFO_RELEASE=4\nVERSION_INFO_BUILD=0\n"
                                                    "URL_INSTALLER=" +
                                                        InstallerUrl.toUtf8() + "\n");
        install.Downloader->Content.insert(InstallerUrl, "#!/bin/sh\necho installer\n");
        install.Downloader->Content.insert(InstallerUrl + ".sig", "signature");
    }
    // Writes both sections of the configuration; values default to empty so a test can give
    // switches alone.
    void writeConfig(const QByteArray& switches, const QByteArray& values = {})
    {
        install.WriteFile("Vexa.Application.Config", "[Switches]\n" + switches + "\n[Values]\n" + values + "\n");
    }
    // Sets the publisher keyring through the environment; tests that skip this call run with no
    // trusted publisher.
    void trustPublisher() { install.Environment.insert("KOR_TRUSTED_PUBLISHER_KEYRING", "/etc/kor/orvalie.gpg"); }

    TestInstallation install;
};

TEST_F(UpdateTest, NoConfigurationDoesNothingEvenWithForceUpdate)
{
    // Even with the URL, a trusted publisher, a valid verifier and the force flag, the missing
    // configuration file means that no download is requested.
    install.Environment.insert("KOR_LATEST_VERSION_INFO_URL", InfoUrl);
    trustPublisher();
    install.Verifier->Valid = true;
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    EXPECT_TRUE(install.Downloader->Requested.isEmpty());
    // No version was read, so the comparison stays Unknown.
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TVexaVersionDelta::Unknown);
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::NothingToDo);
    EXPECT_TRUE(install.Launcher->Started.isEmpty());
    EXPECT_FALSE(app.Terminated());
}

TEST_F(UpdateTest, CheckNeedsTheSwitchAndTheUrl)
{
    // Each configuration gets its own scope, so the first application is gone before the file is
    // rewritten: the switch is off with a URL, then on with an empty URL, and neither requests
    // anything.
    writeConfig("CHECK_IS_LATEST_VERSION=0", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    {
        TVexaApp app(install.Context());
        EXPECT_TRUE(install.Downloader->Requested.isEmpty());
    }
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=");
    {
        TVexaApp app(install.Context());
        EXPECT_TRUE(install.Downloader->Requested.isEmpty());
    }
}

TEST_F(UpdateTest, CheckReadsTheLatestVersionAndDeletesTheDownload)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    TVexaApp app(install.Context());
    // ASSERT rather than EXPECT, because Targets.first() below needs exactly one download.
    ASSERT_EQ(install.Downloader->Requested, QStringList{InfoUrl});
    EXPECT_EQ(app.VersionsInfo().CurrentReleaseVersion(), (TVexaVersion{1, 2, 4, 0}));
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TVexaVersionDelta::ReleaseOutOfDate);
    // The version file is downloaded into the application's temporary folder and removed once it
    // has been read.
    EXPECT_FALSE(QFileInfo::exists(install.Downloader->Targets.first()));
    EXPECT_TRUE(install.Downloader->Targets.first().startsWith(app.TempFolder()));
}

TEST_F(UpdateTest, FailedCheckChangesNothing)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=https://ailleurs.example/v.txt");
    // The configured URL is not in the content table, so the version download fails; even with the
    // force flag, the only request is that one and no installer is fetched.
    TVexaApp app(install.Context({"/force_update"}));
    EXPECT_EQ(app.VersionsInfo().VersionDelta(), TVexaVersionDelta::Unknown);
    EXPECT_TRUE(app.VersionsInfo().UpdateInfo().isEmpty());
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::NothingToDo);
    EXPECT_EQ(install.Downloader->Requested.size(), 1);
}

TEST_F(UpdateTest, CheckWithoutForceUpdateDownloadsNoInstaller)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    trustPublisher();
    install.Verifier->Valid = true;
    TVexaApp app(install.Context());
    // Without the force flag only the version file is fetched, even though the release is newer
    // and the signature would be accepted.
    EXPECT_EQ(install.Downloader->Requested, QStringList{InfoUrl});
    EXPECT_TRUE(install.Launcher->Started.isEmpty());
}

TEST_F(UpdateTest, InvalidSignatureNeverStartsAndDeletesTheInstaller)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    trustPublisher();
    // The verifier refuses: the outcome is SignatureRefused after one call with the configured
    // keyring, nothing is started, the application keeps running and the downloaded installer is
    // deleted.
    install.Verifier->Valid = false;
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::SignatureRefused);
    ASSERT_EQ(install.Verifier->Calls.size(), 1);
    EXPECT_EQ(install.Verifier->Calls.first().Publisher, "/etc/kor/orvalie.gpg");
    EXPECT_TRUE(install.Launcher->Started.isEmpty());
    EXPECT_FALSE(app.Terminated());
    // The installer is saved in the local data folder under the file name taken from its URL.
    EXPECT_FALSE(QFileInfo::exists(app.LocalDataFolder() + "kor-setup-1.2.4.run"));
}

TEST_F(UpdateTest, NoTrustedPublisherMeansNothingIsStarted)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    install.Verifier->Valid = true; // a verifier that would say yes is not even asked
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::SignatureRefused);
    // With no keyring the update is refused before any verification, so Calls stays empty.
    EXPECT_TRUE(install.Verifier->Calls.isEmpty());
    EXPECT_TRUE(install.Launcher->Started.isEmpty());
}

TEST_F(UpdateTest, MissingSignatureIsADownloadFailure)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    trustPublisher();
    install.Verifier->Valid = true;
    // Removing the ".sig" entry makes the signature download fail, which is reported as
    // DownloadFailed rather than SignatureRefused.
    install.Downloader->Content.remove(InstallerUrl + ".sig");
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::DownloadFailed);
    EXPECT_TRUE(install.Launcher->Started.isEmpty());
}

TEST_F(UpdateTest, ValidSignatureStartsTheInstallerAndTerminates)
{
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    trustPublisher();
    install.Verifier->Valid = true;
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    const QString installer = app.LocalDataFolder() + "kor-setup-1.2.4.run";
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::Started);
    ASSERT_EQ(install.Verifier->Calls.size(), 1);
    // The verifier gets the saved installer path, the signature beside it with ".sig" appended and
    // the downloaded bytes; the launcher then gets exactly that path.
    EXPECT_EQ(install.Verifier->Calls.first().File, installer);
    EXPECT_EQ(install.Verifier->Calls.first().Signature, installer + ".sig");
    EXPECT_EQ(install.Verifier->Calls.first().FileContent, "#!/bin/sh\necho installer\n");
    EXPECT_EQ(install.Launcher->Started, QStringList{installer});
    // After starting the installer, the application reports itself terminated.
    EXPECT_TRUE(app.Terminated());
}

TEST_F(UpdateTest, InstallerUrlWithoutFileNameDoesNothing)
{
    // An installer URL ending in "/" gives no file name to save under, so nothing beyond the
    // version file is requested and the outcome is NothingToDo.
    install.Downloader->Content.insert(InfoUrl, "VERSION_INFO_MAJOR=1\nURL_INSTALLER=https://x.example/kor/\n");
    writeConfig("CHECK_IS_LATEST_VERSION=1", "LATEST_VERSION_INFO_URL=" + InfoUrl.toUtf8());
    trustPublisher();
    install.Verifier->Valid = true;
    TVexaApp app(install.Context({"-FORCE_UPDATE"}));
    EXPECT_EQ(app.UpdateOutcome(), TVexaUpdateOutcome::NothingToDo);
    EXPECT_EQ(install.Downloader->Requested, QStringList{InfoUrl});
}
} // namespace
