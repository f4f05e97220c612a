// Curve modes: the savings come from the two lines (electrical and admissible) of the curve
// segment that covers a lookup value; fuel savings are 0. The modes differ by the lookup value,
// the value x at which the lines are evaluated and the message shown when no segment covers it.
#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "model/CalculMesure.h"
#include "model/CourbeEconomie.h"
#include "model/MessagesCalcul.h"
#include "model/MesureImplantee.h"
#include "model/Project.h"
#include "model/Site.h"
#include "model/Texts.h"

namespace {

using Eco = TOVKORTypeEconomie;
using M = TOVKORModeCalcul;
using Parametre = TOVKORCourbeEconomie::Parametre;
using TS = TOVKORTypeSaisieMesure;

// How a mode reads its curve: where the segment is looked up, where its lines are evaluated, and
// whether the lines are then scaled by the entered percentage (mode 2 with a percentage).
struct LectureCourbe
{
    Parametre parametre = Parametre::ValeurMax;
    double recherche = 0.0;
    long double x = 0.0L;
    bool pourcentage = false;
    QString absente; // the message when no segment covers the lookup value
    bool glaces = false;
};

LectureCourbe lecture(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureImplantee& m = ctx.Mesure;
    const TOVKORMesureSaisieInfo& saisie = ctx.Info.FSaisiInfo;
    const long double V = m.SaisiValeur();
    const long double A = ctx.Site.Area();
    LectureCourbe l;
    l.absente = KORModelTexts::AucuneInfoCourbe;
    switch (saisie.FModeCalcul) {
    case M::Courbe1:
        l.recherche = m.SaisiValeur();
        l.x = V;
        l.absente = KORModelTexts::AucuneInfoEnvTherm;
        break;
    case M::Courbe2:
        l.absente = KORModelTexts::AucuneInfoCVCA;
        switch (saisie.TypeSaisie()) {
        case TS::AUCUN:
            l.recherche = ctx.Site.Area();
            l.x = A;
            break;
        case TS::SuperficieGenerique_m2:
        case TS::SuperficiePlanEau_m2:
        case TS::LongeurHotte_m:
            l.recherche = m.SaisiValeur();
            l.x = V;
            break;
        case TS::PourcentageBatiment_percent:
            l.recherche = ctx.Site.Area();
            l.x = A;
            l.pourcentage = true;
            break;
        default:
            throw EKORError(KORModelTexts::ErrorMessage);
        }
        break;
    case M::Courbe10:
    case M::Courbe11:
    case M::Courbe12:
        l.recherche = ctx.Site.Area();
        if (saisie.FModeCalcul == M::Courbe10)
            l.x = V;
        else if (saisie.FModeCalcul == M::Courbe11)
            l.x = m.Quantite();
        else
            // The percentage of the area is held as a 64-bit real before the lines use it.
            l.x =
                saisie.TypeSaisie() == TS::AUCUN ? A : static_cast<long double>(static_cast<double>((V / 100.0L) * A));
        break;
    case M::Courbe14: {
        const double p1 = KORCalcul::Choix(ctx).FParam1;
        ctx.Trace.P1 = p1;
        l.parametre = Parametre::Area;
        l.recherche = p1;
        l.x = p1;
        l.glaces = true;
        break;
    }
    case M::Courbe15:
        l.parametre = Parametre::Area;
        l.recherche = saisie.TypeSaisie() == TS::AUCUN ? 0.0 : m.SaisiValeur();
        l.x = l.recherche;
        l.glaces = true;
        break;
    default:
        throw EKORError(KORModelTexts::ErrorMessage);
    }
    return l;
}

} // namespace

namespace KORCalcul {

std::optional<TOVKORResultats> Courbe(const TOVKORContexteCalcul& ctx)
{
    const LectureCourbe l = lecture(ctx);
    TOVKORExplication& ex = ctx.Trace;
    ex.Courbe = true;
    ex.ParametreArea = l.parametre == Parametre::Area;
    ex.ValeurRecherche = l.recherche;
    const std::optional<TOVKORCourbeSegment> segment =
        ctx.Projet.CourbeEconomie().Find(KORApp().DBConnection(), l.parametre, ctx.Info.FID, ctx.Site.Nature(),
                                         ctx.Site.Source(), ctx.Site.VocationCalculID(), l.recherche);
    if (!segment) {
        KORCalcul::Signaler(l.absente);
        return std::nullopt;
    }
    ex.SegmentTrouve = true;
    ex.Segment = *segment;
    ex.X = static_cast<double>(l.x);

    const TOVKORCourbeSegment& s = *segment;
    TOVKORResultats r;
    if (l.pourcentage) {
        // The lines at the area, then the entered share of the building.
        const long double V = ctx.Mesure.SaisiValeur();
        ex.PourcentageApres = true;
        ex.Pourcentage = ctx.Mesure.SaisiValeur();
        const double A = static_cast<double>(l.x);
        r.E = Etape(ctx, Eco::Electrique, TOVKORFormule::CourbePourcentage,
                    {s.Calc_EcoOV_m, A, s.Calc_EcoOV_b, ex.Pourcentage},
                    (((static_cast<long double>(s.Calc_EcoOV_m) * l.x) + s.Calc_EcoOV_b) * V) / 100.0L);
        r.Adm = Etape(ctx, Eco::Admissible, TOVKORFormule::CourbePourcentage,
                      {s.Calc_EcoAdm_m, A, s.Calc_EcoAdm_b, ex.Pourcentage},
                      (((static_cast<long double>(s.Calc_EcoAdm_m) * l.x) + s.Calc_EcoAdm_b) * V) / 100.0L);
    } else {
        const double x = static_cast<double>(l.x);
        r.E = Etape(ctx, Eco::Electrique, TOVKORFormule::CourbeDroite, {s.Calc_EcoOV_m, x, s.Calc_EcoOV_b},
                    (static_cast<long double>(s.Calc_EcoOV_m) * l.x) + s.Calc_EcoOV_b);
        r.Adm = Etape(ctx, Eco::Admissible, TOVKORFormule::CourbeDroite, {s.Calc_EcoAdm_m, x, s.Calc_EcoAdm_b},
                      (static_cast<long double>(s.Calc_EcoAdm_m) * l.x) + s.Calc_EcoAdm_b);
    }
    r.C = EtapeNulle(ctx, Eco::Combustible, TOVKORFormule::CourbeSansCombustible);

    // One ice sheet's savings times the number of sheets, for a measure that asks for it.
    if (l.glaces && ctx.Info.FSaisiInfo.GetOpt(TOVKORMesureSaisieOption::NombreGlaces)) {
        const std::int32_t n = ctx.Mesure.NbGlace();
        ex.Multiplicateur = n;
        r.E = Produit(r.E, n, ctx.Info);
        r.Adm = Produit(r.Adm, n, ctx.Info);
        r.C = Produit(r.C, n, ctx.Info);
    }
    return r;
}

} // namespace KORCalcul
