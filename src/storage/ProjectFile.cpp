#include "storage/ProjectFile.h"

#include "app/KORError.h"
#include "app/SafeFile.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Database.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/VocationInfo.h"
#include "model/ChangementsCalcul.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "storage/Logging.h"
#include "storage/ProjectFileSchema.h"
#include "storage/Texts.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

using namespace KORProjectFileSchema;

struct SiteConsColumn
{
    TOVKORTypeEnergie Energie;
    const char* Column;
    const char* ColumnkWh;
};

const SiteConsColumn kSiteCons[] = {
    {TOVKORTypeEnergie::Electricite, "site_ConsElec", "site_ConskWhElec"},
    {TOVKORTypeEnergie::GazNaturel, "site_ConsNatGas", "site_ConskWhNatGas"},
    {TOVKORTypeEnergie::Propane, "site_ConsProp", "site_ConskWhProp"},
    {TOVKORTypeEnergie::Mazout, "site_ConsMaz", "site_ConskWhMaz"},
};

struct MesureConsColumn
{
    TOVKORTypeEnergie Energie;
    TOVKORTypeEnergieUnit Unit;
    const char* Column;
};

const MesureConsColumn kMesureCons[] = {
    {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Energy, "MeasureImplante_Cons_Brute_Elec"},
    {TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Energy, "MeasureImplante_Cons_Brute_GazNat"},
    {TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Energy, "MeasureImplante_Cons_Brute_Propane"},
    {TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Energy, "MeasureImplante_Cons_Brute_Mazout"},
    {TOVKORTypeEnergie::Electricite, TOVKORTypeEnergieUnit::Kwh, "MeasureImplante_Cons_kWh_Elec"},
    {TOVKORTypeEnergie::GazNaturel, TOVKORTypeEnergieUnit::Kwh, "MeasureImplante_Cons_kWh_GazNat"},
    {TOVKORTypeEnergie::Propane, TOVKORTypeEnergieUnit::Kwh, "MeasureImplante_Cons_kWh_Propane"},
    {TOVKORTypeEnergie::Mazout, TOVKORTypeEnergieUnit::Kwh, "MeasureImplante_Cons_kWh_Mazout"},
};

QString col(const char* name)
{
    return QString::fromLatin1(name);
}

// A real stored in an INTEGER column loses its fraction (truncation toward zero). A value that no
// 64-bit integer holds (or no number at all) cannot be written faithfully: the save stops.
std::int64_t tronque(double value, const QString& column)
{
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(value) || value >= limit || value < -limit)
        throw EKORError(KORStorageTexts::ValeurHorsLimites.arg(column).arg(value));
    return static_cast<std::int64_t>(value);
}

// An ordinal read from the file, as the enumeration; a value the enumeration does not have is a
// damaged file.
template <typename E> E ordinal(const TOVQuery& q, const QString& column)
{
    const std::int64_t value = q.readInt64(column);
    const auto e = enumFromOrdinal<E>(value);
    if (!e)
        throw EKORError(KORStorageTexts::ValeurHorsLimites.arg(column).arg(value));
    return *e;
}

// Writes the rows of one project into an open, empty file whose tables exist; the caller holds
// the transaction. Row ids go back to the project and its buildings so that the rows written next
// can name their building.
class Writer
{
public:
    Writer(TOVDatabase& db, const TOVKORProjectFile::RowObserver& observer) : m_db(db), m_observer(observer) {}

