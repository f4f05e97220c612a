/*
 * Holds one catalogue measure applied to a building: it copies and compares the user's inputs,
 * guards access to entered consumption and results by index, and looks up the control gain and
 * cross effects. UpdateEconomie is the entry point. It checks the catalogue measure and the
 * building, clears the trace, and runs InitValeur (support rate, default hours) before Calculer.
 * Calculer presets FEcono, sends the work to the calculation family of the measure's mode, and
 * publishes the results together with the support and the trace. GetAppui and the trace both read
 * FEcono.
 */
#include "model/MesureImplantee.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "catalogue/Texts.h"
#include "catalogue/VocationInfo.h"
#include "model/Appui.h"
#include "model/CalculMesure.h"
#include "model/Logging.h"
#include "model/MessagesCalcul.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <cmath>

namespace {

using Eco = TOVKORTypeEconomie;

// Turns an economy kind into an index of FEcono by its underlying value.
constexpr std::size_t idx(Eco kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

// Every construction draws a fresh GUID, so a duplicate never shares the ID of its source.
TOVKORMesureImplantee::TOVKORMesureImplantee(std::int32_t lNoSeq) : FNoSequentiel(lNoSeq), FID(QUuid::createUuid()) {}

TOVKORMesureImplantee::~TOVKORMesureImplantee() = default;

// Copies only the inputs. The list link, results, trace and GUID are not copied, so the copy keeps
// results of 9999 until its own UpdateEconomie. The copied support rate is overwritten by the
// copy's next InitValeur.
std::unique_ptr<TOVKORMesureImplantee> TOVKORMesureImplantee::Duplicate(std::int32_t lNoSeq) const
{
    auto copie = std::make_unique<TOVKORMesureImplantee>(lNoSeq);
    copie->FxMesureInfo = FxMesureInfo;
    copie->FSaisiValeur = FSaisiValeur;
    copie->FSaisiChoix = FSaisiChoix;
    copie->FQuantite = FQuantite;
    copie->FNbGlace = FNbGlace;
    copie->FModeControl = FModeControl;
    copie->FDescModele = FDescModele;
    copie->FModeSaisiConsBrut = FModeSaisiConsBrut;
    copie->FHoraireOverride = FHoraireOverride;
    copie->FHoraireAnnuelOverride = FHoraireAnnuelOverride;
    copie->FHoraireJust = FHoraireJust;
    copie->FTypeEspace = FTypeEspace;
    copie->FIsDLCPremium = FIsDLCPremium;
    copie->FIsECSElectrique = FIsECSElectrique;
    copie->FAppuiParKwh = FAppuiParKwh;
    copie->FTypeAppuiDesc = FTypeAppuiDesc;
    copie->FTypeAppuiDollParKwh = FTypeAppuiDollParKwh;
    copie->FHoraire = FHoraire;
    copie->FConsEnergy = FConsEnergy;
    return copie;
}

// Compares the same fields Duplicate copies, and the catalogue measure, list choice and control
// mode by pointer identity. A new input field has to be added here and in Duplicate.
bool TOVKORMesureImplantee::MemesSaisies(const TOVKORMesureImplantee& other) const
{
    return FxMesureInfo == other.FxMesureInfo && FSaisiValeur == other.FSaisiValeur &&
           FSaisiChoix == other.FSaisiChoix && FQuantite == other.FQuantite && FNbGlace == other.FNbGlace &&
           FModeControl == other.FModeControl && FDescModele == other.FDescModele &&
           FModeSaisiConsBrut == other.FModeSaisiConsBrut && FHoraireOverride == other.FHoraireOverride &&
           FHoraireAnnuelOverride == other.FHoraireAnnuelOverride && FHoraireJust == other.FHoraireJust &&
           FTypeEspace == other.FTypeEspace && FIsDLCPremium == other.FIsDLCPremium &&
           FIsECSElectrique == other.FIsECSElectrique && FAppuiParKwh == other.FAppuiParKwh &&
           FTypeAppuiDesc == other.FTypeAppuiDesc && FTypeAppuiDollParKwh == other.FTypeAppuiDollParKwh &&
           FHoraire == other.FHoraire && FConsEnergy == other.FConsEnergy;
}

// The energy ordinal must be 0 to 3 and the unit ordinal 0 or 1. The error quotes the flat index
// e*2+u, e.g. energy 1 with unit 1 gives 3.
double TOVKORMesureImplantee::GetConsommation(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit) const
{
    const int e = ordinalOf(energie);
    const int u = ordinalOf(unit);
    if (e < 0 || e >= 4 || u < 0 || u >= 2)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(e * 2 + u));
    return FConsEnergy[static_cast<std::size_t>(e)][static_cast<std::size_t>(u)];
}

void TOVKORMesureImplantee::SetConsommation(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit, double value)
{
    const int e = ordinalOf(energie);
    const int u = ordinalOf(unit);
    if (e < 0 || e >= 4 || u < 0 || u >= 2)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(e * 2 + u));
    FConsEnergy[static_cast<std::size_t>(e)][static_cast<std::size_t>(u)] = value;
}

