#pragma once
// A support class (one row of tblClasseAppui): the rate in dollars per admissible kWh that a
// measure's class id selects. Owned by the catalogue's support-class dictionary, keyed by FID.
#include "catalogue/Dictionary.h"

#include <QString>
#include <cstdint>

class TOVKORClasseAppui
{
public:
    std::int32_t FID = 0;
    QString FCode;
    double FAppui = 0.0;

    std::int32_t ID() const { return FID; }
    const QString& Code() const { return FCode; }
    double Appui() const { return FAppui; }
};

class TOVKORClasseAppuiList : public TOVKORDictionary<std::int32_t, TOVKORClasseAppui>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
};
