#pragma once
// A validation rule of the catalogue (one row of tblValidation) with its groups of measures
// (tblGroupeMesureValidation, tblGroupeMesureValidationMesure). The catalogue's rule dictionary
// owns the rules (Master); borrowing lists are made with CreateReference. Each rule owns its groups.
#include "catalogue/Dictionary.h"
#include "catalogue/IdBooleanDictionary.h"

#include <QString>
#include <cstdint>

class TOVKORGroupeMesureValidation
{
public:
    std::int32_t FID = 0;
    QString FDescription;
    // Equals the number of the rule the group belongs to.
    std::int32_t FTypeGroupe = 0;
    // The catalogue measures of the group (used as a set: every value is true).
    TOVKORIdBooleanDictionary FDictMesureID;

    std::int32_t ID() const { return FID; }
    const QString& Description() const { return FDescription; }
    std::int32_t TypeGroupe() const { return FTypeGroupe; }
};

class TOVKORGroupeMesureValidationList : public TOVKORDictionary<std::int32_t, TOVKORGroupeMesureValidation>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
};

class TOVKORValidationInfo
{
public:
    std::int32_t FDBID = 0;
    // Rule number: order of presentation and link to the measure groups.
    std::int32_t FNo = 0;
    std::uint8_t FLevel = 0;
    std::uint8_t FCode = 0;
    std::uint8_t FPortee = 0;
    QString FDesc;
    QString FMessage;
    QString FSolution;
    double FParam = 0.0;
    TOVKORGroupeMesureValidationList FLstGroupe;
};

class TOVKORValidationList;

// The rules of one scope (FPortee), by FNo ascending.
class TOVKORValidationEnumerator : public TOVKORSortedSnapshot<TOVKORValidationInfo>
{
public:
    TOVKORValidationEnumerator(const TOVKORValidationList& list, std::uint8_t portee);
};

class TOVKORValidationList : public TOVKORDictionary<std::int32_t, TOVKORValidationInfo>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
    // A list that borrows rules owned by the catalogue.
    static TOVKORValidationList CreateReference() { return TOVKORValidationList(TOVKORDictionnaryType::Reference); }
    TOVKORValidationEnumerator GetEnumerator(std::uint8_t portee) const
    {
        return TOVKORValidationEnumerator(*this, portee);
    }
};
