/*
 * Maps the catalogue's numeric input codes to input kinds and reads a measure's options and its
 * per-level validation rule ids. SetTypeSaisie keeps the raw code and falls back to AUCUN with a
 * logged error, so loading continues past unknown codes. GetOpt and the validation accessors raise
 * EKORError for values outside their enumerations.
 */
#include "catalogue/MesureSaisieInfo.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

std::optional<TOVKORTypeSaisieMesure> TOVKORMesureSaisieInfo::TypeSaisieFromCode(std::int32_t code)
{
    using T = TOVKORTypeSaisieMesure;
    // Codes 16 to 18, code 24 and anything outside 15..35 have no kind; undefined is never
    // returned.
    switch (code) {
    case 15:
        return T::AUCUN;
    case 19:
        return T::SuperficiePlanEau_m2;
    case 20:
        return T::SuperficieGenerique_m2;
    case 21:
        return T::PourcentageBatiment_percent;
    case 22:
        return T::CapaciteRefrigAlimentaire_TR;
    case 23:
        return T::LongueurComptoir_pi;
    case 25:
        return T::LongeurHotte_m;
    case 26:
        return T::Puissance_Watt;
    case 27:
        return T::PuissanceEquipRecup_KW;
    case 28:
        return T::COPConception;
    case 29:
        return T::PuissanceVentilateurTourRefroid_lst;
    case 30:
        return T::TemperatureCondensationMin_lst;
    case 31:
        return T::PuissanceMoteur_lst;
    case 32:
        return T::PuissanceGenerique_lst;
    case 33:
        return T::FluxLumineux_lumen;
    case 34:
        return T::SpecialTARVO;
    case 35:
        return T::SpecialAutre;
    default:
        return std::nullopt;
    }
}

void TOVKORMesureSaisieInfo::SetTypeSaisie(std::int32_t TypeSaisiMesureID)
{
    // Stored before the lookup so FCodeSaisie holds the code even when it maps to no kind.
    FCodeSaisie = TypeSaisiMesureID;
    if (auto kind = TypeSaisieFromCode(TypeSaisiMesureID)) {
        FTypeSaisie = *kind;
        return;
    }
    // An unknown code must not stop the loading: the measure simply has nothing to enter.
    FTypeSaisie = TOVKORTypeSaisieMesure::AUCUN;
    qCCritical(lcCatalogue, KORCatalogueTexts::LogTypeSaisiNonPrevu, TypeSaisiMesureID);
}

bool TOVKORMesureSaisieInfo::GetOpt(TOption Value) const
{
    switch (Value) {
    case TOption::Quantite:
        return FOptQte;
    case TOption::Regulation:
        // Regulation counts as on for any control mode other than Aucune.
        return FOptModeRegulation != TOVKORModeRegulation::Aucune;
    case TOption::DescModele:
        return FOptDescModele;
    case TOption::DLCPremium:
        // The DLCPremium option reads FOptEffLuminaire.
        return FOptEffLuminaire;
    case TOption::ECSElectrique:
        return FOptECSElectique;
    case TOption::TypeEspace:
        return FOptTypeEspace;
    case TOption::OverrideHoraire:
        return FOptOverride_horaire;
    case TOption::NombreGlaces:
        return FOptNbGlace;
    }
    // Reached only when Value is none of the named enumerators, for example an integer cast to
    // TOption.
    throw EKORError(KORCatalogueTexts::ValeurOptionNonDefinie);
}

TOVKORMesureSaisieInfo::TOptions TOVKORMesureSaisieInfo::GetOptSet() const
{
    TOptions options;
    // Casts 0..count-1 to options, so it relies on the enumerators being those consecutive values;
    // a gap would make GetOpt throw.
    for (int i = 0; i < TOVEnumCount<TOption>::value; ++i) {
        const auto option = static_cast<TOption>(i);
        if (GetOpt(option))
            options.include(option);
    }
    return options;
}

namespace {
std::size_t validationIndex(TOVKORTypeValidationMesure typeval)
{
    const int i = static_cast<int>(typeval);
    // Checks the level against the enumeration's count; FValidationID has four slots, one per
    // level.
    if (i < 0 || i >= TOVEnumCount<TOVKORTypeValidationMesure>::value)
        throw EKORError(KORTexts::ValeurHorsLimites.arg(i));
    return static_cast<std::size_t>(i);
}
} // namespace

std::int32_t TOVKORMesureSaisieInfo::GetValidation(TOVKORTypeValidationMesure typeval) const
{
    return FValidationID[validationIndex(typeval)];
}

void TOVKORMesureSaisieInfo::SetValidation(TOVKORTypeValidationMesure typeval, std::int32_t id)
{
    FValidationID[validationIndex(typeval)] = id;
}
