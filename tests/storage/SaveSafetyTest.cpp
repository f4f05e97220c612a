// A save that fails or is killed never costs the user the previous file: a read-only folder, a full
// disk and a process killed in the middle of the write each leave the previous version readable with
// every building and measure. A new project file gets the permissions of the user's umask, a
// replaced one keeps its own, and a save over the project's own file keeps no backup in place of a
// "<file>.bak" of the user's.
#include "StorageEnv.h"

#include <QDir>
#include <QFileInfo>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace storagetest;

namespace {

int MeasureCount(const TOVKORProject& project)
{
    int n = 0;
    for (const auto& site : project.Sites())
        n += site->MesureImplantee().Count();
    return n;
}

// Loads `path` and checks it holds the large project of `buildings` × `measures` numbered "GRAND-1".
void ExpectLargeProject(const QString& path, int buildings, int measures, const QString& noDossier)
{
    TOVKORProject project;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(project, path)) << path.toStdString();
    EXPECT_EQ(project.NoDossier(), noDossier);
    EXPECT_EQ(project.SiteCount(), buildings);
    EXPECT_EQ(MeasureCount(project), buildings * measures);
}

// Runs `child` in a forked process and returns its exit status (or the signal that ended it, negated).
int InChild(const std::function<int()>& child)
{
    const pid_t pid = fork();
    if (pid == 0) {
        int code = 99;
        try {
            code = child();
        } catch (...) {
            code = 98;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

} // namespace

TEST(ProjectFileSaveSafety, AFailedSaveLeavesThePreviousFileAndNoTemporaryFile)
{
    StorageEnv env;
    auto project = StorageEnv::LargeProject(3, 5);
    const QString path = env.file(QStringLiteral("Projet.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, path);
    const QByteArray previous = StorageEnv::ReadBytes(path);

    // A quantity that no row can hold stops the save in the middle of its rows.
    project->Site(1).MesureImplantee().ParNumero().front()->SetQuantite(1e300);
    project->SetNoDossier(QStringLiteral("NOUVEAU"));
    project->DataChanged();
    try {
        TOVKORProjectFile::SaveToFile(*project, path);
        ADD_FAILURE() << "saved";
    } catch (const EKORError& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Impossible d’enregistrer le projet dans « ") + path))
            << e.message().toStdString();
    }
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(StorageEnv::ReadBytes(path), previous);
    EXPECT_EQ(QDir(env.folder.path()).entryList(QDir::Files), QStringList{"Projet.ovniv"});
    ExpectLargeProject(path, 3, 5, QStringLiteral("GRAND-1"));

    // A folder that does not exist.
    EXPECT_THROW(TOVKORProjectFile::SaveToFile(*project, env.file(QStringLiteral("absent/Projet.ovniv"))), EKORError);
    EXPECT_EQ(project->Filename(), path);
}

TEST(ProjectFileSaveSafety, AReadOnlyFolderRefusesTheSaveAndKeepsThePreviousFile)
{
    StorageEnv env;
    auto project = StorageEnv::LargeProject(2, 3);
    const QString folder = env.file(QStringLiteral("lecture-seule"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Projet.ovniv");
    TOVKORProjectFile::SaveToFile(*project, path);
    const QByteArray previous = StorageEnv::ReadBytes(path);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                     QFileDevice::ExeOther;
    QFile::setPermissions(env.folder.path(), all);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
    project->SetNoDossier(QStringLiteral("NOUVEAU"));
    // Folder permissions do not bind the super-user: the save then runs as an ordinary user.
    const int status = InChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            return 3;
        try {
            TOVKORProjectFile::SaveToFile(*project, path);
        } catch (const EKORError& e) {
            return e.message().contains(path) ? 0 : 2;
        }
        return 1;
    });
    QFile::setPermissions(folder, all);
    EXPECT_EQ(status, 0) << "0: refused with the file's name, 1: saved, 2: another message, 3: no ordinary user";
    EXPECT_EQ(StorageEnv::ReadBytes(path), previous);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Projet.ovniv"});
    ExpectLargeProject(path, 2, 3, QStringLiteral("GRAND-1"));
}

TEST(ProjectFileSaveSafety, AFullDiskRefusesTheSaveAndKeepsThePreviousFile)
{
    StorageEnv env;
    auto small = StorageEnv::LargeProject(2, 3);
    const QString path = env.file(QStringLiteral("Projet.ovniv"));
    TOVKORProjectFile::SaveToFile(*small, path);
    const QByteArray previous = StorageEnv::ReadBytes(path);

    // The new version does not fit: the child's files may not grow beyond 48 KiB.
    auto large = StorageEnv::LargeProject(10, 40);
    large->SetFilename(path);
    const int status = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN); // writes beyond the limit then fail with EFBIG
        const rlimit limit{48 * 1024, 48 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            TOVKORProjectFile::SaveToFile(*large, path);
        } catch (const EKORError& e) {
            return e.message().contains(path) ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0) << "0: refused with the file's name, 1: saved, 2: another message";
    EXPECT_EQ(StorageEnv::ReadBytes(path), previous);
    EXPECT_EQ(QDir(env.folder.path()).entryList(QDir::Files), QStringList{"Projet.ovniv"});
    ExpectLargeProject(path, 2, 3, QStringLiteral("GRAND-1"));
}

TEST(ProjectFileSaveSafety, AProcessKilledInTheMiddleOfASaveLosesNothing)
{
    StorageEnv env;
    constexpr int kBuildings = 20;
    constexpr int kMeasures = 50;
    auto project = StorageEnv::LargeProject(kBuildings, kMeasures);
    const QString path = env.file(QStringLiteral("Projet.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, path);

    // The child saves a changed version over the file and is killed once half the rows are written.
    project->SetNoDossier(QStringLiteral("VERSION-2"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        try {
            TOVKORProjectFile::SaveToFile(*project, path, [&](int rows) {
                if (rows == kBuildings * kMeasures / 2) {
                    const char c = 'x';
                    (void)!write(ready[1], &c, 1);
                    for (;;)
                        pause();
                }
            });
        } catch (...) {
        }
        _exit(3);
    }
    close(ready[1]);
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1) << "the child never reached the middle of the save";
    close(ready[0]);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The half-written file never took the project's name: the previous version is there whole.
    const QStringList left = QDir(env.folder.path()).entryList({QStringLiteral("Projet.ovniv.*.tmp")}, QDir::Files);
    EXPECT_EQ(left.size(), 1);
    ExpectLargeProject(path, kBuildings, kMeasures, QStringLiteral("GRAND-1"));

    // The next save replaces the file. What the killed one left has a name nobody can tell from
    // another program's file: it stays, untouched.
    TOVKORProject reopened;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(reopened, path));
    reopened.SetNoDossier(QStringLiteral("VERSION-3"));
    TOVKORProjectFile::SaveToFile(reopened, path);
    EXPECT_EQ(QDir(env.folder.path()).entryList(QDir::Files, QDir::Name), QStringList{"Projet.ovniv"} + left);
    ExpectLargeProject(path, kBuildings, kMeasures, QStringLiteral("VERSION-3"));
}

TEST(ProjectFileSaveSafety, PermissionsFollowTheUmaskForANewFileAndAreKeptForAReplacedOne)
{
    StorageEnv env;
    auto project = StorageEnv::LargeProject(1, 1);
    const QString path = env.file(QStringLiteral("Projet.ovniv"));
    const mode_t previousMask = ::umask(027);
    TOVKORProjectFile::SaveToFile(*project, path);
    ::umask(previousMask);
    const auto group = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser | QFileDevice::ReadGroup;
    EXPECT_EQ(QFileInfo(path).permissions(), group);

    // The user opened the file to every reader; saving over it keeps that choice.
    const auto all = group | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, all));
    StorageEnv::WriteBytes(TOVKORProjectFile::BackupFileName(path), "à l’usager");
    TOVKORProjectFile::SaveToFile(*project, path);
    EXPECT_EQ(QFileInfo(path).permissions(), all);
    EXPECT_EQ(StorageEnv::ReadBytes(TOVKORProjectFile::BackupFileName(path)), QByteArray("à l’usager"));
}
