// Saving and loading a project: every stored field comes back, the file has the tables, types and
// identification of the format, computed columns are written and recomputed on reading, and the
// ".bak" / temporary files of a save never outlive it.
#include "StorageEnv.h"
#include "app/VersionsInfo.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureChoix.h"
#include "storage/ProjectFileSchema.h"

#include <QFileInfo>

using namespace storagetest;

namespace {

constexpr TOVKORTypeEnergie kEnergies[] = {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergie::GazNaturel,
                                           TOVKORTypeEnergie::Propane, TOVKORTypeEnergie::Mazout};
constexpr TOVKORTypeEnergieUnit kUnits[] = {TOVKORTypeEnergieUnit::Energy, TOVKORTypeEnergieUnit::Kwh};

// A programme-2 project that uses every stored field: a described building with four measures of
// different calculation modes and every input set, and a second building left blank.
std::unique_ptr<TOVKORProject> FullProject()
{
    auto project = std::make_unique<TOVKORProject>();
    project->SetOVProg(ProgrammeOE_Presc);
    project->SetNoDossier(QStringLiteral("D-2024-017"));
    project->SetIsSealed(true);
    project->SetIsConfirmedByUser(true);

    TOVKORSite& site = StorageEnv::AddBuilding(*project, 1);
    site.SetName(QStringLiteral("Siège social « Nord »"));
    site.SetAddress(QStringLiteral("1200, rue de l’Église"));
    site.SetCity(QStringLiteral("Trois-Rivières"));
    site.SetPostalCode(QStringLiteral("G9A 5H7"));
    site.SetArea(4321.25);
    site.SetConsRef(TOVKORTypeEnergie::Electricite, 1234567);
    site.SetConsRef(TOVKORTypeEnergie::GazNaturel, 45000);
    site.SetConsRef(TOVKORTypeEnergie::Propane, 1200);
    site.SetConsRef(TOVKORTypeEnergie::Mazout, 800);
    // kWh values entered apart from the automatic conversion must come back as they were.
    site.SetConsRefkWh(TOVKORTypeEnergie::GazNaturel, 350001);
    site.SetAppuiKWhBase(0.07);
    site.SetAppuiBonis(0.03);
    site.SetAppuiSelectionner(1, true);
    site.SetAppuiSelectionner(2, false);
    site.SetAppuiSelectionner(5, true);

    TOVAppKOR& app = KORApp();
    StorageEnv::AddMesure(*project, site, MesureDelListe, [&](TOVKORMesureImplantee& m) {
        m.SetSaisiChoix(m.MesureInfo()->FSaisiInfo.LstChoix().Find(2));
        m.SetQuantite(12);
        m.SetModeControl(app.LstEclGainControl().Find(3));
        m.SetTypeEspace(TOVKORTypeEspace::RefrigereMoyenneTemperature);
        m.SetHoraireOverride(true);
        m.SetHoraireAnnuelOverride(2500);
        m.SetHoraireJust(QStringLiteral("Horaire relevé par l’exploitant"));
        m.SetDescModele(QStringLiteral("Modèle DEL-45"));
        m.SetIsDLCPremium(true);
    });
    StorageEnv::AddMesure(*project, site, MesureDelPremium, [&](TOVKORMesureImplantee& m) {
        m.SetSaisiValeur(812.5);
        m.SetQuantite(3);
        m.SetModeControl(app.LstEclGainControl().Find(2));
        m.SetIsECSElectrique(true);
        m.SetTypeEspace(TOVKORTypeEspace::ProductionNonRefrigere);
    });
    StorageEnv::AddMesure(*project, site, MesureAutre, [&](TOVKORMesureImplantee& m) {
        m.SetModeSaisiConsBrut(true);
        m.SetDescModele(QStringLiteral("Récupération de chaleur"));
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, 1000);
        m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy, 200);
        m.SetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Energy, 30);
        m.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Energy, -40);
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1000);
        m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, 1550);
        m.SetConsommation(TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Kwh, 160);
        m.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, -303);
    });
    StorageEnv::AddMesure(*project, site, MesureToiture, [&](TOVKORMesureImplantee& m) { m.SetSaisiValeur(640.0); });

    // A building with nothing entered: no use type, nature or source, empty texts.
    TOVKORSite& blank = project->CreerSite();
    blank.SetNo(2);
    project->ClearModified();
    return project;
}

