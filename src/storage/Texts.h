#pragma once
// User-visible texts of the project file (open, save, refusals), kept together so that a
// translation could be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORStorageTexts {

// Raised after the second failed attempt to open a project file.
inline const QString FormatInconnu = QStringLiteral("Format inconnu");
// Followed by the programme code of the running edition ("OV-NIV").
inline const QString PasUnFichier = QStringLiteral("Ceci n’est pas un fichier ");
// The refusal of a file written by another edition or version, in its four pieces:
// Version1 + file's code + " " + file's version + ", " + Version2 + edition's code + "\n\n"
// + Version3 + file's version + " du " + file's code + Version4.
inline const QString AutreVersion1 =
    QStringLiteral("Ce fichier projet a été créé avec une autre version du progiciel, soit la version ");
inline const QString AutreVersion2 = QStringLiteral("il ne peut donc être ouvert avec cette version du ");
inline const QString AutreVersion3 = QStringLiteral("Utilisez la version ");
inline const QString AutreVersion4 = QStringLiteral(" avec laquelle vous avez créé ce fichier projet.");
// A project file whose rows cannot be read back (a damaged page, a missing column, a bonus row naming
// no building, a use type the catalogue does not have). %1: the file.
inline const QString FichierEndommage = QStringLiteral(
    "Le fichier projet « %1 » est endommagé ou incomplet : il ne peut pas être ouvert. Le fichier n’a pas été modifié.");
// A bonus row that names no building of the file (kept in the diagnostic log).
inline const QString XSiteMesNonDefinie = QStringLiteral("Valeur de xSiteMes non définie! ");

// Measures that could not be rebuilt with the catalogue in use: one information message.
inline const QString MesuresRetirees = QStringLiteral(
    "Les mesures suivantes n’ont pas pu être relues avec le catalogue en usage et ont été retirées du projet :");
// %1: the measure's number, %2: its description as stored in the file.
inline const QString MesureRetiree = QStringLiteral("Mesure no %1 : %2");
inline const QString MesuresRetireesConseil = QStringLiteral(
    "Le fichier n’a pas été modifié. Si vous enregistrez le projet sous le même nom, ces mesures n’y seront plus.");

// Why a measure row could not be rebuilt (diagnostics and the error kept for the log).
// %1: the building row id.
inline const QString MesureSansBatiment = QStringLiteral("Aucun bâtiment ne porte l’identifiant %1.");
// %1: the catalogue measure id.
inline const QString MesureInconnue = QStringLiteral("La mesure %1 n’est pas dans le catalogue.");
// %1: the choice id, %2: the catalogue measure id.
inline const QString ChoixInconnu = QStringLiteral("Le choix %1 n’existe pas pour la mesure %2 du catalogue.");
// %1: the control mode id.
inline const QString ModeControleInconnu = QStringLiteral("Le mode de contrôle %1 n’est pas dans le catalogue.");

// A stored value outside what the program can hold. %1: column, %2: value.
inline const QString ValeurHorsLimites = QStringLiteral("Valeur hors limites dans la colonne %1 : %2");

// Saving. %1: the file, %2: the reason.
inline const QString EnregistrementImpossible = QStringLiteral("Impossible d’enregistrer le projet dans « %1 » : %2");
inline const QString EcritureDisqueImpossible = QStringLiteral("l’écriture sur le disque a échoué (%1).");

} // namespace KORStorageTexts
