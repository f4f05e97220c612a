#pragma once
// A lighting control mode (one row of tblGainControle) and its gains in percent for interior,
// exterior and refrigerated-counter lighting. A gain the catalogue leaves NULL stays a quiet NaN.
// Owned by the catalogue's control-mode dictionary, keyed by FID; implemented measures borrow it.
#include "catalogue/Dictionary.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <limits>

class TOVKORGainControl
{
public:
    std::int32_t FID = 0;
    QString FDesc;
    double FGainComptoirs = std::numeric_limits<double>::quiet_NaN();
    double FGainInterieur = std::numeric_limits<double>::quiet_NaN();
    double FGainExterieur = std::numeric_limits<double>::quiet_NaN();

    // The gain that a regulation mode takes; NaN without regulation or when the catalogue left it
    // empty.
    double Gain(TOVKORModeRegulation regulation) const
    {
        switch (regulation) {
        case TOVKORModeRegulation::Exterieur:
            return FGainExterieur;
        case TOVKORModeRegulation::Interieur:
            return FGainInterieur;
        case TOVKORModeRegulation::Comptoirs:
            return FGainComptoirs;
        case TOVKORModeRegulation::Aucune:
            break;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

    // Every control mode applies to every category.
    bool IsActif(std::int32_t CategorieID) const
    {
        (void)CategorieID;
        return true;
    }
};

class TOVKORGainControlList;

// Control modes by description ascending, comparing character by character with only the letters
// a to z folded to upper case (any other character, accented letters included, by its code).
class TOVKORGainControlListEnumerator : public TOVKORSortedSnapshot<TOVKORGainControl>
{
public:
    explicit TOVKORGainControlListEnumerator(const TOVKORGainControlList& list);
    // < 0, 0 or > 0 as a sorts before, with or after b.
    static int CompareDesc(const QString& a, const QString& b);
};

class TOVKORGainControlList : public TOVKORDictionary<std::int32_t, TOVKORGainControl>
{
public:
    using TOVKORDictionary::TOVKORDictionary;
    TOVKORGainControlListEnumerator GetEnumerator() const { return TOVKORGainControlListEnumerator(*this); }
};
