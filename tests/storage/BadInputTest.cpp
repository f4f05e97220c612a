// Files that are not ours, not of this edition or damaged: each is refused with the system's message
// or loads what can be loaded, and none crashes, hangs or touches the file.
#include "StorageEnv.h"
#include "storage/ProjectFileSchema.h"
#include "storage/Texts.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlcipher/sqlite3.h>

using namespace storagetest;

namespace {

// The exact text that every refused file in the first test must show in its error dialog.
const QString PasUnFichier = QStringLiteral("Ceci n’est pas un fichier OV-NIV");

// A small valid project file: one building with two measures and a ticked bonus item.
QString SmallProjectFile(StorageEnv& env, const QString& name)
{
    TOVKORProject project;
    project.SetOVProg(ProgrammeOE_Presc);
    TOVKORSite& site = StorageEnv::AddBuilding(project, 1);
    StorageEnv::AddMesure(project, site, MesureAutre, [](TOVKORMesureImplantee& m) {
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000);
    });
    StorageEnv::AddMesure(project, site, MesureDelListe, [](TOVKORMesureImplantee& m) {
        m.SetSaisiChoix(m.MesureInfo()->FSaisiInfo.LstChoix().Find(2));
        m.SetQuantite(4);
        m.SetModeControl(KORApp().LstEclGainControl().Find(3));
    });
    // Ticking bonus item 1 gives the file a row in tblSiteAppuiItem, which the bonus-row test
    // later points at a missing building.
    site.SetAppuiSelectionner(1, true);
    const QString path = env.file(name);
    TOVKORProjectFile::SaveToFile(project, path);
    return path;
}

