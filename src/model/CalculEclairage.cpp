// Lighting modes: a power P from the entered value or the chosen list item, the control gain and
// the quantity; the hours in use H; the cross effects XE and XC of the building's heating source.
// E = T((H × (P × (1 + XE))) / 1000), C = T((H × (P × XC)) / 1000), Adm = the smaller of E and E + C.
#include "app/KORError.h"
#include "catalogue/GainControl.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "model/CalculMesure.h"
#include "model/MesureImplantee.h"
#include "model/Site.h"
#include "model/Texts.h"

#include <cmath>

namespace {

using Eco = TOVKORTypeEconomie;
using M = TOVKORModeCalcul;

// The control gain in percent; one that the catalogue left empty stops the calculation.
long double gain(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureImplantee& m = ctx.Mesure;
    const double g = m.GainControl();
    ctx.Trace.Gain = g;
    if (std::isnan(g))
        throw EKORError(
            KORModelTexts::GainControleVide.arg(ctx.Info.FNom, m.ModeControl() ? m.ModeControl()->FDesc : QString()));
    return g;
}

// P = ((F × V) × (1 + g/100)) × Q of modes 5 and 13; mode 7 counts one unit.
long double puissanceFacteur(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureImplantee& m = ctx.Mesure;
    TOVKORExplication& ex = ctx.Trace;
    const long double F = ctx.Info.FSaisiInfo.Fact(ctx.Site.Nature());
    ex.Facteur = static_cast<double>(F);
    const long double g = gain(ctx);
    const long double q = ctx.Info.FSaisiInfo.FModeCalcul == M::Eclairage7 ? 1.0L : m.Quantite();
    const long double V = m.SaisiValeur();
    ex.Valeur = m.SaisiValeur();
    ex.Quantite = static_cast<double>(q);
    return ((F * V) * (1.0L + g / 100.0L)) * q;
}

// P = ((1 + g/100) × (P1 − P2)) × Q of mode 6: the power saved by replacing P1 with P2.
long double puissanceRemplacement(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureChoix& c = KORCalcul::Choix(ctx);
    const long double g = gain(ctx);
    TOVKORExplication& ex = ctx.Trace;
    ex.P1 = c.FParam1;
    ex.P2 = c.FParam2;
    ex.Quantite = ctx.Mesure.Quantite();
    const long double Q = ctx.Mesure.Quantite();
    return ((1.0L + g / 100.0L) * (static_cast<long double>(c.FParam1) - c.FParam2)) * Q;
}

} // namespace

namespace KORCalcul {

TOVKORResultats Eclairage(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureImplantee& m = ctx.Mesure;
    TOVKORExplication& ex = ctx.Trace;
    const long double P =
        ctx.Info.FSaisiInfo.FModeCalcul == M::Eclairage6 ? puissanceRemplacement(ctx) : puissanceFacteur(ctx);

    ex.HeuresUtilisees = true;
    ex.Heures = m.HoraireUtilise();
    ex.HeuresOverride = m.HoraireOverride();
    ex.HeuresDefaut = m.Horaire();

    TOVKORNiveauEffetX niveauE = TOVKORNiveauEffetX::Aucun;
    TOVKORNiveauEffetX niveauC = TOVKORNiveauEffetX::Aucun;
    const long double XE = m.EffetCroises(Eco::Electrique, ctx.Projet, ctx.Site, &niveauE);
    const long double XC = m.EffetCroises(Eco::Combustible, ctx.Projet, ctx.Site, &niveauC);
    ex.XE = {niveauE, static_cast<double>(XE)};
    ex.XC = {niveauC, static_cast<double>(XC)};
    const long double H = m.HoraireUtilise();
    ex.Puissance = static_cast<double>(P);

    TOVKORResultats r;
    r.E = Etape(ctx, Eco::Electrique, TOVKORFormule::EclairageElectrique,
                {static_cast<double>(H), ex.Puissance, ex.XE.Valeur}, (H * (P * (1.0L + XE))) / 1000.0L);
    r.C = Etape(ctx, Eco::Combustible, TOVKORFormule::EclairageCombustible,
                {static_cast<double>(H), ex.Puissance, ex.XC.Valeur}, (H * (P * XC)) / 1000.0L);
    r.Adm = EtapeAdmissible(ctx, r.E, r.C);
    return r;
}

} // namespace KORCalcul
