// Undo and redo of every kind of change on a project of several buildings: after an undo the whole
// project (fields, every figure, the validation findings and the rows its file would hold) is what it
// was before the change, after a redo what it was after it.
#include "model/commands/ProjectChange.h"

#include "StorageEnv.h"
#include "model/EnregistrementMesure.h"
#include "model/ValidationTree.h"
#include "storage/ProjectFileSchema.h"

#include <QStringList>
#include <array>
#include <functional>

using namespace storagetest;

namespace {

// The four energy types a building holds a consumption for; each snapshot records both figures for
// each of them, and the nature case clears each of them before choosing the nature.
constexpr std::array<TOVKORTypeEnergie, 4> Energies{TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                                    TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};

// Every row of every table of the file a save would write now (the project is not saved: a copy is).
QStringList fileRows(TOVKORProject& project, const QString& path)
{
    // The same scratch path is reused by every snapshot, so it is removed first and each copy
    // starts from no file.
    QFile::remove(path);
    // A copy is written rather than the project saved, because the tests still expect IsModified
    // to be true after several snapshots; a real save would mark the project saved and hide what
    // Annuler did.
    TOVKORProjectFile::SaveCopyToFile(project, path);
    // Read-only, with the project password, since the rows are only listed.
    TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadOnly);
    QStringList rows;
    // A fixed list and order of tables, so two snapshots of the same project yield the same lines
    // in the same order and can be compared with a plain list equality.
    for (const QString& table : {QStringLiteral("tblOrvalie"), QStringLiteral("tblProject"), QStringLiteral("tblSite"),
                                 QStringLiteral("tblMesureImplantee"), QStringLiteral("tblSiteAppuiItem"),
                                 QStringLiteral("tblSiteValidation")}) {
        // Sorting on the first column makes the row order independent of how the file happens to
        // store the rows.
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        while (q.next()) {
            // Each row is prefixed with its table name, so equal values in two different tables
            // never read as the same line.
            QStringList values{table};
            for (int c = 0; c < q.columnCount(); ++c)
                values << q.readTextAt(c);
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// The whole project as text: fields, every figure and trace, the validation tree, the file's rows.
QStringList wholeProject(TOVKORProject& project, const QString& path)
{
    // Project-wide fields and totals come first, then one line per building followed by one line
    // per measure of that building.
    QStringList lines{project.NoDossier(),
                      QString::number(project.IsConfirmedByUser()),
                      QString::number(project.DernNoMesure()),
                      QString::number(project.EconomiesAdmissiblesTotal()),
                      QString::number(project.GetAppuiTotal()),
                      QString::number(project.GetPourcentageSeuil())};
    // Buildings in project order; a building whose totals or consumptions differ changes its line
    // even if no measure moved.
    for (const auto& site : project.Sites()) {
        QStringList s{site->GetNoEtNom(),
                      site->Address(),
                      site->City(),
                      site->PostalCode(),
                      QString::number(site->Area()),
                      QString::number(site->VocationID()),
                      QString::number(site->VocationCalculID()),
                      QString::number(int(site->Nature())),
                      QString::number(int(site->Source())),
                      QString::number(site->GetEconomiesElectrique()),
                      QString::number(site->GetEconomiesCombustible()),
                      QString::number(site->GetEconomiesAdmissibles()),
                      QString::number(site->GetAppuiTotal()),
                      QString::number(site->AppuiKWhBase()),
                      QString::number(site->AppuiKWhBonis())};
        // Two numbers per energy, the entered consumption and its kWh figure, so an undo must
        // restore both and not only the one the user typed.
        for (TOVKORTypeEnergie e : Energies)
            s << QString::number(site->GetConsRef(e)) << QString::number(site->GetConsRefkWh(e));
        lines << s.join(QLatin1Char('|'));
        // Measures taken by number so their order is stable; each line holds the three savings,
        // the support and the explanation trace joined with '/'.
        for (TOVKORMesureImplantee* m : site->MesureImplantee().ParNumero())
            lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(m->NoSequentiel())
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Electrique))
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Combustible))
                         .arg(m->GetEconomie(TOVKORTypeEconomie::Admissible))
                         .arg(m->GetAppui())
                         .arg(m->GetExplication().join(QLatin1Char('/')));
    }
    // The validation tree is rebuilt from the current project on every call, so an undo must also
    // bring back the same findings, with their text and image index.
    TOVKORValidationTree tree;
    BuildValidationTree(tree, project, TOVKORValidationRunOptions{true, true});
    for (const TOVKORValidationTreeNode* node : tree.FlatNodes())
        lines << QStringLiteral("validation|%1|%2").arg(node->Text).arg(node->ImageIndex);
    lines << QStringLiteral("valide|%1").arg(project.IsValid());
    // The file's rows are appended last, so a restored project must also save to exactly the rows
    // it saved to before.
    return lines + fileRows(project, path);
}

