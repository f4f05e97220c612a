#pragma once
// Which catalogue measures a building may receive: the current-situation flags that the measure
// editor recomputes for the project's programme and a building. The availability test of one
// measure is TOVKORMesureInfo::IsActifFor (programme, building, curves).
#include "catalogue/BatimentCritere.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/CourbeDisponibilite.h"

// Sets m_CurrentlyActive of every measure to its availability for (programme, batiment), and of
// every category that holds an available measure, itself or through a descendant. Every flag is
// cleared first. A failure of the test (a range error, a database error) propagates and leaves
// the flags as far as they got.
void ReInitChoixAjoutMesure(TOVKORCategorieMesureList& categories, TOVProgramme programme,
                            const TOVKORBatimentCritere& batiment, TOVKORCourbeDisponibilite& courbes);
// Same, preparing the curve lookup once for this pass on the catalogue connection db.
void ReInitChoixAjoutMesure(TOVKORCategorieMesureList& categories, TOVProgramme programme,
                            const TOVKORBatimentCritere& batiment, TOVDatabase& db);
