// Failures at the edge of the main window, driven through the real window on the measure editor's test
// catalogue: saves that cannot write, damaged files opened over a project with unsaved changes, measures
// whose calculation fails in the editor, reports that cannot be written, and the step-2 passage refused.
// After each failure the user has read the system's message once, and the window is as it was: the same
// project with the same modified flag, file name, title and status, the ribbon's actions in the same
// state, every page showing the project's data, no measure half added, no guard left raised.
#include "SaisieMesureTestEnv.h"
#include "catalogue/AppKOR.h"
#include "catalogue/KORDM.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Site.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectLock.h"
#include "support/ModalDriver.h"
#include "ui/DetailCalcul.h"
#include "ui/KORMain.h"
#include "ui/MesuresPage.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/ReportViewer.h"
#include "ui/SitesPage.h"
#include "ui/SommairePage.h"

#include <QComboBox>
#include <QLabel>
#include <QRandomGenerator>
#include <sqlcipher/sqlite3.h>

using namespace saisietest;

namespace {

const QString TitreNIV = QStringLiteral("Progiciel pour le programme Bâtiments (NIV)");

// Answers the project file dialogs from a script.
class ScriptedFileDialogs : public IProjectFileDialogs
{
public:
    std::optional<QString> NextOpen;
    std::optional<QString> NextSave;

    std::optional<QString> OpenProjectPath(QWidget*, const QString&, const QString&) override
    {
        return std::exchange(NextOpen, std::nullopt);
    }
    std::optional<QString> SaveProjectPath(QWidget*, const QString&, const QString&, const QString&) override
    {
        return std::exchange(NextSave, std::nullopt);
    }
};

// Answers the report viewer's file questions with one path; prints nothing.
class ScriptedReportDialogs : public IReportViewerDialogs
{
public:
    explicit ScriptedReportDialogs(QString path) : m_path(std::move(path)) {}
    std::optional<QString> AskSaveFileName(QWidget*, const QString&, const QString&) override { return m_path; }
    bool AskPrinter(QWidget*, QPrinter&) override { return false; }

private:
    QString m_path;
};

QByteArray contentOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs SQL on a project file with the project password (to damage a genuine file).
void execOnProjectFile(const QString& path, const QString& sql)
{
    TOVDatabase db(path, KORApp().DBPassword(), TOVDatabase::OpenMode::ReadWrite);
    db.exec(sql);
}

class WindowFailures : public ::testing::Test
{
protected:
    // A project of two described buildings, sealed, with one "Toiture courte" of 500 m² on the first
    // (curve to 900 m²: 1 000 kWh), saved and opened by the window on step 2.
    void SetUp() override
    {
        TOVKORSite& premier = env.batiment(TOVKORNature::BatimentExistant, TOVKORSource::Combustible, 1200.0);
        env.batiment(TOVKORNature::NouveauBatiment, TOVKORSource::Electrique, 640.0);
        env.projet->SetNoDossier(QStringLiteral("ABC1-2345"));
        env.projet->SetIsSealed(true);
        env.ajouter(premier, ToitureCourte, [](TOVKORMesureImplantee& m) { m.SetSaisiValeur(500.0); });
        path = folder.file(QStringLiteral("projet") + KORApp().DM().DefaultExt());
        TOVKORProjectFile::SaveToFile(*env.projet, path);
        openWindowOn(path);
    }
    void TearDown() override
    {
        if (window && window->Project())
            window->Project()->ClearModified();
        window.reset();
    }

    void openWindowOn(const QString& file)
    {
        window = std::make_unique<TfrmKORMain>();
        window->SetFileDialogs(files);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(window->OpenProjectFile(file));
        if (window->Project()->IsSealed())
            action("actEtape2")->trigger();
        env.dialogs->Clear();
    }