    void Write(TOVKORProject& project)
    {
        TOVAppKOR& app = KORApp();
        // One statement for the identification, project and building rows, one for the measures and
        // one for the bonus items, each prepared once.
        {
            TOVQuery q = m_db.prepare(InsertOrvalie);
            q.bindText(QStringLiteral("OV_PROG"), app.ProgExeName(), TOVEmptyText::AsNull);
            q.bindText(QStringLiteral("OV_Version"), app.ProgVersion(), TOVEmptyText::AsNull);
            q.bindText(QStringLiteral("OV_ExeVersion"), app.VersionsInfo().ApplicationVersion().ToString(),
                       TOVEmptyText::AsNull);
            q.exec();
            qCInfo(lcStorage).noquote() << QStringLiteral("OV ID %1 ").arg(m_db.lastInsertRowId());
            RowWritten();
        }
        {
            TOVQuery q = m_db.prepare(InsertProject);
            q.bindText(QStringLiteral("Project_Number"), project.NoDossier(), TOVEmptyText::AsNull);
            q.bindInt(QStringLiteral("Project_DernNoMesure"), project.DernNoMesure());
            q.bindInt(QStringLiteral("Project_OVProg"), project.OVProg());
            q.bindBool(QStringLiteral("Project_IsSealed"), project.IsSealed());
            q.bindBool(QStringLiteral("Project_IsConfirmedByUser"), project.IsConfirmedByUser());
            q.exec();
            project.SetDBID(static_cast<std::int32_t>(m_db.lastInsertRowId()));
            RowWritten();
        }
        TOVQuery siteQuery = m_db.prepare(InsertSite);
        TOVQuery mesureQuery = m_db.prepare(InsertMesure);
        TOVQuery appuiQuery = m_db.prepare(InsertSiteAppuiItem);
        for (const auto& site : project.Sites()) {
            WriteSite(siteQuery, *site);
            for (TOVKORMesureImplantee* mesure : site->MesureImplantee().ParNumero())
                WriteMesure(mesureQuery, *site, *mesure);
            WriteAppuiItems(appuiQuery, *site);
        }
    }

private:
    void RowWritten()
    {
        ++m_rows;
        if (m_observer)
            m_observer(m_rows);
    }

    void WriteSite(TOVQuery& q, TOVKORSite& site)
    {
        TOVAppKOR& app = KORApp();
        q.reset();
        q.bindInt(QStringLiteral("Site_No"), site.No());
        q.bindText(QStringLiteral("Site_Name"), site.Name(), TOVEmptyText::AsNull);
        q.bindText(QStringLiteral("Site_Address"), site.Address(), TOVEmptyText::AsNull);
        q.bindText(QStringLiteral("Site_City"), site.City(), TOVEmptyText::AsNull);
        q.bindText(QStringLiteral("Site_PostalCode"), site.PostalCode(), TOVEmptyText::AsNull);
        q.bindInt(QStringLiteral("Site_VocationID"), site.VocationID());
        q.bindInt(QStringLiteral("Site_NatureID"), static_cast<int>(site.Nature()));
        q.bindInt(QStringLiteral("Site_EnergySourceID"), static_cast<int>(site.Source()));
        q.bindDouble(QStringLiteral("site_Area"), site.Area());
        for (const SiteConsColumn& c : kSiteCons) {
            q.bindInt(col(c.Column), site.GetConsRef(c.Energie));
            q.bindInt(col(c.ColumnkWh), site.GetConsRefkWh(c.Energie));
        }
        q.bindDouble(QStringLiteral("site_AppuiParkWhBase"), site.AppuiKWhBase());
        q.bindDouble(QStringLiteral("site_AppuiParkWhBonis"), site.AppuiKWhBonis());
        q.bindDouble(QStringLiteral("site_AppuiTotal"), site.GetAppuiTotal());
        // The use type's name is written for the reader of the file only; a use type the catalogue
        // no longer has leaves it empty rather than stopping the save.
        QString vocation;
        if (site.VocationID() >= 1) {
            if (const TOVKORVocationInfo* info = app.Vocations().Find(site.VocationID()))
                vocation = info->FNom;
        }
        q.bindText(QStringLiteral("Site_Vocation"), vocation, TOVEmptyText::AsNull);
        q.bindText(QStringLiteral("Site_Nature"), natureText(site.Nature()), TOVEmptyText::AsNull);
        q.exec();
        site.SetDBID(static_cast<std::int32_t>(m_db.lastInsertRowId()));
        RowWritten();
    }

