#include "catalogue/MesureDisponibilite.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

namespace {

// The lower bound of ValeurMax that a curve row must reach for mode 2: the building's area when
// the curve is read at the area, 0 when it is read at the entered value.
double valeurMode2(const TOVKORMesureInfo& mesure, const TOVKORBatimentCritere& batiment)
{
    switch (mesure.FSaisiInfo.FTypeSaisie) {
    case TOVKORTypeSaisieMesure::AUCUN:
    case TOVKORTypeSaisieMesure::PourcentageBatiment_percent:
        return batiment.FArea;
    case TOVKORTypeSaisieMesure::SuperficieGenerique_m2:
    case TOVKORTypeSaisieMesure::SuperficiePlanEau_m2:
    case TOVKORTypeSaisieMesure::LongeurHotte_m:
        return 0.0;
    default:
        throw EKORError(KORTexts::ErrorMessage);
    }
}

} // namespace

bool TOVKORMesureInfo::IsActifFor(TOVProgramme programme, const TOVKORBatimentCritere& batiment,
                                  TOVKORCourbeDisponibilite& courbes) const
{
    if (!IsDisponiblePourVocation(batiment.FVocationCalculID))
        return false;
    if (!IsActifFor(programme, batiment.FNature))
        return false;

    using M = TOVKORModeCalcul;
    double valeurMax = 0.0;
    switch (FSaisiInfo.FModeCalcul) {
    case M::Courbe1:
    case M::Courbe14:
    case M::Courbe15:
        valeurMax = 0.0;
        break;
    case M::Courbe2:
        valeurMax = valeurMode2(*this, batiment);
        break;
    case M::Courbe10:
    case M::Courbe11:
    case M::Courbe12:
        valeurMax = batiment.FArea;
        break;
    case M::NonPrevu:
        // An unknown mode is let through with a trace (code 0 is the catalogue's "no mode").
        if (FSaisiInfo.FCodeModeCalcul > 15)
            qCCritical(lcCatalogue, KORCatalogueTexts::LogModeCalculImprevu, int(FSaisiInfo.FCodeModeCalcul));
        return true;
    default:
        // Modes without a curve need nothing more.
        return true;
    }
    return courbes.Existe(FID, batiment.FNature, batiment.FSource, batiment.FVocationCalculID, valeurMax);
}

void ReInitChoixAjoutMesure(TOVKORCategorieMesureList& categories, TOVProgramme programme,
                            const TOVKORBatimentCritere& batiment, TOVKORCourbeDisponibilite& courbes)
{
    categories.ResetCurrentlyActive();
    categories.ForEach([&](std::int32_t, TOVKORCategorieMesureInfo& categorie) {
        categorie.FMesures.ForEach([&](std::int32_t, TOVKORMesureInfo& mesure) {
            mesure.m_CurrentlyActive = mesure.IsActifFor(programme, batiment, courbes);
            if (mesure.m_CurrentlyActive)
                categorie.ForSelfAndAncestors([](TOVKORCategorieMesureInfo& c) { c.m_CurrentlyActive = true; });
        });
    });
}

void ReInitChoixAjoutMesure(TOVKORCategorieMesureList& categories, TOVProgramme programme,
                            const TOVKORBatimentCritere& batiment, TOVDatabase& db)
{
    TOVKORCourbeDisponibilite courbes(db);
    ReInitChoixAjoutMesure(categories, programme, batiment, courbes);
}
