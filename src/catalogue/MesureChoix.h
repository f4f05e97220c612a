#pragma once
// One entry of a measure's choice list (one row of tblMesure_Choix): the text shown, the values
// used by the calculation and whether the entry is offered to new and existing buildings. Owned
// by the measure's input description (TOVKORMesureSaisieInfo::fLstChoix); implemented measures
// borrow it. Several measures may share a catalogue list: each gets its own objects.
#include "catalogue/Dictionary.h"
#include "catalogue/ProgrammeNature.h"

#include <QString>
#include <cstdint>

class TOVKORMesureChoix
{
public:
    std::int32_t FID = 0;
    std::int32_t FOrdre = 0;
    QString FDesc;
    double FParam1 = 0.0;
    double FParam2 = 0.0;
    TOVKORNatureArray<bool> FVisible{false};

    // Whether the entry is offered for nature Nat; another nature than NouveauBatiment or
    // BatimentExistant is a range error.
    bool GetVisibleNature(TOVKORNature Nat) const { return FVisible.Get(Nat); }
};

class TOVKORMesureChoixList;

// The choices by FOrdre ascending (the order in which they are shown).
class TOVKORMesureChoixEnumerator : public TOVKORSortedSnapshot<TOVKORMesureChoix>
{
public:
    explicit TOVKORMesureChoixEnumerator(const TOVKORMesureChoixList& list);
};

class TOVKORMesureChoixList : public TOVKORDictionary<std::int32_t, TOVKORMesureChoix>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
    TOVKORMesureChoixEnumerator GetEnumerator() const { return TOVKORMesureChoixEnumerator(*this); }
};

inline TOVKORMesureChoixEnumerator::TOVKORMesureChoixEnumerator(const TOVKORMesureChoixList& list)
{
    take(list.Values(), [](const TOVKORMesureChoix* a, const TOVKORMesureChoix* b) { return a->FOrdre < b->FOrdre; });
}