    void WriteMesure(TOVQuery& q, const TOVKORSite& site, const TOVKORMesureImplantee& mesure)
    {
        const TOVKORMesureInfo* info = mesure.MesureInfo();
        q.reset();
        q.bindInt(QStringLiteral("MeasureImplante_SiteID"), site.DBID());
        q.bindInt(QStringLiteral("MeasureImplante_NoSequentiel"), mesure.NoSequentiel());
        q.bindInt(QStringLiteral("MeasureImplante_MesureID"), info ? info->FID : 0);
        q.bindInt(QStringLiteral("MeasureImplante_MesureSectionID"), info ? info->FMesureSectionID : 0);
        q.bindText(QStringLiteral("MeasureImplante_Desc"), info ? info->FNom : QString(), TOVEmptyText::AsNull);
        q.bindDouble(QStringLiteral("MeasureImplante_ValSaisi"), mesure.SaisiValeur());
        q.bindInt(QStringLiteral("MeasureImplante_ChoixSaisi"), mesure.SaisiChoix() ? mesure.SaisiChoix()->FID : 0);
        q.bindInt64(QStringLiteral("MeasureImplante_Qte"),
                    tronque(mesure.Quantite(), QStringLiteral("MeasureImplante_Qte")));
        q.bindInt(QStringLiteral("MeasureImplante_NbGlace"), mesure.NbGlace());
        q.bindText(QStringLiteral("MeasureImplante_DescModele"), mesure.DescModele(), TOVEmptyText::AsNull);
        q.bindInt(QStringLiteral("MeasureImplante_ModeRegul"), mesure.ModeControl() ? mesure.ModeControl()->FID : 0);
        q.bindBool(QStringLiteral("MeasureImplante_IsDLCPremium"), mesure.IsDLCPremium());
        q.bindBool(QStringLiteral("MeasureImplante_IsECSElectrique"), mesure.IsECSElectrique());
        q.bindInt(QStringLiteral("MeasureImplante_TypeEspace"), static_cast<int>(mesure.TypeEspace()));
        q.bindBool(QStringLiteral("MeasureImplante_HoraireIsOverride"), mesure.HoraireOverride());
        q.bindInt(QStringLiteral("MeasureImplante_HoraireAnnuel"), mesure.HoraireAnnuelOverride());
        q.bindText(QStringLiteral("MeasureImplante_Justificatif"), mesure.HoraireJust(), TOVEmptyText::AsNull);
        q.bindBool(QStringLiteral("MeasureImplante_Cons_InputIsBrute"), mesure.ModeSaisiConsBrut());
        for (const MesureConsColumn& c : kMesureCons)
            q.bindInt64(col(c.Column), tronque(mesure.GetConsommation(c.Energie, c.Unit), col(c.Column)));
        q.bindInt(QStringLiteral("MeasureImplante_EcoElec"), mesure.GetEconomie(TOVKORTypeEconomie::Electrique));
        q.bindInt(QStringLiteral("MeasureImplante_EcoComb"), mesure.GetEconomie(TOVKORTypeEconomie::Combustible));
        q.bindInt(QStringLiteral("MeasureImplante_EcoAdm"), mesure.GetEconomie(TOVKORTypeEconomie::Admissible));
        q.bindDouble(QStringLiteral("MeasureImplante_Appui"), mesure.GetAppui());
        q.exec();
        RowWritten();
    }

    void WriteAppuiItems(TOVQuery& q, const TOVKORSite& site)
    {
        // Ticked items only, by id so that two saves of one project give the same rows.
        std::vector<std::int32_t> ids;
        for (auto it = site.AppuiSelectionner().cbegin(); it != site.AppuiSelectionner().cend(); ++it) {
            if (it.value())
                ids.push_back(it.key());
        }
        std::sort(ids.begin(), ids.end());
        if (ids.empty())
            return;
        // A ticked id that the grid of the building's nature does not hold (a file written with
        // another catalogue, a building without nature) keeps its row, without description or rate:
        // the user's choice survives the save and those two columns are never read back.
        const TOVKORGrilleAppui* grille = site.NatureIsSet() ? &KORApp().GetGrilleAppui(site.Nature()) : nullptr;
        for (const std::int32_t id : ids) {
            const TOVKORAppuiGroupeItem* item = grille ? grille->FGroups.FindItem(id) : nullptr;
            q.reset();
            q.bindInt(QStringLiteral("SiteAppuiItem_AppuiItemID"), id);
            q.bindInt(QStringLiteral("SiteAppuiItem_SiteID"), site.DBID());
            q.bindBool(QStringLiteral("SiteAppuiItem_Actif"), true);
            if (item) {
                q.bindText(QStringLiteral("AppuiItem_Desc"), item->FDescription, TOVEmptyText::AsNull);
                q.bindDouble(QStringLiteral("AppuiItem_ParKWh"), item->FAppui);
            } else {
                qCWarning(lcStorage) << "bonus item" << id << "of building" << site.No() << "is not in the grid";
                q.bindNull(QStringLiteral("AppuiItem_Desc"));
                q.bindNull(QStringLiteral("AppuiItem_ParKWh"));
            }
            q.exec();
            RowWritten();
        }
    }

