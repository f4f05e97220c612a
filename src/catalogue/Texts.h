/*
 * Defines the catalogue layer's fixed display and error texts as inline QString constants in
 * namespace KORTexts, so each text has a single instance shared by every translation unit. Texts
 * with %n placeholders are filled with QString::arg. For example, NatureIndex and the validation
 * level check fill ValeurHorsLimites with an enumeration ordinal.
 */
#pragma once
// User-visible texts of the catalogue layer, kept together so that a translation could be added.
#include <QString>

namespace KORTexts {

// Display texts of the vocabulary.
inline const QString NatureNonDefini = QStringLiteral("Non défini");
// Only these two natures have catalogue entries; NatureIndex raises for any other.
inline const QString NatureNouveauBatiment = QStringLiteral("Nouveau bâtiment");
inline const QString NatureBatimentExistant = QStringLiteral("Bâtiment existant");
inline const QString SourceNonDefini = QStringLiteral("Non défini");
// Energy source texts; the undefined source repeats the "Non défini" wording of the nature as a
// separate constant.
inline const QString SourceElectrique = QStringLiteral("Électricité");
inline const QString SourceCombustible = QStringLiteral("Combustible");
// The regular space type is shown as "Bureaux".
inline const QString EspaceRegulier = QStringLiteral("Bureaux");
// Refrigerated spaces are shown by temperature range: 0 to 10 °C for medium, below 0 °C for low.
inline const QString EspaceRefrigereMoyenneTemperature = QStringLiteral("T° de 0°C à 10°C");
inline const QString EspaceRefrigereBasseTemperature = QStringLiteral("T° < 0°C");
inline const QString EspaceProductionNonRefrigere = QStringLiteral("Aire de production");
// The three mode texts begin in lower case, unlike the other display texts.
inline const QString ModeKOR = QStringLiteral("programme Appui");
inline const QString ModeNIV = QStringLiteral("programme Bâtiments");
inline const QString ModeZOL = QStringLiteral("éclairage industriel");

// Errors.
inline const QString TypeSaisieInconnu = QStringLiteral("type de défini");
// Unlike the other texts, these three are in English.
inline const QString ErrorMessage = QStringLiteral("Error Message");
inline const QString DisplayCountAtZero = QStringLiteral("Display count already at 0");
inline const QString DisplayCountOverflow = QStringLiteral("Display count overflow");
inline const QString ErreurInstallation = QStringLiteral("Erreur d’installation.");
// Ends with ": " so that a further text can be appended.
inline const QString ErreurInitialisationBD = QStringLiteral("Erreur d’initialisation de KOR-Database : ");
inline const QString ImpossibleInitialiser =
    QStringLiteral("Impossible d’initialiser le progiciel. Veuillez vérifier que votre installation est complète.");
inline const QString CatalogueNonOuvert = QStringLiteral("Le catalogue n’est pas ouvert.");
inline const QString AucuneApplication = QStringLiteral("L’objet application n’existe pas.");
// %1: the value given.
inline const QString ValeurHorsLimites = QStringLiteral("Valeur hors limites : %1");
// %1: nature ordinal.
inline const QString NatureSansGrille = QStringLiteral("Aucune grille d’appui pour la nature %1.");
// %1: column name, %2: the value read.
inline const QString ValeurHorsLimitesColonne = QStringLiteral("Valeur hors limites dans la colonne %1 : %2");
inline const QString MotDePasseVide = QStringLiteral("aucun mot de passe");
inline const QString BaseFermee = QStringLiteral("La base de données n’est pas ouverte.");
inline const QString RequeteVide = QStringLiteral("Requête vide.");
// %1: column name.
inline const QString ColonneAbsente = QStringLiteral("Colonne introuvable : %1");
// %1: parameter name.
inline const QString ParametreAbsent = QStringLiteral("Paramètre introuvable : %1");
// %1: file path.
inline const QString FichierIntrouvable = QStringLiteral("Fichier introuvable : %1");
// Takes the file path as %1, like FichierIntrouvable.
inline const QString FichierExiste = QStringLiteral("Le fichier existe déjà : %1");
// %1: file path, %2: message of the database.
inline const QString OuvertureImpossible = QStringLiteral("Impossible d’ouvrir la base de données %1 : %2");
// %1: script file name, %2: line number, %3: message of the database.
inline const QString ErreurScript = QStringLiteral("%1, ligne %2 : %3");
// No placeholder: the message is used as is.
inline const QString TransactionInterrompue =
    QStringLiteral("Le script a mis fin à la transaction de construction du catalogue.");
// %1: file path, %2: reason.
inline const QString EcritureImpossible = QStringLiteral("Impossible d’écrire %1 : %2");
inline const QString AucuneLigne = QStringLiteral("Aucune ligne de résultat.");

} // namespace KORTexts
