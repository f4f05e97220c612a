#pragma once
// The input description of a catalogue measure: what the user enters for it (input kind, bounds,
// options, choice list), its calculation mode, hours, factors by nature and the validation rules
// of its levels. Owned by its measure (TOVKORMesureInfo::FSaisiInfo); filled when the catalogue
// is loaded and read-only afterwards.
#include "catalogue/MesureChoix.h"
#include "catalogue/ProgrammeNature.h"
#include "catalogue/Vocabulary.h"

#include <array>
#include <cstdint>
#include <optional>

class TOVKORMesureSaisieInfo
{
public:
    using TOption = TOVKORMesureSaisieOption;
    using TOptions = TOVKORMesureSaisieOptions;

    // Calculation mode (SetModeCalcul), and the catalogue's code as read, kept because a code
    // without a mode loads as NonPrevu and the messages must still name it.
    TOVKORModeCalcul FModeCalcul = TOVKORModeCalcul::NonPrevu;
    std::uint8_t FCodeModeCalcul = 0;
    TOVKORTypeSaisieMesure FTypeSaisie = TOVKORTypeSaisieMesure::undefined;
    // The catalogue's own input code as read (SetTypeSaisie), kept because an unknown code loads as
    // AUCUN and the catalogue check must still name it; nothing when the kind was set directly.
    std::optional<std::int32_t> FCodeSaisie;
    // Bounds of the entered value; 0 or less: no bound.
    double FSaisieMin = 0.0;
    double FSaisieMax = 0.0;
    // The building's floor area also caps an entered area.
    bool FSaisieMax_SupBatiment = false;
    // Lighting control: which control gain applies, if any.
    TOVKORModeRegulation FOptModeRegulation = TOVKORModeRegulation::Aucune;
    bool FOptQte = false;
    bool FOptDescModele = false;
    bool FOptEffLuminaire = false;
    bool FOptECSElectique = false;
    bool FOptTypeEspace = false;
    bool FOptOverride_horaire = false;
    bool FOptNbGlace = false;
    // Annual hours of the measure itself.
    std::int32_t FHoraire = 0;
    // Rule ids by level (Mesure, Groupe, Batiment, Projet).
    std::array<std::int32_t, 4> FValidationID{};
    // Calculation factor by nature.
    TOVKORNatureArray<double> FFact{0.0};
    TOVKORMesureChoixList fLstChoix;

    TOVKORTypeSaisieMesure TypeSaisie() const { return FTypeSaisie; }
    double SaisieMin() const { return FSaisieMin; }
    double SaisieMax() const { return FSaisieMax; }
    bool SaisieMax_SupBatiment() const { return FSaisieMax_SupBatiment; }
    TOVKORModeRegulation ModeRegulation() const { return FOptModeRegulation; }
    double Fact(TOVKORNature nature) const { return FFact.Get(nature); }
    const TOVKORMesureChoixList& LstChoix() const { return fLstChoix; }
    TOVKORMesureChoixList& LstChoix() { return fLstChoix; }

    // The calculation mode's code, as the catalogue gave it for a mode not provided.
    int CodeModeCalcul() const
    {
        return FModeCalcul == TOVKORModeCalcul::NonPrevu ? FCodeModeCalcul : static_cast<int>(FModeCalcul);
    }
    // Sets the calculation mode from the catalogue's code (tblMesure.mesure_modeCalcul).
    void SetModeCalcul(std::uint8_t code)
    {
        FCodeModeCalcul = code;
        FModeCalcul = modeCalculDuCode(code);
    }
    // Sets the input kind from the catalogue's own code (tblMesure.Mesure_TypeSaisiMesureID).
    // A code without an input kind gives AUCUN and an error line in the diagnostic log.
    void SetTypeSaisie(std::int32_t TypeSaisiMesureID);
    // The input kind of a catalogue code; nothing for a code without one.
    static std::optional<TOVKORTypeSaisieMesure> TypeSaisieFromCode(std::int32_t code);

    // Whether option Value is on; a value outside TOption raises "Valeur de value non définie".
    bool GetOpt(TOption Value) const;
    // The options that are on.
    TOptions GetOptSet() const;
    // The rule id of a level; a level outside the enumeration is a range error.
    std::int32_t GetValidation(TOVKORTypeValidationMesure typeval) const;
    void SetValidation(TOVKORTypeValidationMesure typeval, std::int32_t id);
};