    TOVDatabase& m_db;
    const TOVKORProjectFile::RowObserver& m_observer;
    int m_rows = 0;
};

// Flushes a closed file to the disk; a failure means the data may not be there.
void syncFile(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw EKORError(KORStorageTexts::EcritureDisqueImpossible.arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    ::close(fd);
}

// Makes a rename durable. Some file systems cannot sync a folder: that is no reason to fail a save
// whose file is already complete on the disk.
void syncFolder(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::fsync(fd) != 0)
        qCInfo(lcStorage) << "cannot sync folder of" << path << ":" << std::strerror(errno);
    ::close(fd);
}

void removeQuietly(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        qCWarning(lcStorage) << "cannot remove" << path;
}

QString messageOf(const std::exception& e)
{
    if (const auto* kor = dynamic_cast<const EKORError*>(&e))
        return kor->message();
    return QString::fromUtf8(e.what());
}

struct MesureRetiree
{
    std::int32_t No = 0;
    QString Desc;
};

// Rebuilds one measure row in its building; any failure raises and leaves nothing behind (the
// building's list frees a measure whose calculation fails).
void LireMesure(TOVKORProject& project, const TOVQuery& q, std::int32_t noSequentiel)
{
    TOVAppKOR& app = KORApp();
    auto mesure = std::make_unique<TOVKORMesureImplantee>(noSequentiel);
    const std::int32_t siteID = q.readInt(QStringLiteral("MeasureImplante_SiteID"));
    TOVKORSite* site = project.FindSiteByDBID(siteID);
    if (!site)
        throw EKORError(KORStorageTexts::MesureSansBatiment.arg(siteID));
    const std::int32_t mesureID = q.readInt(QStringLiteral("MeasureImplante_MesureID"));
    TOVKORMesureInfo* info = app.Catalogue().FindMesureByID(mesureID);
    if (!info)
        throw EKORError(KORStorageTexts::MesureInconnue.arg(mesureID));
    mesure->SetMesureInfo(info);
    mesure->InitValeur(project, *site);

    mesure->SetSaisiValeur(q.readDouble(QStringLiteral("MeasureImplante_ValSaisi")));
    const std::int32_t choixID = q.readInt(QStringLiteral("MeasureImplante_ChoixSaisi"));
    if (choixID > 0) {
        TOVKORMesureChoix* choix = info->FSaisiInfo.LstChoix().Find(choixID);
        if (!choix)
            throw EKORError(KORStorageTexts::ChoixInconnu.arg(choixID).arg(mesureID));
        mesure->SetSaisiChoix(choix);
    }
    mesure->SetQuantite(static_cast<double>(q.readInt64(QStringLiteral("MeasureImplante_Qte"))));
    mesure->SetNbGlace(q.readInt(QStringLiteral("MeasureImplante_NbGlace")));
    mesure->SetDescModele(q.readText(QStringLiteral("MeasureImplante_DescModele")));
    const std::int32_t modeID = q.readInt(QStringLiteral("MeasureImplante_ModeRegul"));
    if (modeID > 0) {
        TOVKORGainControl* mode = app.LstEclGainControl().Find(modeID);
        if (!mode)
            throw EKORError(KORStorageTexts::ModeControleInconnu.arg(modeID));
        mesure->SetModeControl(mode);
    }
    mesure->SetIsDLCPremium(q.readBool(QStringLiteral("MeasureImplante_IsDLCPremium")));
    mesure->SetIsECSElectrique(q.readBool(QStringLiteral("MeasureImplante_IsECSElectrique")));
    mesure->SetTypeEspace(ordinal<TOVKORTypeEspace>(q, QStringLiteral("MeasureImplante_TypeEspace")));
    mesure->SetHoraireOverride(q.readBool(QStringLiteral("MeasureImplante_HoraireIsOverride")));
    mesure->SetHoraireAnnuelOverride(q.readInt(QStringLiteral("MeasureImplante_HoraireAnnuel")));
    mesure->SetHoraireJust(q.readText(QStringLiteral("MeasureImplante_Justificatif")));
    mesure->SetModeSaisiConsBrut(q.readBool(QStringLiteral("MeasureImplante_Cons_InputIsBrute")));
    for (const MesureConsColumn& c : kMesureCons)
        mesure->SetConsommation(c.Energie, c.Unit, static_cast<double>(q.readInt64(col(c.Column))));
    // Attaches, recomputes, then keeps the measure under its new GUID.
    site->MesureImplantee().Ajouter(std::move(mesure));
}

