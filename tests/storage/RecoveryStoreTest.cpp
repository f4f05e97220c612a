// Recovery copies: a copy is a project file like any other but leaves the project's name and modified
// flag alone; the store offers only the copies of programs that are gone, restores one as a modified
// project of its original file, removes what the user gives up, puts an unreadable copy aside, and
// reports every file operation that fails without ever touching the user's project file.
#include "storage/RecoveryStore.h"

#include "StorageEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storagetest;

namespace {

// Everything a user entered, one line per object, to compare two projects.
QString Summary(const TOVKORProject& project)
{
    QStringList lines{QStringLiteral("%1|%2|%3|%4")
                          .arg(project.NoDossier())
                          .arg(project.OVProg())
                          .arg(project.DernNoMesure())
                          .arg(project.IsSealed())};
    for (const auto& site : project.Sites()) {
        lines << QStringLiteral("site %1|%2|%3|%4|%5")
                     .arg(site->No())
                     .arg(site->Name())
                     .arg(site->Area())
                     .arg(site->VocationID())
                     .arg(site->GetConsRef(TOVKORTypeEnergie::Electricite));
        for (const TOVKORMesureImplantee* m : site->MesureImplantee().ParNumero())
            lines << QStringLiteral("mesure %1|%2|%3|%4")
                         .arg(m->NoSequentiel())
                         .arg(m->DescModele())
                         .arg(m->GetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh))
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Admissible));
    }
    return lines.join(u'\n');
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

class RecoveryStore : public ::testing::Test
{
protected:
    QString folder() const { return env.file(QStringLiteral("data/recuperation")); }

    // A saved project with unsaved changes, as the window holds it.
    std::unique_ptr<TOVKORProject> ModifiedSavedProject()
    {
        auto project = StorageEnv::LargeProject(2, 3);
        TOVKORProjectFile::SaveToFile(*project, projectFile);
        project->SetNoDossier(QStringLiteral("123"));
        project->Site(1).SetName(QStringLiteral("Gymnase"));
        EXPECT_TRUE(project->IsModified());
        return project;
    }

    StorageEnv env;
    const QString projectFile = env.file(QStringLiteral("Projet.ovniv"));
};

} // namespace

TEST_F(RecoveryStore, ACopyIsTheSameProjectAndLeavesItsNameAndModifiedFlag)
{
    auto project = ModifiedSavedProject();
    const QByteArray saved = StorageEnv::ReadBytes(projectFile);
    const QString copyFile = env.file(QStringLiteral("copie.projet"));

    TOVKORProjectFile::SaveCopyToFile(*project, copyFile);
    EXPECT_EQ(project->Filename(), projectFile);
    EXPECT_TRUE(project->IsModified());
    // The user's file is not touched, and the copy leaves no temporary or backup file.
    EXPECT_EQ(StorageEnv::ReadBytes(projectFile), saved);
    EXPECT_EQ(FilesIn(env.folder.path()),
              (QStringList{QStringLiteral("Projet.ovniv"), QStringLiteral("copie.projet")}));

    TOVKORProject copy;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(copy, copyFile));
    EXPECT_EQ(Summary(copy), Summary(*project));
    EXPECT_TRUE(Summary(copy).contains(QStringLiteral("site 2|Gymnase|")));
    EXPECT_TRUE(Summary(copy).startsWith(QStringLiteral("123|")));

    // Copying again over the same copy: still no backup, still not a save.
    project->Site(0).SetName(QStringLiteral("École"));
    TOVKORProjectFile::SaveCopyToFile(*project, copyFile);
    EXPECT_FALSE(QFileInfo::exists(TOVKORProjectFile::BackupFileName(copyFile)));
    EXPECT_EQ(project->Filename(), projectFile);
    TOVKORProject again;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(again, copyFile));
    EXPECT_EQ(again.Site(0).Name(), QStringLiteral("École"));
}

