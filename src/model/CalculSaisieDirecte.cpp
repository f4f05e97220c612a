// Direct-entry modes: the savings the user entered per energy, in kWh: E = T(electricity),
// C = T((natural gas + propane) + fuel oil), Adm = the smaller of E and E + C.
#include "model/CalculMesure.h"
#include "model/MesureImplantee.h"

namespace KORCalcul {

TOVKORResultats SaisieDirecte(const TOVKORContexteCalcul& ctx)
{
    TOVKORExplication& ex = ctx.Trace;
    ex.SaisieDirecte = true;
    auto kwh = [&](TOVKORTypeEnergie energie) {
        const double v = ctx.Mesure.GetConsommation(energie, TOVKORTypeEnergieUnit::Kwh);
        ex.Kwh[static_cast<std::size_t>(ordinalOf(energie))] = v;
        return v;
    };
    const double elec = kwh(TOVKORTypeEnergie::Electricite);
    const double gaz = kwh(TOVKORTypeEnergie::GazNaturel);
    const double propane = kwh(TOVKORTypeEnergie::Propane);
    const double mazout = kwh(TOVKORTypeEnergie::Mazout);

    TOVKORResultats r;
    r.E = Etape(ctx, TOVKORTypeEconomie::Electrique, TOVKORFormule::SaisieElectrique, {elec}, elec);
    r.C = Etape(ctx, TOVKORTypeEconomie::Combustible, TOVKORFormule::SaisieCombustible, {gaz, propane, mazout},
                (static_cast<long double>(gaz) + propane) + mazout);
    r.Adm = EtapeAdmissible(ctx, r.E, r.C);
    return r;
}

} // namespace KORCalcul