// A stored figure, or nothing when its column is absent, NULL or unreadable: a figure the file does
// not hold is not compared.
std::optional<double> chiffreEnregistre(const TOVQuery& q, const QString& column)
{
    try {
        if (!q.hasColumn(column) || q.isNull(column))
            return std::nullopt;
        return q.readDouble(column);
    } catch (const EKORError& e) {
        qCInfo(lcStorage) << "stored figure" << column << "unreadable:" << e.message();
        return std::nullopt;
    }
}

TOVKORSiteEnregistre siteEnregistre(const TOVQuery& q)
{
    TOVKORSiteEnregistre site;
    site.DBID = q.readInt(QStringLiteral("id_Site"));
    site.No = q.readInt(QStringLiteral("Site_No"));
    site.Nom = q.readText(QStringLiteral("Site_Name"));
    const std::optional<double> base = chiffreEnregistre(q, QStringLiteral("site_AppuiParkWhBase"));
    const std::optional<double> bonis = chiffreEnregistre(q, QStringLiteral("site_AppuiParkWhBonis"));
    if (base && bonis)
        site.AppuiParKwh = *base + *bonis;
    site.AppuiTotal = chiffreEnregistre(q, QStringLiteral("site_AppuiTotal"));
    return site;
}

TOVKORMesureEnregistree mesureEnregistree(const TOVQuery& q)
{
    TOVKORMesureEnregistree mesure;
    mesure.SiteDBID = q.readInt(QStringLiteral("MeasureImplante_SiteID"));
    mesure.NoSequentiel = q.readInt(QStringLiteral("MeasureImplante_NoSequentiel"));
    mesure.Nom = q.readText(QStringLiteral("MeasureImplante_Desc"));
    mesure.Electrique = chiffreEnregistre(q, QStringLiteral("MeasureImplante_EcoElec"));
    mesure.Combustible = chiffreEnregistre(q, QStringLiteral("MeasureImplante_EcoComb"));
    mesure.Admissible = chiffreEnregistre(q, QStringLiteral("MeasureImplante_EcoAdm"));
    mesure.Appui = chiffreEnregistre(q, QStringLiteral("MeasureImplante_Appui"));
    return mesure;
}

std::unique_ptr<TOVKORSite> LireSite(TOVKORProject& project, const TOVQuery& q)
{
    auto site = std::make_unique<TOVKORSite>(&project);
    site->SetDBID(q.readInt(QStringLiteral("id_Site")));
    site->SetNo(q.readInt(QStringLiteral("Site_No")));
    site->SetName(q.readText(QStringLiteral("Site_Name")));
    site->SetAddress(q.readText(QStringLiteral("Site_Address")));
    site->SetCity(q.readText(QStringLiteral("Site_City")));
    site->SetPostalCode(q.readText(QStringLiteral("Site_PostalCode")));
    // The consumptions are taken as stored, before the nature is known: an existing building would
    // otherwise recompute its kWh equivalents (and could overflow) before the stored ones are set.
    for (const SiteConsColumn& c : kSiteCons) {
        site->SetConsRef(c.Energie, q.readInt(col(c.Column)));
        site->SetConsRefkWh(c.Energie, q.readInt(col(c.ColumnkWh)));
    }
    const std::int32_t vocationID = q.readInt(QStringLiteral("Site_VocationID"));
    if (vocationID > 0)
        site->SetVocationID(vocationID);
    if (q.readInt64(QStringLiteral("Site_NatureID")) > 0)
        site->SetNature(ordinal<TOVKORNature>(q, QStringLiteral("Site_NatureID")));
    if (q.readInt64(QStringLiteral("Site_EnergySourceID")) > 0)
        site->SetSource(ordinal<TOVKORSource>(q, QStringLiteral("Site_EnergySourceID")));
    site->SetArea(q.readDouble(QStringLiteral("site_Area")));
    double base = 0.0;
    double bonis = 0.0;
    try {
        base = q.readDouble(QStringLiteral("site_AppuiParkWhBase"));
        bonis = q.readDouble(QStringLiteral("site_AppuiParkWhBonis"));
    } catch (const EKORError& e) {
        qCInfo(lcStorage) << "building" << site->No() << "support rates unreadable, 0 kept:" << e.message();
        base = 0.0;
        bonis = 0.0;
    }
    site->SetAppuiKWhBase(base);
    site->SetAppuiBonis(bonis);
    return site;
}

} // namespace

