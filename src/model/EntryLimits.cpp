/*
 * Builds the settings of the number fields of step 1 and of the measure editor, and checks values
 * and texts that come from outside the window. Most settings come from entier, which makes a
 * whole-number field between two bounds; ChampSaisie copies the settings a catalogue field
 * carries. ValeurRefusee and TexteRefuse return the end of a French sentence that gives the reason
 * for a refusal, or none when the value fits.
 */
#include "model/EntryLimits.h"

#include "model/MesureSaisieRules.h"
#include "model/NumberFormat.h"

#include <cmath>

namespace {

namespace Texts {
// %1 and %2 are the effective minimum and the maximum, each written with the field's decimals by
// TOVNumberFormat::Nombre.
const QString EntreBornes = QStringLiteral("doit être compris entre %1 et %2");
const QString AuPlusDecimales = QStringLiteral("doit avoir au plus %1 décimale(s)");
const QString Entier = QStringLiteral("doit être un nombre entier");
const QString TropLong = QStringLiteral("doit compter au plus %1 caractères (il en compte %2)");
} // namespace Texts

// PositiveOnly follows the minimum, so a field from 0 upward refuses the minus key, while
// AutreBrut, AutreKwh and TARVO, whose minimum is negative, accept it.
TOVNumberFieldRules entier(double min, double max)
{
    TOVNumberFieldRules rules;
    rules.Decimals = 0;
    rules.MinValue = min;
    rules.MaxValue = max;
    rules.PositiveOnly = min >= 0.0;
    return rules;
}

} // namespace

TOVNumberFieldRules KOREntryLimits::SuperficieBatiment()
{
    return entier(0.0, 1000000.0);
}

TOVNumberFieldRules KOREntryLimits::ConsommationQuantite()
{
    return entier(0.0, 100000000.0);
}

TOVNumberFieldRules KOREntryLimits::ConsommationKwh(TOVKORTypeEnergie energie)
{
    switch (energie) {
    case TOVKORTypeEnergie::GazNaturel:
        return entier(0.0, 775000000.0);
    case TOVKORTypeEnergie::Propane:
        return entier(0.0, 532000000.0);
    case TOVKORTypeEnergie::Mazout:
        return entier(0.0, 758000000.0);
    // Any other energy takes the same ceiling as ConsommationQuantite.
    default:
        return entier(0.0, 100000000.0);
    }
}

TOVNumberFieldRules KOREntryLimits::HoraireAnnuel()
{
    TOVNumberFieldRules rules = entier(0.0, 8760.0);
    // A number beyond 8 760 stays shown, so that its warning button can be reached.
    rules.KeepBeyondBounds = true;
    return rules;
}

TOVNumberFieldRules KOREntryLimits::AutreBrut()
{
    return entier(-50000000.0, 50000000.0);
}

TOVNumberFieldRules KOREntryLimits::AutreKwh()
{
    return entier(-50000000.0, 500000000.0);
}

TOVNumberFieldRules KOREntryLimits::TARVO(TOVKORTypeEnergie energie)
{
    return entier(energie == TOVKORTypeEnergie::Electricite ? -1000000000.0 : -100000000.0, 100000000.0);
}

TOVNumberFieldRules KOREntryLimits::ChampSaisie(const TOVKORChampNombre& champ)
{
    TOVNumberFieldRules rules;
    rules.Decimals = champ.Decimals;
    rules.MinValue = champ.MinValue;
    rules.MaxValue = champ.MaxValue;
    rules.PositiveOnly = champ.PositiveOnly;
    return rules;
}

std::optional<QString> KOREntryLimits::ValeurRefusee(double value, const TOVNumberFieldRules& rules)
{
    // A negative Decimals counts as 0, both for rounding and for writing the bounds.
    const int decimals = std::max(rules.Decimals, 0);
    // Comparisons with NaN are all false, so without isfinite a NaN would pass the bounds check.
    if (!std::isfinite(value) || value < rules.EffectiveMin() || value > rules.MaxValue)
        return Texts::EntreBornes.arg(TOVNumberFormat::Nombre(rules.EffectiveMin(), decimals),
                                      TOVNumberFormat::Nombre(rules.MaxValue, decimals));
    // A value is refused when rounding would change it: 12.5 with 0 decimals rounds to 13 and gets
    // Entier; 2.345 with 2 decimals rounds to 2.35 and gets AuPlusDecimales.
    if (TOVEntryRules::RoundHalfAwayFromZero(value, decimals) != value)
        return decimals == 0 ? Texts::Entier : Texts::AuPlusDecimales.arg(decimals);
    return std::nullopt;
}

std::optional<QString> KOREntryLimits::TexteRefuse(const QString& text, int maxLength)
{
    // The length is counted in UTF-16 code units.
    if (text.size() <= maxLength)
        return std::nullopt;
    return Texts::TropLong.arg(maxLength).arg(text.size());
}
