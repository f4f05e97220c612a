/*
 * Holds the unit table of every model quantity and answers unit lookups from it. construire lists
 * one entry per TOVKORGrandeur in enumeration order. Unites keeps that list in a function-local
 * static built on the first call, and UniteDe indexes it by the enumerator's ordinal, so the list
 * order must match the enum. UniteEnergie and UniteSaisie give the symbols shown beside reference
 * consumptions, direct savings and measure inputs.
 */
#include "model/Units.h"

#include "app/KORError.h"
#include "catalogue/Texts.h"

namespace {

std::vector<TOVKORUnite> construire()
{
    using G = TOVKORGrandeur;
    using S = TOVKORTypeStockage;
    // The position of each entry is its lookup key in UniteDe. Adding, removing or reordering a
    // TOVKORGrandeur without doing the same here makes UniteDe return another quantity's unit.
    return {
        {G::Superficie, QStringLiteral("m²"), QStringLiteral("mètres carrés"), S::Reel64},
        {G::ConsRefElectricite, QStringLiteral("kWh"), QStringLiteral("kilowattheures par année"), S::Entier32},
        {G::ConsRefGazNaturel, QStringLiteral("m³"), QStringLiteral("mètres cubes par année"), S::Entier32},
        {G::ConsRefPropane, QStringLiteral("L"), QStringLiteral("litres par année"), S::Entier32},
        {G::ConsRefMazout, QStringLiteral("L"), QStringLiteral("litres par année"), S::Entier32},
        {G::ConsRefkWh, QStringLiteral("kWh"), QStringLiteral("kilowattheures (équivalents) par année"), S::Entier32},
        {G::Economie, QStringLiteral("kWh"), QStringLiteral("kilowattheures (équivalents) par année"), S::Entier32},
        {G::Horaire, QStringLiteral("h/an"), QStringLiteral("heures par année"), S::Entier32},
        {G::GainControle, QStringLiteral("%"), QStringLiteral("pour cent"), S::Reel64},
        {G::EffetCroise, QString(), QStringLiteral("fraction"), S::Reel64},
        {G::TauxAppui, QStringLiteral("$/kWh"), QStringLiteral("dollars par kilowattheure"), S::Reel64},
        {G::Appui, QStringLiteral("$"), QStringLiteral("dollars"), S::Reel64},
        {G::SeuilKwh, QStringLiteral("kWh"), QStringLiteral("kilowattheures admissibles"), S::Entier32},
        {G::SeuilDollars, QStringLiteral("$"), QStringLiteral("dollars d’appui"), S::Entier32},
    };
}

} // namespace

const std::vector<TOVKORUnite>& Unites()
{
    // Initialised once, on first use; the returned reference stays valid for the rest of the
    // program.
    static const std::vector<TOVKORUnite> unites = construire();
    return unites;
}

const TOVKORUnite& UniteDe(TOVKORGrandeur grandeur)
{
    const auto i = static_cast<std::size_t>(grandeur);
    // With fourteen entries, SeuilDollars (ordinal 13) is the last accepted index; any ordinal of
    // 14 or more raises EKORError.
    if (i >= Unites().size())
        throw EKORError(KORTexts::ValeurHorsLimites.arg(static_cast<int>(grandeur)));
    return Unites()[i];
}

QString UniteEnergie(TOVKORTypeEnergie energie, TOVKORTypeEnergieUnit unit)
{
    // Asking for kWh gives kWh whatever the energy, so a gas saving entered in kWh shows kWh and
    // not m³.
    if (unit == TOVKORTypeEnergieUnit::Kwh)
        return QStringLiteral("kWh");
    switch (energie) {
    case TOVKORTypeEnergie::Electricite:
        return UniteDe(TOVKORGrandeur::ConsRefElectricite).Symbole;
    case TOVKORTypeEnergie::GazNaturel:
        return UniteDe(TOVKORGrandeur::ConsRefGazNaturel).Symbole;
    case TOVKORTypeEnergie::Propane:
        return UniteDe(TOVKORGrandeur::ConsRefPropane).Symbole;
    case TOVKORTypeEnergie::Mazout:
        return UniteDe(TOVKORGrandeur::ConsRefMazout).Symbole;
    }
    // Reached only by a value outside the four energies handled by the switch.
    throw EKORError(KORTexts::ValeurHorsLimites.arg(ordinalOf(energie)));
}

QString UniteSaisie(TOVKORTypeSaisieMesure typeSaisie)
{
    switch (typeSaisie) {
    case TOVKORTypeSaisieMesure::SuperficieGenerique_m2:
    case TOVKORTypeSaisieMesure::SuperficiePlanEau_m2:
        return QStringLiteral("m²");
    case TOVKORTypeSaisieMesure::PourcentageBatiment_percent:
        return QStringLiteral("%");
    case TOVKORTypeSaisieMesure::CapaciteRefrigAlimentaire_TR:
        return QStringLiteral("TR");
    case TOVKORTypeSaisieMesure::LongueurComptoir_pi:
        return QStringLiteral("pi");
    case TOVKORTypeSaisieMesure::LongeurHotte_m:
        return QStringLiteral("m");
    case TOVKORTypeSaisieMesure::Puissance_Watt:
        return QStringLiteral("W");
    case TOVKORTypeSaisieMesure::PuissanceEquipRecup_KW:
        return QStringLiteral("kW");
    case TOVKORTypeSaisieMesure::FluxLumineux_lumen:
        return QStringLiteral("lm");
    default:
        return QString();
    }
}
