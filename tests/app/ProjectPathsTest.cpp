// Where the file dialogs start and the file name they propose.
#include "app/ProjectPaths.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(ProjectPaths, SaveDialogStartsBesideTheProjectElseInTheStartFolder)
{
    const QString ext = QStringLiteral(".ovniv");
    // A new project: the start folder and the default name.
    EXPECT_EQ(KORProjectPaths::ProposedSavePath(QString(), QString(), QStringLiteral("/home/marie/Documents"),
                                                QStringLiteral("SansTitre"), ext),
              QStringLiteral("/home/marie/Documents/SansTitre.ovniv"));
    // A saved project: its own folder and name.
    EXPECT_EQ(KORProjectPaths::ProposedSavePath(QStringLiteral("/srv/projets/ecole.ovniv"), QString(),
                                                QStringLiteral("/home/marie/Documents"), QStringLiteral("SansTitre"),
                                                ext),
              QStringLiteral("/srv/projets/ecole.ovniv"));
    // A proposed name wins over the file's name, in the file's folder.
    EXPECT_EQ(KORProjectPaths::ProposedSavePath(QStringLiteral("/srv/projets/ecole.ovniv"), QStringLiteral("copie"),
                                                QStringLiteral("/home/marie/Documents"), QStringLiteral("SansTitre"),
                                                ext),
              QStringLiteral("/srv/projets/copie.ovniv"));

    EXPECT_EQ(KORProjectPaths::WithExtension(QStringLiteral("/a/b"), ext), QStringLiteral("/a/b.ovniv"));
    EXPECT_EQ(KORProjectPaths::WithExtension(QStringLiteral("/a/b.OVNIV"), ext), QStringLiteral("/a/b.OVNIV"));
    EXPECT_EQ(KORProjectPaths::QtFilter(QStringLiteral("Fichiers projet  (*.ovniv)|*.ovniv")),
              QStringLiteral("Fichiers projet  (*.ovniv)"));
    EXPECT_EQ(KORProjectPaths::QtFilter(QStringLiteral("Projets|*.ovkor")), QStringLiteral("Projets (*.ovkor)"));
}

TEST(ProjectPaths, TheProjectNumberIsTheProposedNameWhenThereIsOne)
{
    const QString fallback = QStringLiteral("SansTitre");
    const struct
    {
        const char* Number;
        const char* Name;
    } cases[] = {
        {"ABC1-2345", "ABC1-2345"},
        {"  ABC1-2345 ", "ABC1-2345"},
        {"", "SansTitre"},
        {"____-____", "SansTitre"}, // the mask's literals alone
        {" - ", "SansTitre"},
        {"A/B:C*1", "A_B_C_1"},     // no folder nor character a file name refuses
    };
    for (const auto& c : cases)
        EXPECT_EQ(KORProjectPaths::DefaultFileName(QString::fromUtf8(c.Number), fallback), QString::fromUtf8(c.Name))
            << c.Number;
}

TEST(ProjectPaths, DialogsStartInAFolderThatExistsAndNeverCreateOne)
{
    TempDir dir;
    const QString home = dir.path();
    const QString documents = dir.file(QStringLiteral("Documents"));
    const QString last = dir.file(QStringLiteral("dossiers/projets"));

    // No documents folder: the home folder, and none is created.
    EXPECT_EQ(KORProjectPaths::ExistingDocumentsFolder(documents, home), home);
    EXPECT_FALSE(QDir(documents).exists());
    EXPECT_EQ(KORProjectPaths::ExistingDocumentsFolder(QString(), home), home);
    ASSERT_TRUE(QDir().mkpath(documents));
    EXPECT_EQ(KORProjectPaths::ExistingDocumentsFolder(documents, home), documents);

    // The last folder used comes before the documents while it exists; an open file's folder first.
    EXPECT_EQ(KORProjectPaths::StartFolder(QString(), last, documents), documents);
    ASSERT_TRUE(QDir().mkpath(last));
    EXPECT_EQ(KORProjectPaths::StartFolder(QString(), last, documents), last);
    EXPECT_EQ(KORProjectPaths::StartFolder(QStringLiteral("/srv/projets/ecole.ovniv"), last, documents),
              QStringLiteral("/srv/projets"));
    EXPECT_EQ(KORProjectPaths::StartFolder(QString(), QString(), documents), documents);
}
