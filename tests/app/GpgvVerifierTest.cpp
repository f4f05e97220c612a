// The default signature check: gpgv against the trusted publisher's keyring (fixtures made with gpg:
// installer.run signed by the key of publisher.gpg; other.gpg is another publisher).
#include "AppTestDoubles.h"
#include "TestPrinters.h"
#include "support/SourceTree.h"

#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {
// The fixture folder ends with a slash, so file names are appended to it directly.
const QString Gpg = kor::test::SourcePath("tests/app/fixtures/gpg/");

class GpgvVerifierTest : public ::testing::Test
{
protected:
    // The test is skipped rather than failed when gpgv is not found on the search path, since no
    // verification could succeed without it.
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("gpgv").isEmpty())
            GTEST_SKIP() << "gpgv is not installed";
    }
    TVexaGpgvVerifier verifier;
};

TEST_F(GpgvVerifierTest, GoodSignatureOfTheTrustedPublisher)
{
    EXPECT_TRUE(verifier.Verify(Gpg + "installer.run", Gpg + "installer.run.sig", Gpg + "publisher.gpg"));
}

// Each call changes one input from the good case: a keyring from another publisher, the installer
// with bytes appended after signing, a file that is not a signature, an empty or missing keyring
// path, or a missing signature. Each of these must return false.
TEST_F(GpgvVerifierTest, RefusedCases)
{
    TestInstallation install;
    QFile::copy(Gpg + "installer.run", install.Dir.file("tampered.run"));
    QFile tampered(install.Dir.file("tampered.run"));
    ASSERT_TRUE(tampered.open(QIODevice::Append));
    tampered.write("rm -rf /tmp/x\n");
    tampered.close();
    install.WriteFile("garbage.sig", "not a signature");

    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", Gpg + "installer.run.sig", Gpg + "other.gpg"));
    EXPECT_FALSE(verifier.Verify(install.Dir.file("tampered.run"), Gpg + "installer.run.sig", Gpg + "publisher.gpg"));
    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", install.Dir.file("garbage.sig"), Gpg + "publisher.gpg"));
    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", Gpg + "installer.run.sig", ""));
    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", Gpg + "installer.run.sig", install.Dir.file("none.gpg")));
    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", install.Dir.file("none.sig"), Gpg + "publisher.gpg"));
}

// A program path that does not exist makes Verify return false, not throw, even for the inputs
// that pass in the good case.
TEST(GpgvVerifier, MissingProgramRefuses)
{
    TVexaGpgvVerifier verifier(QStringLiteral("/nonexistent/gpgv"));
    EXPECT_FALSE(verifier.Verify(Gpg + "installer.run", Gpg + "installer.run.sig", Gpg + "publisher.gpg"));
}
} // namespace
