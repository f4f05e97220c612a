#pragma once
// The bonus of a building of the custom programme (code 3): T1, the sum of the rates of the ticked
// items of the sections of kind 1 (uncapped), plus T2, the sum for the sections of kind 2, capped
// at the grid's AppuiMax. The bonus dialog and kor-cli both call these operations; they own
// nothing and read the grid as loaded (sections and items in loading order).
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

class TOVKORGrilleAppui;
class TOVKORSite;

struct TOVKORBonusTotals
{
    double T1 = 0.0;         // ticked items of the sections of kind 1
    double T2 = 0.0;         // ticked items of the sections of kind 2, before the cap
    double T2Plafonne = 0.0; // T2, or AppuiMax when T2 reaches it
    double AppuiMax = 0.0;   // the grid's cap
    double Bonus = 0.0;      // T1 + T2Plafonne, in $/kWh

    // "Bonification admissible : 0,060 $/kWh" (locale separators).
    QString BonificationText() const;
    // "Maximum cumulatif des sections 2 à 5 : 0,050 $/kWh".
    QString MaximumText() const;
    // The capped T2 as "0,050 $/kWh".
    QString PlafonneText() const;
};

// Totals of a grid for the items that `estCoche` says are ticked. Sections of another kind than 1
// or 2 have no list in the dialog and count in neither total.
TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const std::function<bool(std::int32_t)>& estCoche);
// Totals for a set of ticked item ids.
TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const QSet<std::int32_t>& coches);
// Totals for the items a building has ticked (GetAppuiSelectionner).
TOVKORBonusTotals ComputeBonus(const TOVKORGrilleAppui& grille, const TOVKORSite& site);

// What the dialog does when it closes: stores the ticked state of every item of the sections of
// kind 1 and 2 (true for the ids of `coches`, false for the others) and sets the building's bonus
// to the totals' Bonus. Returns the totals.
TOVKORBonusTotals StoreBonus(TOVKORSite& site, const TOVKORGrilleAppui& grille, const QSet<std::int32_t>& coches);