    QAction* action(const char* name) const
    {
        auto* a = window->findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    template <typename T = QWidget> T* child(const char* name) const
    {
        T* w = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TMesuresPage* mesuresPage() const { return window->findChild<TMesuresPage*>(); }

    // An unsaved change typed by the user: the first building renamed on step 1.
    void renameFirstBuilding()
    {
        action("actEtape1")->trigger();
        auto* name = child<QLineEdit>("edSiteTitle");
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, QStringLiteral(" (aile nord)"));
        ASSERT_EQ(window->Project()->Site(0).Name(), QStringLiteral("Bâtiment 1 (aile nord)"));
        ASSERT_TRUE(window->Project()->IsModified());
    }

    // What the user sees of the window and what it holds, one line per item.
    std::string state() const { return stateLines().join(u'\n').toStdString(); }
    QStringList stateLines() const
    {
        QStringList s;
        TOVKORProject* p = window->Project();
        s << QStringLiteral("project=%1").arg(quintptr(p));
        s << QStringLiteral("title=") + window->windowTitle();
        for (int i = 0; i < 4; ++i)
            s << QStringLiteral("panel%1=").arg(i) +
                     child<QLabel>(qPrintable(QStringLiteral("stPanel%1").arg(i)))->text();
        s << QStringLiteral("page=%1").arg(int(window->CurrentPage()));
        for (const char* name :
             {"SaveProjectACT", "SaveAsProjectACT", "mnuFermer1", "actEtape1", "actEtape2", "actEtape3",
              "ActRappSaisie", "ActRappSynthese", "actMesureAjout", "actMesureModifier", "actMesureSupprimer"})
            s << QStringLiteral("%1=%2/%3")
                     .arg(QLatin1String(name))
                     .arg(int(action(name)->isEnabled()))
                     .arg(int(action(name)->isChecked()));
        if (p) {
            s << QStringLiteral("modified=%1 sealed=%2 file=%3 no=%4")
                     .arg(int(p->IsModified()))
                     .arg(int(p->IsSealed()))
                     .arg(p->Filename(), p->NoDossier());
            s << QStringLiteral("dernNo=%1").arg(p->DernNoMesure());
            for (int i = 0; i < p->SiteCount(); ++i) {
                const TOVKORSite& site = p->Site(i);
                s << QStringLiteral("site%1=%2 area=%3").arg(i).arg(site.Name()).arg(site.Area());
                for (const TOVKORMesureImplantee* m : site.MesureImplantee().ParNumero())
                    s << QStringLiteral("  mesure %1 %2 V=%3 E=%4 Adm=%5")
                             .arg(m->NoSequentiel())
                             .arg(m->MesureInfo()->FNom)
                             .arg(m->SaisiValeur())
                             .arg(m->GetEconomie(TOVKORTypeEconomie::Electrique))
                             .arg(m->GetEconomie(TOVKORTypeEconomie::Admissible));
            }
        }
        return s;
    }

    // The window is usable and shows what it holds: no guard raised, no box left open, every page on
    // the window's project, the step-1 fields on the building shown, one grid row per measure.
    void expectConsistent() const
    {
        EXPECT_EQ(KORApp().DisplayingDataCount(), 0);
        EXPECT_EQ(KORApp().WaitCount(), 0);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        TOVKORProject* p = window->Project();
        auto* sites = window->findChild<TSitesPage*>();
        EXPECT_EQ(sites->Project(), p);
        EXPECT_EQ(mesuresPage()->Project(), p);
        EXPECT_EQ(window->findChild<TSommairePage*>()->Project(), p);
        if (!p) {
            EXPECT_TRUE(mesuresPage()->RowsShown().empty());
            return;
        }
        ASSERT_NE(sites->CurrentSite(), nullptr);
        EXPECT_EQ(child<QLineEdit>("edSiteTitle")->text(), sites->CurrentSite()->Name());
        std::size_t mesures = 0;
        for (int i = 0; i < p->SiteCount(); ++i)
            mesures += std::size_t(p->Site(i).MesureImplantee().Count());
        EXPECT_EQ(mesuresPage()->RowsShown().size(), mesures);
    }

    // The texts of the dialogs shown by `operation`, in order.
    QStringList shown(TVexaDlgOperation operation) const
    {
        QStringList texts;
        for (const RecordingDialogs::Record& r : env.dialogs->Records())
            if (r.Operation == operation)
                texts << r.Text;
        return texts;
    }

    SaisieEnv env;
    TempDir folder;
    QString path;
    std::shared_ptr<ScriptedFileDialogs> files = std::make_shared<ScriptedFileDialogs>();
    std::unique_ptr<TfrmKORMain> window;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(WindowFailures, ASaveThatCannotWriteLeavesTheProjectAsItWas)
{
    renameFirstBuilding();
    const QByteArray before = contentOf(path);
    // A quantity that no row of the file can hold: the save stops in the middle of its rows, whoever
    // runs the test.
    TOVKORMesureImplantee* mesure = window->Project()->Site(0).MesureImplantee().ParNumero().front();
    const double quantite = mesure->Quantite();
    mesure->SetQuantite(1e300);
    const std::string expected = state();

    action("SaveProjectACT")->trigger();

    const QStringList errors = shown(TVexaDlgOperation::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Impossible d’enregistrer le projet dans « %1 » : ").arg(path)))
        << errors[0].toStdString();
    EXPECT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(contentOf(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("projet*")}, QDir::Files),
              QStringList{QFileInfo(path).fileName()});
    expectConsistent();

    // Closing asks to save; Yes meets the same failure: the project stays open with its change.
    env.dialogs->Clear();
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    action("mnuFermer1")->trigger();
    ASSERT_EQ(env.dialogs->Count(), 2);
    EXPECT_EQ(env.dialogs->Records()[0].Text, QStringLiteral("Voulez-vous enregistrer vos modifications?"));
    EXPECT_EQ(env.dialogs->Records()[1].Operation, TVexaDlgOperation::Error);
    EXPECT_EQ(state(), expected);
    expectConsistent();

    // Once the quantity is one a row holds, the same save succeeds.
    mesure->SetQuantite(quantite);
    env.dialogs->Clear();
    action("SaveProjectACT")->trigger();
    EXPECT_EQ(env.dialogs->Count(), 0) << env.dialogs->Texts().join(u'|').toStdString();
    EXPECT_FALSE(window->Project()->IsModified());
    EXPECT_NE(contentOf(path), before);
}

TEST_F(WindowFailures, ASecondWindowOnAnOpenProjectSaysByWhomAndOpensItReadOnly)
{
    TfrmKORMain second;
    second.SetFileDialogs(files);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second));
    const QByteArray before = contentOf(path);
    const QString ouvert = QStringLiteral("Le projet « %1 » est déjà ouvert ailleurs : par ").arg(path);

