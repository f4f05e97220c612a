#pragma once
// The facts of a building that the catalogue needs to tell which measures it may receive: its
// calculation use type, nature, heating source and floor area. The project model fills it from
// its building; the catalogue never depends on the model's classes.
#include "catalogue/Vocabulary.h"

#include <cstdint>

struct TOVKORBatimentCritere
{
    // The use type whose data serve the calculation (FVocationCalculID of the building).
    std::int32_t FVocationCalculID = 0;
    TOVKORNature FNature = TOVKORNature::NonDefini;
    TOVKORSource FSource = TOVKORSource::NonDefini;
    // Floor area, m².
    double FArea = 0.0;
};