TEST_F(RecoveryStore, ALiveCopyIsNeverOfferedAndIsKeptWhenItsProgramEndsWithoutDiscarding)
{
    auto project = ModifiedSavedProject();
    // The program names itself otherwise than its executable (its window title): a lock must still be
    // seen as held by a live program.
    const QString executableName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Progiciel pour le programme Bâtiments (NIV)"));
    const auto restoreName = qScopeGuard([&] { QCoreApplication::setApplicationName(executableName); });
    auto running = std::make_unique<TKORRecoveryStore>(folder());
    ASSERT_TRUE(running->WriteCopy(*project));
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(project->Filename(), projectFile);
    const QString copyFile = running->CopyFile();
    EXPECT_TRUE(QFileInfo::exists(copyFile));

    // A second program sees the copy locked by the first.
    TKORRecoveryStore other(folder());
    EXPECT_TRUE(other.ClaimOrphanCopies().isEmpty());

    // The first ends without asking the user (no save, no discard): its copy stays, now an orphan.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    running.reset();
    const QList<TKORRecoveryCopy> copies = other.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].CopyFile, copyFile);
    EXPECT_EQ(copies[0].NoDossier, QStringLiteral("123"));
    EXPECT_EQ(copies[0].OriginalFile, projectFile);
    EXPECT_GE(copies[0].Time, before);
    EXPECT_LE(copies[0].Time, QDateTime::currentDateTimeUtc());
    // A third program does not get the copy the second one is offering.
    EXPECT_TRUE(TKORRecoveryStore(folder()).ClaimOrphanCopies().isEmpty());
    EXPECT_TRUE(env.dialogs->Texts().isEmpty()) << env.dialogs->Texts().join(u'|').toStdString();
}

TEST_F(RecoveryStore, TheCopyOfAKilledProgramIsOffered)
{
    auto project = ModifiedSavedProject();
    // A process that writes its copy then dies at once: its lock file stays, naming a dead process.
    const pid_t pid = fork();
    if (pid == 0) {
        TKORRecoveryStore store(folder());
        _exit(store.WriteCopy(*project) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_EQ(FilesIn(folder()).filter(QStringLiteral(".lock")).size(), 1);

    TKORRecoveryStore store(folder());
    const QList<TKORRecoveryCopy> copies = store.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].NoDossier, QStringLiteral("123"));
}

TEST_F(RecoveryStore, DiscardRemoveAndReleaseLeaveWhatTheyShould)
{
    auto project = ModifiedSavedProject();
    const QByteArray saved = StorageEnv::ReadBytes(projectFile);
    {
        TKORRecoveryStore running(folder());
        ASSERT_TRUE(running.WriteCopy(*project));
        ASSERT_EQ(FilesIn(folder()).size(), 3); // copy, description, lock
        running.DiscardCopy();
        EXPECT_TRUE(FilesIn(folder()).isEmpty()) << FilesIn(folder()).join(u' ').toStdString();
        EXPECT_TRUE(running.CopyFile().isEmpty());
        // A new change after the discard gets a copy again.
        ASSERT_TRUE(running.WriteCopy(*project));
    }
    TKORRecoveryStore next(folder());
    QList<TKORRecoveryCopy> copies = next.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    // Closed without a choice: left for the next start.
    next.Release(copies[0]);
    copies = TKORRecoveryStore(folder()).ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    // "Ignorer": gone, and the user's file untouched.
    TKORRecoveryStore last(folder());
    copies = last.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    last.Remove(copies[0]);
    EXPECT_TRUE(FilesIn(folder()).isEmpty()) << FilesIn(folder()).join(u' ').toStdString();
    EXPECT_EQ(StorageEnv::ReadBytes(projectFile), saved);
    EXPECT_TRUE(env.dialogs->Texts().isEmpty()) << env.dialogs->Texts().join(u'|').toStdString();
}

