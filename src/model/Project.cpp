/*
 * Owns a project's buildings and holds its programme, file number, measure counter, sealed and
 * confirmed flags and findings. Totals and admissibility are derived from the buildings.
 * Admissibility reads the programme's mode and threshold from the application's list: in kWh it
 * uses summed admissible savings, and in dollars the rounded support total. The setters mark the
 * project modified.
 */
#include "model/Project.h"

#include "catalogue/AppKOR.h"
#include "catalogue/ProgrammeInfo.h"
#include "model/Appui.h"
#include "model/CourbeEconomie.h"
#include "model/NumberFormat.h"
#include "model/Site.h"
#include "model/Texts.h"
#include "model/ValidationFindings.h"

#include <algorithm>
#include <cmath>
#include <limits>

TOVKORProject::TOVKORProject()
    : FValidList(std::make_unique<TOVKORValidationWithInfoList>()), m_courbe(std::make_unique<TOVKORCourbeEconomie>())
{
}

TOVKORProject::~TOVKORProject()
{
    // Findings borrow buildings and measures: they go first.
    FValidList->Clear();
    for (const auto& site : FSites)
        site->ValidList().Clear();
    // Buildings are destroyed before the project's findings list, which is released last.
    FSites.clear();
    FValidList.reset();
}

std::unique_ptr<TOVKORProject> TOVKORProject::CreerNouveau(TOVProgramme programme, int nbBatiments)
{
    auto projet = std::make_unique<TOVKORProject>();
    projet->SetOVProg(programme);
    // Buildings are numbered from 1, and a count of 0 or less creates none.
    for (int n = 1; n <= nbBatiments; ++n) {
        TOVKORSite& site = projet->CreerSite();
        site.SetNo(n);
        site.SetName(KORModelTexts::NomBatimentDefaut.arg(n));
    }
    // SetOVProg above marks the project modified, and clearing the mark here makes a fresh project
    // start unmodified.
    projet->ClearModified();
    return projet;
}

TOVProgramme TOVKORProject::ProgrammeDesChoix(bool systemesIndustriels, bool superficieAuMoins10000)
{
    // Industrial systems take precedence over the area.
    if (systemesIndustriels)
        return ProgrammeSI_Presc;
    return superficieAuMoins10000 ? ProgrammeOE_SurM : ProgrammeOE_Presc;
}

std::int32_t TOVKORProject::GetProchainNoMesure()
{
    std::int32_t next = 0;
    // On overflow the counter keeps its value.
    if (__builtin_add_overflow(FDernNoMesure, 1, &next))
        throw EKORError(KORModelTexts::DepassementNoMesure);
    FDernNoMesure = next;
    return next;
}

bool TOVKORProject::SealIt()
{
    if (!AllBuildingsDefined()) {
        KORApp().Dialogs().ShowDialogError(KORModelTexts::BatimentsMalSaisis);
        return false;
    }
    FIsSealed = true;
    // Only under ProgrammeOE_SurM does sealing set each building's base support from the grid of
    // its nature and zero its bonus.
    if (FOVProg == ProgrammeOE_SurM) {
        for (const auto& site : FSites) {
            site->SetAppuiKWhBase(KORApp().GetGrilleAppui(site->Nature()).FAppuiBase);
            site->SetAppuiBonis(0.0);
        }
    }
    return true;
}

void TOVKORProject::SetIsConfirmedByUser(bool value)
{
    // This marks the project modified even when the value is unchanged, unlike SetOVProg and
    // SetNoDossier.
    FIsConfirmedByUser = value;
    FIsModified = true;
}

void TOVKORProject::SetOVProg(TOVProgramme value)
{
    if (value != FOVProg) {
        FOVProg = value;
        FIsModified = true;
    }
}

const TOVProgrammeInfo& TOVKORProject::ProgrammeInfo() const
{
    return KORApp().ProgOVInfoList().Get(FOVProg);
}

void TOVKORProject::SetNoDossier(const QString& value)
{
    if (value != FNoDossier) {
        FNoDossier = value;
        FIsModified = true;
    }
}

TOVKORSite& TOVKORProject::Site(int index) const
{
    if (index < 0 || index >= SiteCount())
        throw EKORError(QStringLiteral("Bâtiment %1 introuvable.").arg(index));
    return *FSites[static_cast<std::size_t>(index)];
}

