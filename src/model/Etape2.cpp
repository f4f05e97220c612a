/*
 * Decides whether a project may be sealed to pass to step 2. It tests four things in a fixed
 * order: whether the project is already sealed, whether the building areas are valid, whether the
 * buildings are defined, and finally the user's confirmation. Each refusal is reported through the
 * given dialogs. The helper builds the list of frozen fields, which appears both in the
 * missing-information error and in the confirmation.
 */
#include "model/Etape2.h"

#include "model/Project.h"
#include "model/Texts.h"

namespace {

// The fields that sealing freezes, as listed to the user: nature, source and area always; the use
// type only where the programme asks for one.
QString lignesFigees(const TOVKORProject& project)
{
    QString lignes = KORModelTexts::Etape2LigneSource + KORModelTexts::Etape2LigneSuperficie;
    if (project.OVProg() != ProgrammeSI_Presc)
        lignes += KORModelTexts::Etape2LigneVocation;
    return lignes;
}

} // namespace

TEtape2Resultat PasserEtape2(TOVKORProject& project, IVexaDialogs& dialogs)
{
    if (project.IsSealed())
        return TEtape2Resultat::Scellee;
    // Areas are checked before definitions. A project failing both shows only the area error,
    // worded for the custom or the prescriptive programme.
    if (!project.AllBuildingsAreaValid()) {
        dialogs.ShowDialogError(project.OVProg() == ProgrammeOE_SurM ? KORModelTexts::SuperficieHorsLimiteSurMesure
                                                                     : KORModelTexts::SuperficieHorsLimitePrescriptif);
        return TEtape2Resultat::Refusee;
    }
    if (!project.AllBuildingsDefined()) {
        dialogs.ShowDialogError(KORModelTexts::Etape2InformationsManquantes + lignesFigees(project));
        return TEtape2Resultat::Refusee;
    }
    if (!dialogs.ShowDialogConfirmation(KORModelTexts::Etape2Confirmation + lignesFigees(project) +
                                        KORModelTexts::Etape2Question))
        return TEtape2Resultat::Annulee;
    // SealIt can still fail after the user confirmed. That failure is returned as Refusee, and no
    // dialog is shown here.
    return project.SealIt() ? TEtape2Resultat::Scellee : TEtape2Resultat::Refusee;
}
