#include "model/MesureImplantee.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "catalogue/ProgrammeInfo.h"
#include "catalogue/Texts.h"
#include "catalogue/VocationInfo.h"
#include "model/Appui.h"
#include "model/CourbeEconomie.h"
#include "model/Logging.h"
#include "model/MesureImplanteeList.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <cmath>
#include <limits>

namespace {

using Eco = TOVKORTypeEconomie;

constexpr std::size_t idx(Eco kind)
{
    return static_cast<std::size_t>(kind);
}

// The one conversion of a formula's extended-precision value: truncation toward zero into 32 bits.
std::int32_t T(long double value, const TOVKORMesureInfo& info)
{
    if (std::isnan(value))
        throw EKORError(KORModelTexts::ResultatNonNumerique);
    const long double tronque = std::trunc(value);
    if (tronque < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        tronque > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(info.FNom));
    return static_cast<std::int32_t>(tronque);
}

std::int32_t somme(std::int32_t a, std::int32_t b, const TOVKORMesureInfo& info)
{
    std::int32_t r = 0;
    if (__builtin_add_overflow(a, b, &r))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(info.FNom));
    return r;
}

std::int32_t produit(std::int32_t a, std::int32_t b, const TOVKORMesureInfo& info)
{
    std::int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(info.FNom));
    return r;
}

// The smaller of E and E + C: positive fuel savings never raise the admissible savings.
std::int32_t admissible(std::int32_t e, std::int32_t c, const TOVKORMesureInfo& info)
{
    return std::min(e, somme(e, c, info));
}

} // namespace

TOVKORMesureImplantee::TOVKORMesureImplantee(std::int32_t lNoSeq) : FNoSequentiel(lNoSeq), FID(QUuid::createUuid()) {}

TOVKORMesureImplantee::~TOVKORMesureImplantee() = default;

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

std::int32_t TOVKORMesureImplantee::GetEconomie(TOVKORTypeEconomie typeEco) const
{
    const int i = ordinalOf(typeEco);
    if (i < 0 || i >= 3)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(i));
    return FEcono[static_cast<std::size_t>(i)];
}

double TOVKORMesureImplantee::GetAppui() const
{
    return FEcono[idx(Eco::Admissible)] * FAppuiParKwh;
}

double TOVKORMesureImplantee::GainControl() const
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const std::int32_t regulation = FxMesureInfo->FSaisiInfo.ModeRegulation();
    if (regulation < 1 || regulation > 3)
        return 0.0;
    if (!FModeControl)
        throw EKORError(KORModelTexts::ModeControleAbsent.arg(FxMesureInfo->FNom));
    switch (regulation) {
    case 1:
        return FModeControl->FGainExterieur;
    case 2:
        return FModeControl->FGainInterieur;
    default:
        return FModeControl->FGainComptoirs;
    }
}