class ProjectChange : public ::testing::Test
{
protected:
    // The cases below rely on the measures numbered 1 to 6 that this project gets, with measures 3
    // and 4 in the second building, and on a sealed project.
    void SetUp() override
    {
        project = StorageEnv::LargeProject(3, 2);
        project->SetNoDossier(QStringLiteral("ABC1-2345"));
        project->SetIsConfirmedByUser(true);
        // Sealing must succeed, otherwise every later snapshot would start from a project the test
        // does not expect.
        ASSERT_TRUE(project->SealIt());
        project->Site(1).SetAddress(QStringLiteral("1 rue des Pins"));
        project->Site(2).SetConsRef(TOVKORTypeEnergie::GazNaturel, 1000);
        // Cleared last, so the only thing that can mark the project modified afterwards is a
        // tracked change or its undo/redo.
        project->ClearModified();
    }

    QString scratch() const { return env.file(QStringLiteral("etat.ovniv")); }
    // Looks through every building for the measure with that sequential number and throws when
    // none has it, so a wrong number fails the test rather than acting on another measure.
    TOVKORMesureImplantee& mesure(int no) const
    {
        for (const auto& site : project->Sites())
            for (TOVKORMesureImplantee* m : site->MesureImplantee().Values())
                if (m->NoSequentiel() == no)
                    return *m;
        throw EKORError(QStringLiteral("no measure %1").arg(no));
    }

    StorageEnv env;
    std::unique_ptr<TOVKORProject> project;
};

// One tracked edit: a label for the trace, the name and field the recorded change must report, and
// the edit itself applied to the project.
struct ChangeCase
{
    const char* what;
    QString name;
    TKORChampModifie champ;
    std::function<void(TOVKORProject&, StorageEnv&)> change;
};

} // namespace