QString TOVKORProjectFile::AutreVersionMessage(const QString& fileProgName, const QString& fileVersion,
                                               const QString& progExeName)
{
    return KORStorageTexts::AutreVersion1 + fileProgName + QStringLiteral(" ") + fileVersion + QStringLiteral(", ") +
           KORStorageTexts::AutreVersion2 + progExeName + QStringLiteral("\n\n") + KORStorageTexts::AutreVersion3 +
           fileVersion + QStringLiteral(" du ") + fileProgName + KORStorageTexts::AutreVersion4;
}

TOVDatabase TOVKORProjectFile::OpenProjectFile(const QString& sProjectFile)
{
    const QString key = KORApp().DBPassword();
    for (int attempt = 1; attempt <= 2; ++attempt) {
        try {
            return TOVDatabase(sProjectFile, key, TOVDatabase::OpenMode::Snapshot);
        } catch (const EKORError& e) {
            qCInfo(lcStorage) << "open attempt" << attempt << "of" << sProjectFile << "failed:" << e.message();
        }
    }
    throw EKORError(KORStorageTexts::FormatInconnu);
}

namespace {

// Writes a complete new project file at `sProjectFile`, for a save and for a copy alike. Every row
// goes in one transaction into a temporary file of its own (TSafeTempFile) that only takes the name
// once it is complete and flushed: a failure or a crash at any point leaves the previous file as it
// was, and no other file of the folder is touched. With `keepBackup` (a save over the project's own
// file), the version being replaced also stays as "<file>.bak" until the new one is in place, unless
// a file of that name is already there: it is not ours, and it is left alone. The project's name and
// modified flag are the caller's business.
void writeProjectFile(TOVKORProject& project, const QString& sProjectFile, bool keepBackup,
                      const TOVKORProjectFile::RowObserver& observer, bool ownerOnly = false)
{
    const QString backup = TOVKORProjectFile::BackupFileName(sProjectFile);
    auto failure = [&](const QString& reason) {
        return EKORError(KORStorageTexts::EnregistrementImpossible.arg(sProjectFile, reason));
    };

    std::optional<TSafeTempFile> temp;
    try {
        temp.emplace(sProjectFile, ownerOnly);
        TOVDatabase db(temp->Path(), KORApp().DBPassword(), TOVDatabase::OpenMode::Create);
        // The file is new and unseen until renamed: a rollback journal on disk would protect
        // nothing and leave one more file behind after a crash.
        db.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        TOVTransaction transaction(db);
        for (const QString& ddl : CreateTables)
            db.exec(ddl);
        Writer(db, observer).Write(project);
        transaction.commit();
        db.close();
        syncFile(temp->Path());
    } catch (const std::exception& e) {
        temp.reset(); // removes the partial file
        qCWarning(lcStorage) << "save of" << sProjectFile << "failed:" << messageOf(e);
        throw failure(messageOf(e));
    }

    // The backup is a second name of the same file, so the project file never goes missing; where
    // links are not supported, a copy. link() never replaces an existing name, so a "<file>.bak" of
    // the user's own stays as it is; without a backup the save still goes on.
    bool withBackup = false;
    if (keepBackup && QFileInfo(sProjectFile).isFile()) {
        const QByteArray from = QFile::encodeName(sProjectFile);
        const QByteArray to = QFile::encodeName(backup);
        if (::link(from.constData(), to.constData()) == 0)
            withBackup = true;
        else if (errno != EEXIST && !QFileInfo(backup).exists() && QFile::copy(sProjectFile, backup))
            withBackup = true;
        else
            qCInfo(lcStorage) << "no backup of" << sProjectFile;
    }
    // The atomic replacement: the name holds either the previous file or the new complete one.
    try {
        temp->Commit();
    } catch (const EKORError& e) {
        if (withBackup)
            removeQuietly(backup);
        qCWarning(lcStorage) << "cannot put the new file in place of" << sProjectFile << ":" << e.message();
        throw failure(e.message());
    }
    syncFolder(sProjectFile);
    if (withBackup)
        removeQuietly(backup);
}

} // namespace