// A file with the six tables and the given SQL run after them, keyed with `key`; an empty key
// leaves the file in clear (a plain SQLite database).
void CraftFile(const QString& path, const QString& key, const QString& sql)
{
    if (key.isEmpty()) {
        sqlite3* db = nullptr;
        // ASSERT_EQ in a void function returns from CraftFile when the open fails. The tables and
        // `sql` are joined into one script, and sqlite3_exec runs its statements in order.
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        const QByteArray script = (KORProjectFileSchema::CreateTables.join(';') + ';' + sql).toUtf8();
        EXPECT_EQ(sqlite3_exec(db, script.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return;
    }
    // A non-empty key goes through TOVDatabase in Create mode: each table is created, then `sql`
    // is run only when it is not empty.
    TOVDatabase db(path, key, TOVDatabase::OpenMode::Create);
    for (const QString& ddl : KORProjectFileSchema::CreateTables)
        db.exec(ddl);
    if (!sql.isEmpty())
        db.exec(sql);
}

// Both files built with this SQL name the right programme and version and have a project row, so
// the refusal of the unencrypted and wrong-key cases rests on the key alone.
const QString kIdentification = QStringLiteral("INSERT INTO tblOrvalie (OV_PROG, OV_Version) VALUES ('OV-NIV', '1.2');"
                                               "INSERT INTO tblProject (Project_OVProg) VALUES (2);");

} // namespace

// Every case must be refused with "Ceci n’est pas un fichier OV-NIV", leave the project empty and
// leave the file as it was.
TEST(ProjectFileBadInput, FilesThatAreNotProjectFilesAreRefused)
{
    StorageEnv env;
    const QString good = SmallProjectFile(env, QStringLiteral("Bon.ovniv"));
    const QByteArray goodBytes = StorageEnv::ReadBytes(good);

    // Each case's Make builds its input and returns the path to load; Name labels the failure
    // through SCOPED_TRACE.
    struct Case
    {
        const char* Name;
        std::function<QString()> Make;
    };
    const std::vector<Case> cases{
        {"truncated to half",
         [&] {
             const QString p = env.file(QStringLiteral("tronque.ovniv"));
             StorageEnv::WriteBytes(p, goodBytes.left(goodBytes.size() / 2));
             return p;
         }},
        {"first page only",
         [&] {
             const QString p = env.file(QStringLiteral("page.ovniv"));
             StorageEnv::WriteBytes(p, goodBytes.left(1024));
             return p;
         }},
        {"random bytes",
         [&] {
             const QString p = env.file(QStringLiteral("hasard.ovniv"));
             QByteArray bytes(8192, '\0');
             // A fixed seed makes the random bytes the same on every run, so a failure can be
             // reproduced.
             QRandomGenerator generator(42);
             for (char& c : bytes)
                 c = static_cast<char>(generator.bounded(256));
             StorageEnv::WriteBytes(p, bytes);
             return p;
         }},
        {"empty file",
         [&] {
             const QString p = env.file(QStringLiteral("vide.ovniv"));
             StorageEnv::WriteBytes(p, QByteArray());
             return p;
         }},
        {"text file",
         [&] {
             const QString p = env.file(QStringLiteral("texte.ovniv"));
             StorageEnv::WriteBytes(p, "Projet;Bâtiment\n1;2\n");
             return p;
         }},
        {"plain unencrypted SQLite",
         [&] {
             const QString p = env.file(QStringLiteral("clair.ovniv"));
             CraftFile(p, QString(), kIdentification);
             return p;
         }},
        {"another password",
         [&] {
             const QString p = env.file(QStringLiteral("autre-cle.ovniv"));
             CraftFile(p, QStringLiteral("pas-le-bon-mot-de-passe"), kIdentification);
             return p;
         }},
        {"the catalogue", [&] { return SampleCatalogue(); }},
        {"no identification table",
         [&] {
             const QString p = env.file(QStringLiteral("sans-orvalie.ovniv"));
             // The table and row cases start from a copy of the good file, so each one removes
             // exactly one part of an otherwise loadable project.
             QFile::copy(good, p);
             StorageEnv::EditFile(p, QStringLiteral("DROP TABLE tblOrvalie"));
             return p;
         }},
        {"no identification row",
         [&] {
             const QString p = env.file(QStringLiteral("orvalie-vide.ovniv"));
             QFile::copy(good, p);
             StorageEnv::EditFile(p, QStringLiteral("DELETE FROM tblOrvalie"));
             return p;
         }},
        {"no building table",
         [&] {
             const QString p = env.file(QStringLiteral("sans-site.ovniv"));
             QFile::copy(good, p);
             StorageEnv::EditFile(p, QStringLiteral("DROP TABLE tblSite"));
             return p;
         }},
        {"no measure table",
         [&] {
             const QString p = env.file(QStringLiteral("sans-mesure.ovniv"));
             QFile::copy(good, p);
             StorageEnv::EditFile(p, QStringLiteral("DROP TABLE tblMesureImplantee"));
             return p;
         }},
        {"no project row",
         [&] {
             const QString p = env.file(QStringLiteral("sans-projet.ovniv"));
             QFile::copy(good, p);
             StorageEnv::EditFile(p, QStringLiteral("DELETE FROM tblProject"));
             return p;
         }},
        {"missing file", [&] { return env.file(QStringLiteral("absent.ovniv")); }},
        {"a folder", [&] { return env.folder.path(); }},
    };
    // For every case, the file's bytes are read before loading and compared after, the dialog log
    // is cleared so exactly one error is seen, and a fresh project must stay empty with no file
    // name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = c.Make();
        const QByteArray before = StorageEnv::ReadBytes(path);
        env.dialogs->Clear();
        TOVKORProject project;
        // `loaded` starts true, so a call that throws and never assigns it still fails
        // EXPECT_FALSE.
        bool loaded = true;
        EXPECT_NO_THROW(loaded = TOVKORProjectFile::LoadFromFile(project, path));
        EXPECT_FALSE(loaded);
        ASSERT_EQ(env.dialogs->Count(), 1);
        EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Error);
        EXPECT_EQ(env.dialogs->Last().Text, PasUnFichier);
        EXPECT_EQ(project.SiteCount(), 0);
        EXPECT_TRUE(project.Filename().isEmpty());
        EXPECT_EQ(StorageEnv::ReadBytes(path), before);
    }
    // The good file still opens after all that.
    TOVKORProject project;
    // Opening the good file last shows that none of the refusals changed it or left state behind.
    EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(project, good));
}

TEST(ProjectFileBadInput, OpeningTriesTwiceThenSaysFormatInconnu)
{
    StorageEnv env;
    const QString path = env.file(QStringLiteral("hasard.ovniv"));
    // 4096 bytes of 'z' are not a database for either attempt, and the error must read "Format
    // inconnu".
    StorageEnv::WriteBytes(path, QByteArray(4096, 'z'));
    try {
        TOVKORProjectFile::OpenProjectFile(path);
        ADD_FAILURE() << "opened";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), "Format inconnu");
    }
}

