/*
 * Gathers the captions, labels, messages and help texts of the measure editor dialog as constants
 * in one namespace, grouped by the stage or page that shows them. Each constant is an inline
 * variable, so every file that includes the header shares one definition rather than getting its
 * own copy. The QString constants are built with QStringLiteral, and those with a %1 placeholder
 * are to be completed with QString::arg before display. The last group holds plain printf-style C
 * strings for diagnostic output, not for the user.
 */
#pragma once
// User-visible texts of the measure editor dialog, kept together so that a translation could be added.
#include <QString>

namespace SaisieMesureTexts {

// Window captions of the stages.
inline const QString CaptionBatiment = QStringLiteral("Assistant - sélection d’un bâtiment");
inline const QString CaptionMesure = QStringLiteral("Assistant - sélection d’une mesure");
inline const QString CaptionDonnees = QStringLiteral("Assistant - données sur la mesure");

// Page captions.
inline const QString PageBatiment = QStringLiteral("Sélection du/des bâtiments");
inline const QString PageMesure = QStringLiteral("Sélection de la mesure");
inline const QString PageStd = QStringLiteral("Mesure Standard");
inline const QString PageAutre = QStringLiteral("Mesure Autre");
inline const QString PageTARVO = QStringLiteral("Mesure TARVO");

// Buttons of the bottom bar.
inline const QString Terminer = QStringLiteral("Terminer");
inline const QString Suivant = QStringLiteral("Suivant");
// The accented letters depend on the compiler reading this header as UTF-8, because QStringLiteral
// converts the literal at compile time.
inline const QString Precedent = QStringLiteral("Précédent");
// %1: the number of receiving buildings.
inline const QString MessageMultiBatiment = QStringLiteral("La mesure sera ajoutée aux %1 bâtiments sélectionnés");

// Building page.
inline const QString HeaderRemplissageBatiment = QStringLiteral("Sélection du bâtiment ou du groupe de bâtiments");
inline const QString HeaderPageBatiment = QStringLiteral("Sélection du bâtiment ou du groupe de bâtiment");
inline const QString BatimentUnique = QStringLiteral("Bâtiment unique");
inline const QString BatimentGroupe = QStringLiteral("Groupe de bâtiments ayant les mêmes caractéristiques");
inline const QString SelectionnerGroupe =
    QStringLiteral("Veuillez sélectionner un des groupes de bâtiments disponibles");
inline const QString ColGroupeNo = QStringLiteral("Groupe nº");
inline const QString ColVocation = QStringLiteral("Vocation");
inline const QString ColNature = QStringLiteral("Nature");
inline const QString ColSource = QStringLiteral("Source");
inline const QString ColNbBatiment = QStringLiteral("Nbre bâtiment");
inline const QString ColBatimentsInclus = QStringLiteral("Bâtiments inclus dans le groupe");
inline const QString AucunGroupe = QStringLiteral("Aucun groupe");
inline const QString AucunGroupeSelectionne = QStringLiteral("Aucun groupe de bâtiments sélectionné");
inline const QString GroupeSelection = QStringLiteral("Sélection du groupe");

// Standard page.
inline const QString MesurePrefixe = QStringLiteral("Mesure : ");
// The sentence names the Terminer button by its caption, but the two strings are not linked, so
// changing Terminer calls for changing this text too.
inline const QString AucunParametre = QStringLiteral(
    "Cette mesure ne comporte aucun paramètres à spécifier. Cliquer sur le bouton Terminer pour ajouter cette mesure.");
inline const QString TypeEspace = QStringLiteral("Type d'espace");
inline const QString AireProduction = QStringLiteral("Aire de production");
inline const QString Bureaux = QStringLiteral("Bureaux");
inline const QString RefrigereMoyenne = QStringLiteral("Espace réfrigéré 0 °C à 10 °C");
inline const QString RefrigereBasse = QStringLiteral("Espace réfrigéré < 0 °C");
inline const QString EspaceEstRefrigere = QStringLiteral("Cet espace est réfrigéré");
inline const QString TypeEspaceRefrigere = QStringLiteral("Type d'espace réfrigéré");
inline const QString OverrideHoraire = QStringLiteral("L'horaire d'éclairage de mon bâtiment est particulier");
inline const QString Particularites = QStringLiteral("Particularités");
inline const QString HoraireAnnuel = QStringLiteral("Horaire annuel");
inline const QString Justificatif = QStringLiteral("Justificatif");
inline const QString HeuresUnite = QStringLiteral("h/an");
inline const QString HeuresDefaut = QStringLiteral("Revenir à l’horaire par défaut");
// The 8 760 in the text is 365 × 24, the hours of a non-leap year; the number is written into the
// string and not taken from any field bound.
inline const QString HeuresAvertissement = QStringLiteral("Horaire supérieur à 8 760 heures");
// %1 takes the upper limit, while the lower limit, 0, is fixed in the text; the message describes
// the same outcome as TSaisieNombre::Value, which clamps a typed number into the field's bounds.
inline const QString HeuresHorsLimites =
    QStringLiteral("Le nombre d’heures/année doit se retrouver entre 0 et %1, la valeur saisie sera donc ignorée et "
                   "substituée par la valeur limite.");
inline const QString Information = QStringLiteral("Information");
// %1 takes the subject of the information and is filled with QString::arg.
inline const QString InfoBouton = QStringLiteral("Information sur %1");
inline const QString InfoDescModele =
    QStringLiteral("Assurez-vous de saisir le numéro de modèle figurant dans la liste du DesignLights Consortium(TM) "
                   "ou ENERGY STAR®.");
inline const QString InfoECS = QStringLiteral(
    "La source d’énergie pour le chauffage de l’eau chaude sanitaire doit être à l’électricité. En cochant cette "
    "case, vous confirmez que la source d’énergie est à l’électricité.");
// The category names in guillemets are written into the text itself, so a rename of those
// categories does not reach this help text.
inline const QString InfoDLC = QStringLiteral(
    "La catégorie «Luminaire DLC Premium» permet d’identifier les luminaires les plus performants dans la liste du "
    "DesignLights Consortium®. En cochant cette case vous confirmez que le luminaire à DEL installé est approuvé "
    "«DLC Premium». Si le luminaire n’est pas spécifiquement approuvé «DLC Premium» le saisir dans la catégorie "
    "«Luminaire».");
inline const QString EspaceRefrigere = QStringLiteral("Espace réfrigéré");
inline const QString InfoEspaceRefrigere =
    QStringLiteral("Les appareils déclairage doivent servir à l’éclairage général des espaces intérieurs. "
                   "L’éclairage des comptoirs réfrigérés n’est donc pas admissible.");

// "Mesure Autre" and "Mesure TARVO" pages.
inline const QString NomMesure = QStringLiteral("Nom de la mesure");
inline const QString Gains = QStringLiteral("Gains");
inline const QString SaisirEquivalentes = QStringLiteral("Saisir les économies d’énergie équivalentes");
inline const QString SaisirBrutes = QStringLiteral("Saisir les économies d’énergie brutes");
inline const QString Electricite = QStringLiteral("Électricité");
inline const QString GazNaturel = QStringLiteral("Gaz naturel");
inline const QString Propane = QStringLiteral("Propane");
inline const QString Mazout = QStringLiteral("Mazout");
inline const QString UniteKwh = QStringLiteral("kWh");
inline const QString UniteKwhEquivalent = QStringLiteral("kWh (équivalent)");
inline const QString UniteM3 = QStringLiteral("m³");
inline const QString UniteLitre = QStringLiteral("litre");
inline const QString TARVOGroupe = QStringLiteral("Économies d’énergie établies avec TARVO");

// Closing without "Terminer".
inline const QString AnnulerAjout = QStringLiteral("Annuler l’ajout de la mesure ?");

// Diagnostic lines.
inline const char* const LogChangement = "Changement de %s vers %s";
// %d expects an int, and passing another type to a printf-style format is undefined.
inline const char* const LogCasNonPrevu = "Cas non prévu %d ";
// Only one %s is consumed here; the help topic has no placeholder in this line, unlike LogHelp.
inline const char* const LogHelpNonDefini = "NO Help SET FOR ctrl : %s, Help topic";
// %s needs a C string, so a QString argument has to be converted first, for example with
// qPrintable; %d needs an int.
inline const char* const LogHelp = "Ctrl : %s, Help topic : %d";

} // namespace SaisieMesureTexts
