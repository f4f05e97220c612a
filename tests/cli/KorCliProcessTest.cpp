// kor-cli run as the user runs it, in a process of its own: what reaches its stderr is the system's
// messages alone, without the warnings of the libraries (a session without XDG_RUNTIME_DIR makes Qt
// warn while the application object of a PDF report starts).
#include "catalogue/CatalogueBuilder.h"
#include "support/SourceTree.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace {

const QString CatalogueKey = QStringLiteral("process-catalogue");
const QString ProjectKey = QStringLiteral("process-project");

} // namespace

TEST(KorCliProcess, AReportWritesNothingOnStderrInABareSession)
{
    TempDir dir;
    const QString catalogue = dir.file(QStringLiteral("KORData.sdb"));
    TOVCatalogueBuilder::Build(
        {kor::test::SourcePath("data/catalogue/schema.sql"), kor::test::SourcePath("data/catalogue/sample.sql")},
        catalogue, CatalogueKey, false);

    // A bare session: no runtime folder, no platform, no logging rules, a home of its own.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"XDG_RUNTIME_DIR", "QT_QPA_PLATFORM", "QT_LOGGING_RULES", "QT_LOGGING_CONF", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("TMPDIR"), dir.path());
    env.insert(QStringLiteral("KOR_CATALOGUE_PASSWORD"), CatalogueKey);
    env.insert(QStringLiteral("KOR_PROJECT_PASSWORD"), ProjectKey);

    auto korCli = [&](const QStringList& args) {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(dir.path());
        process.start(kor::test::BuiltProgram("kor-cli"), QStringList{QStringLiteral("--catalogue"), catalogue} + args);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardError());
    };

    const QString entree = kor::test::SourcePath("data/examples/ecole-batiments.json");
    const QString projet = dir.file(QStringLiteral("projet.ovniv"));
    EXPECT_EQ(korCli({QStringLiteral("create"), entree, QStringLiteral("-o"), projet}), QString());
    EXPECT_EQ(korCli({QStringLiteral("report"), projet, QStringLiteral("-o"), dir.file(QStringLiteral("r.html")),
                      QStringLiteral("--pdf"), dir.file(QStringLiteral("r.pdf"))}),
              QString());
    EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("r.pdf"))).size() > 0);
}
