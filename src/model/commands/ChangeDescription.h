#pragma once
// What a change of the project touched, found by comparing the states before and after it, and its
// short French name ("suppression de la mesure 4", "modification du nom du bâtiment 2"). The name is
// the caption of "Annuler" and "Rétablir"; the rest tells the window where to show the change.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <vector>

class TKORInstantane;

// The part of the project a change touched, the first one found: measures, then a building's fields
// (nature and source first, since choosing them also clears the consumptions), then the project's.
enum class TKORChampModifie
{
    Aucun,
    Mesures,
    Nature,
    Source,
    Bonification,
    Nom,
    Adresse,
    Ville,
    CodePostal,
    Superficie,
    Vocation,
    Consommation,
    NoDossier,
    Declaration,
};

// The step whose page shows a change.
enum class TKOREtapeDuChangement
{
    Batiments = 1,
    Mesures = 2,
    Sommaire = 3,
};

struct TKORDescriptionChangement
{
    TKORChampModifie Champ = TKORChampModifie::Aucun;
    std::int32_t NoBatiment = 0;                                // 0: the project's own fields
    TOVKORTypeEnergie Energie = TOVKORTypeEnergie::Electricite; // for Consommation
    std::vector<std::int32_t> Ajoutees;                         // measure numbers, ascending
    std::vector<std::int32_t> Supprimees;                       // measure numbers, ascending
    std::vector<std::int32_t> Modifiees;                        // measure numbers, ascending
    QString Nom;

    TKOREtapeDuChangement Etape() const;
    // Typing into one field gives one change per key: those of the same field of the same building
    // may become one. Measures, bonus and declaration changes stay apart.
    bool PeutFusionnerAvec(const TKORDescriptionChangement& suivant) const;
};

// The change from `avant` to `apres` (Champ Aucun and an empty name when both are equal).
TKORDescriptionChangement DecrireChangement(const TKORInstantane& avant, const TKORInstantane& apres);
