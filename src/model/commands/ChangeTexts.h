/*
 * French captions of project changes for the undo and redo actions. Most carry a %1 that
 * ChangeDescription.cpp fills through QString::arg, either with a building number or with a list
 * of measure numbers built from PlageNumeros and SeparateurNumeros. Legende then puts the action
 * name in front of the caption.
 */
#pragma once
// The names of the changes of a project, as "Annuler" and "Rétablir" show them.
#include <QString>

namespace KORChangeTexts {

// The singular form is used for exactly one measure number and the plural for more, as in "ajout
// des mesures 4 à 7, 9".
inline const QString AjoutMesure = QStringLiteral("ajout de la mesure %1");
inline const QString AjoutMesures = QStringLiteral("ajout des mesures %1");
inline const QString SuppressionMesure = QStringLiteral("suppression de la mesure %1");
inline const QString SuppressionMesures = QStringLiteral("suppression des mesures %1");
inline const QString ModificationMesure = QStringLiteral("modification de la mesure %1");
inline const QString ModificationMesures = QStringLiteral("modification des mesures %1");
// A run of consecutive numbers ("5 à 7") and the separator of a list ("4, 9").
inline const QString PlageNumeros = QStringLiteral("%1 à %2");
// Joins both ranges and single numbers. Two consecutive numbers are joined by it rather than shown
// as a range.
inline const QString SeparateurNumeros = QStringLiteral(", ");

// Building texts take the building number as %1. Which text is used follows the first differing
// field in decrireBatiment's order.
inline const QString ChoixNature = QStringLiteral("choix de la nature du bâtiment %1");
inline const QString ChoixSource = QStringLiteral("choix de la source d’énergie du bâtiment %1");
inline const QString Bonification = QStringLiteral("bonification du bâtiment %1");
inline const QString Nom = QStringLiteral("modification du nom du bâtiment %1");
inline const QString Adresse = QStringLiteral("modification de l’adresse du bâtiment %1");
inline const QString Ville = QStringLiteral("modification de la ville du bâtiment %1");
inline const QString CodePostal = QStringLiteral("modification du code postal du bâtiment %1");
inline const QString Superficie = QStringLiteral("modification de la superficie du bâtiment %1");
inline const QString Vocation = QStringLiteral("modification de la vocation du bâtiment %1");
// One text per energy, picked by texteConsommation; any energy it does not list falls back to the
// electricity text.
inline const QString ConsElectricite = QStringLiteral("modification de la consommation d’électricité du bâtiment %1");
inline const QString ConsGazNaturel = QStringLiteral("modification de la consommation de gaz naturel du bâtiment %1");
inline const QString ConsPropane = QStringLiteral("modification de la consommation de propane du bâtiment %1");
inline const QString ConsMazout = QStringLiteral("modification de la consommation de mazout du bâtiment %1");
// No placeholder, since the project number belongs to the project and not to a building.
inline const QString NoDossier = QStringLiteral("modification du numéro de projet");
// Picked by the declaration's state after the change: ticked gives the first text, unticked the
// second.
inline const QString DeclarationCochee = QStringLiteral("confirmation de la déclaration");
inline const QString DeclarationDecochee = QStringLiteral("retrait de la déclaration");
// Used when the snapshots differ only elsewhere, for example in the measure counter.
inline const QString AutreChangement = QStringLiteral("modification du projet");

// Told when a change cannot be undone or redone any more.
inline const QString ChangementImpossible =
    QStringLiteral("Cette modification ne peut plus être annulée ni rétablie : le bâtiment ou la mesure "
                   "qu’elle touche n’existe plus tel quel.\nL’historique des modifications est vidé.");

} // namespace KORChangeTexts

namespace KORChangeTexts {

// The action names, passed as the first argument of Legende.
inline const QString Annuler = QStringLiteral("Annuler");
inline const QString Retablir = QStringLiteral("Rétablir");

// "Annuler : suppression de la mesure 4"; the action's own name alone when there is nothing to undo.
inline QString Legende(const QString& action, const QString& nomDuChangement)
{
    // The two-argument arg substitutes both values in one pass, so a % sequence inside the
    // change's name is not read as a placeholder. An empty name leaves the bare action, so
    // Legende(Annuler, "") gives "Annuler".
    return nomDuChangement.isEmpty() ? action : QStringLiteral("%1 : %2").arg(action, nomDuChangement);
}

} // namespace KORChangeTexts
