#pragma once
// Definition of one programme of the utility (one row of tblProgrammeOV): its admissibility
// threshold, default lighting hours and programme-level cross effects. Owned by the catalogue's
// programme dictionary, keyed by programme code.
#include "catalogue/Dictionary.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>

class TOVProgrammeInfo
{
public:
    std::int32_t FID = 0;
    TOVProgramme FCode = 0;
    QString FProgDesc;
    QString FProgVoletDesc;
    // What the admissibility threshold applies to.
    TOVKORModeAdmissibilite FProgModeAdm = TOVKORModeAdmissibilite::NonPrevu;
    std::int32_t FProgSeuil = 0;
    std::int32_t FHoraireEclExterieur = 0;
    std::int32_t FHoraireEclComptoirs = 0;
    std::int32_t FHoraireEclInterieur = 0;
    bool FCanOverrideHoraire = false;
    TOVKOREffetXRec EffetsX;
};

// Programme definitions keyed by programme code; owns them.
using TOVProgrammeInfoList = TOVKORDictionary<TOVProgramme, TOVProgrammeInfo>;
