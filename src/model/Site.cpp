/*
 * Implements a building's rules and figures: which fields must be set under each programme code,
 * which floor area each code accepts, the conversion of reference consumption into kWh equivalent,
 * default lighting hours, and the savings and support totals. Every programme-dependent answer
 * reads the code through the project back-pointer, so a building must belong to a project before
 * these are called. Totals are sums over the measure list, each addition checked for 32-bit
 * overflow, and the support is rounded to whole dollars at the end.
 */
#include "model/Site.h"

#include "catalogue/AppKOR.h"
#include "catalogue/ProgrammeInfo.h"
#include "catalogue/Texts.h"
#include "catalogue/VocationInfo.h"
#include "model/Appui.h"
#include "model/EconomiesAdmissibles.h"
#include "model/MesureImplantee.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Texts.h"
#include "model/ValidationFindings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Maps an energy to its slot in the four-entry consumption arrays; an ordinal outside the enum's
// count raises EKORError instead of indexing outside them.
std::size_t indexEnergie(TOVKORTypeEnergie energie)
{
    const int i = ordinalOf(energie);
    if (i < 0 || i >= TOVEnumCount<TOVKORTypeEnergie>::value)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(i));
    return static_cast<std::size_t>(i);
}

std::int32_t additionner(std::int32_t a, std::int32_t b)
{
    std::int32_t somme = 0;
    // The builtin reports overflow rather than wrapping: 2147483647 + 1 raises EKORError.
    if (__builtin_add_overflow(a, b, &somme))
        throw EKORError(KORModelTexts::DepassementSomme);
    return somme;
}

} // namespace

TOVKORSite::TOVKORSite(TOVKORProject* xProj)
    : FxProj(xProj), FMesureImplantee(std::make_unique<TOVKORMesureImplanteeList>(xProj, this)),
      FValidList(std::make_unique<TOVKORValidationWithInfoList>())
{
    // Clear empties the measure list, so it runs only after the list is made in the initializer
    // list.
    Clear();
}

TOVKORSite::~TOVKORSite()
{
    // Findings borrow the measures: they go first.
    FValidList->Clear();
    FAppuiSelectionner.clear();
    FMesureImplantee.reset();
    FValidList.reset();
}

void TOVKORSite::Clear()
{
    FArea = 0.0;
    FName.clear();
    FVocationID = -1;
    FSource = TOVKORSource::NonDefini;
    FNature = TOVKORNature::NonDefini;
    FMesureImplantee->Clear();
    FPostalCode.clear();
    FCity.clear();
    FAddress.clear();
    FConsRef.fill(0);
    FConsRefkWh.fill(0);
}

void TOVKORSite::SetVocationID(std::int32_t value)
{
    FVocationID = value;
    const TOVKORVocationInfo& vocation = KORApp().Vocations().Get(value);
    // A use type whose DatabaseID is above 0 hands its calculations to that id: chosen 12 with
    // DatabaseID 5 computes with 5; with DatabaseID 0 it computes with 12.
    FVocationCalculID = vocation.FDatabaseID > 0 ? vocation.FDatabaseID : value;
}

bool TOVKORSite::IsCorrectlyDefined() const
{
    switch (FxProj->OVProg()) {
    case ProgrammeSI_Presc:
        return NatureIsSet() && SourceIsSet() && FArea > 0.0;
    case ProgrammeOE_Presc:
    case ProgrammeOE_SurM:
        return NatureIsSet() && SourceIsSet() && FVocationID >= 1 && FArea > 0.0;
    default:
        return false;
    }
}

bool TOVKORSite::IsAreaValid() const
{
    switch (FxProj->OVProg()) {
    case ProgrammeSI_Presc:
        return true;
    case ProgrammeOE_Presc:
        return FArea < SuperficieLimite;
    case ProgrammeOE_SurM:
        return FArea >= SuperficieLimite;
    default:
        return false;
    }
}

bool TOVKORSite::AutoCalculerkWhEquiv() const
{
    const TOVProgramme prog = FxProj->OVProg();
    return IsExistant() && (prog == ProgrammeOE_Presc || prog == ProgrammeOE_SurM);
}

std::int32_t TOVKORSite::GetConsRef(TOVKORTypeEnergie energie) const
{
    return FConsRef[indexEnergie(energie)];
}

std::int32_t TOVKORSite::GetConsRefkWh(TOVKORTypeEnergie energie) const
{
    return FConsRefkWh[indexEnergie(energie)];
}

void TOVKORSite::SetConsRef(TOVKORTypeEnergie energie, std::int32_t value)
{
    const std::size_t i = indexEnergie(energie);
    FConsRef[i] = value;
    // The own-unit value is stored before the equivalent is computed, so an overflowing equivalent
    // leaves the new value beside the old kWh value. Example: 1000 m3 of natural gas stores 7750
    // kWh.
    if (AutoCalculerkWhEquiv())
        FConsRefkWh[i] = KWhEquivalent(energie, value);
}

void TOVKORSite::SetConsRefkWh(TOVKORTypeEnergie energie, std::int32_t value)
{
    FConsRefkWh[indexEnergie(energie)] = value;
}

