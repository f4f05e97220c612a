#pragma once
// Index helpers for the catalogue's per-(programme, nature) and per-nature tables. The tables hold
// programme 1..3 by building nature NouveauBatiment, BatimentExistant, programme by programme with
// the nature varying fastest. Only those two natures have entries: another nature is a range error,
// and so is a programme code outside 1..3 (it would otherwise index outside the table).
#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Texts.h"
#include "catalogue/Vocabulary.h"

#include <array>

inline constexpr int ProgrammeNatureCount = 6;

// 0 for NouveauBatiment, 1 for BatimentExistant; EKORError for another nature.
inline int NatureIndex(TOVKORNature nature)
{
    switch (nature) {
    case TOVKORNature::NouveauBatiment:
        return 0;
    case TOVKORNature::BatimentExistant:
        return 1;
    default:
        throw EKORError(KORTexts::ValeurHorsLimites.arg(static_cast<int>(nature)));
    }
}

// Slot of (programme, nature) in a six-entry table.
inline int ProgrammeNatureIndex(TOVProgramme programme, TOVKORNature nature)
{
    if (programme < ProgrammeSI_Presc || programme > ProgrammeOE_SurM)
        throw EKORError(KORCatalogueTexts::ProgrammeHorsLimites.arg(static_cast<int>(programme)));
    return (programme - 1) * 2 + NatureIndex(nature);
}

// A value per building nature (NouveauBatiment, BatimentExistant).
template <typename T> class TOVKORNatureArray
{
public:
    explicit TOVKORNatureArray(T initial = T{}) { m_values.fill(initial); }
    T Get(TOVKORNature nature) const { return m_values[static_cast<std::size_t>(NatureIndex(nature))]; }
    void Set(TOVKORNature nature, T value) { m_values[static_cast<std::size_t>(NatureIndex(nature))] = value; }

private:
    std::array<T, 2> m_values{};
};

// A value per (programme, nature).
template <typename T> class TOVKORProgrammeNatureArray
{
public:
    explicit TOVKORProgrammeNatureArray(T initial = T{}) { m_values.fill(initial); }
    T Get(TOVProgramme programme, TOVKORNature nature) const
    {
        return m_values[static_cast<std::size_t>(ProgrammeNatureIndex(programme, nature))];
    }
    void Set(TOVProgramme programme, TOVKORNature nature, T value)
    {
        m_values[static_cast<std::size_t>(ProgrammeNatureIndex(programme, nature))] = value;
    }

private:
    std::array<T, ProgrammeNatureCount> m_values{};
};

// The natures that have entries, in table order.
inline constexpr std::array<TOVKORNature, 2> CatalogueNatures = {TOVKORNature::NouveauBatiment,
                                                                 TOVKORNature::BatimentExistant};
// The programmes that have entries, in table order.
inline constexpr std::array<TOVProgramme, 3> CatalogueProgrammes = {ProgrammeSI_Presc, ProgrammeOE_Presc,
                                                                    ProgrammeOE_SurM};
