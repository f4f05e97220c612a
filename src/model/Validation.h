#pragma once
// The checks of the catalogue's validation rules (tblValidation) on a building, by rule code:
// cumulative limits (1 to 4), a building without measure (6), the required measure of a new
// building of the custom programme (7), exclusive groups (8), one ice-sheet count (9) and exclusive
// categories (101). A broken rule registers a finding in the building's findings list. The rules
// are the catalogue's (not owned); these functions own nothing.
#include "catalogue/ValidationInfo.h"

#include <cstdint>

class TOVKORProject;
class TOVKORSite;

namespace KORValidation {

// Rule scopes (FPortee).
inline constexpr std::uint8_t PorteeBatiment = 1;
inline constexpr std::uint8_t PorteeProjet = 2;
// The measure that every new building of the custom programme must hold (rule code 7).
inline constexpr std::int32_t MesureObligatoireNouveauBatiment = 500001;

} // namespace KORValidation

// Runs the rule's check on one building; a broken rule registers its finding in the building's
// ValidList. Returns true. A code without check raises EKORError " Missing CheckForSite for <code>".
bool CheckForSite(const TOVKORValidationInfo& rule, const TOVKORProject& project, TOVKORSite& site);

// No project-scope check exists: always raises EKORError "La valeur de n est indéfinie. Corriger le code !".
bool CheckForProjet(const TOVKORValidationInfo& rule, const TOVKORProject& project);

// Whether the rule's findings carry meaningful cumulative and limit values (codes 1 to 3).
bool ShowTotalValue(const TOVKORValidationInfo& rule);
bool ShowMaxValue(const TOVKORValidationInfo& rule);

// Frees every finding of the project's list and of every building's list.
void ClearValidations(TOVKORProject& project);

// Runs every rule of `rules` in the list's order: scope 1 on every building in building order,
// scope 2 through CheckForProjet (which raises), other scopes nothing. The findings lists are not
// cleared first.
void RunValidationRules(const TOVKORValidationList& rules, TOVKORProject& project);