TEST(ProjectFileBadInput, AnotherEditionOrVersionIsRefusedUnlessIgnored)
{
    StorageEnv env;
    const QString good = SmallProjectFile(env, QStringLiteral("Projet.ovniv"));
    struct Case
    {
        const char* Prog;
        const char* Version;
        bool Accepted;
    };
    // Another programme or another version is refused; a lowercase "ov-niv" with version 1.2 is
    // accepted; a NULL code and version are refused.
    const Case cases[] = {
        {"OV-KOR", "1.2", false},  {"OV-ZOL", "1.2", false}, {"OV-NIV", "1.1", false},
        {"OV-NIV", "1.3", false},  {"ov-niv", "1.2", true}, // letter case does not count
        {nullptr, nullptr, false},                          // NULL code and version
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Prog ? c.Prog : "NULL");
        const QString path = env.file(QStringLiteral("version.ovniv"));
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(good, path));
        TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadWrite);
        TOVQuery q = db.prepare(QStringLiteral("UPDATE tblOrvalie SET OV_PROG = :p, OV_Version = :v"));
        // A null pointer in the case binds SQL NULL; otherwise the text is bound.
        c.Prog ? q.bindText("p", QString::fromLatin1(c.Prog)) : q.bindNull("p");
        c.Version ? q.bindText("v", QString::fromLatin1(c.Version)) : q.bindNull("v");
        q.exec();
        // The update is done and the file closed before the loader opens it.
        db.close();

        env.dialogs->Clear();
        TOVKORProject refused;
        EXPECT_EQ(TOVKORProjectFile::LoadFromFile(refused, path), c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(env.dialogs->Count(), 0);
            EXPECT_EQ(refused.SiteCount(), 1);
            continue;
        }
        const QString prog = c.Prog ? QString::fromLatin1(c.Prog) : QString();
        const QString version = c.Version ? QString::fromLatin1(c.Version) : QString();
        ASSERT_EQ(env.dialogs->Count(), 1);
        EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Error);
        // The refusal text is built from the code and version read from the file; for the NULL
        // case both are empty strings.
        EXPECT_EQ(env.dialogs->Last().Text,
                  QStringLiteral("Ce fichier projet a été créé avec une autre version du progiciel, soit la version ") +
                      prog + " " + version +
                      ", il ne peut donc être ouvert avec cette version du OV-NIV\n\n"
                      "Utilisez la version " +
                      version + " du " + prog + " avec laquelle vous avez créé ce fichier projet.");
        EXPECT_EQ(refused.SiteCount(), 0);
        // Even a refused project keeps the programme name and version it read, which is where the
        // message gets them.
        EXPECT_EQ(refused.DBProgName(), prog);
        EXPECT_EQ(refused.DBProgVers(), version);

        env.dialogs->Clear();
        TOVKORProject ignored;
        // The third argument loads the file despite the mismatch: the building and both measures
        // come in, and no dialog is shown.
        EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(ignored, path, true));
        EXPECT_EQ(ignored.SiteCount(), 1);
        EXPECT_EQ(ignored.Site(0).MesureImplantee().Count(), 2);
        EXPECT_EQ(env.dialogs->Count(), 0);
    }
}

TEST(ProjectFileBadInput, AFileOfTheKorEditionOpensInThatEditionOnly)
{
    QString path;
    TempDir keep;
    {
        StorageEnv kor(TOVAppKORProgrammeMode::KOR);
        // The file is copied into `keep`, which outlives the block, so it is still there after the
        // KOR environment is gone.
        path = keep.file(QStringLiteral("Projet.ovkor"));
        QFile::copy(SmallProjectFile(kor, QStringLiteral("Projet.ovkor")), path);
        TOVKORProject project;
        EXPECT_TRUE(TOVKORProjectFile::LoadFromFile(project, path));
        EXPECT_EQ(project.DBProgName(), "OV-KOR");
    }
    StorageEnv niv;
    TOVKORProject project;
    EXPECT_FALSE(TOVKORProjectFile::LoadFromFile(project, path));
    // The NIV environment refuses it with the message naming the KOR edition and version.
    EXPECT_TRUE(niv.dialogs->Last().Text.contains("soit la version OV-KOR 1.2"));
}