TEST_F(ProjectChange, EveryKindOfChangeUndoesToTheWholeProjectBeforeAndRedoesToTheWholeProjectAfter)
{
    // Indexes start at 0, so site(p, 1) is the building the expected names call "bâtiment 2".
    auto site = [](TOVKORProject& p, int i) -> TOVKORSite& { return p.Site(i); };
    const std::vector<ChangeCase> cases = {
        {"name", QStringLiteral("modification du nom du bâtiment 2"), TKORChampModifie::Nom,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 1).SetName(QStringLiteral("Pavillon")); }},
        {"address", QStringLiteral("modification de l’adresse du bâtiment 2"), TKORChampModifie::Adresse,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 1).SetAddress(QString()); }},
        {"city", QStringLiteral("modification de la ville du bâtiment 1"), TKORChampModifie::Ville,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 0).SetCity(QStringLiteral("Québec")); }},
        {"postal code", QStringLiteral("modification du code postal du bâtiment 3"), TKORChampModifie::CodePostal,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 2).SetPostalCode(QStringLiteral("G1R 2B5")); }},
        {"area", QStringLiteral("modification de la superficie du bâtiment 1"), TKORChampModifie::Superficie,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 0).SetArea(7000.0); }},
        {"use type", QStringLiteral("modification de la vocation du bâtiment 1"), TKORChampModifie::Vocation,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 0).EffacerVocation(); }},
        {"consumption", QStringLiteral("modification de la consommation de gaz naturel du bâtiment 3"),
         TKORChampModifie::Consommation,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 2).SetConsRef(TOVKORTypeEnergie::GazNaturel, 2500); }},
        {"nature with its cleared consumptions", QStringLiteral("choix de la nature du bâtiment 3"),
         TKORChampModifie::Nature,
         [&](TOVKORProject& p, StorageEnv&) {
             // All consumptions are cleared and the nature then set, yet the change is expected to
             // report the nature field alone.
             for (TOVKORTypeEnergie e : Energies) {
                 site(p, 2).SetConsRef(e, 0);
                 site(p, 2).SetConsRefkWh(e, 0);
             }
             site(p, 2).SetNature(TOVKORNature::NouveauBatiment);
         }},
        {"source", QStringLiteral("choix de la source d’énergie du bâtiment 2"), TKORChampModifie::Source,
         [&](TOVKORProject& p, StorageEnv&) { site(p, 1).SetSource(TOVKORSource::Electrique); }},
        {"project number", QStringLiteral("modification du numéro de projet"), TKORChampModifie::NoDossier,
         [&](TOVKORProject& p, StorageEnv&) { p.SetNoDossier(QStringLiteral("XYZ9-0001")); }},
        {"declaration", QStringLiteral("retrait de la déclaration"), TKORChampModifie::Declaration,
         [&](TOVKORProject& p, StorageEnv&) { p.SetIsConfirmedByUser(false); }},
        {"bonus grid", QStringLiteral("bonification du bâtiment 1"), TKORChampModifie::Bonification,
         [&](TOVKORProject& p, StorageEnv&) {
             // Three edits to the bonus grid of one building must come out as a single bonus
             // change.
             site(p, 0).SetAppuiSelectionner(11, true);
             site(p, 0).SetAppuiSelectionner(12, false);
             site(p, 0).SetAppuiBonis(0.02);
         }},
        {"one measure added", QStringLiteral("ajout de la mesure 7"), TKORChampModifie::Mesures,
         [&](TOVKORProject& p, StorageEnv& e) {
             // The project already holds measures 1 to 6, so the measure added to the second
             // building gets number 7, as the expected name says.
             auto m = std::make_unique<TOVKORMesureImplantee>();
             m->SetMesureInfo(KORApp().Catalogue().FindMesureByID(MesureAutre));
             m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 4321);
             m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, 4321);
             ASSERT_TRUE(KORSaisie::AjouterMesures(p, {&site(p, 1)}, std::move(m), *e.dialogs));
         }},
        {"a measure added to a group", QStringLiteral("ajout des mesures 7 à 9"), TKORChampModifie::Mesures,
         [&](TOVKORProject& p, StorageEnv& e) {
             auto m = std::make_unique<TOVKORMesureImplantee>();
             m->SetMesureInfo(KORApp().Catalogue().FindMesureByID(MesureAutre));
             m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 900);
             m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, 900);
             // One measure added to three buildings, given out of order, yields numbers 7 to 9 in
             // a single change.
             ASSERT_TRUE(
                 KORSaisie::AjouterMesures(p, {&site(p, 2), &site(p, 0), &site(p, 1)}, std::move(m), *e.dialogs));
         }},
        {"a measure modified", QStringLiteral("modification de la mesure 4"), TKORChampModifie::Mesures,
         [&](TOVKORProject& p, StorageEnv&) {
             // The last measure of the second building by number must be 4; consumption and model
             // are both edited and the savings recomputed, so the figures move too.
             TOVKORMesureImplantee* m = site(p, 1).MesureImplantee().ParNumero().back();
             ASSERT_EQ(m->NoSequentiel(), 4);
             m->SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 7777);
             m->SetDescModele(QStringLiteral("Modèle changé"));
             m->UpdateEconomie(p);
         }},
        {"a measure deleted", QStringLiteral("suppression de la mesure 3"), TKORChampModifie::Mesures,
         [&](TOVKORProject& p, StorageEnv&) {
             // The first measure of the second building by number must be 3.
             TOVKORMesureImplantee* m = site(p, 1).MesureImplantee().ParNumero().front();
             ASSERT_EQ(m->NoSequentiel(), 3);
             ASSERT_TRUE(site(p, 1).MesureImplantee().Remove(m->ID()));
         }},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp is run again so each case starts from the same project; env is kept, so the dialog
        // count checked at the end covers every case.
        SetUp();
        const QStringList before = wholeProject(*project, scratch());
        TKORSuiviChangements suivi;
        // Commencer takes the baseline that Relever compares against; each Relever moves the
        // baseline, which is why a second Relever with no new edit finds nothing.
        suivi.Commencer(*project);
        c.change(*project, env);
        const QStringList after = wholeProject(*project, scratch());
        // Without a visible difference the undo checks below would pass trivially.
        ASSERT_NE(before, after);
        const std::unique_ptr<TKORChangement> change = suivi.Relever(*project);
        ASSERT_TRUE(change);
        EXPECT_EQ(change->Nom(), c.name);
        EXPECT_EQ(change->Description().Champ, c.champ);
        EXPECT_FALSE(suivi.Relever(*project)) << "a second look finds nothing new";

        // Undo, redo, then undo again checks that one change can be applied in both directions
        // more than once.
        ASSERT_TRUE(change->Annuler(*project));
        EXPECT_EQ(wholeProject(*project, scratch()), before);
        ASSERT_TRUE(change->Refaire(*project));
        EXPECT_EQ(wholeProject(*project, scratch()), after);
        ASSERT_TRUE(change->Annuler(*project));
        EXPECT_EQ(wholeProject(*project, scratch()), before);
        // SetUp cleared the flag, so this shows the undo itself marked the project modified.
        EXPECT_TRUE(project->IsModified());
    }
    EXPECT_EQ(env.dialogs->Count(), 0);
}