// Only the three ordinals 0 to 2 are accepted.
std::int32_t TOVKORMesureImplantee::GetEconomie(TOVKORTypeEconomie typeEco) const
{
    const int i = ordinalOf(typeEco);
    if (i < 0 || i >= 3)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(i));
    return FEcono[static_cast<std::size_t>(i)];
}

// Before any calculation the admissible result is 9999, so this returns 9999 × rate. After 1000
// kWh at 0.05 it returns 50.0.
double TOVKORMesureImplantee::GetAppui() const
{
    return FEcono[idx(Eco::Admissible)] * FAppuiParKwh;
}

// Returning 0 for Aucune comes before the control-mode check, so a measure without regulation
// needs no control mode.
double TOVKORMesureImplantee::GainControl() const
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const TOVKORModeRegulation regulation = FxMesureInfo->FSaisiInfo.ModeRegulation();
    if (regulation == TOVKORModeRegulation::Aucune)
        return 0.0;
    if (!FModeControl)
        throw EKORError(KORModelTexts::ModeControleAbsent.arg(FxMesureInfo->FNom));
    return FModeControl->Gain(regulation);
}

double TOVKORMesureImplantee::EffetCroises(TOVKORTypeEconomie typeEco, TOVKORNiveauEffetX* niveau) const
{
    // The project and building come through the owning list, so a measure not yet added raises
    // here.
    if (!FaLst || !FaLst->Site() || !FaLst->Projet())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    return EffetCroises(typeEco, *FaLst->Projet(), *FaLst->Site(), niveau);
}

double TOVKORMesureImplantee::EffetCroises(TOVKORTypeEconomie typeEco, const TOVKORProject& prj, const TOVKORSite& site,
                                           TOVKORNiveauEffetX* niveau) const
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const TOVKORSource source = site.Source();
    if (source != TOVKORSource::Electrique && source != TOVKORSource::Combustible)
        throw EKORError(KORModelTexts::SourceNonDefinie);
    if (typeEco != Eco::Electrique && typeEco != Eco::Combustible)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(ordinalOf(typeEco)));

    // Reports the level only when the caller passed a place for it.
    auto donne = [&](double value, TOVKORNiveauEffetX level) {
        if (niveau)
            *niveau = level;
        return value;
    };
    // NaN means the level leaves the factor unset and the search moves on. For example, measure
    // NaN and use type 0.1 give 0.1 at level Vocation.
    double value = FxMesureInfo->FEffetX.Get(source, FTypeEspace, typeEco);
    if (!std::isnan(value))
        return donne(value, TOVKORNiveauEffetX::Mesure);
    // The industrial programme has no use-type level.
    if (prj.OVProg() != ProgrammeSI_Presc) {
        // The use type is the building's calculation use type, not necessarily its displayed one.
        value = KORApp().Vocations().Get(site.VocationCalculID()).FEffetX.Get(source, FTypeEspace, typeEco);
        if (!std::isnan(value))
            return donne(value, TOVKORNiveauEffetX::Vocation);
    }
    value = prj.ProgrammeInfo().EffetsX.Get(source, FTypeEspace, typeEco);
    if (!std::isnan(value))
        return donne(value, TOVKORNiveauEffetX::Programme);
    // The catalogue has no fuel columns for all-electric buildings: without fuel heating there is
    // nothing to compensate, so their fuel cross effect is 0.
    if (source == TOVKORSource::Electrique && typeEco == Eco::Combustible)
        return donne(0.0, TOVKORNiveauEffetX::ToutElectrique);
    // Reached when every level is NaN and the building is not the all-electric fuel case.
    throw EKORError(KORModelTexts::EffetCroiseIntrouvable.arg(
        FxMesureInfo->FNom, sourceText(source), typeEspaceText(FTypeEspace),
        typeEco == Eco::Electrique ? KORModelTexts::EffetCroiseElectrique : KORModelTexts::EffetCroiseCombustible));
}

void TOVKORMesureImplantee::InitValeur(const TOVKORProject& prj, const TOVKORSite& site)
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const TOVKORMesureInfo& info = *FxMesureInfo;

    // A class ID above 0 means the programme and nature gave a class. Otherwise the rate drops to
    // 0 and the description keeps its earlier text.
    const TOVKORTauxAppui taux = TauxAppuiMesure(info, prj.OVProg(), site.Nature());
    if (taux.ClasseID > 0) {
        FAppuiParKwh = taux.Taux;
        FTypeAppuiDesc = taux.Desc;
    } else {
        FAppuiParKwh = 0.0;
        qCDebug(lcModel) << "valeur à 0" << info.FID;
    }
    // The copy is reset to the rate on every initialisation, so an edited TypeAppuiDollParKwh does
    // not survive the next UpdateEconomie.
    FTypeAppuiDollParKwh = FAppuiParKwh;
    m_explication.ClasseAppuiID = taux.ClasseID;
    m_explication.ClasseAppuiCode = taux.Code;
    m_explication.Taux = FAppuiParKwh;

    // Measures whose hours type is Mesure take the catalogue's entered hours; the others take the
    // building's default for that hours type.
    FHoraire = info.FTypeHoraire == TOVKORTypeHoraire::Mesure ? info.FSaisiInfo.FHoraire
                                                              : site.GetHoraireParDefaut(info.FTypeHoraire);
    // An override starts from the default hours.
    if (FHoraireAnnuelOverride == 0)
        FHoraireAnnuelOverride = FHoraire;
}