TEST(ProjectFileBadInput, ExtraTablesAndColumnsAreIgnored)
{
    StorageEnv env;
    const QString path = SmallProjectFile(env, QStringLiteral("Extra.ovniv"));
    // An unknown table and a new column in the building and measure tables must not stop loading
    // or drop a measure.
    StorageEnv::EditFile(path, QStringLiteral("CREATE TABLE tblAutre (x INTEGER); INSERT INTO tblAutre VALUES (1);"
                                              "ALTER TABLE tblSite ADD COLUMN Site_Futur TEXT;"
                                              "ALTER TABLE tblMesureImplantee ADD COLUMN Mesure_Futur REAL;"));
    TOVKORProject project;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(project, path));
    EXPECT_EQ(project.Site(0).MesureImplantee().Count(), 2);
}

TEST(ProjectFileBadInput, NullInEveryColumnReadsAsEmptyZeroOrFalse)
{
    StorageEnv env;
    const QString path = env.file(QStringLiteral("Nuls.ovniv"));
    // DEFAULT VALUES inserts one row in each of the four tables, with every column left to its
    // default.
    CraftFile(path, ProjectPassword,
              QStringLiteral("INSERT INTO tblOrvalie DEFAULT VALUES; INSERT INTO tblProject DEFAULT VALUES;"
                             "INSERT INTO tblSite DEFAULT VALUES; INSERT INTO tblMesureImplantee DEFAULT VALUES;"));
    TOVKORProject project;
    // NULL code and version: only an explicit "ignore" opens it.
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(project, path, true));
    EXPECT_EQ(project.NoDossier(), "");
    EXPECT_EQ(project.DernNoMesure(), 0);
    EXPECT_EQ(project.OVProg(), ProgrammeAucun);
    EXPECT_FALSE(project.IsSealed());
    EXPECT_FALSE(project.IsConfirmedByUser());
    ASSERT_EQ(project.SiteCount(), 1);
    const TOVKORSite& site = project.Site(0);
    EXPECT_EQ(site.DBID(), 1);
    EXPECT_EQ(site.No(), 0);
    EXPECT_EQ(site.Name(), "");
    // Values that are empty in the file come back as -1 for the use type and NonDefini for nature
    // and source, not 0.
    EXPECT_EQ(site.VocationID(), -1);
    EXPECT_EQ(site.Nature(), TOVKORNature::NonDefini);
    EXPECT_EQ(site.Source(), TOVKORSource::NonDefini);
    EXPECT_EQ(site.Area(), 0.0);
    EXPECT_EQ(site.GetConsRefkWh(TOVKORTypeEnergie::Mazout), 0);
    EXPECT_EQ(site.AppuiKWhBase(), 0.0);
    // The measure row names no building (0): left out and reported.
    EXPECT_EQ(site.MesureImplantee().Count(), 0);
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Information);
    // The measure's empty description leaves "Mesure no 0 : " followed directly by the line break.
    EXPECT_TRUE(env.dialogs->Last().Text.contains("Mesure no 0 : \n")) << env.dialogs->Last().Text.toStdString();

    // A NULL bonus row names no building either.
    StorageEnv::EditFile(path, QStringLiteral("INSERT INTO tblSiteAppuiItem DEFAULT VALUES"));
    TOVKORProject again;
    try {
        // A bonus row naming no building is not skipped like a measure row; it raises
        // FichierEndommage with the path.
        TOVKORProjectFile::LoadFromFile(again, path, true);
        ADD_FAILURE() << "loaded";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), KORStorageTexts::FichierEndommage.arg(path));
    }
}