double TOVKORMesureImplantee::EffetCroises(TOVKORTypeEconomie typeEco, TOVKORNiveauEffetX* niveau) const
{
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

    auto donne = [&](double value, TOVKORNiveauEffetX level) {
        if (niveau)
            *niveau = level;
        return value;
    };
    double value = FxMesureInfo->FEffetX.Get(source, FTypeEspace, typeEco);
    if (!std::isnan(value))
        return donne(value, TOVKORNiveauEffetX::Mesure);
    // The industrial programme has no use-type level.
    if (prj.OVProg() != ProgrammeSI_Presc) {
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
    throw EKORError(KORModelTexts::EffetCroiseIntrouvable.arg(
        FxMesureInfo->FNom, sourceText(source), typeEspaceText(FTypeEspace),
        typeEco == Eco::Electrique ? KORModelTexts::EffetCroiseElectrique : KORModelTexts::EffetCroiseCombustible));
}

void TOVKORMesureImplantee::InitValeur(const TOVKORProject& prj, const TOVKORSite& site)
{
    if (!FxMesureInfo)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    const TOVKORMesureInfo& info = *FxMesureInfo;

    const TOVKORTauxAppui taux = TauxAppuiMesure(info, prj.OVProg(), site.Nature());
    if (taux.ClasseID > 0) {
        FAppuiParKwh = taux.Taux;
        FTypeAppuiDesc = taux.Desc;
    } else {
        FAppuiParKwh = 0.0;
        qCDebug(lcModel) << "valeur à 0" << info.FID;
    }
    FTypeAppuiDollParKwh = FAppuiParKwh;
    m_explication.ClasseAppuiID = taux.ClasseID;
    m_explication.ClasseAppuiCode = taux.Code;
    m_explication.Taux = FAppuiParKwh;

    FHoraire = info.FTypeHoraire == 5 ? info.FSaisiInfo.FHoraire : site.GetHoraireParDefaut(info.FTypeHoraire);
    // An override starts from the default hours.
    if (FHoraireAnnuelOverride == 0)
        FHoraireAnnuelOverride = FHoraire;
}

QString TOVKORMesureImplantee::GetDescription() const
{
    return FxMesureInfo ? FxMesureInfo->FNom : QString();
}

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

void TOVKORMesureImplantee::Calculer(TOVKORProject& prj, const TOVKORSite& site)
{
    const TOVKORMesureInfo& info = *FxMesureInfo;
    const TOVKORMesureSaisieInfo& saisie = info.FSaisiInfo;
    const int mode = saisie.FModeCalcul;
    const TOVKORTypeSaisieMesure typeSaisie = saisie.TypeSaisie();
    TOVKORExplication& ex = m_explication;
    ex.ModeCalcul = mode;
    ex.TypeSaisie = typeSaisie;

    FEcono = {0, 0, 0};
    std::int32_t E = 0;
    std::int32_t C = 0;
    std::int32_t Adm = 0;

    auto publier = [&](TOVKORIssueCalcul issue) {
        FEcono = {E, C, Adm};
        ex.Electrique = E;
        ex.Combustible = C;
        ex.Admissible = Adm;
        ex.Issue = issue;
    };

    const long double V = FSaisiValeur;
    const long double Q = FQuantite;
    const long double A = site.Area();

    auto choix = [&]() -> const TOVKORMesureChoix& {
        if (!FSaisiChoix)
            throw EKORError(KORModelTexts::ChoixAbsent.arg(info.FNom));
        return *FSaisiChoix;
    };

    // Curve modes: looks the segment up, evaluates its two lines at x (or lets `lignes` do it) and
    // reports a missing row through the dialog service.
    auto courbe = [&](TOVKORCourbeEconomie::Parametre parametre, double recherche, const QString& absent,
                      auto&& lignes) -> bool {
        ex.Courbe = true;
        ex.ParametreArea = parametre == TOVKORCourbeEconomie::Parametre::Area;
        ex.ValeurRecherche = recherche;
        const std::optional<TOVKORCourbeSegment> segment =
            prj.CourbeEconomie().Find(KORApp().DBConnection(), parametre, info.FID, site.Nature(), site.Source(),
                                      site.VocationCalculID(), recherche);
        if (!segment) {
            publier(TOVKORIssueCalcul::CourbeIntrouvable);
            KORApp().Dialogs().ShowDialogError(absent);
            return false;
        }
        ex.SegmentTrouve = true;
        ex.Segment = *segment;
        lignes(*segment);
        return true;
    };
    auto lignesA = [&](long double x) {
        return [&, x](const TOVKORCourbeSegment& s) {
            ex.X = static_cast<double>(x);
            E = T((static_cast<long double>(s.Calc_EcoOV_m) * x) + s.Calc_EcoOV_b, info);
            Adm = T((static_cast<long double>(s.Calc_EcoAdm_m) * x) + s.Calc_EcoAdm_b, info);
        };
    };
    auto glaces = [&]() {
        if (!saisie.GetOpt(TOVKORMesureSaisieOption::NombreGlaces))
            return;
        ex.Multiplicateur = FNbGlace;
        E = produit(E, FNbGlace, info);
        Adm = produit(Adm, FNbGlace, info);
        C = produit(C, FNbGlace, info);
    };

    // Lighting-type formulas: P is the power, H the hours in use, g the control gain.
    auto eclairage = [&](long double P) {
        const TOVKORNiveauEffetX aucun = TOVKORNiveauEffetX::Aucun;
        TOVKORNiveauEffetX niveauE = aucun;
        TOVKORNiveauEffetX niveauC = aucun;
        const long double XE = EffetCroises(Eco::Electrique, prj, site, &niveauE);
        const long double XC = EffetCroises(Eco::Combustible, prj, site, &niveauC);
        ex.XE = {niveauE, static_cast<double>(XE)};
        ex.XC = {niveauC, static_cast<double>(XC)};
        const long double H = HoraireUtilise();
        ex.Puissance = static_cast<double>(P);
        E = T((H * (P * (1.0L + XE))) / 1000.0L, info);
        C = T((H * (P * XC)) / 1000.0L, info);
        Adm = admissible(E, C, info);
    };
    auto heures = [&]() {
        ex.HeuresUtilisees = true;
        ex.Heures = HoraireUtilise();
        ex.HeuresOverride = FHoraireOverride;
        ex.HeuresDefaut = FHoraire;
    };
    auto gain = [&]() -> long double {
        const double g = GainControl();
        ex.Gain = g;
        if (std::isnan(g)) {
            throw EKORError(
                KORModelTexts::GainControleVide.arg(info.FNom, FModeControl ? FModeControl->FDesc : QString()));
        }
        return g;
    };
    auto facteur = [&]() -> long double {
        const double F = saisie.Fact(site.Nature());
        ex.Facteur = F;
        return F;
    };

    using P = TOVKORCourbeEconomie::Parametre;
    switch (mode) {
    case 1:
        if (!courbe(P::ValeurMax, FSaisiValeur, KORModelTexts::AucuneInfoEnvTherm, lignesA(V)))
            return;
        break;
    case 2: {
        switch (typeSaisie) {
        case TOVKORTypeSaisieMesure::AUCUN:
            if (!courbe(P::ValeurMax, site.Area(), KORModelTexts::AucuneInfoCVCA, lignesA(A)))
                return;
            break;
        case TOVKORTypeSaisieMesure::SuperficieGenerique_m2:
        case TOVKORTypeSaisieMesure::SuperficiePlanEau_m2:
        case TOVKORTypeSaisieMesure::LongeurHotte_m:
            if (!courbe(P::ValeurMax, FSaisiValeur, KORModelTexts::AucuneInfoCVCA, lignesA(V)))
                return;
            break;
        case TOVKORTypeSaisieMesure::PourcentageBatiment_percent: {
            auto pourcentage = [&](const TOVKORCourbeSegment& s) {
                ex.X = static_cast<double>(A);
                ex.PourcentageApres = true;
                ex.Pourcentage = FSaisiValeur;
                E = T((((static_cast<long double>(s.Calc_EcoOV_m) * A) + s.Calc_EcoOV_b) * V) / 100.0L, info);
                Adm = T((((static_cast<long double>(s.Calc_EcoAdm_m) * A) + s.Calc_EcoAdm_b) * V) / 100.0L, info);
            };
            if (!courbe(P::ValeurMax, site.Area(), KORModelTexts::AucuneInfoCVCA, pourcentage))
                return;
            break;
        }
        default:
            throw EKORError(KORModelTexts::ErrorMessage);
        }
        break;
    }
    case 3:
    case 4: {
        // These modes use the measure's own hours; the catalogue must say so.
        if (info.FTypeHoraire != 5)
            throw EKORError(KORModelTexts::HoraireMesureAttendu.arg(info.FNom).arg(info.FTypeHoraire));
        const TOVKORMesureChoix& c = choix();
        ex.Quantite = FQuantite;
        ex.P1 = c.FParam1;
        ex.HeuresUtilisees = true;
        ex.HeuresCatalogue = true;
        ex.Heures = saisie.FHoraire;
        E = T((Q * static_cast<long double>(c.FParam1)) * static_cast<long double>(saisie.FHoraire), info);
        C = 0;
        Adm = admissible(E, C, info);
        break;
    }
    case 5:
    case 13:
    case 7: {
        if (mode == 7)
            FEcono = {NonCalcule, NonCalcule, NonCalcule};
        const long double F = facteur();
        const long double g = gain();
        const long double q = mode == 7 ? 1.0L : Q;
        ex.Valeur = FSaisiValeur;
        ex.Quantite = static_cast<double>(q);
        heures();
        eclairage(((F * V) * (1.0L + g / 100.0L)) * q);
        break;
    }
    case 6: {
        FEcono = {NonCalcule, NonCalcule, NonCalcule};
        const TOVKORMesureChoix& c = choix();
        const long double g = gain();
        ex.P1 = c.FParam1;
        ex.P2 = c.FParam2;
        ex.Quantite = FQuantite;
        heures();
        eclairage(((1.0L + g / 100.0L) * (static_cast<long double>(c.FParam1) - c.FParam2)) * Q);
        break;
    }
    case 8:
    case 9: {
        ex.SaisieDirecte = true;
        auto kwh = [&](TOVKORTypeEnergie energie) -> long double {
            const double v = GetConsommation(energie, TOVKORTypeEnergieUnit::Kwh);
            ex.Kwh[static_cast<std::size_t>(ordinalOf(energie))] = v;
            return v;
        };
        E = T(kwh(TOVKORTypeEnergie::Electricite), info);
        C = T((kwh(TOVKORTypeEnergie::GazNaturel) + kwh(TOVKORTypeEnergie::Propane)) + kwh(TOVKORTypeEnergie::Mazout),
              info);
        Adm = admissible(E, C, info);
        break;
    }
    case 10:
    case 11:
    case 12: {
        // These modes start from the mark of a result not computed.
        E = C = Adm = NonCalcule;
        FEcono = {E, C, Adm};
        long double x = V;
        if (mode == 11)
            x = Q;
        else if (mode == 12)
            x = typeSaisie == TOVKORTypeSaisieMesure::AUCUN
                    ? A
                    : static_cast<long double>(static_cast<double>((V / 100.0L) * A));
        if (!courbe(P::ValeurMax, site.Area(), KORModelTexts::AucuneInfoCourbe, lignesA(x)))
            return;
        C = 0;
        break;
    }
    case 14: {
        const double p1 = choix().FParam1;
        ex.P1 = p1;
        if (!courbe(P::Area, p1, KORModelTexts::AucuneInfoCourbe, lignesA(p1)))
            return;
        glaces();
        break;
    }
    case 15: {
        const double recherche = typeSaisie == TOVKORTypeSaisieMesure::AUCUN ? 0.0 : FSaisiValeur;
        if (!courbe(P::Area, recherche, KORModelTexts::AucuneInfoCourbe, lignesA(recherche)))
            return;
        glaces();
        break;
    }
    default:
        E = C = Adm = -1;
        publier(TOVKORIssueCalcul::ModeNonPrevu);
        KORApp().Dialogs().ShowDialogError(KORModelTexts::CalculCasNonPrevu.arg(mode));
        return;
    }
    publier(TOVKORIssueCalcul::Calcule);
}