TEST_F(RecoveryStore, RestoreGivesAModifiedProjectOfItsOriginalFileAndMovesTheCopyToTheNewProgram)
{
    auto project = ModifiedSavedProject();
    const QByteArray saved = StorageEnv::ReadBytes(projectFile);
    {
        TKORRecoveryStore crashed(folder());
        ASSERT_TRUE(crashed.WriteCopy(*project));
    }
    TKORRecoveryStore store(folder());
    const QList<TKORRecoveryCopy> copies = store.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    TOVKORProject restored;
    ASSERT_TRUE(store.Restore(copies[0], restored));
    EXPECT_EQ(Summary(restored), Summary(*project));
    EXPECT_EQ(restored.Filename(), projectFile);
    EXPECT_TRUE(restored.IsModified());
    EXPECT_EQ(StorageEnv::ReadBytes(projectFile), saved);
    // The old copy is gone; the changes live on in this program's own copy.
    EXPECT_FALSE(QFileInfo::exists(copies[0].CopyFile));
    ASSERT_FALSE(store.CopyFile().isEmpty());
    EXPECT_EQ(FilesIn(folder()).size(), 3);
    TOVKORProject fromOwnCopy;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(fromOwnCopy, store.CopyFile()));
    EXPECT_EQ(Summary(fromOwnCopy), Summary(*project));

    // A project never saved comes back without a file name, so "Enregistrer" asks where.
    auto fresh = StorageEnv::LargeProject(1, 1);
    {
        TKORRecoveryStore crashed(folder());
        ASSERT_TRUE(crashed.WriteCopy(*fresh));
    }
    const QList<TKORRecoveryCopy> second = store.ClaimOrphanCopies();
    ASSERT_EQ(second.size(), 1);
    EXPECT_TRUE(second[0].OriginalFile.isEmpty());
    TOVKORProject unsaved;
    ASSERT_TRUE(store.Restore(second[0], unsaved));
    EXPECT_TRUE(unsaved.Filename().isEmpty());
    EXPECT_TRUE(unsaved.IsModified());
}

TEST_F(RecoveryStore, AnUnreadableCopyIsReportedAndPutAsideNeverOfferedAgain)
{
    auto project = ModifiedSavedProject();
    {
        TKORRecoveryStore crashed(folder());
        ASSERT_TRUE(crashed.WriteCopy(*project));
        StorageEnv::WriteBytes(crashed.CopyFile(), QByteArray(4096, 'x'));
    }
    TKORRecoveryStore store(folder());
    const QList<TKORRecoveryCopy> copies = store.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    TOVKORProject restored;
    EXPECT_FALSE(store.Restore(copies[0], restored));
    const QString aside = QDir(store.DamagedFolder()).filePath(copies[0].Id + QStringLiteral(".projet"));
    EXPECT_EQ(env.dialogs->Texts(),
              (QStringList{QStringLiteral("Ceci n’est pas un fichier OV-NIV"),
                           QStringLiteral("Cette copie de récupération n’a pas pu être restaurée ; elle ne vous sera "
                                          "plus proposée et a été mise de côté dans « ") +
                               aside + QStringLiteral(" ».")}));
    EXPECT_EQ(StorageEnv::ReadBytes(aside), QByteArray(4096, 'x'));
    EXPECT_TRUE(FilesIn(folder()).isEmpty()) << FilesIn(folder()).join(u' ').toStdString();
    EXPECT_TRUE(TKORRecoveryStore(folder()).ClaimOrphanCopies().isEmpty());
    EXPECT_TRUE(store.CopyFile().isEmpty());
}

TEST_F(RecoveryStore, ACopyWithoutDescriptionIsOfferedAndADescriptionAloneIsCleared)
{
    auto project = ModifiedSavedProject();
    QString id;
    {
        TKORRecoveryStore crashed(folder());
        ASSERT_TRUE(crashed.WriteCopy(*project));
        id = QFileInfo(crashed.CopyFile()).baseName();
        QFile::remove(QDir(folder()).filePath(id + QStringLiteral(".json")));
    }
    // What a crash during a first copy leaves: a description and a temporary file, no copy.
    StorageEnv::WriteBytes(QDir(folder()).filePath(QStringLiteral("autre.json")), "{}");
    StorageEnv::WriteBytes(QDir(folder()).filePath(QStringLiteral("autre.projet.Ab12Cd.tmp")), "partiel");

    TKORRecoveryStore store(folder());
    const QList<TKORRecoveryCopy> copies = store.ClaimOrphanCopies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(copies[0].Id, id);
    EXPECT_TRUE(copies[0].NoDossier.isEmpty());
    EXPECT_EQ(copies[0].Time, QFileInfo(copies[0].CopyFile).lastModified());
    EXPECT_EQ(FilesIn(folder()), (QStringList{id + QStringLiteral(".lock"), id + QStringLiteral(".projet")}));
}