long double TOVKORSite::FacteurKWh(TOVKORTypeEnergie energie)
{
    switch (energie) {
    case TOVKORTypeEnergie::Electricite:
        return 1.0L;
    case TOVKORTypeEnergie::GazNaturel:
        return 7.75L;
    case TOVKORTypeEnergie::Propane:
        return 5.32L;
    case TOVKORTypeEnergie::Mazout:
        return 7.58L;
    }
    // Reached only by a value outside the four named energies.
    throw EKORError(KORTexts::ValeurHorsLimites.arg(ordinalOf(energie)));
}

std::int32_t TOVKORSite::KWhEquivalent(TOVKORTypeEnergie energie, std::int32_t value)
{
    if (energie == TOVKORTypeEnergie::Electricite)
        return value;
    // Truncation is toward zero on both signs: 3 L of propane gives 15.96, stored as 15; -3 L
    // gives -15.
    const long double kwh = std::trunc(static_cast<long double>(value) * FacteurKWh(energie));
    // The range is checked before the cast, since converting an out-of-range floating value to a
    // 32-bit integer is undefined.
    if (kwh < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        kwh > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        throw EKORError(KORModelTexts::DepassementEntier.arg(static_cast<double>(kwh), 0, 'f', 0));
    return static_cast<std::int32_t>(kwh);
}

QString TOVKORSite::GetNoEtNom() const
{
    QString no = QString::number(FNo);
    // Example: number 7 gives " 7 - name", 123 gives "23 - name".
    no = no.size() < 2 ? no.rightJustified(2, QLatin1Char(' ')) : no.right(2);
    return no + QStringLiteral(" - ") + FName;
}

std::int32_t TOVKORSite::GetHoraireParDefaut(TOVKORTypeHoraire typeHoraire) const
{
    TOVKORHoraireEclairage eclairage;
    switch (typeHoraire) {
    case TOVKORTypeHoraire::Exterieur:
        eclairage = TOVKORHoraireEclairage::Exterieur;
        break;
    case TOVKORTypeHoraire::Interieur:
        eclairage = TOVKORHoraireEclairage::Interieur;
        break;
    case TOVKORTypeHoraire::Mesure:
        throw EKORError(KORModelTexts::PasPossible);
    case TOVKORTypeHoraire::SansHoraire:
    default:
        return 0;
    }
    const TOVProgramme prog = FxProj->OVProg();
    // Codes 2 and 3 read the use type's hours, so FVocationCalculID must name a loaded use type;
    // other codes take the programme definition's hours.
    if (prog == ProgrammeOE_Presc || prog == ProgrammeOE_SurM)
        return KORApp().Vocations().Get(FVocationCalculID).GetHoraireEclairage(eclairage);
    const TOVProgrammeInfo& info = FxProj->ProgrammeInfo();
    return eclairage == TOVKORHoraireEclairage::Exterieur ? info.FHoraireEclExterieur : info.FHoraireEclInterieur;
}

std::int32_t TOVKORSite::GetEconomiesElectrique() const
{
    std::int32_t total = 0;
    for (const auto& [id, mesure] : *FMesureImplantee)
        total = additionner(total, mesure->GetEconomie(TOVKORTypeEconomie::Electrique));
    return total;
}

std::int32_t TOVKORSite::GetEconomiesCombustible() const
{
    std::int32_t total = 0;
    for (const auto& [id, mesure] : *FMesureImplantee)
        total = additionner(total, mesure->GetEconomie(TOVKORTypeEconomie::Combustible));
    return total;
}

std::int32_t TOVKORSite::GetEconomiesBatiment() const
{
    std::int32_t total = 0;
    for (const auto& [id, mesure] : *FMesureImplantee) {
        // Each measure's two savings are added together first, then to the running total; either
        // step can overflow and raise.
        total = additionner(total, additionner(mesure->GetEconomie(TOVKORTypeEconomie::Electrique),
                                               mesure->GetEconomie(TOVKORTypeEconomie::Combustible)));
    }
    return total;
}

std::int32_t TOVKORSite::GetEconomiesAdmissibles() const
{
    return static_cast<std::int32_t>(EconomiesAdmissiblesDe(GetEconomiesBatiment(), GetEconomiesElectrique()));
}

double TOVKORSite::GetAppuiTotal() const
{
    double total = 0.0;
    switch (FxProj->OVProg()) {
    case ProgrammeSI_Presc:
    case ProgrammeOE_Presc:
        for (const auto& [id, mesure] : *FMesureImplantee)
            total += mesure->GetAppui();
        break;
    case ProgrammeOE_SurM:
        // The measures' own supports are ignored under code 3: 10 000 admissible kWh at 0.05 base
        // plus 0.01 bonus gives 600 $.
        total = GetEconomiesAdmissibles() * (FAppuiBase + FAppuiBonification);
        break;
    default:
        break;
    }
    return ArrondiDollars(total);
}

void TOVKORSite::ClearAppuiSelectionner()
{
    FAppuiSelectionner.clear();
    FAppuiBonification = 0.0;
}
