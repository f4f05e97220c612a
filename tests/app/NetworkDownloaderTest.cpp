// The default downloader, over a local file URL (no network in tests).
#include "AppTestDoubles.h"
#include "TestPrinters.h"

#include <gtest/gtest.h>

namespace {
// A file URL lets the download run with no network; the content must reach the target byte for
// byte. A missing source returns false and leaves no target file, and an empty URL also returns
// false.
TEST(NetworkDownloader, CopiesTheContentAndFailsCleanly)
{
    TestInstallation install;
    install.WriteFile("served/version.txt", "VERSION_INFO_MAJOR=1\n");
    TVexaNetworkDownloader downloader(5000);
    const QString target = install.Dir.file("version.txt");
    ASSERT_TRUE(downloader.Download(QUrl::fromLocalFile(install.Dir.file("served/version.txt")), target));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "VERSION_INFO_MAJOR=1\n");

    const QString missingTarget = install.Dir.file("absent.txt");
    EXPECT_FALSE(downloader.Download(QUrl::fromLocalFile(install.Dir.file("served/absent.txt")), missingTarget));
    EXPECT_FALSE(QFile::exists(missingTarget));
    EXPECT_FALSE(downloader.Download(QUrl(), missingTarget));
}
} // namespace
