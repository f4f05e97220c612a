#pragma once
// TKORChangement: one change of a project that can be undone and done again: the project's state
// before and after it (TKORInstantane) and its description. Undoing gives the project the state before,
// redoing the state after; either is refused, the project untouched, when the project no longer holds
// the buildings the change was made on.
#include "model/commands/ChangeDescription.h"
#include "model/commands/ProjectSnapshot.h"

#include <memory>

class TOVKORProject;

class TKORChangement
{
public:
    TKORChangement(std::shared_ptr<const TKORInstantane> avant, std::shared_ptr<const TKORInstantane> apres);

    const QString& Nom() const { return m_description.Nom; }
    const TKORDescriptionChangement& Description() const { return m_description; }
    const TKORInstantane& Avant() const { return *m_avant; }
    const TKORInstantane& Apres() const { return *m_apres; }
    std::shared_ptr<const TKORInstantane> ApresPartage() const { return m_apres; }

    bool Annuler(TOVKORProject& project) const { return m_avant->Appliquer(project); }
    bool Refaire(TOVKORProject& project) const { return m_apres->Appliquer(project); }

    // Takes in the change that follows when both are typing into the same field: this change then
    // ends where `suivant` ends. False, nothing changed, otherwise.
    bool Fusionner(const TKORChangement& suivant);
    // A change whose states before and after are equal (typed, then erased again).
    bool SansEffet() const { return *m_avant == *m_apres; }

private:
    std::shared_ptr<const TKORInstantane> m_avant;
    std::shared_ptr<const TKORInstantane> m_apres;
    TKORDescriptionChangement m_description;
};

// TKORSuiviChangements: follows one open project and turns what changed since it last looked into one
// TKORChangement. The window asks after every change the user makes; a look that finds nothing new
// gives nothing.
class TKORSuiviChangements
{
public:
    // The project as it is now is the starting point (a project just opened, created or sealed).
    void Commencer(const TOVKORProject& project);
    // The change since the last look, if any; the project as it is now becomes the starting point.
    std::unique_ptr<TKORChangement> Relever(const TOVKORProject& project);
    // The state an undo or a redo gave the project becomes the starting point.
    void Reprendre(std::shared_ptr<const TKORInstantane> etat) { m_dernier = std::move(etat); }
    bool Commence() const { return m_dernier != nullptr; }
    void Arreter() { m_dernier.reset(); }

private:
    std::shared_ptr<const TKORInstantane> m_dernier;
};
