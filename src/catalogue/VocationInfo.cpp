/*
 * Reads and writes the three lighting hours of a use type by TOVKORHoraireEclairage, both going
 * through horaireIndex.
 */
#include "catalogue/VocationInfo.h"

#include "app/KORError.h"
#include "catalogue/Texts.h"

namespace {
std::size_t horaireIndex(TOVKORHoraireEclairage idx)
{
    const int i = static_cast<int>(idx);
    // An ordinal outside the three members raises EKORError before the array is indexed.
    if (i < 0 || i >= TOVEnumCount<TOVKORHoraireEclairage>::value)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(i));
    return static_cast<std::size_t>(i);
}
} // namespace

std::int32_t TOVKORVocationInfo::GetHoraireEclairage(TOVKORHoraireEclairage idx) const
{
    return FHorairesEclairage[horaireIndex(idx)];
}

void TOVKORVocationInfo::SetHoraireEclairage(TOVKORHoraireEclairage idx, std::int32_t Value)
{
    FHorairesEclairage[horaireIndex(idx)] = Value;
}
