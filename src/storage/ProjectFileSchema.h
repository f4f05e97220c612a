/*
 * Each table has an autoincrement id that no insert statement names, so SQLite numbers the rows in
 * insertion order, and the selects that sort by those ids read rows back in the order a save wrote
 * them. A new file gets its tables from CreateTables, its rows from the Insert statements, and is
 * read back with the Select statements. The declared types follow SQLite affinity: VARCHAR and
 * NVARCHAR lengths are not enforced, FLOAT and Float both give REAL affinity, and BIT gives
 * NUMERIC.
 */
#pragma once
// The tables of a project file, in the order in which a new file creates them, with their declared
// types, and the statements that write and read them. Every value goes through a named parameter.
// Shared by the project file and by the tests and benchmark that build files of their own.
#include <QString>
#include <QStringList>

namespace KORProjectFileSchema {

// Each name matches a table created in CreateTables, but the SQL texts below spell the table names
// inline, so renaming a table means changing the constant, the CREATE statement and every
// statement that uses it.
inline const QString TblOrvalie = QStringLiteral("tblOrvalie");
inline const QString TblProject = QStringLiteral("tblProject");
inline const QString TblSite = QStringLiteral("tblSite");
inline const QString TblMesureImplantee = QStringLiteral("tblMesureImplantee");
inline const QString TblSiteAppuiItem = QStringLiteral("tblSiteAppuiItem");
// Created with every new file, but no insert or select here names it, and TablesLues leaves it
// out, so a file without this table still loads.
inline const QString TblSiteValidation = QStringLiteral("tblSiteValidation");

// The six CREATE TABLE statements, in creation order.
inline const QStringList CreateTables{
    QStringLiteral("CREATE TABLE tblOrvalie ("
                   "id_Orvalie INTEGER PRIMARY KEY autoincrement, "
                   "OV_PROG VARCHAR(50), "
                   "OV_Version VARCHAR(50), "
                   "OV_ExeVersion VARCHAR(50))"),
    QStringLiteral("CREATE TABLE tblProject ("
                   "id_Project INTEGER PRIMARY KEY autoincrement, "
                   "Project_Number VARCHAR(50), "
                   "Project_DernNoMesure INTEGER, "
                   "Project_OVProg INTEGER, "
                   "Project_IsSealed BIT, "
                   "Project_IsValid BIT, "
                   "Project_IsConfirmedByUser BIT, "
                   "Project_Appui FLOAT)"),
    QStringLiteral("CREATE TABLE tblSite ("
                   "id_Site INTEGER PRIMARY KEY autoincrement, "
                   "Site_No INTEGER, "
                   "Site_Name VARCHAR(100), "
                   "Site_Address VARCHAR(100), "
                   "Site_City VARCHAR(100), "
                   "Site_PostalCode VARCHAR(50), "
                   "Site_VocationID INTEGER, "
                   "Site_NatureID INTEGER, "
                   "Site_EnergySourceID INTEGER, "
                   "site_Area FLOAT, "
                   "site_ConsElec INTEGER, "
                   "site_ConsNatGas INTEGER, "
                   "site_ConsProp INTEGER, "
                   "site_ConsMaz INTEGER, "
                   "site_ConskWhElec INTEGER, "
                   "site_ConskWhNatGas INTEGER, "
                   "site_ConskWhProp INTEGER, "
                   "site_ConskWhMaz INTEGER, "
                   "site_AppuiParkWhBase Float, "
                   "site_AppuiParkWhBonis Float, "
                   "site_AppuiTotal Float, "
                   "Site_Vocation VARCHAR(50), "
                   "Site_Nature VARCHAR(50))"),
    QStringLiteral("CREATE TABLE tblMesureImplantee ("
                   "id_MeasureImplante INTEGER PRIMARY KEY autoincrement, "
                   "MeasureImplante_SiteID INTEGER, "
                   "MeasureImplante_NoSequentiel INTEGER, "
                   "MeasureImplante_MesureID INTEGER, "
                   "MeasureImplante_MesureSectionID INTEGER, "
                   "MeasureImplante_Desc VARCHAR(250), "
                   "MeasureImplante_ValSaisi FLOAT, "
                   "MeasureImplante_ChoixSaisi INTEGER, "
                   "MeasureImplante_Qte INTEGER, "
                   "MeasureImplante_NbGlace INTEGER, "
                   "MeasureImplante_DescModele VARCHAR(200), "
                   "MeasureImplante_ModeRegul INTEGER, "
                   "MeasureImplante_IsDLCPremium BIT, "
                   "MeasureImplante_IsECSElectrique BIT, "
                   "MeasureImplante_TypeEspace INTEGER, "
                   "MeasureImplante_HoraireIsOverride BIT, "
                   "MeasureImplante_HoraireAnnuel INTEGER, "
                   "MeasureImplante_Justificatif VARCHAR(1000), "
                   "MeasureImplante_Cons_InputIsBrute BIT, "
                   "MeasureImplante_Cons_Brute_Elec INTEGER, "
                   "MeasureImplante_Cons_Brute_GazNat INTEGER, "
                   "MeasureImplante_Cons_Brute_Propane INTEGER, "
                   "MeasureImplante_Cons_Brute_Mazout INTEGER, "
                   "MeasureImplante_Cons_kWh_Elec INTEGER, "
                   "MeasureImplante_Cons_kWh_GazNat INTEGER, "
                   "MeasureImplante_Cons_kWh_Propane INTEGER, "
                   "MeasureImplante_Cons_kWh_Mazout INTEGER, "
                   "MeasureImplante_EcoElec INTEGER, "
                   "MeasureImplante_EcoComb INTEGER, "
                   "MeasureImplante_EcoAdm INTEGER, "
                   "MeasureImplante_Appui FLOAT)"),
    QStringLiteral("CREATE TABLE tblSiteAppuiItem ("
                   "id_SiteAppuiItem INTEGER PRIMARY KEY autoincrement, "
                   "SiteAppuiItem_AppuiItemID INTEGER, "
                   "SiteAppuiItem_SiteID INTEGER, "
                   "SiteAppuiItem_Actif BIT, "
                   "AppuiItem_Desc NVARCHAR(250), "
                   "AppuiItem_ParKWh Float)"),
    QStringLiteral("CREATE TABLE tblSiteValidation ("
                   "id_SiteValidation INTEGER PRIMARY KEY autoincrement, "
                   "SiteValidation_ValidationID INTEGER, "
                   "SiteValidationStatus INTEGER)"),
};

// The tables a load reads; a file without one of them is not a project file.
inline const QStringList TablesLues{TblOrvalie, TblProject, TblSite, TblMesureImplantee, TblSiteAppuiItem};

// Names every column except id_Orvalie, which SQLite assigns.
inline const QString InsertOrvalie = QStringLiteral(
    "INSERT INTO tblOrvalie (OV_PROG, OV_Version, OV_ExeVersion) VALUES (:OV_PROG, :OV_Version, :OV_ExeVersion)");
// Writes five of the seven data columns. Project_IsValid and Project_Appui are never named, so
// they stay NULL in every row this statement writes.
inline const QString InsertProject =
    QStringLiteral("INSERT INTO tblProject (Project_Number, Project_DernNoMesure, Project_OVProg, Project_IsSealed, "
                   "Project_IsConfirmedByUser) VALUES (:Project_Number, :Project_DernNoMesure, :Project_OVProg, "
                   ":Project_IsSealed, :Project_IsConfirmedByUser)");
// Lists 22 columns, every one of tblSite except id_Site. SQL pairs the column list with the VALUES
// list by position, not by parameter name, so a column added or moved must be changed at the same
// place in both lists. Each parameter is spelled exactly like its column, the lowercase site_
// prefix included.
inline const QString InsertSite = QStringLiteral(
    "INSERT INTO tblSite (Site_No, Site_Name, Site_Address, Site_City, Site_PostalCode, Site_VocationID, "
    "Site_NatureID, Site_EnergySourceID, site_Area, site_ConsElec, site_ConsNatGas, site_ConsProp, site_ConsMaz, "
    "site_ConskWhElec, site_ConskWhNatGas, site_ConskWhProp, site_ConskWhMaz, site_AppuiParkWhBase, "
    "site_AppuiParkWhBonis, site_AppuiTotal, Site_Vocation, Site_Nature) VALUES (:Site_No, :Site_Name, "
    ":Site_Address, :Site_City, :Site_PostalCode, :Site_VocationID, :Site_NatureID, :Site_EnergySourceID, "
    ":site_Area, :site_ConsElec, :site_ConsNatGas, :site_ConsProp, :site_ConsMaz, :site_ConskWhElec, "
    ":site_ConskWhNatGas, :site_ConskWhProp, :site_ConskWhMaz, :site_AppuiParkWhBase, :site_AppuiParkWhBonis, "
    ":site_AppuiTotal, :Site_Vocation, :Site_Nature)");
// Lists 30 columns, every one of tblMesureImplantee except its id, with the same positional
// pairing as InsertSite. The row's building is recorded only in MeasureImplante_SiteID.
inline const QString InsertMesure = QStringLiteral(
    "INSERT INTO tblMesureImplantee (MeasureImplante_SiteID, MeasureImplante_NoSequentiel, "
    "MeasureImplante_MesureID, MeasureImplante_MesureSectionID, MeasureImplante_Desc, MeasureImplante_ValSaisi, "
    "MeasureImplante_ChoixSaisi, MeasureImplante_Qte, MeasureImplante_NbGlace, MeasureImplante_DescModele, "
    "MeasureImplante_ModeRegul, MeasureImplante_IsDLCPremium, MeasureImplante_IsECSElectrique, "
    "MeasureImplante_TypeEspace, MeasureImplante_HoraireIsOverride, MeasureImplante_HoraireAnnuel, "
    "MeasureImplante_Justificatif, MeasureImplante_Cons_InputIsBrute, MeasureImplante_Cons_Brute_Elec, "
    "MeasureImplante_Cons_Brute_GazNat, MeasureImplante_Cons_Brute_Propane, MeasureImplante_Cons_Brute_Mazout, "
    "MeasureImplante_Cons_kWh_Elec, MeasureImplante_Cons_kWh_GazNat, MeasureImplante_Cons_kWh_Propane, "
    "MeasureImplante_Cons_kWh_Mazout, MeasureImplante_EcoElec, MeasureImplante_EcoComb, MeasureImplante_EcoAdm, "
    "MeasureImplante_Appui) VALUES (:MeasureImplante_SiteID, :MeasureImplante_NoSequentiel, "
    ":MeasureImplante_MesureID, :MeasureImplante_MesureSectionID, :MeasureImplante_Desc, "
    ":MeasureImplante_ValSaisi, :MeasureImplante_ChoixSaisi, :MeasureImplante_Qte, :MeasureImplante_NbGlace, "
    ":MeasureImplante_DescModele, :MeasureImplante_ModeRegul, :MeasureImplante_IsDLCPremium, "
    ":MeasureImplante_IsECSElectrique, :MeasureImplante_TypeEspace, :MeasureImplante_HoraireIsOverride, "
    ":MeasureImplante_HoraireAnnuel, :MeasureImplante_Justificatif, :MeasureImplante_Cons_InputIsBrute, "
    ":MeasureImplante_Cons_Brute_Elec, :MeasureImplante_Cons_Brute_GazNat, :MeasureImplante_Cons_Brute_Propane, "
    ":MeasureImplante_Cons_Brute_Mazout, :MeasureImplante_Cons_kWh_Elec, :MeasureImplante_Cons_kWh_GazNat, "
    ":MeasureImplante_Cons_kWh_Propane, :MeasureImplante_Cons_kWh_Mazout, :MeasureImplante_EcoElec, "
    ":MeasureImplante_EcoComb, :MeasureImplante_EcoAdm, :MeasureImplante_Appui)");
// Lists every column except the id. The row stores AppuiItem_Desc and AppuiItem_ParKWh itself,
// next to the item id and the building it belongs to.
inline const QString InsertSiteAppuiItem = QStringLiteral(
    "INSERT INTO tblSiteAppuiItem (SiteAppuiItem_AppuiItemID, SiteAppuiItem_SiteID, SiteAppuiItem_Actif, "
    "AppuiItem_Desc, AppuiItem_ParKWh) VALUES (:SiteAppuiItem_AppuiItemID, :SiteAppuiItem_SiteID, "
    ":SiteAppuiItem_Actif, :AppuiItem_Desc, :AppuiItem_ParKWh)");

// SELECT * returns every column, id_Orvalie included, of every row.
inline const QString SelectOrvalie = QStringLiteral("SELECT *  FROM tblOrvalie ");
// Names its columns, so id_Project comes first and the five columns InsertProject writes follow in
// this order. The two columns it never writes are not read.
inline const QString SelectProject =
    QStringLiteral("SELECT  id_Project, Project_Number, Project_DernNoMesure, Project_OVProg ,Project_IsSealed, "
                   "Project_IsConfirmedByUser  FROM tblProject ");
// Rows in the order in which they were written.
inline const QString SelectSites = QStringLiteral("SELECT *   FROM tblSite ORDER BY id_Site");
// Measures of all buildings come back interleaved in write order. Nothing here groups them by
// building.
inline const QString SelectMesures = QStringLiteral("SELECT * FROM tblMesureImplantee ORDER BY id_MeasureImplante");
// Uses the same id ordering for bonus rows. The building each row belongs to is known only from
// SiteAppuiItem_SiteID.
inline const QString SelectSiteAppuiItems = QStringLiteral("SELECT * FROM tblSiteAppuiItem ORDER BY id_SiteAppuiItem");

} // namespace KORProjectFileSchema
