// List modes: the chosen list item gives a power P1 per unit, used for the measure's own annual
// hours Hc: E = T((Q × P1) × Hc), no fuel savings, Adm = the smaller of E and E + C. An hours
// override does not apply: the catalogue fixes the hours.
#include "app/KORError.h"
#include "catalogue/MesureChoix.h"
#include "catalogue/MesureInfo.h"
#include "model/CalculMesure.h"
#include "model/MesureImplantee.h"
#include "model/Texts.h"

namespace KORCalcul {

TOVKORResultats Liste(const TOVKORContexteCalcul& ctx)
{
    const TOVKORMesureInfo& info = ctx.Info;
    const TOVKORMesureSaisieInfo& saisie = info.FSaisiInfo;
    // The catalogue must give the measure its own hours.
    if (info.FTypeHoraire != TOVKORTypeHoraire::Mesure)
        throw EKORError(KORModelTexts::HoraireMesureAttendu.arg(info.FNom).arg(static_cast<int>(info.FTypeHoraire)));
    const TOVKORMesureChoix& c = Choix(ctx);
    TOVKORExplication& ex = ctx.Trace;
    ex.Quantite = ctx.Mesure.Quantite();
    ex.P1 = c.FParam1;
    ex.HeuresUtilisees = true;
    ex.HeuresCatalogue = true;
    ex.Heures = saisie.FHoraire;

    const long double Q = ctx.Mesure.Quantite();
    TOVKORResultats r;
    r.E = Etape(ctx, TOVKORTypeEconomie::Electrique, TOVKORFormule::ListeElectrique,
                {ex.Quantite, c.FParam1, static_cast<double>(saisie.FHoraire)},
                (Q * static_cast<long double>(c.FParam1)) * static_cast<long double>(saisie.FHoraire));
    r.C = EtapeNulle(ctx, TOVKORTypeEconomie::Combustible, TOVKORFormule::ListeSansCombustible);
    r.Adm = EtapeAdmissible(ctx, r.E, r.C);
    return r;
}

} // namespace KORCalcul
