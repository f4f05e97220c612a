#pragma once
// A building use type (one row of tblVocation): its lighting hours and use-type cross effects.
// Owned by the catalogue's use-type dictionary, keyed by FID.
#include "catalogue/Dictionary.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <array>
#include <cstdint>

class TOVKORVocationInfo
{
public:
    std::int32_t FID = 0;
    // The use type whose data serve the calculation; 0 or less: the use type itself.
    std::int32_t FDatabaseID = 0;
    QString FNom;
    std::array<std::int32_t, 3> FHorairesEclairage{};
    TOVKOREffetXRec FEffetX;

    std::int32_t GetHoraireEclairage(TOVKORHoraireEclairage idx) const;
    void SetHoraireEclairage(TOVKORHoraireEclairage idx, std::int32_t Value);
};

class TOVKORVocationList : public TOVKORDictionary<std::int32_t, TOVKORVocationInfo>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
};