TEST_F(RecoveryStore, AFailedCopyIsReportedOnceAndLeavesTheProjectAsItWas)
{
    auto project = ModifiedSavedProject();
    // The folder's name is taken by a file.
    const QString blocked = env.file(QStringLiteral("occupe"));
    StorageEnv::WriteBytes(blocked, "fichier");
    TKORRecoveryStore store(QDir(blocked).filePath(QStringLiteral("recuperation")));
    EXPECT_FALSE(store.WriteCopy(*project));
    EXPECT_FALSE(store.WriteCopy(*project));
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Kind, TVexaDlgKind::Error);
    EXPECT_TRUE(env.dialogs->Last().Text.startsWith(
        QStringLiteral("La copie de récupération du projet n’a pas pu être écrite.")));
    EXPECT_TRUE(env.dialogs->Last().Text.contains(QStringLiteral("recuperation")));
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(project->Filename(), projectFile);
    EXPECT_TRUE(store.CopyFile().isEmpty());

    // Once the folder can be made the copy is written; a new failure after that is reported again,
    // and the previous copy stays readable.
    QFile::remove(blocked);
    ASSERT_TRUE(store.WriteCopy(*project));
    EXPECT_EQ(env.dialogs->Count(), 1);
    // A quantity that no row can hold stops the next copy in the middle of its rows.
    project->Site(0).MesureImplantee().ParNumero().front()->SetQuantite(1e300);
    project->SetNoDossier(QStringLiteral("456"));
    EXPECT_FALSE(store.WriteCopy(*project));
    EXPECT_EQ(env.dialogs->Count(), 2);
    TOVKORProject previous;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(previous, store.CopyFile()));
    EXPECT_EQ(previous.NoDossier(), QStringLiteral("123"));
}

TEST(RecoveryStoreText, TheQuestionNamesTheProjectAndTheTimeOfTheCopy)
{
    TKORRecoveryCopy copy;
    copy.Time = QDateTime(QDate(2026, 12, 16), QTime(19, 42, 31));
    copy.NoDossier = QStringLiteral(" 123 ");
    EXPECT_EQ(TKORRecoveryStore::QuestionText(copy),
              QStringLiteral("Une copie de récupération du projet 123 datant du 16/12/2026 19:42 a été trouvée. "
                             "Voulez-vous la restaurer ?"));
    copy.NoDossier.clear();
    copy.Time = QDateTime(QDate(2027, 1, 2), QTime(8, 5));
    EXPECT_EQ(TKORRecoveryStore::QuestionText(copy),
              QStringLiteral("Une copie de récupération d’un projet sans numéro datant du 02/01/2027 08:05 a été "
                             "trouvée. Voulez-vous la restaurer ?"));
}

TEST_F(RecoveryStore, CopiesAndTheirDescriptionsAreTheUsersAlone)
{
    auto project = ModifiedSavedProject();
    // Even with a umask that opens new files to everyone.
    const mode_t previousMask = ::umask(0);
    TKORRecoveryStore store(folder());
    const bool written = store.WriteCopy(*project) && store.WriteCopy(*project);
    ::umask(previousMask);
    ASSERT_TRUE(written);
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
    EXPECT_EQ(QFileInfo(folder()).permissions(), owner | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    for (const QString& name : FilesIn(folder())) {
        if (name.endsWith(QStringLiteral(".lock")))
            continue;
        EXPECT_EQ(QFileInfo(QDir(folder()).filePath(name)).permissions(), owner) << name.toStdString();
    }
    EXPECT_EQ(FilesIn(folder()).size(), 3);
}