// Compares two measures field by field: every stored input, the eight consumptions, the three
// computed savings and the support amount.
void ExpectSameMeasure(const TOVKORMesureImplantee& a, const TOVKORMesureImplantee& b)
{
    SCOPED_TRACE(a.NoSequentiel());
    // Sequence numbers must match, while identifiers must differ.
    EXPECT_EQ(a.NoSequentiel(), b.NoSequentiel());
    EXPECT_NE(a.ID(), b.ID()); // every load gives new GUIDs
    // Compared by pointer, so the loaded measure must resolve to the very catalogue entry the
    // original uses, not to an equal copy.
    EXPECT_EQ(a.MesureInfo(), b.MesureInfo());
    EXPECT_EQ(a.SaisiValeur(), b.SaisiValeur());
    EXPECT_EQ(a.SaisiChoix(), b.SaisiChoix());
    EXPECT_EQ(a.Quantite(), b.Quantite());
    EXPECT_EQ(a.NbGlace(), b.NbGlace());
    EXPECT_EQ(a.ModeControl(), b.ModeControl());
    EXPECT_EQ(a.DescModele(), b.DescModele());
    EXPECT_EQ(a.ModeSaisiConsBrut(), b.ModeSaisiConsBrut());
    EXPECT_EQ(a.HoraireOverride(), b.HoraireOverride());
    EXPECT_EQ(a.HoraireAnnuelOverride(), b.HoraireAnnuelOverride());
    EXPECT_EQ(a.HoraireJust(), b.HoraireJust());
    EXPECT_EQ(a.TypeEspace(), b.TypeEspace());
    EXPECT_EQ(a.IsDLCPremium(), b.IsDLCPremium());
    EXPECT_EQ(a.IsECSElectrique(), b.IsECSElectrique());
    // Four energies by two units gives eight consumption comparisons, so a value entered in one
    // unit cannot hide behind the other.
    for (TOVKORTypeEnergie e : kEnergies)
        for (TOVKORTypeEnergieUnit u : kUnits)
            EXPECT_EQ(a.GetConsommation(e, u), b.GetConsommation(e, u));
    // The savings are computed rather than stored inputs; equal values show that the reloaded
    // inputs give the same results.
    for (TOVKORTypeEconomie t :
         {TOVKORTypeEconomie::Electrique, TOVKORTypeEconomie::Combustible, TOVKORTypeEconomie::Admissible})
        EXPECT_EQ(a.GetEconomie(t), b.GetEconomie(t));
    EXPECT_EQ(a.GetAppui(), b.GetAppui());
}

// Keeps only the item ids whose flag is true: {1:true, 2:false, 5:true} gives {1, 5}. Comparing
// these sets ignores whether items left unticked are kept at all.
QSet<std::int32_t> Ticked(const TOVKORSite& site)
{
    QSet<std::int32_t> ids;
    // AppuiSelectionner() is called on each pass; the loop relies on it returning the same map
    // each time.
    for (auto it = site.AppuiSelectionner().cbegin(); it != site.AppuiSelectionner().cend(); ++it)
        if (it.value())
            ids.insert(it.key());
    return ids;
}

} // namespace

