/*
 * Gives access to the two bonus grids of the catalogue by building nature and empties the whole
 * catalogue so it can be loaded again. grilleIndex maps NouveauBatiment to slot 0 and
 * BatimentExistant to slot 1 of FGrillesAppui.
 */
#include "catalogue/Catalogue.h"

#include "catalogue/Texts.h"

namespace {
std::size_t grilleIndex(TOVKORNature Nat)
{
    switch (Nat) {
    case TOVKORNature::NouveauBatiment:
        return 0;
    case TOVKORNature::BatimentExistant:
        return 1;
    default:
        // Any other nature, including NonDefini, raises EKORError carrying the nature's integer
        // value, so no index outside the two-element array is ever returned.
        throw EKORError(KORTexts::NatureSansGrille.arg(static_cast<int>(Nat)));
    }
}
} // namespace

TOVKORGrilleAppui& TOVKORCatalogue::GetGrilleAppui(TOVKORNature Nat)
{
    return FGrillesAppui[grilleIndex(Nat)];
}

const TOVKORGrilleAppui& TOVKORCatalogue::GetGrilleAppui(TOVKORNature Nat) const
{
    return FGrillesAppui[grilleIndex(Nat)];
}

void TOVKORCatalogue::Clear()
{
    FLstCategorieMesure.Clear();
    FLstValidation.Clear();
    FLstEclGainControl.Clear();
    FLStClasseAppui.Clear();
    FLstVoc.Clear();
    FProgOVInfoList.Clear();
    // The grids are fixed members that cannot be emptied, so each one's values are set to zero and
    // its groups are cleared.
    for (TOVKORGrilleAppui& grille : FGrillesAppui) {
        grille.FAppuiBase = 0.0;
        grille.FAppuiMax = 0.0;
        grille.FGroups.Clear();
    }
}