    // No: the second window opens nothing.
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    EXPECT_FALSE(second.OpenProjectFile(path));
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Question);
    EXPECT_TRUE(env.dialogs->Last().Text.startsWith(ouvert)) << env.dialogs->Last().Text.toStdString();
    EXPECT_TRUE(env.dialogs->Last().Text.contains(QStringLiteral(", depuis le ")));
    EXPECT_TRUE(env.dialogs->Last().Text.endsWith(QStringLiteral(
        "Voulez-vous l’ouvrir en lecture seule ? Vos modifications ne pourront être enregistrées que sous un autre "
        "nom.")));
    EXPECT_EQ(second.Project(), nullptr);

    // Yes: read-only. Its save asks for a name, and the project's own name is refused.
    env.dialogs->Clear();
    env.dialogs->ScriptAnswer(TModalResult::mrYes);
    ASSERT_TRUE(second.OpenProjectFile(path));
    second.Project()->SetNoDossier(QStringLiteral("XYZ9-8765"));
    second.MarkModified();
    env.dialogs->Clear();
    files->NextSave = path;
    second.findChild<QAction*>(QStringLiteral("SaveProjectACT"))->trigger();
    const QStringList errors = shown(TVexaDlgOperation::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(ouvert)) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].endsWith(QStringLiteral("Le projet n’a pas été enregistré : enregistrez-le sous un autre nom.")));
    EXPECT_EQ(contentOf(path), before);
    EXPECT_TRUE(second.Project()->IsModified());

    // Under another name it is saved, and that file is now the second window's own.
    env.dialogs->Clear();
    const QString copie = folder.file(QStringLiteral("copie") + KORApp().DM().DefaultExt());
    files->NextSave = copie;
    second.findChild<QAction*>(QStringLiteral("SaveProjectACT"))->trigger();
    EXPECT_EQ(env.dialogs->Count(), 0) << env.dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(second.Project()->Filename(), copie);
    EXPECT_FALSE(second.Project()->IsModified());
    EXPECT_EQ(contentOf(path), before);
    EXPECT_TRUE(TKORProjectLock::OpenElsewhere(copie).has_value());

    // The first window still saves its own file; closing it frees the project for others.
    renameFirstBuilding();
    action("SaveProjectACT")->trigger();
    EXPECT_EQ(shown(TVexaDlgOperation::Error), QStringList());
    EXPECT_NE(contentOf(path), before);
    action("mnuFermer1")->trigger();
    EXPECT_FALSE(TKORProjectLock::OpenElsewhere(path).has_value());
    second.Project()->ClearModified();
}