TEST(ProjectFile, RoundTripKeepsEveryStoredField)
{
    StorageEnv env;
    auto original = FullProject();
    const QString path = env.file(QStringLiteral("Projet.ovniv"));
    // Marks the project modified, so the IsModified check after the save shows that the save
    // itself clears the flag.
    original->DataChanged();
    TOVKORProjectFile::SaveToFile(*original, path);
    // The save adopts the path as the project's file name.
    EXPECT_EQ(original->Filename(), path);
    EXPECT_FALSE(original->IsModified());

    TOVKORProject loaded;
    // ASSERT because every later check would otherwise read an empty project.
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    EXPECT_EQ(loaded.Filename(), path);
    EXPECT_FALSE(loaded.IsModified());
    // The program name and format version come from the save, not from anything set in
    // FullProject.
    EXPECT_EQ(loaded.DBProgName(), "OV-NIV");
    EXPECT_EQ(loaded.DBProgVers(), "1.2");
    EXPECT_EQ(loaded.NoDossier(), original->NoDossier());
    // Four measures were added, so the stored counter is 4.
    EXPECT_EQ(loaded.DernNoMesure(), 4);
    EXPECT_EQ(loaded.OVProg(), ProgrammeOE_Presc);
    EXPECT_TRUE(loaded.IsSealed());
    EXPECT_TRUE(loaded.IsConfirmedByUser());
    EXPECT_FALSE(loaded.IsValid()); // never stored: the validation run sets it again

    // The loop below indexes sites 0 and 1 in both projects, so a wrong count must stop the test
    // here.
    ASSERT_EQ(loaded.SiteCount(), 2);
    // Sites are paired by position, so loading must keep their order.
    for (int i = 0; i < 2; ++i) {
        const TOVKORSite& a = original->Site(i);
        const TOVKORSite& b = loaded.Site(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(a.No(), b.No());
        EXPECT_EQ(a.Name(), b.Name());
        EXPECT_EQ(a.Address(), b.Address());
        EXPECT_EQ(a.City(), b.City());
        EXPECT_EQ(a.PostalCode(), b.PostalCode());
        EXPECT_EQ(a.VocationID(), b.VocationID());
        EXPECT_EQ(a.VocationCalculID(), b.VocationCalculID());
        EXPECT_EQ(a.Nature(), b.Nature());
        EXPECT_EQ(a.Source(), b.Source());
        EXPECT_EQ(a.Area(), b.Area());
        for (TOVKORTypeEnergie e : kEnergies) {
            EXPECT_EQ(a.GetConsRef(e), b.GetConsRef(e));
            EXPECT_EQ(a.GetConsRefkWh(e), b.GetConsRefkWh(e));
        }
        EXPECT_EQ(a.AppuiKWhBase(), b.AppuiKWhBase());
        EXPECT_EQ(a.AppuiKWhBonis(), b.AppuiKWhBonis());
        EXPECT_EQ(Ticked(a), Ticked(b));
        EXPECT_EQ(a.GetAppuiTotal(), b.GetAppuiTotal());
        // ParNumero lists measures by sequence number, so measures are paired by number whatever
        // order the file returns.
        const auto ma = a.MesureImplantee().ParNumero();
        const auto mb = b.MesureImplantee().ParNumero();
        ASSERT_EQ(ma.size(), mb.size());
        for (std::size_t k = 0; k < ma.size(); ++k)
            ExpectSameMeasure(*ma[k], *mb[k]);
    }
    // The blank building has no use type, and its -1 must come back as -1 rather than as 0.
    EXPECT_EQ(loaded.Site(1).VocationID(), -1);
    EXPECT_EQ(Ticked(loaded.Site(0)), (QSet<std::int32_t>{1, 5}));
    EXPECT_EQ(loaded.GetAppuiTotal(), original->GetAppuiTotal());
    // Nothing told the user anything: the catalogue has every measure and curve.
    EXPECT_EQ(env.dialogs->Count(), 0) << env.dialogs->Texts().join('\n').toStdString();
}

// Quantities and consumptions are stored as integers and truncated toward zero: 2.7 becomes 2,
// 1500.9 becomes 1500, -3.7 becomes -3 and -0.99 becomes 0.
TEST(ProjectFile, QuantitiesAndConsumptionsLoseTheirFractions)
{
    StorageEnv env;
    TOVKORProject project;
    project.SetOVProg(ProgrammeOE_Presc);
    TOVKORSite& site = StorageEnv::AddBuilding(project, 1);
    StorageEnv::AddMesure(project, site, MesureAutre, [](TOVKORMesureImplantee& m) {
        m.SetQuantite(2.7);
        m.SetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, 1500.9);
        m.SetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy, -3.7);
        m.SetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, -0.99);
    });
    const QString path = env.file(QStringLiteral("Fractions.ovniv"));
    TOVKORProjectFile::SaveToFile(project, path);

    {
        // Opens the raw file with the project password to see the storage class that SQLite
        // actually used, not what the loader makes of it.
        TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadOnly);
        TOVQuery q = db.prepare(QStringLiteral("SELECT typeof(MeasureImplante_Qte) AS t, MeasureImplante_Qte AS q, "
                                               "MeasureImplante_Cons_kWh_Elec AS e FROM tblMesureImplantee"));
        ASSERT_TRUE(q.next());
        // typeof gives "integer" only if the value was written as an integer, not as a real with a
        // zero fraction.
        EXPECT_EQ(q.readText(QStringLiteral("t")), "integer");
        EXPECT_EQ(q.readInt(QStringLiteral("q")), 2);
        EXPECT_EQ(q.readInt(QStringLiteral("e")), 1500);
    }
    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    const TOVKORMesureImplantee& m = *loaded.Site(0).MesureImplantee().ParNumero().at(0);
    EXPECT_EQ(m.Quantite(), 2.0);
    EXPECT_EQ(m.GetConsommation(TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh), 1500.0);
    EXPECT_EQ(m.GetConsommation(TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy), -3.0);
    // -0.99 reads back as 0 and not -1, which shows truncation toward zero rather than rounding
    // down.
    EXPECT_EQ(m.GetConsommation(TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh), 0.0);
    // Mode 9: electrical savings are the kWh of electricity as stored.
    EXPECT_EQ(m.GetEconomie(TOVKORTypeEconomie::Electrique), 1500);
}

