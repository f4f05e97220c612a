/*
 * Shared steps of the calculation families: each formula value goes through Etape, which writes
 * the step into the trace slot of its result kind and truncates it with TronqueVers32Bits.
 * EtapeAdmissible works on E and C results that are already truncated.
 */
#include "model/CalculMesure.h"

#include "app/KORError.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/Texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KORCalcul {

std::int32_t TronqueVers32Bits(long double valeur, const TOVKORMesureInfo& info)
{
    if (std::isnan(valeur))
        throw EKORError(KORModelTexts::ResultatNonNumerique);
    // The range test comes after truncation, so 2147483647.9 passes as 2147483647 and −2.7 becomes
    // −2; an infinite value fails the test.
    const long double tronque = std::trunc(valeur);
    if (tronque < static_cast<long double>(std::numeric_limits<std::int32_t>::min()) ||
        tronque > static_cast<long double>(std::numeric_limits<std::int32_t>::max()))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(info.FNom));
    return static_cast<std::int32_t>(tronque);
}

std::int32_t Etape(const TOVKORContexteCalcul& ctx, TOVKORTypeEconomie kind, TOVKORFormule formule,
                   std::initializer_list<double> termes, long double valeur)
{
    TOVKOREtapeCalcul& etape = ctx.Trace.Etapes[static_cast<std::size_t>(kind)];
    etape.Formule = formule;
    // Slots past the given terms become NaN so that values from an earlier step do not remain;
    // terms past the array's size are dropped.
    etape.Termes.fill(TOVKORExplication::NaN);
    std::copy_n(termes.begin(), std::min(termes.size(), etape.Termes.size()), etape.Termes.begin());
    // The raw value is stored before truncation, so it stays in the trace when truncation raises.
    etape.Valeur = valeur;
    etape.Resultat = TronqueVers32Bits(valeur, ctx.Info);
    return etape.Resultat;
}

std::int32_t EtapeNulle(const TOVKORContexteCalcul& ctx, TOVKORTypeEconomie kind, TOVKORFormule formule)
{
    return Etape(ctx, kind, formule, {}, 0.0L);
}

std::int32_t EtapeAdmissible(const TOVKORContexteCalcul& ctx, std::int32_t e, std::int32_t c)
{
    std::int32_t somme = 0;
    if (__builtin_add_overflow(e, c, &somme))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(ctx.Info.FNom));
    // E = 500 and C = −200 give a sum of 300 and Adm 300; C = 200 gives a sum of 700 and Adm 500.
    const std::int32_t adm = std::min(e, somme);
    return Etape(ctx, TOVKORTypeEconomie::Admissible, TOVKORFormule::AdmissibleMinimum,
                 {static_cast<double>(e), static_cast<double>(somme)}, adm);
}

std::int32_t Produit(std::int32_t a, std::int32_t b, const TOVKORMesureInfo& info)
{
    std::int32_t r = 0;
    if (__builtin_mul_overflow(a, b, &r))
        throw EKORError(KORModelTexts::MesureResultatHorsLimites.arg(info.FNom));
    return r;
}

const TOVKORMesureChoix& Choix(const TOVKORContexteCalcul& ctx)
{
    if (!ctx.Mesure.SaisiChoix())
        throw EKORError(KORModelTexts::ChoixAbsent.arg(ctx.Info.FNom));
    return *ctx.Mesure.SaisiChoix();
}

} // namespace KORCalcul