TEST_F(WindowFailures, SaveAsIntoAFolderThatCannotExistKeepsTheProjectsName)
{
    renameFirstBuilding();
    // The folder of the new name is a plain file: nothing can be created under it, whoever runs the test.
    writeBytes(folder.file(QStringLiteral("pas-un-dossier")), "x");
    const QString target = folder.file(QStringLiteral("pas-un-dossier/copie") + KORApp().DM().DefaultExt());
    files->NextSave = target;
    const std::string expected = state();

    action("SaveAsProjectACT")->trigger();

    const QStringList errors = shown(TVexaDlgOperation::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Impossible d’enregistrer le projet dans « %1 » : ").arg(target)))
        << errors[0].toStdString();
    EXPECT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(state(), expected);
    EXPECT_EQ(window->Project()->Filename(), path);
    expectConsistent();
}

// ---------------------------------------------------------------------------------------------
// Opening a damaged file over a project with unsaved changes

namespace {

struct DamagedFile
{
    const char* Name;
    // Makes the damaged file at `target` from the genuine project file `genuine`.
    std::function<void(const QString& genuine, const QString& target)> Make;
    // The error shown, %1 the file; empty: "Ceci n’est pas un fichier OV-NIV".
    QString Error;
};

// A file whose rows cannot be read back past its identification.
const QString Endommage = QStringLiteral("Le fichier projet « %1 » est endommagé ou incomplet : il ne peut pas être "
                                         "ouvert. Le fichier n’a pas été modifié.");

void plainSqlite(const QString&, const QString& target)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(target).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                              nullptr),
              SQLITE_OK);
    const int rc = sqlite3_exec(db,
                                "CREATE TABLE tblOrvalie (OV_PROG TEXT, OV_Version TEXT);"
                                "INSERT INTO tblOrvalie VALUES ('OV-NIV', '1.1');",
                                nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK);
}

const DamagedFile DamagedFiles[] = {
    {"Truncated",
     [](const QString& genuine, const QString& target) {
         const QByteArray bytes = contentOf(genuine);
         writeBytes(target, bytes.left(bytes.size() / 2));
     },
     {}},
    {"RandomBytes",
     [](const QString&, const QString& target) {
         QByteArray bytes(8192, '\0');
         QRandomGenerator generator(20261216);
         for (char& c : bytes)
             c = char(generator.bounded(256));
         writeBytes(target, bytes);
     },
     {}},
    {"PlainSqlite", plainSqlite, {}},
    {"AnotherKey",
     [](const QString&, const QString& target) {
         TOVDatabase db(target, QStringLiteral("une autre clé"), TOVDatabase::OpenMode::Create);
         db.exec(QStringLiteral("CREATE TABLE tblOrvalie (OV_PROG TEXT, OV_Version TEXT);"
                                "INSERT INTO tblOrvalie VALUES ('OV-NIV', '1.1');"));
     },
     {}},
    {"Empty", [](const QString&, const QString& target) { writeBytes(target, QByteArray()); }, {}},
    {"UseTypeNotInTheCatalogue",
     [](const QString& genuine, const QString& target) {
         ASSERT_TRUE(QFile::copy(genuine, target));
         execOnProjectFile(target, QStringLiteral("UPDATE tblSite SET Site_VocationID = 999"));
     },
     Endommage},
    {"BonusOfNoBuilding",
     [](const QString& genuine, const QString& target) {
         ASSERT_TRUE(QFile::copy(genuine, target));
         execOnProjectFile(target, QStringLiteral("INSERT INTO tblSiteAppuiItem (SiteAppuiItem_AppuiItemID, "
                                                  "SiteAppuiItem_SiteID, SiteAppuiItem_Actif) VALUES (1, 999, 1)"));
     },
     Endommage},
};