// Sequence numbers are never reused: the counter is stored with the project and checked against
// the numbers found on load.
TEST(ProjectFile, MeasureNumbersContinueAfterReopening)
{
    StorageEnv env;
    TOVKORProject project;
    project.SetOVProg(ProgrammeOE_Presc);
    TOVKORSite& site = StorageEnv::AddBuilding(project, 1);
    StorageEnv::AddMesure(project, site, MesureAutre);
    TOVKORMesureImplantee& deleted = StorageEnv::AddMesure(project, site, MesureAutre);
    StorageEnv::AddMesure(project, site, MesureAutre);
    // Removes measure 2 after measure 3 exists, so the stored numbers have a gap: 1 and 3.
    site.MesureImplantee().Remove(deleted.ID()); // number 2 is never given again
    const QString path = env.file(QStringLiteral("Numeros.ovniv"));
    TOVKORProjectFile::SaveToFile(project, path);

    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    std::vector<int> numbers;
    for (auto* m : loaded.Site(0).MesureImplantee().ParNumero())
        numbers.push_back(m->NoSequentiel());
    EXPECT_EQ(numbers, (std::vector<int>{1, 3}));
    // The counter last gave 3, so the next number is 4.
    EXPECT_EQ(loaded.GetProchainNoMesure(), 4);

    // A damaged counter behind the stored numbers must not give a number twice.
    StorageEnv::EditFile(path, QStringLiteral("UPDATE tblProject SET Project_DernNoMesure = 1"));
    TOVKORProject behind;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(behind, path));
    EXPECT_EQ(behind.GetProchainNoMesure(), 4);
}

