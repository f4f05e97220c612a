#pragma once
// The admissible savings of a building from its totals: the smaller of its total savings (electrical
// plus fuel) and its electrical savings, raised to 0 when negative. The building applies it to its
// live measures, the comparison with a project file to the figures the file stores.
#include <algorithm>
#include <cstdint>

inline std::int64_t EconomiesAdmissiblesDe(std::int64_t economiesBatiment, std::int64_t economiesElectrique)
{
    return std::max<std::int64_t>(0, std::min(economiesBatiment, economiesElectrique));
}