TOVKORSite& TOVKORProject::CreerSite()
{
    return AjouterSite(std::make_unique<TOVKORSite>(this));
}

TOVKORSite& TOVKORProject::AjouterSite(std::unique_ptr<TOVKORSite> site)
{
    // A null building, or one made for another project, is refused.
    if (!site || site->Projet() != this)
        throw EKORError(QStringLiteral("Le bâtiment n’appartient pas à ce projet."));
    FSites.push_back(std::move(site));
    return *FSites.back();
}

TOVKORSite* TOVKORProject::FindSiteByNo(std::int32_t no) const
{
    for (const auto& site : FSites) {
        // The first building with that number is returned, and nullptr when none has it.
        if (site->No() == no)
            return site.get();
    }
    return nullptr;
}

TOVKORSite* TOVKORProject::FindSiteByDBID(std::int32_t dbid) const
{
    for (const auto& site : FSites) {
        if (site->DBID() == dbid)
            return site.get();
    }
    return nullptr;
}

bool TOVKORProject::AllBuildingsDefined() const
{
    // This is true for a project without buildings.
    return std::all_of(FSites.begin(), FSites.end(), [](const auto& site) { return site->IsCorrectlyDefined(); });
}

bool TOVKORProject::AllBuildingsAreaValid() const
{
    return std::all_of(FSites.begin(), FSites.end(), [](const auto& site) { return site->IsAreaValid(); });
}

std::int32_t TOVKORProject::EconomiesAdmissiblesTotal() const
{
    std::int32_t total = 0;
    for (const auto& site : FSites) {
        // The check runs at each addition, so the total fails as soon as a partial sum leaves the
        // int32 range.
        if (__builtin_add_overflow(total, site->GetEconomiesAdmissibles(), &total))
            throw EKORError(KORModelTexts::DepassementSomme);
    }
    return total;
}

double TOVKORProject::GetAppuiTotal() const
{
    double total = 0.0;
    for (const auto& site : FSites)
        total += site->GetAppuiTotal();
    // Rounding is applied once, to the sum, not per building.
    return ArrondiDollars(total);
}

bool TOVKORProject::GetIsAdmissible() const
{
    const TOVProgrammeInfo& prog = ProgrammeInfo();
    switch (prog.FProgModeAdm) {
    case TOVKORModeAdmissibilite::Kwh:
        return EconomiesAdmissiblesTotal() >= prog.FProgSeuil;
    case TOVKORModeAdmissibilite::Dollars:
        return GetAppuiTotal() >= prog.FProgSeuil;
    default:
        throw EKORError(KORModelTexts::AdmissibiliteInconnue);
    }
}

QString TOVKORProject::GetSeuilAdmissibiliteString() const
{
    const TOVProgrammeInfo& prog = ProgrammeInfo();
    const QString seuil = TOVNumberFormat::Entier(prog.FProgSeuil);
    switch (prog.FProgModeAdm) {
    case TOVKORModeAdmissibilite::Kwh:
        return KORModelTexts::SeuilKwh.arg(seuil);
    case TOVKORModeAdmissibilite::Dollars:
        return KORModelTexts::SeuilDollars.arg(seuil);
    default:
        // An unknown mode gives empty text here, where the other threshold readers throw.
        return QString();
    }
}

int TOVKORProject::GetPourcentageSeuil() const
{
    const TOVProgrammeInfo& prog = ProgrammeInfo();
    long double total = 0.0L;
    switch (prog.FProgModeAdm) {
    case TOVKORModeAdmissibilite::Kwh:
        total = EconomiesAdmissiblesTotal();
        break;
    case TOVKORModeAdmissibilite::Dollars:
        total = GetAppuiTotal();
        break;
    default:
        throw EKORError(KORModelTexts::AdmissibiliteInconnue);
    }
    // A threshold of 0 or less counts as reached and avoids a division by zero.
    if (prog.FProgSeuil <= 0)
        return 100;
    // Example: 7 499 kWh of 10 000 gives 74.99, truncated to 74, and 15 000 gives 150, clamped to
    // 100.
    const long double pourcentage = std::trunc(total / prog.FProgSeuil * 100.0L);
    return static_cast<int>(std::clamp(pourcentage, 0.0L, 100.0L));
}

bool TOVKORProject::GetShowAppui() const
{
    // GetIsAdmissible runs first and may throw on an unknown mode before the other flags are read.
    return GetIsAdmissible() && IsValid() && IsConfirmedByUser();
}
