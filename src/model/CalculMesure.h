#pragma once
// The savings calculation of an implemented measure, one function per family of calculation modes
// (TOVKORFamilleCalcul): a savings curve segment, a lighting formula, a list choice with the
// measure's hours, directly entered savings. Each reads the measure's inputs, its building and the
// catalogue, records every step in the trace and returns the three results; the measure
// (TOVKORMesureImplantee::UpdateEconomie) picks the family and publishes the results. Errors of the
// catalogue or of range raise EKORError.
#include "catalogue/Vocabulary.h"
#include "model/Explication.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

class TOVKORMesureImplantee;
class TOVKORMesureInfo;
class TOVKORMesureChoix;
class TOVKORProject;
class TOVKORSite;

// The three results of a calculation, in kWh per year.
struct TOVKORResultats
{
    std::int32_t E = 0;   // electrical
    std::int32_t C = 0;   // fuel, kWh equivalent
    std::int32_t Adm = 0; // admissible
};

// What every family reads and writes: the measure with its inputs, its catalogue measure, the
// project and building it is calculated in, and the trace to fill.
struct TOVKORContexteCalcul
{
    const TOVKORMesureImplantee& Mesure;
    const TOVKORMesureInfo& Info;
    TOVKORProject& Projet;
    const TOVKORSite& Site;
    TOVKORExplication& Trace;
};

namespace KORCalcul {

// The one conversion of a formula's extended-precision value into a result: truncation toward zero
// into a 32-bit integer (written T in the formulas). NaN or a value beyond 32 bits raises EKORError.
std::int32_t TronqueVers32Bits(long double valeur, const TOVKORMesureInfo& info);
// T of a formula's value, recorded in the trace as the step of result `kind` with its values.
std::int32_t Etape(const TOVKORContexteCalcul& ctx, TOVKORTypeEconomie kind, TOVKORFormule formule,
                   std::initializer_list<double> termes, long double valeur);
// A result that is 0 by the family's rule, recorded with its reason.
std::int32_t EtapeNulle(const TOVKORContexteCalcul& ctx, TOVKORTypeEconomie kind, TOVKORFormule formule);
// The admissible rule of the formula families: the smaller of E and E + C, so that positive fuel
// savings never raise it; recorded in the trace. A sum beyond 32 bits raises EKORError.
std::int32_t EtapeAdmissible(const TOVKORContexteCalcul& ctx, std::int32_t e, std::int32_t c);
// a × b; a product beyond 32 bits raises EKORError.
std::int32_t Produit(std::int32_t a, std::int32_t b, const TOVKORMesureInfo& info);
// The measure's chosen list item; none raises EKORError.
const TOVKORMesureChoix& Choix(const TOVKORContexteCalcul& ctx);

// Modes Courbe1, 2, 10, 11, 12, 14, 15. Nothing when no curve segment covers the lookup value:
// the error message has been shown through the dialog service and the trace says so.
std::optional<TOVKORResultats> Courbe(const TOVKORContexteCalcul& ctx);
// Modes Eclairage5, 6, 7, 13.
TOVKORResultats Eclairage(const TOVKORContexteCalcul& ctx);
// Modes Liste3, 4.
TOVKORResultats Liste(const TOVKORContexteCalcul& ctx);
// Modes SaisieDirecte8, 9.
TOVKORResultats SaisieDirecte(const TOVKORContexteCalcul& ctx);

} // namespace KORCalcul