TEST_F(ProjectChange, SeveralChangesUndoneInTurnGoBackToTheStart)
{
    const QStringList start = wholeProject(*project, scratch());
    TKORSuiviChangements suivi;
    suivi.Commencer(*project);
    std::vector<std::unique_ptr<TKORChangement>> history;
    project->Site(0).SetName(QStringLiteral("A"));
    // Relever after each edit gives one change per edit; all four must be found.
    history.push_back(suivi.Relever(*project));
    ASSERT_TRUE(
        project->Site(0).MesureImplantee().Remove(project->Site(0).MesureImplantee().ParNumero().front()->ID()));
    history.push_back(suivi.Relever(*project));
    StorageEnv::AddMesure(*project, project->Site(2), MesureAutre, [](TOVKORMesureImplantee& m) {
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 50);
    });
    history.push_back(suivi.Relever(*project));
    project->SetIsConfirmedByUser(false);
    history.push_back(suivi.Relever(*project));
    for (const auto& change : history)
        ASSERT_TRUE(change);
    const QStringList end = wholeProject(*project, scratch());

    // Undone newest first, since later changes were recorded on top of earlier ones, then redone
    // oldest first.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
        ASSERT_TRUE((*it)->Annuler(*project)) << (*it)->Nom().toStdString();
    EXPECT_EQ(wholeProject(*project, scratch()), start);
    for (const auto& change : history)
        ASSERT_TRUE(change->Refaire(*project));
    EXPECT_EQ(wholeProject(*project, scratch()), end);
}

TEST_F(ProjectChange, KeysTypedIntoOneFieldBecomeOneChangeAndTypingBackLeavesNone)
{
    TKORSuiviChangements suivi;
    suivi.Commencer(*project);
    const QString original = project->Site(0).Name();
    std::unique_ptr<TKORChangement> typing;
    // Each keystroke is its own change; the first is kept and the later ones merged into it.
    for (const QString& text : {QStringLiteral("P"), QStringLiteral("Pa"), QStringLiteral("Pav")}) {
        project->Site(0).SetName(text);
        std::unique_ptr<TKORChangement> key = suivi.Relever(*project);
        ASSERT_TRUE(key);
        if (!typing)
            typing = std::move(key);
        else
            ASSERT_TRUE(typing->Fusionner(*key));
    }
    EXPECT_EQ(typing->Nom(), QStringLiteral("modification du nom du bâtiment 1"));
    // The merged change keeps the name from before the first key and the name after the last key.
    EXPECT_EQ(typing->Apres().Batiments()[0].Name, QStringLiteral("Pav"));
    EXPECT_EQ(typing->Avant().Batiments()[0].Name, original);

    // Another field, another building or a measure never joins.
    project->Site(0).SetCity(QStringLiteral("Lévis"));
    // Merging is refused for another field of the same building and for the same field of another
    // building.
    EXPECT_FALSE(typing->Fusionner(*suivi.Relever(*project)));
    project->Site(1).SetName(QStringLiteral("Pav"));
    EXPECT_FALSE(typing->Fusionner(*suivi.Relever(*project)));

    std::unique_ptr<TKORChangement> city;
    project->Site(2).SetCity(QStringLiteral("L"));
    city = suivi.Relever(*project);
    project->Site(2).SetCity(QString());
    // Typing a city and erasing it merges into a change whose before and after are the same, which
    // SansEffet reports.
    ASSERT_TRUE(city->Fusionner(*suivi.Relever(*project)));
    EXPECT_TRUE(city->SansEffet());
}

TEST_F(ProjectChange, AChangeOnBuildingsTheProjectNoLongerHoldsIsRefusedAndChangesNothing)
{
    TKORSuiviChangements suivi;
    suivi.Commencer(*project);
    // The edit is to the third building, which the other project does not have.
    project->Site(2).SetName(QStringLiteral("Entrepôt"));
    const std::unique_ptr<TKORChangement> change = suivi.Relever(*project);
    ASSERT_TRUE(change);

    // Another project: two buildings only.
    std::unique_ptr<TOVKORProject> other = StorageEnv::LargeProject(2, 1);
    const QStringList before = wholeProject(*other, scratch());
    // Cleared after its snapshot, so IsModified below reflects only the refused undo and redo.
    other->ClearModified();
    // Both refusals must leave the other project exactly as it was and unmarked.
    EXPECT_FALSE(change->Annuler(*other));
    EXPECT_FALSE(change->Refaire(*other));
    EXPECT_EQ(wholeProject(*other, scratch()), before);
    EXPECT_FALSE(other->IsModified());
}

TEST_F(ProjectChange, NamesListTheMeasureNumbers)
{
    TKORSuiviChangements suivi;
    suivi.Commencer(*project);
    // Three deletions across buildings, each through the list that owns the measure, are read as
    // one change.
    for (int no : {1, 2, 6}) {
        TOVKORMesureImplantee& m = mesure(no);
        ASSERT_TRUE(m.Liste()->Remove(m.ID()));
    }
    // The name lists the deleted numbers in ascending order, separated by commas.
    EXPECT_EQ(suivi.Relever(*project)->Nom(), QStringLiteral("suppression des mesures 1, 2, 6"));
}