class OpenDamaged : public WindowFailures, public ::testing::WithParamInterface<DamagedFile>
{
};

} // namespace

TEST_P(OpenDamaged, CancelKeepsTheProjectAndNoRefusesTheFileOnce)
{
    const DamagedFile& c = GetParam();
    const QString damaged = folder.file(QStringLiteral("abime") + KORApp().DM().DefaultExt());
    c.Make(path, damaged);
    const QByteArray damagedBytes = contentOf(damaged);
    renameFirstBuilding();
    const std::string expected = state();

    // Cancel at the question: nothing happens, the file is not even read.
    env.dialogs->ScriptAnswer(TModalResult::mrCancel);
    files->NextOpen = damaged;
    action("OpenProjectACT")->trigger();
    ASSERT_EQ(env.dialogs->Count(), 1);
    EXPECT_EQ(env.dialogs->Last().Text, QStringLiteral("Voulez-vous enregistrer vos modifications?"));
    EXPECT_EQ(state(), expected);
    expectConsistent();
    // The same through a path given to the window (the command line, a recent file).
    env.dialogs->Clear();
    env.dialogs->ScriptAnswer(TModalResult::mrCancel);
    EXPECT_FALSE(window->OpenProjectFile(damaged));
    EXPECT_EQ(env.dialogs->Texts(), QStringList{QStringLiteral("Voulez-vous enregistrer vos modifications?")});
    EXPECT_EQ(state(), expected);
    expectConsistent();

    // No: the file is refused with one message, and the open project stays as it was, its changes still
    // to be saved (they were given up only for a file that would have replaced them).
    env.dialogs->Clear();
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    files->NextOpen = damaged;
    action("OpenProjectACT")->trigger();
    ASSERT_EQ(env.dialogs->Count(), 2) << env.dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(env.dialogs->Records()[0].Operation, TVexaDlgOperation::Question);
    EXPECT_EQ(env.dialogs->Records()[1].Operation, TVexaDlgOperation::Error);
    EXPECT_EQ(env.dialogs->Records()[1].Text,
              c.Error.isEmpty() ? QStringLiteral("Ceci n’est pas un fichier OV-NIV") : c.Error.arg(damaged));
    EXPECT_EQ(state(), expected);
    ASSERT_NE(window->Project(), nullptr);
    EXPECT_TRUE(window->Project()->IsModified());
    EXPECT_TRUE(action("SaveProjectACT")->isEnabled());
    expectConsistent();
    // Reading never writes: the damaged file is as it was.
    EXPECT_EQ(contentOf(damaged), damagedBytes);

    // The window goes on: the genuine file opens once the changes are given up.
    env.dialogs->Clear();
    env.dialogs->ScriptAnswer(TModalResult::mrNo);
    files->NextOpen = path;
    action("OpenProjectACT")->trigger();
    ASSERT_NE(window->Project(), nullptr) << env.dialogs->Texts().join(u'|').toStdString();
    EXPECT_EQ(window->Project()->Site(0).Name(), QStringLiteral("Bâtiment 1"));
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Files, OpenDamaged, ::testing::ValuesIn(DamagedFiles),
                         [](const ::testing::TestParamInfo<DamagedFile>& p) { return std::string(p.param.Name); });

// ---------------------------------------------------------------------------------------------
// Measures whose calculation fails

namespace {

// In the editor on its first page: the first building, then "Éclairage", then the measure `nom`.
void choisirMesure(TfrmAjoutMesure& dlg, const QString& nom)
{
    ASSERT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsSelBatiment);
    dlg.findChild<QComboBox*>(QStringLiteral("cboBatiment"))->setCurrentIndex(0);
    QTest::mouseClick(bouton(dlg, "btnSuivant"), Qt::LeftButton);
    ASSERT_TRUE(attendreChoix(dlg, {QStringLiteral("Éclairage"), QStringLiteral("Enveloppe")}));
    cliquer(dlg, QStringLiteral("Éclairage"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return choix(dlg).size() == 3; }));
    cliquer(dlg, nom);
}

