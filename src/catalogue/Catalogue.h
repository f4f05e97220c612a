#pragma once
// The whole reference catalogue in memory: programmes, use types, measure categories with their
// measures, validation rules, lighting control modes, support classes and the bonus grids of the
// two building natures. Owned by the application object for the whole run; filled once by
// LoadCatalogue (CatalogueLoader.h) and read-only afterwards, apart from the measure editor's
// current-situation flags. Every container owns its objects.
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/ClasseAppui.h"
#include "catalogue/GainControl.h"
#include "catalogue/GrilleAppui.h"
#include "catalogue/ProgrammeInfo.h"
#include "catalogue/ValidationInfo.h"
#include "catalogue/VocationInfo.h"

#include <array>

class TOVKORCatalogue
{
public:
    TOVKORCatalogue() = default;
    TOVKORCatalogue(const TOVKORCatalogue&) = delete;
    TOVKORCatalogue& operator=(const TOVKORCatalogue&) = delete;

    TOVProgrammeInfoList& ProgOVInfoList() { return FProgOVInfoList; }
    const TOVProgrammeInfoList& ProgOVInfoList() const { return FProgOVInfoList; }
    TOVKORVocationList& Vocations() { return FLstVoc; }
    const TOVKORVocationList& Vocations() const { return FLstVoc; }
    TOVKORCategorieMesureList& CategorieMesure() { return FLstCategorieMesure; }
    const TOVKORCategorieMesureList& CategorieMesure() const { return FLstCategorieMesure; }
    TOVKORValidationList& ListeValidation() { return FLstValidation; }
    const TOVKORValidationList& ListeValidation() const { return FLstValidation; }
    TOVKORGainControlList& LstEclGainControl() { return FLstEclGainControl; }
    const TOVKORGainControlList& LstEclGainControl() const { return FLstEclGainControl; }
    // The support classes (no property of their own in the application object).
    TOVKORClasseAppuiList& LstClasseAppui() { return FLStClasseAppui; }
    const TOVKORClasseAppuiList& LstClasseAppui() const { return FLStClasseAppui; }

    // The bonus grid of a building nature; a nature other than NouveauBatiment or
    // BatimentExistant is a range error.
    TOVKORGrilleAppui& GetGrilleAppui(TOVKORNature Nat);
    const TOVKORGrilleAppui& GetGrilleAppui(TOVKORNature Nat) const;

    // Both grids, NouveauBatiment then BatimentExistant.
    const std::array<TOVKORGrilleAppui, 2>& GrillesAppui() const { return FGrillesAppui; }

    // The measure with that id in any category, nullptr if none.
    TOVKORMesureInfo* FindMesureByID(std::int32_t MesureID) const
    {
        return FLstCategorieMesure.FindMesureByID(MesureID);
    }

    // Empties every container and resets both grids.
    void Clear();

private:
    TOVProgrammeInfoList FProgOVInfoList{TOVKORDictionnaryType::Master};
    TOVKORVocationList FLstVoc{TOVKORDictionnaryType::Master};
    TOVKORCategorieMesureList FLstCategorieMesure{TOVKORDictionnaryType::Master};
    TOVKORValidationList FLstValidation{TOVKORDictionnaryType::Master};
    TOVKORGainControlList FLstEclGainControl{TOVKORDictionnaryType::Master};
    TOVKORClasseAppuiList FLStClasseAppui{TOVKORDictionnaryType::Master};
    // NouveauBatiment, BatimentExistant.
    std::array<TOVKORGrilleAppui, 2> FGrillesAppui;
};