void TOVKORProjectFile::SaveToFile(TOVKORProject& project, const QString& sProjectFile, const RowObserver& observer)
{
    // Saving over the current file keeps the previous version as "<file>.bak" until the new one is
    // in place.
    const bool overCurrent =
        !project.Filename().isEmpty() && project.Filename().compare(sProjectFile, Qt::CaseInsensitive) == 0;
    writeProjectFile(project, sProjectFile, overCurrent, observer);
    project.SetFilename(sProjectFile);
    project.ClearModified();
    qCInfo(lcStorage) << "project saved" << sProjectFile;
}

void TOVKORProjectFile::SaveCopyToFile(TOVKORProject& project, const QString& sCopyFile, const RowObserver& observer,
                                       bool ownerOnly)
{
    writeProjectFile(project, sCopyFile, false, observer, ownerOnly);
    qCInfo(lcStorage) << "copy of the project written to" << sCopyFile;
}

namespace {

// A file opened with the project password whose identification row, tables and project row are
// there: a project file of some edition and version.
struct IdentifiedFile
{
    TOVDatabase Db;
    QString Prog;
    QString Version;
    QString ExeVersion;
};

// Nothing when the file cannot be opened with the project password, lacks the identification row or
// one of the tables read below, or has no project row: it is not a project file.
std::optional<IdentifiedFile> openIdentifiedFile(const QString& sProjectFile)
{
    try {
        IdentifiedFile file{TOVKORProjectFile::OpenProjectFile(sProjectFile), {}, {}, {}};
        TOVQuery q = file.Db.prepare(SelectOrvalie);
        if (!q.next())
            throw EKORError(KORStorageTexts::FormatInconnu);
        file.Prog = q.readText(QStringLiteral("OV_PROG"));
        file.Version = q.readText(QStringLiteral("OV_Version"));
        if (q.hasColumn(QStringLiteral("OV_ExeVersion")))
            file.ExeVersion = q.readText(QStringLiteral("OV_ExeVersion"));
        for (const QString& table : TablesLues) {
            if (!file.Db.hasTable(table))
                throw EKORError(KORStorageTexts::FormatInconnu);
        }
        TOVQuery p = file.Db.prepare(SelectProject);
        if (!p.next())
            throw EKORError(KORStorageTexts::FormatInconnu);
        return file;
    } catch (const std::exception& e) {
        qCWarning(lcStorage) << "file refused" << sProjectFile << ":" << messageOf(e);
        return std::nullopt;
    }
}

void readProjectRow(TOVDatabase& db, TOVKORProject& project)
{
    TOVQuery q = db.prepare(SelectProject);
    q.next();
    project.SetNoDossier(q.readText(QStringLiteral("Project_Number")));
    project.SetDernNoMesure(q.readInt(QStringLiteral("Project_DernNoMesure")));
    const std::int64_t programme = q.readInt64(QStringLiteral("Project_OVProg"));
    if (programme < ProgrammeAucun || programme > ProgrammeOE_SurM)
        throw EKORError(KORStorageTexts::ValeurHorsLimites.arg(QStringLiteral("Project_OVProg")).arg(programme));
    project.SetOVProg(static_cast<TOVProgramme>(programme));
    project.SetIsSealed(q.readBool(QStringLiteral("Project_IsSealed")));
    project.SetIsConfirmedByUser(q.readBool(QStringLiteral("Project_IsConfirmedByUser")));
}

// The buildings, before the rows that name them.
void readSites(TOVDatabase& db, TOVKORProject& project, TOVKORChiffresEnregistres* stored)
{
    TOVQuery q = db.prepare(SelectSites);
    while (q.next()) {
        project.AjouterSite(LireSite(project, q));
        if (stored)
            stored->Sites.push_back(siteEnregistre(q));
    }
}

// The measures: a row that cannot be rebuilt is left out and the user is told which, in one message.
void readMesures(TOVDatabase& db, TOVKORProject& project, IVexaDialogs& dialogs, TOVKORChiffresEnregistres* stored)
{
    std::vector<MesureRetiree> retirees;
    std::int32_t plusGrandNo = project.DernNoMesure();
    TOVQuery q = db.prepare(SelectMesures);
    while (q.next()) {
        MesureRetiree row;
        try {
            row.No = q.readInt(QStringLiteral("MeasureImplante_NoSequentiel"));
            row.Desc = q.readText(QStringLiteral("MeasureImplante_Desc"));
            plusGrandNo = std::max(plusGrandNo, row.No);
            // Read before the measure is rebuilt: a dropped measure keeps its stored figures.
            if (stored)
                stored->Mesures.push_back(mesureEnregistree(q));
            LireMesure(project, q, row.No);
        } catch (const std::exception& e) {
            qCWarning(lcStorage) << "measure" << row.No << "left out:" << messageOf(e);
            retirees.push_back(row);
        }
    }
    // Numbers are never given twice, even when the counter of a damaged file lags behind them.
    if (plusGrandNo > project.DernNoMesure()) {
        qCWarning(lcStorage) << "measure counter" << project.DernNoMesure() << "raised to" << plusGrandNo;
        project.SetDernNoMesure(plusGrandNo);
    }
    if (!retirees.empty()) {
        QStringList lines{KORStorageTexts::MesuresRetirees};
        for (const MesureRetiree& r : retirees)
            lines << KORStorageTexts::MesureRetiree.arg(r.No).arg(r.Desc);
        lines << QString() << KORStorageTexts::MesuresRetireesConseil;
        dialogs.ShowDialogInformation(lines.join(QLatin1Char('\n')));
    }
}

// The ticked bonus items.
void readAppuiItems(TOVDatabase& db, TOVKORProject& project)
{
    TOVQuery q = db.prepare(SelectSiteAppuiItems);
    while (q.next()) {
        TOVKORSite* site = project.FindSiteByDBID(q.readInt(QStringLiteral("SiteAppuiItem_SiteID")));
        if (!site)
            throw EKORError(KORStorageTexts::XSiteMesNonDefinie);
        site->SetAppuiSelectionner(q.readInt(QStringLiteral("SiteAppuiItem_AppuiItemID")),
                                   q.readBool(QStringLiteral("SiteAppuiItem_Actif")));
    }
}

} // namespace

