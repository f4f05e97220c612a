#pragma once
// The passage of a project from step 1 (its buildings) to step 2 (their measures): the rules that
// the main window's step-2 button and kor-cli both follow before sealing the project.
#include "app/VexaDialogs.h"

class TOVKORProject;

enum class TEtape2Resultat
{
    Refusee, // a building's area or definition does not allow it; the refusal was shown
    Annulee, // the user answered No to the confirmation
    Scellee  // the project is sealed (it may already have been)
};

// An already sealed project passes without a question. Otherwise the areas must fit the programme,
// every building must be defined, and the user must confirm (the sealed fields can no longer be
// changed); then the project is sealed. Refusals and the question go through `dialogs`.
TEtape2Resultat PasserEtape2(TOVKORProject& project, IVexaDialogs& dialogs);
