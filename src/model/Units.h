#pragma once
// The fixed units of every quantity of the model, as data for the user interface and the reports.
// There is no unit switch and no conversion anywhere: a quantity is entered, stored, computed, saved
// and shown in the unit below. Read-only tables built at compile time.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <vector>

// The quantities of the model.
enum class TOVKORGrandeur
{
    Superficie,         // FArea of a building
    ConsRefElectricite, // FConsRef[Electricite]
    ConsRefGazNaturel,  // FConsRef[GazNaturel]
    ConsRefPropane,     // FConsRef[Propane]
    ConsRefMazout,      // FConsRef[Mazout]
    ConsRefkWh,         // FConsRefkWh
    Economie,           // savings of a measure, a building, the project (fuel in kWh equivalent)
    Horaire,            // FHoraire, FHoraireAnnuelOverride
    GainControle,       // control gains
    EffetCroise,        // cross-effect factors (a fraction)
    TauxAppui,          // support rates
    Appui,              // support amounts
    SeuilKwh,           // admissibility threshold, mode 1
    SeuilDollars,       // admissibility threshold, mode 2
};

// How a quantity is held in memory and in the project file.
enum class TOVKORTypeStockage
{
    Entier32, // 32-bit signed integer
    Reel64,   // 64-bit real
};

struct TOVKORUnite
{
    TOVKORGrandeur Grandeur;
    QString Symbole;     // shown after a value ("m²", "kWh", "$/kWh"); empty for a pure number
    QString Description; // in words ("mètres carrés")
    TOVKORTypeStockage Stockage;
};

// The unit of a quantity.
const TOVKORUnite& UniteDe(TOVKORGrandeur grandeur);
// Every quantity with its unit, in the order of the enumeration.
const std::vector<TOVKORUnite>& Unites();

// Unit of a reference consumption or a directly entered saving: kWh, m³, L, L in the energy's own
// unit (Energy), kWh otherwise.
QString UniteEnergie(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit = TOVKORTypeEnergieUnit::Energy);
// Unit of the value entered for a measure of an input kind ("m²", "%", "TR", "pi", "m", "W", "kW",
// "lm"); empty for the kinds without a unit (lists, COP, none, direct entry).
QString UniteSaisie(TOVKORTypeSaisieMesure typeSaisie);