// "Terminer" refused: the editor stays open with the inputs; the user then gives up.
void terminerRefuse(TfrmAjoutMesure& dlg, RecordingDialogs& dialogs)
{
    terminer(dlg);
    EXPECT_TRUE(dlg.isVisible());
    dialogs.ScriptAnswer(TModalResult::mrYes); // "Annuler l’ajout de la mesure ?"
    static_cast<QDialog&>(dlg).reject();
}

} // namespace

TEST_F(WindowFailures, AMeasureBeyondItsCurveIsAddedWithoutSavingsAndExplained)
{
    // 1 000 m² on the first building: "Toiture courte" has no curve beyond 900 m².
    ModalDriver<TfrmAjoutMesure> driver([&](TfrmAjoutMesure& dlg) {
        choisirMesure(dlg, QStringLiteral("Toiture courte"));
        saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("1 000"));
        terminer(dlg);
        EXPECT_FALSE(dlg.isVisible());
    });
    action("actMesureAjout")->trigger();
    ASSERT_TRUE(driver.Driven());

    EXPECT_EQ(shown(TVexaDlgOperation::Error),
              QStringList{QStringLiteral("Aucune information trouvée dans la base de données CVCA")});
    const TOVKORProject& p = *window->Project();
    const std::vector<TOVKORMesureImplantee*> mesures = p.Site(0).MesureImplantee().ParNumero();
    ASSERT_EQ(mesures.size(), 2u);
    EXPECT_EQ(mesures[1]->NoSequentiel(), 2);
    EXPECT_EQ(mesures[1]->SaisiValeur(), 1000.0);
    EXPECT_EQ(mesures[1]->GetEconomie(TOVKORTypeEconomie::Electrique), 0);
    EXPECT_EQ(mesures[1]->GetEconomie(TOVKORTypeEconomie::Admissible), 0);
    EXPECT_TRUE(p.IsModified());
    expectConsistent();

    // "Détail du calcul" of the new measure says why it saves nothing.
    mesuresPage()->FocusMesures({mesures[1]});
    TDetailCalcul* detail = mesuresPage()->ShowDetailCalcul();
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(detail->TexteAffiche().contains(QStringLiteral("Aucun segment de courbe ne couvre la valeur 1") +
                                                QChar(0x00A0) + QStringLiteral("000 : la mesure n’économise rien.")))
        << detail->TexteAffiche().toStdString();
    detail->close();
}

TEST_F(WindowFailures, AMeasureOfAnUnforeseenCalculationModeIsNotAdded)
{
    env.mesure(Toiture).FSaisiInfo.SetModeCalcul(16);
    const std::string expected = state();
    ModalDriver<TfrmAjoutMesure> driver([&](TfrmAjoutMesure& dlg) {
        choisirMesure(dlg, QStringLiteral("Toiture"));
        saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("500"));
        terminerRefuse(dlg, *env.dialogs);
    });
    action("actMesureAjout")->trigger();
    ASSERT_TRUE(driver.Driven());

    EXPECT_EQ(shown(TVexaDlgOperation::Error), QStringList{QStringLiteral("calcul cas 16 non prévu")});
    EXPECT_EQ(state(), expected);
    expectConsistent();
}

TEST_F(WindowFailures, AChangeWhoseCalculationFailsKeepsTheMeasureAsItWas)
{
    TOVKORMesureImplantee* mesure = window->Project()->Site(0).MesureImplantee().Values().front();
    mesuresPage()->FocusMesures({mesure});
    ASSERT_TRUE(action("actMesureModifier")->isEnabled());
    env.mesure(ToitureCourte).FSaisiInfo.SetModeCalcul(16);
    const std::string expected = state();
    ModalDriver<TfrmAjoutMesure> driver([&](TfrmAjoutMesure& dlg) {
        EXPECT_EQ(dlg.CurrentPage(), TfrmAjoutMesure::tsEditMesureStd);
        saisir(dlg, "edMesureDetailSuperficie", QStringLiteral("700"));
        terminerRefuse(dlg, *env.dialogs);
    });
    action("actMesureModifier")->trigger();
    ASSERT_TRUE(driver.Driven());

    EXPECT_EQ(shown(TVexaDlgOperation::Error), QStringList{QStringLiteral("calcul cas 16 non prévu")});
    EXPECT_EQ(state(), expected);
    // 500 m² at 2 kWh per m² and 1 admissible kWh per m².
    EXPECT_EQ(mesure->SaisiValeur(), 500.0);
    EXPECT_EQ(mesure->GetEconomie(TOVKORTypeEconomie::Electrique), 1000);
    EXPECT_EQ(mesure->GetEconomie(TOVKORTypeEconomie::Admissible), 500);
    expectConsistent();
}