QString TOVKORMesureImplantee::GetDescription() const
{
    return FxMesureInfo ? FxMesureInfo->FNom : QString();
}

QString TOVKORMesureImplantee::NomAffiche() const
{
    if (FxMesureInfo && FxMesureInfo->FSaisiInfo.TypeSaisie() == TOVKORTypeSaisieMesure::SpecialAutre)
        return FDescModele;
    return GetDescription();
}

// The checks come before the trace is cleared, so a refused call keeps the previous trace. The
// trace is cleared before InitValeur because InitValeur writes the support class and rate into it.
void TOVKORMesureImplantee::UpdateEconomie(TOVKORProject& prj)
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    if (!FaLst || !FaLst->Site())
        throw EKORError(KORModelTexts::MesureSansBatiment);
    m_explication = TOVKORExplication{};
    InitValeur(prj, *FaLst->Site());
    Calculer(prj, *FaLst->Site());
}

// Relies on UpdateEconomie having checked FxMesureInfo.
void TOVKORMesureImplantee::Calculer(TOVKORProject& prj, const TOVKORSite& site)
{
    const TOVKORMesureInfo& info = *FxMesureInfo;
    const TOVKORMesureSaisieInfo& saisie = info.FSaisiInfo;
    const TOVKORModeCalcul mode = saisie.FModeCalcul;
    TOVKORExplication& ex = m_explication;
    ex.ModeCalcul = saisie.CodeModeCalcul();
    ex.TypeSaisie = saisie.TypeSaisie();

    // FEcono is written before the support is computed because GetAppui reads its admissible
    // entry. The order {E, C, Adm} matches the economy indices.
    auto publier = [&](const TOVKORResultats& r, TOVKORIssueCalcul issue) {
        FEcono = {r.E, r.C, r.Adm};
        ex.Electrique = r.E;
        ex.Combustible = r.C;
        ex.Admissible = r.Adm;
        ex.Issue = issue;
        ex.Appui = GetAppui();
        ex.AppuiArrondi = ArrondiDollars(ex.Appui);
    };

    // The results a failing calculation leaves: the mark of a result not computed for the modes
    // that start from it, 0 for the others.
    const bool departNonCalcule = mode == TOVKORModeCalcul::Eclairage6 || mode == TOVKORModeCalcul::Eclairage7 ||
                                  mode == TOVKORModeCalcul::Courbe10 || mode == TOVKORModeCalcul::Courbe11 ||
                                  mode == TOVKORModeCalcul::Courbe12;
    // If a calculation family throws, these preset values remain: 9999 for the lighting and curve
    // modes listed above, 0 for the rest.
    FEcono = departNonCalcule ? std::array<std::int32_t, 3>{NonCalcule, NonCalcule, NonCalcule}
                              : std::array<std::int32_t, 3>{0, 0, 0};

    const TOVKORContexteCalcul ctx{*this, info, prj, site, ex};
    switch (familleCalcul(mode)) {
    case TOVKORFamilleCalcul::Courbe:
        // An empty optional means no curve segment covers the value, and the measure publishes
        // zero savings.
        if (const std::optional<TOVKORResultats> r = KORCalcul::Courbe(ctx))
            publier(*r, TOVKORIssueCalcul::Calcule);
        else
            // No segment covers the value: the measure saves nothing (the message has been shown).
            publier(TOVKORResultats{}, TOVKORIssueCalcul::CourbeIntrouvable);
        return;
    case TOVKORFamilleCalcul::Eclairage:
        publier(KORCalcul::Eclairage(ctx), TOVKORIssueCalcul::Calcule);
        return;
    case TOVKORFamilleCalcul::Liste:
        publier(KORCalcul::Liste(ctx), TOVKORIssueCalcul::Calcule);
        return;
    case TOVKORFamilleCalcul::SaisieDirecte:
        publier(KORCalcul::SaisieDirecte(ctx), TOVKORIssueCalcul::Calcule);
        return;
    case TOVKORFamilleCalcul::NonPrevue:
        break;
    }
    // The mark -1 also makes the published support -1 × rate. The message is raised after the
    // results are published.
    publier(TOVKORResultats{-1, -1, -1}, TOVKORIssueCalcul::ModeNonPrevu);
    KORCalcul::Signaler(KORModelTexts::CalculCasNonPrevu.arg(ex.ModeCalcul));
}
