/*
 * Groups the user-visible strings as inline const QString constants, so every translation unit
 * shares one object per name. The rule-check texts feed EKORError messages and the
 * duplicate-finding message filled through arg. The step-3 group keeps the node texts of the
 * validation tree. The last group serves the measure editor's parameter checks.
 */
#pragma once
// User-visible texts of the validation (rules, findings, the step-3 tree) and of the measure-entry
// rules of the editor, kept together so that a translation could be added.
#include <QString>

namespace KORValidationTexts {

// Rule checks.
inline const QString PorteeProjetIndefinie = QStringLiteral("La valeur de n est indéfinie. Corriger le code !");
// Followed by the rule code.
inline const QString CheckForSiteManquant = QStringLiteral(" Missing CheckForSite for ");
// Followed by the ice-sheet count.
inline const QString Glaces = QStringLiteral(" glace(s)");
// %1: the rule number.
inline const QString ConstatEnDouble = QStringLiteral("Le bâtiment a déjà un constat pour la règle %1.");

// The step-3 tree.
inline const QString ConditionsObligatoires = QStringLiteral("Conditions obligatoires");
// Used twice: for the project-level group and for the group under each building.
inline const QString DonneesObligatoires = QStringLiteral("Données obligatoires");
// Likewise both a top-level group and a group under each building.
inline const QString Prevalidation = QStringLiteral("Prévalidation");
// Shown when the programme's admissibility mode is Kwh and the project is not admissible.
inline const QString SeuilEconomie = QStringLiteral("Le projet n’atteint pas le seuil minimum d’économie d’énergie.");
// Shown for any other mode except NonPrevu when the project is not admissible.
inline const QString SeuilAppui = QStringLiteral("Le projet n’atteint pas le seuil minimum d’appui financier.");
// Control text when the trimmed file number is not exactly 10 characters long.
inline const QString NumeroDossier = QStringLiteral("Numéro de dossier");
// This and the next three are checked only when the project has more than one building.
inline const QString NomBatiment = QStringLiteral("Nom du bâtiment");
inline const QString AdresseBatiment = QStringLiteral("Adresse du bâtiment");
inline const QString VilleBatiment = QStringLiteral("Ville du bâtiment");
// Shown when the trimmed postal code is not exactly 7 characters long.
inline const QString CodePostalBatiment = QStringLiteral("Code postal du bâtiment");
// Checked for programme ProgrammeOE_SurM when the building's reference electricity consumption is
// 0.
inline const QString ConsommationElectricite = QStringLiteral("Consommation énergétique annuelle d’électricité");
// Raised for a state value or node kind that no switch case handles.
inline const QString TypeInconnu = QStringLiteral("Type inconnu !");

// The measure editor's checks.
inline const QString ParametresInvalides = QStringLiteral("Un ou plusieurs paramètres sont invalides!");
// Ends with a newline, so whatever is appended starts on its own line.
inline const QString ParametresInvalidesTexte = QStringLiteral(
    "Vous devez fournir des informations adéquates pour les paramètres suivants afin de compléter la saisie de la "
    "mesure :\n");
inline const QString Puce = QStringLiteral("•");
inline const QString TypeEspace = QStringLiteral("Type d'espace");
inline const QString TypeEspaceRefrigere = QStringLiteral("Type d'espace réfrigéré");
inline const QString HoraireAnnuel = QStringLiteral("Horaire annuel");
inline const QString Justificatif = QStringLiteral("Justificatif");
inline const QString NomDeLaMesure = QStringLiteral("Nom de la mesure");
inline const QString TypeSaisieNonDefinie = QStringLiteral("Type de saisie non définie!!");
inline const QString CaptionDonnees = QStringLiteral("Assistant - données sur la mesure");
inline const QString AucunParametre = QStringLiteral(
    "Cette mesure ne comporte aucun paramètres à spécifier. Cliquer sur le bouton Terminer pour ajouter cette mesure.");

} // namespace KORValidationTexts