// ---------------------------------------------------------------------------------------------
// Reports

TEST_F(WindowFailures, AReportThatCannotBeWrittenSaysSoOnceAndLeavesTheProject)
{
    writeBytes(folder.file(QStringLiteral("pas-un-dossier")), "x");
    const QString target = folder.file(QStringLiteral("pas-un-dossier/rapport"));
    const std::string expected = state();
    QStringList messages;
    ModalDriver<TfrmHTMLReportView> driver([&](TfrmHTMLReportView& viewer) {
        viewer.SetDialogs(std::make_shared<ScriptedReportDialogs>(target));
        viewer.findChild<QAction*>(QStringLiteral("mi_Save"))->trigger();
        viewer.ExportPdfClick();
        messages = env.dialogs->Texts();
        viewer.done(QDialog::Accepted);
    });
    action("ActRappSaisie")->trigger();
    ASSERT_TRUE(driver.Driven());

    ASSERT_EQ(messages.size(), 2) << messages.join(u'|').toStdString();
    EXPECT_EQ(messages[0], QStringLiteral("erreur durant l’enregistrement"));
    EXPECT_TRUE(messages[1].contains(target + QStringLiteral(".pdf"))) << messages[1].toStdString();
    EXPECT_EQ(env.dialogs->Count(), 2);
    EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".html")));
    EXPECT_EQ(state(), expected);
    expectConsistent();
}

// ---------------------------------------------------------------------------------------------
// The step-2 passage refused

namespace {

struct RefusedStep2
{
    const char* Name;
    std::function<void(TOVKORProject&)> Spoil;
    QString Error;
};

const RefusedStep2 RefusedSteps2[] = {
    {"BuildingNotDescribed", [](TOVKORProject& p) { p.CreerSite().SetNo(3); },
     QStringLiteral("Vous devez fournir les informations suivantes relativement à chaque bâtiment pour pouvoir passer "
                    "à l’étape 2 : \n\n- nature du bâtiment\n- source d’énergie\n- superficie totale\n- vocation\n")},
    {"AreaBeyondThePrescriptivePart", [](TOVKORProject& p) { p.Site(1).SetArea(10000.0); },
     QStringLiteral("La superficie de l’un des bâtiments est hors de la limite du volet Prescriptif.\nIdentifiez le "
                    "bâtiment fautif et corrigez la superficie saisie.")},
};

class Step2Refused : public WindowFailures, public ::testing::WithParamInterface<RefusedStep2>
{
};

} // namespace

TEST_P(Step2Refused, TheProjectStaysUnsealedOnStepOne)
{
    // The same project, not sealed yet, with the defect of the case; the user changed a name first.
    window.reset();
    TOVKORProject& p = *env.projet;
    p.SetIsSealed(false);
    GetParam().Spoil(p);
    const QString unsealed = folder.file(QStringLiteral("non-scelle") + KORApp().DM().DefaultExt());
    TOVKORProjectFile::SaveToFile(p, unsealed);
    openWindowOn(unsealed);
    renameFirstBuilding();
    const std::string expected = state();

    action("actEtape2")->trigger();

    EXPECT_EQ(env.dialogs->Texts(), QStringList{GetParam().Error});
    EXPECT_EQ(env.dialogs->Last().Operation, TVexaDlgOperation::Error);
    EXPECT_EQ(state(), expected);
    EXPECT_FALSE(window->Project()->IsSealed());
    EXPECT_EQ(window->CurrentPage(), TfrmKORMain::TPage::Sites);
    EXPECT_TRUE(action("actEtape1")->isChecked());
    EXPECT_FALSE(action("actEtape3")->isEnabled());
    expectConsistent();
}

INSTANTIATE_TEST_SUITE_P(Defects, Step2Refused, ::testing::ValuesIn(RefusedSteps2),
                         [](const ::testing::TestParamInfo<RefusedStep2>& p) { return std::string(p.param.Name); });