TEST(ProjectFileBadInput, MeasureRowsThatCannotBeRebuiltAreListedInOneMessage)
{
    StorageEnv env;
    TOVKORProject original;
    original.SetOVProg(ProgrammeOE_Presc);
    TOVKORSite& site = StorageEnv::AddBuilding(original, 1);
    // Five identical measures are saved so that each can be damaged in a different way while
    // number 1 stays intact.
    for (int i = 0; i < 5; ++i)
        StorageEnv::AddMesure(original, site, MesureDelListe, [](TOVKORMesureImplantee& m) {
            m.SetSaisiChoix(m.MesureInfo()->FSaisiInfo.LstChoix().Find(2));
            m.SetQuantite(4);
            m.SetModeControl(KORApp().LstEclGainControl().Find(3));
        });
    const QString path = env.file(QStringLiteral("Retirees.ovniv"));
    TOVKORProjectFile::SaveToFile(original, path);
    const QByteArray before = StorageEnv::ReadBytes(path);
    // Number 1 stays good; 2 names a measure the catalogue no longer has, 3 a choice, 4 a control
    // mode, 5 a building that is not in the file.
    StorageEnv::EditFile(
        path,
        QStringLiteral(
            "UPDATE tblMesureImplantee SET MeasureImplante_MesureID = 987654 WHERE MeasureImplante_NoSequentiel = 2;"
            "UPDATE tblMesureImplantee SET MeasureImplante_ChoixSaisi = 777 WHERE MeasureImplante_NoSequentiel = 3;"
            "UPDATE tblMesureImplantee SET MeasureImplante_ModeRegul = 555 WHERE MeasureImplante_NoSequentiel = 4;"
            "UPDATE tblMesureImplantee SET MeasureImplante_SiteID = 42 WHERE MeasureImplante_NoSequentiel = 5;"
            "UPDATE tblMesureImplantee SET MeasureImplante_Desc = 'Ancienne mesure « retirée »' "
            "WHERE MeasureImplante_NoSequentiel = 2;"));
    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    const auto kept = loaded.Site(0).MesureImplantee().ParNumero();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0]->NoSequentiel(), 1);
    // The last measure number stays at 5 after measures 2 to 5 are dropped, so numbers already
    // used are not handed out again.
    EXPECT_EQ(loaded.DernNoMesure(), 5);

    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Information);
    const QString name = KORApp().Catalogue().FindMesureByID(MesureDelListe)->FNom;
    // Measure 2 is listed under its edited description; measures 3, 4 and 5 are listed under the
    // catalogue name of the MesureDelListe measure.
    EXPECT_EQ(env.dialogs->Last().Text,
              QStringLiteral("Les mesures suivantes n’ont pas pu être relues avec le catalogue en usage et ont été "
                             "retirées du projet :\n"
                             "Mesure no 2 : Ancienne mesure « retirée »\n"
                             "Mesure no 3 : ") +
                  name + "\nMesure no 4 : " + name + "\nMesure no 5 : " + name +
                  "\n\nLe fichier n’a pas été modifié. Si vous enregistrez le projet sous le même nom, ces mesures "
                  "n’y seront plus.");
    // The load still succeeds, so the project takes the file's name even though measures were
    // dropped.
    EXPECT_TRUE(loaded.Filename() == path);
    (void)before;
}

TEST(ProjectFileBadInput, ABonusRowNamingNoBuildingRaisesAfterTheBuildingsAndMeasures)
{
    StorageEnv env;
    const QString path = SmallProjectFile(env, QStringLiteral("Bonus.ovniv"));
    // Building 99 is not in the file, so the bonus row cannot be attached to any building.
    StorageEnv::EditFile(path, QStringLiteral("UPDATE tblSiteAppuiItem SET SiteAppuiItem_SiteID = 99"));
    TOVKORProject project;
    try {
        TOVKORProjectFile::LoadFromFile(project, path);
        ADD_FAILURE() << "loaded";
    } catch (const EKORError& e) {
        EXPECT_EQ(e.message(), KORStorageTexts::FichierEndommage.arg(path));
    }
    // The building and its two measures are already in the project when the bonus row raises, yet
    // the file name stays empty.
    ASSERT_EQ(project.SiteCount(), 1);
    EXPECT_EQ(project.Site(0).MesureImplantee().Count(), 2);
    EXPECT_TRUE(project.Filename().isEmpty());
}

TEST(ProjectFileBadInput, DamagedBuildingRowsRaiseTheirError)
{
    StorageEnv env;
    const QString good = SmallProjectFile(env, QStringLiteral("Site.ovniv"));
    struct Case
    {
        const char* Name;
        const char* Sql;
    };
    const Case cases[] = {
        {"unknown use type", "UPDATE tblSite SET Site_VocationID = 4242"},
        {"nature out of range", "UPDATE tblSite SET Site_NatureID = 7"},
        {"source out of range", "UPDATE tblSite SET Site_EnergySourceID = 3"},
        {"consumption beyond 32 bits", "UPDATE tblSite SET site_ConsElec = 5000000000"},
        {"programme out of range", "UPDATE tblProject SET Project_OVProg = 260"},
    };
    // Each case damages a fresh copy of the good file, and each must raise EKORError without
    // giving the project a file name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString path = env.file(QStringLiteral("abime.ovniv"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(good, path));
        StorageEnv::EditFile(path, QString::fromLatin1(c.Sql));
        TOVKORProject project;
        EXPECT_THROW(TOVKORProjectFile::LoadFromFile(project, path), EKORError);
        EXPECT_TRUE(project.Filename().isEmpty());
    }
}