TEST(ProjectFile, FileHasTheTablesTypesAndIdentificationOfTheFormat)
{
    StorageEnv env;
    auto project = FullProject();
    const QString path = env.file(QStringLiteral("Format.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, path);

    // Encrypted: not even the SQLite header is readable.
    EXPECT_FALSE(StorageEnv::ReadBytes(path).startsWith("SQLite format 3"));

    TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadOnly);
    {
        // The format stores text as UTF-8, which the accented names of FullProject depend on.
        TOVQuery q = db.prepare(QStringLiteral("PRAGMA encoding"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.readTextAt(0), "UTF-8");
    }
    {
        // sqlite_master rowid follows creation order, and internal sqlite_ tables are left out.
        // The CREATE text is compared word for word with the schema constant.
        TOVQuery q = db.prepare(QStringLiteral(
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY rowid"));
        QStringList names;
        QStringList sql;
        while (q.next()) {
            names << q.readText(QStringLiteral("name"));
            sql << q.readText(QStringLiteral("sql"));
        }
        EXPECT_EQ(names, (QStringList{"tblOrvalie", "tblProject", "tblSite", "tblMesureImplantee", "tblSiteAppuiItem",
                                      "tblSiteValidation"}));
        EXPECT_EQ(sql, KORProjectFileSchema::CreateTables);
    }
    // Declared types of a few columns of each kind.
    auto declaredType = [&](const QString& table, const QString& column) {
        // table_info gives one row per column. A column that is missing yields "<absent>", so the
        // failure shows that instead of an empty type.
        TOVQuery q = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        while (q.next())
            if (q.readText(QStringLiteral("name")) == column)
                return q.readText(QStringLiteral("type"));
        return QStringLiteral("<absent>");
    };
    // Declared types are compared exactly, case included: "FLOAT" in tblProject but "Float" in
    // tblSite.
    EXPECT_EQ(declaredType("tblProject", "Project_IsSealed"), "BIT");
    EXPECT_EQ(declaredType("tblProject", "Project_Appui"), "FLOAT");
    EXPECT_EQ(declaredType("tblSite", "site_AppuiParkWhBase"), "Float");
    EXPECT_EQ(declaredType("tblMesureImplantee", "MeasureImplante_Justificatif"), "VARCHAR(1000)");
    EXPECT_EQ(declaredType("tblSiteAppuiItem", "AppuiItem_Desc"), "NVARCHAR(250)");
    EXPECT_EQ(declaredType("tblSiteValidation", "SiteValidationStatus"), "INTEGER");

    // Prepares the query and moves to its first row, recording a failure that names the SQL if
    // there is none.
    auto row = [&](const QString& sql) {
        TOVQuery q = db.prepare(sql);
        EXPECT_TRUE(q.next()) << sql.toStdString();
        return q;
    };
    {
        // The identification table has one row with id 1, the program name, the format version and
        // the version of the running build.
        TOVQuery q = row(QStringLiteral("SELECT * FROM tblOrvalie"));
        EXPECT_EQ(q.readInt(QStringLiteral("id_Orvalie")), 1);
        EXPECT_EQ(q.readText(QStringLiteral("OV_PROG")), "OV-NIV");
        EXPECT_EQ(q.readText(QStringLiteral("OV_Version")), "1.2");
        EXPECT_EQ(q.readText(QStringLiteral("OV_ExeVersion")), BuildApplicationVersion().ToString());
    }
    {
        // typeof shows the boolean is stored as integer 1, not as text or a real.
        TOVQuery q = row(QStringLiteral("SELECT *, typeof(Project_IsSealed) AS t FROM tblProject"));
        EXPECT_EQ(q.readInt(QStringLiteral("id_Project")), 1);
        EXPECT_EQ(q.readText(QStringLiteral("t")), "integer");
        EXPECT_EQ(q.readInt(QStringLiteral("Project_IsSealed")), 1);
        EXPECT_EQ(q.readInt(QStringLiteral("Project_DernNoMesure")), 4);
        // ProgrammeOE_Presc is written as 2.
        EXPECT_EQ(q.readInt(QStringLiteral("Project_OVProg")), 2);
        // IsValid and the project support amount are never written, so their columns stay NULL.
        EXPECT_TRUE(q.isNull(QStringLiteral("Project_IsValid")));
        EXPECT_TRUE(q.isNull(QStringLiteral("Project_Appui")));
    }
    {
        // The computed columns of the building: use type name, nature text, support total.
        TOVQuery q = row(QStringLiteral("SELECT * FROM tblSite WHERE Site_No = 1"));
        // These columns are derived from the building's ids and written for readers of the file;
        // the load never uses them.
        EXPECT_EQ(q.readText(QStringLiteral("Site_Vocation")), "Bureaux");
        EXPECT_EQ(q.readText(QStringLiteral("Site_Nature")), "Bâtiment existant");
        EXPECT_EQ(q.readInt(QStringLiteral("Site_NatureID")), 2);
        EXPECT_EQ(q.readInt(QStringLiteral("Site_EnergySourceID")), 2);
        // The stored total equals the in-memory value computed from the ticked items and the
        // rates.
        EXPECT_EQ(q.readDouble(QStringLiteral("site_AppuiTotal")), project->Site(0).GetAppuiTotal());
    }
    {
        // The blank building: empty texts are NULL, no use type is -1 with a NULL name.
        TOVQuery q = row(QStringLiteral("SELECT * FROM tblSite WHERE Site_No = 2"));
        // Empty texts are written as NULL, not as empty strings.
        EXPECT_TRUE(q.isNull(QStringLiteral("Site_Name")));
        EXPECT_TRUE(q.isNull(QStringLiteral("Site_City")));
        EXPECT_TRUE(q.isNull(QStringLiteral("Site_Vocation")));
        EXPECT_EQ(q.readInt(QStringLiteral("Site_VocationID")), -1);
        // A building without a nature still gets a nature text.
        EXPECT_EQ(q.readText(QStringLiteral("Site_Nature")), "Non défini");
    }
    {
        // The first measure by number is the LED measure with choice 2, control mode 3 and a
        // refrigerated space.
        const TOVKORMesureImplantee& m = *project->Site(0).MesureImplantee().ParNumero().at(0);
        TOVQuery q = row(QStringLiteral("SELECT * FROM tblMesureImplantee WHERE MeasureImplante_NoSequentiel = 1"));
        EXPECT_EQ(q.readText(QStringLiteral("MeasureImplante_Desc")), m.MesureInfo()->FNom);
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_MesureSectionID")), m.MesureInfo()->FMesureSectionID);
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_ChoixSaisi")), 2);
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_ModeRegul")), 3);
        // RefrigereMoyenneTemperature is written as 1.
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_TypeEspace")), 1);
        // The savings are written as computed at save time; the test that edits them shows they
        // are not read back.
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_EcoElec")), m.GetEconomie(TOVKORTypeEconomie::Electrique));
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_EcoComb")), m.GetEconomie(TOVKORTypeEconomie::Combustible));
        EXPECT_EQ(q.readInt(QStringLiteral("MeasureImplante_EcoAdm")), m.GetEconomie(TOVKORTypeEconomie::Admissible));
        EXPECT_EQ(q.readDouble(QStringLiteral("MeasureImplante_Appui")), m.GetAppui());
    }
    {
        // Only ticked items, with the grid's description and rate; an id of no grid keeps its row.
        const TOVKORAppuiGroupeItem* item = KORApp().GetGrilleAppui(TOVKORNature::BatimentExistant).FGroups.FindItem(1);
        // Item 1 must exist in the grid for existing buildings, or the description and rate below
        // have nothing to compare against.
        ASSERT_NE(item, nullptr);
        // Ordered by item id so that rows 1 and 5 come in a known order.
        TOVQuery q = db.prepare(QStringLiteral("SELECT * FROM tblSiteAppuiItem ORDER BY SiteAppuiItem_AppuiItemID"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.readInt(QStringLiteral("SiteAppuiItem_AppuiItemID")), 1);
        EXPECT_EQ(q.readInt(QStringLiteral("SiteAppuiItem_Actif")), 1);
        EXPECT_EQ(q.readText(QStringLiteral("AppuiItem_Desc")), item->FDescription);
        EXPECT_EQ(q.readDouble(QStringLiteral("AppuiItem_ParKWh")), item->FAppui);
        ASSERT_TRUE(q.next());
        // Item 5 still gets a row although it belongs to no grid.
        EXPECT_EQ(q.readInt(QStringLiteral("SiteAppuiItem_AppuiItemID")), 5);
        // Item 2 was stored as unticked, so it gets no row.
        EXPECT_FALSE(q.next());
    }
    {
        TOVQuery q = row(QStringLiteral("SELECT count(*) FROM tblSiteValidation"));
        // No validation was run, so the table exists but holds no row.
        EXPECT_EQ(q.readIntAt(0), 0);
    }
}

TEST(ProjectFile, ComputedColumnsAreNeverReadBack)
{
    StorageEnv env;
    auto project = FullProject();
    const QString path = env.file(QStringLiteral("Calcule.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, path);
    // Overwrites every computed column and the validity flag with values no calculation would
    // give. The load must ignore them and recompute.
    StorageEnv::EditFile(path, QStringLiteral("UPDATE tblMesureImplantee SET MeasureImplante_EcoElec = 1, "
                                              "MeasureImplante_EcoAdm = 1, MeasureImplante_Appui = 1e9, "
                                              "MeasureImplante_Desc = 'autre texte';"
                                              "UPDATE tblSite SET Site_Vocation = 'x', Site_Nature = 'y', "
                                              "site_AppuiTotal = 5; UPDATE tblProject SET Project_IsValid = 1"));
    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    // The file says valid, but the flag is set only by a validation run, never by reading.
    EXPECT_FALSE(loaded.IsValid());
    EXPECT_EQ(loaded.GetAppuiTotal(), project->GetAppuiTotal());
    EXPECT_EQ(loaded.Site(0).GetEconomiesAdmissibles(), project->Site(0).GetEconomiesAdmissibles());
}

// A save to an existing path must not leave its backup or any temporary file, and must rewrite the
// rows rather than add to them.
TEST(ProjectFile, SavingTwiceToTheSamePathLeavesNoBackupAndRenumbersTheRows)
{
    StorageEnv env;
    auto project = FullProject();
    const QString path = env.file(QStringLiteral("Deux.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, path);
    project->Site(0).SetName(QStringLiteral("Renommé"));
    TOVKORProjectFile::SaveToFile(*project, path);

    EXPECT_FALSE(QFileInfo::exists(TOVKORProjectFile::BackupFileName(path)));
    // Any leftover backup or temporary file would show up in this listing next to the project.
    EXPECT_EQ(QDir(env.folder.path()).entryList(QDir::Files), QStringList{"Deux.ovniv"});
    TOVDatabase db(path, ProjectPassword, TOVDatabase::OpenMode::ReadOnly);
    // Rows are numbered afresh on each save: minimum id 1 and two rows. Appending would leave rows
    // from 1 and 3, four in all.
    TOVQuery q = db.prepare(QStringLiteral("SELECT min(id_Site) AS a, count(*) AS n FROM tblSite"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.readInt(QStringLiteral("a")), 1);
    EXPECT_EQ(q.readInt(QStringLiteral("n")), 2);
    // The in-memory building takes the row id it was written with.
    EXPECT_EQ(project->Site(0).DBID(), 1);
    // Closes the read-only connection before the load opens the same file.
    db.close();

    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    EXPECT_EQ(loaded.Site(0).Name(), "Renommé");
}

TEST(ProjectFile, SavingUnderAnotherNameReplacesThatFileAndLeavesTheCurrentOne)
{
    StorageEnv env;
    auto project = FullProject();
    const QString current = env.file(QStringLiteral("Courant.ovniv"));
    const QString other = env.file(QStringLiteral("Autre.ovniv"));
    TOVKORProjectFile::SaveToFile(*project, current);
    const QByteArray currentBytes = StorageEnv::ReadBytes(current);
    // The target already holds 5000 bytes that are not a project; the save must replace that file
    // whole.
    StorageEnv::WriteBytes(other, QByteArray(5000, 'x'));

    project->SetNoDossier(QStringLiteral("COPIE"));
    TOVKORProjectFile::SaveToFile(*project, other);
    EXPECT_EQ(project->Filename(), other);
    // Saving elsewhere leaves the file of the current name byte for byte as it was.
    EXPECT_EQ(StorageEnv::ReadBytes(current), currentBytes);
    // entryList sorts by name, and exactly two files remain: no backup or temporary file from
    // either save.
    EXPECT_EQ(QDir(env.folder.path()).entryList(QDir::Files), (QStringList{"Autre.ovniv", "Courant.ovniv"}));
    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, other));
    EXPECT_EQ(loaded.NoDossier(), "COPIE");
}

// Sealing needs every building described. It sets base rates by building nature from the catalogue
// and resets the bonus.
TEST(ProjectFile, SealItSetsTheBaseRatesOfProgrammeThreeAndTheFlagIsStored)
{
    StorageEnv env;
    TOVKORProject project;
    project.SetOVProg(ProgrammeOE_SurM);
    TOVKORSite& existing = StorageEnv::AddBuilding(project, 1);
    existing.SetArea(12000.0);
    existing.SetAppuiBonis(0.02);
    TOVKORSite& incomplete = project.CreerSite();
    incomplete.SetNo(2);

    // Building 2 has no use type, nature or source, so sealing refuses and shows this message.
    EXPECT_FALSE(project.SealIt());
    EXPECT_EQ(env.dialogs->Last().Text, "Tous les bâtiments ne sont pas correctement saisis.");
    EXPECT_FALSE(project.IsSealed());
    // The refused seal changed nothing, not even on the complete building.
    EXPECT_EQ(existing.AppuiKWhBonis(), 0.02);

    incomplete.SetVocationID(VocationBureaux);
    incomplete.SetNature(TOVKORNature::NouveauBatiment);
    incomplete.SetSource(TOVKORSource::Electrique);
    incomplete.SetArea(15000.0);
    // Clears the flag so the check after sealing shows that sealing itself does not mark the
    // project modified.
    project.ClearModified();
    ASSERT_TRUE(project.SealIt());
    // Base rates of the sample catalogue: 0.07 $/kWh for existing, 0.05 for new buildings.
    EXPECT_EQ(existing.AppuiKWhBase(), 0.07);
    // The bonus of 0.02 is set back to 0 by sealing.
    EXPECT_EQ(existing.AppuiKWhBonis(), 0.0);
    EXPECT_EQ(incomplete.AppuiKWhBase(), 0.05);
    EXPECT_FALSE(project.IsModified());

    const QString path = env.file(QStringLiteral("Scelle.ovniv"));
    TOVKORProjectFile::SaveToFile(project, path);
    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    EXPECT_TRUE(loaded.IsSealed());
    // The new building's base rate of 0.05 survives the save.
    EXPECT_EQ(loaded.Site(1).AppuiKWhBase(), 0.05);
}

TEST(ProjectFile, TextsOfAnyLengthWithQuotesAndSqlComeBackWhole)
{
    StorageEnv env;
    TOVKORProject project;
    project.SetOVProg(ProgrammeOE_Presc);
    // Quotes, a statement separator, comment dashes and SQL words. The text must come back
    // unchanged, so it must never be run as part of a statement.
    const QString hostile = QStringLiteral("'); DROP TABLE tblSite; -- \"guillemets\" ' OR 1=1; SELECT * FROM x");
    // Sixty characters followed by the SQL-like text.
    project.SetNoDossier(QString(60, QLatin1Char('N')) + hostile);
    TOVKORSite& site = StorageEnv::AddBuilding(project, 1);
    // SQLite does not enforce VARCHAR lengths, so all 300 accented characters and the suffix must
    // be kept.
    site.SetName(QString(300, QChar(0x00E9)) + hostile); // beyond the 100 characters of the column
    site.SetPostalCode(hostile);
    StorageEnv::AddMesure(project, site, MesureAutre, [&](TOVKORMesureImplantee& m) {
        m.SetDescModele(QString(5000, QLatin1Char('d')));
        // Long text with a newline, a tab and a character outside the Basic Multilingual Plane,
        // which QString holds as two UTF-16 units.
        m.SetHoraireJust(hostile + QString(2000, QLatin1Char('j')) + QStringLiteral("\n\t😀"));
    });
    const QString path = env.file(QStringLiteral("Textes.ovniv"));
    TOVKORProjectFile::SaveToFile(project, path);

    TOVKORProject loaded;
    ASSERT_TRUE(TOVKORProjectFile::LoadFromFile(loaded, path));
    EXPECT_EQ(loaded.NoDossier(), project.NoDossier());
    EXPECT_EQ(loaded.Site(0).Name(), site.Name());
    // The postal code is compared with the literal text, not only with the original object.
    EXPECT_EQ(loaded.Site(0).PostalCode(), hostile);
    const TOVKORMesureImplantee& a = *site.MesureImplantee().ParNumero().at(0);
    const TOVKORMesureImplantee& b = *loaded.Site(0).MesureImplantee().ParNumero().at(0);
    EXPECT_EQ(b.DescModele(), a.DescModele());
    EXPECT_EQ(b.HoraireJust(), a.HoraireJust());
}