bool TOVKORProjectFile::LoadFromFile(TOVKORProject& project, const QString& sProjectFile, bool ignoreProgAndVersion,
                                     TOVKORChiffresEnregistres* stored)
{
    TOVAppKOR& app = KORApp();
    std::optional<IdentifiedFile> file = openIdentifiedFile(sProjectFile);
    if (!file) {
        app.Dialogs().ShowDialogError(KORStorageTexts::PasUnFichier + programmeModeProgExeName(app.ProgrammeMode()));
        return false;
    }
    project.SetDBProgName(file->Prog);
    project.SetDBProgVers(file->Version);
    if (!ignoreProgAndVersion && (file->Prog.compare(app.ProgExeName(), Qt::CaseInsensitive) != 0 ||
                                  file->Version.compare(app.ProgVersion(), Qt::CaseInsensitive) != 0)) {
        qCInfo(lcStorage) << "file of another edition or version" << file->Prog << file->Version;
        app.Dialogs().ShowDialogError(AutreVersionMessage(file->Prog, file->Version, app.ProgExeName()));
        return false;
    }

    if (stored)
        *stored = TOVKORChiffresEnregistres{file->ExeVersion, {}, {}};
    // A file damaged past its identification: the user reads which file, the diagnostic log why (the
    // database library's own words, in English, mean nothing to the user).
    try {
        readProjectRow(file->Db, project);
        readSites(file->Db, project, stored);
        readMesures(file->Db, project, app.Dialogs(), stored);
        readAppuiItems(file->Db, project);
    } catch (const std::exception& e) {
        qCWarning(lcStorage) << "file" << sProjectFile << "unreadable:" << messageOf(e);
        throw EKORError(KORStorageTexts::FichierEndommage.arg(sProjectFile));
    }

    project.SetFilename(sProjectFile);
    project.ClearModified();
    qCInfo(lcStorage) << "project loaded" << sProjectFile << project.SiteCount() << "buildings";
    return true;
}
