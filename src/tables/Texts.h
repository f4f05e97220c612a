/*
 * Holds the French messages shown by the spreadsheet readers, the import checks and the workbook
 * writer, as constant QStrings. The readers raise the reading texts inside EKORError. The import
 * texts carry placeholders that callers fill in order with QString::arg.
 */
#pragma once
// User-visible texts of the spreadsheet import and export, kept together so that a translation could
// be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORTablesTexts {

// Reading a file.
inline const QString TypeInconnu =
    QStringLiteral("Le fichier %1 n’est pas un classeur reconnu : choisissez un fichier .xlsx, .ods ou .csv.");
// %1 is the file name and %2 the reason; the file reader wraps every reading error in this text,
// including ClasseurTropGrand when the file is too large.
inline const QString FichierIllisible = QStringLiteral("Le fichier %1 ne peut pas être lu : %2");
inline const QString ArchiveIllisible = QStringLiteral("Le classeur n’est pas une archive lisible.");
inline const QString PartieManquante = QStringLiteral("Le classeur n’a pas la partie %1.");
inline const QString PartieTropGrande = QStringLiteral("La partie %1 du classeur est trop grande.");
// %1 names the part, %2 the XML line and %3 the parser's message.
inline const QString XmlIllisible = QStringLiteral("La partie %1 du classeur est illisible (ligne %2) : %3");
// Raised by the sheet builder when the workbook-wide cell counter passes CellulesMax, and by the
// xlsx reader when the shared strings pass the same count.
inline const QString ClasseurTropGrand =
    QStringLiteral("Le classeur compte trop de cellules pour un tableau de bâtiments.");
// Raised for a row outside 1 to LigneMax, a column outside 0 to ColonneMax-1, or an xlsx cell
// reference that does not read.
inline const QString CelluleHorsFeuille =
    QStringLiteral("Le classeur désigne une cellule hors des limites d’une feuille.");
// %1 is at most the first twenty characters of the value that named no shared string.
inline const QString ChaineInconnue = QStringLiteral("Une cellule désigne un texte partagé qui n’existe pas (%1).");
inline const QString CsvGuillemets = QStringLiteral("Un guillemet ouvert à la ligne %1 n’est jamais fermé.");

// The import: where and why.
inline const QString Refus = QStringLiteral("Feuille « %1 », ligne %2, colonne « %3 » : « %4 » — %5");
// %1 sheet, %2 row and %3 the reason, for a fault of a whole row rather than of one cell.
inline const QString RefusLigne = QStringLiteral("Feuille « %1 », ligne %2 : %3");
inline const QString RefusFeuille = QStringLiteral("Feuille « %1 » : %2");
inline const QString AucuneFeuille = QStringLiteral("Le classeur ne contient aucune feuille de bâtiments : aucune "
                                                    "feuille n’a d’en-têtes connus sur sa première ligne remplie.");
inline const QString EnteteInconnu = QStringLiteral("en-tête inconnu");
inline const QString EnteteEnDouble = QStringLiteral("en-tête en double (déjà en colonne %1)");
inline const QString SansEntete = QStringLiteral("valeur dans une colonne sans en-tête");
// %1 is the heading of the missing column.
inline const QString ColonneManquante = QStringLiteral("la colonne « %1 » est obligatoire pour ce programme");
inline const QString AucunBatiment = QStringLiteral("le tableau ne contient aucun bâtiment");
// %1 is the number of buildings found and %2 the most a project accepts.
inline const QString TropDeBatiments =
    QStringLiteral("le tableau compte %1 bâtiments ; un projet en compte au plus %2");
inline const QString Obligatoire = QStringLiteral("valeur obligatoire");
inline const QString TropLong = QStringLiteral("plus de %1 caractères");
inline const QString PasUnNombre = QStringLiteral("n’est pas un nombre");
inline const QString HorsBornes = QStringLiteral("doit être compris entre %1 et %2");
// The 10 000 m² limit separates the prescriptive and the made-to-measure volet; the template's
// example area, 4500 or 12500, falls on the accepted side for each programme.
inline const QString SuperficieNulle = QStringLiteral("la superficie doit être supérieure à 0");
inline const QString SuperficiePrescriptif =
    QStringLiteral("la superficie doit être de moins de 10 000 m² (volet prescriptif)");
inline const QString SuperficieSurMesure =
    QStringLiteral("la superficie doit être d’au moins 10 000 m² (volet sur mesure)");
// The example postal code is the one written in the template's example row.
inline const QString CodePostalInvalide = QStringLiteral("le code postal doit s’écrire lettre, chiffre, lettre, "
                                                         "espace, chiffre, lettre, chiffre (ex. H2X 1Y4)");
inline const QString VocationInconnue = QStringLiteral("vocation inconnue du catalogue (son nom ou son numéro)");
inline const QString NatureInconnue = QStringLiteral("nature attendue : « Nouveau » ou « Existant »");
inline const QString SourceInconnue = QStringLiteral("source attendue : « Électricité » ou « Combustible »");
inline const QString NumeroDossierInvalide =
    QStringLiteral("Le numéro de projet « %1 » ne suit pas le masque : trois lettres, une lettre ou un chiffre, un "
                   "tiret et quatre ou cinq chiffres (ex. ABC1-2345).");

// Notices of the import: nothing refused, but the user should know.
inline const QString AvisColonneNonUtilisee =
    QStringLiteral("La colonne « %1 » n’est pas utilisée par ce programme : ses valeurs ne sont pas reprises.");
inline const QString AvisColonnesResultats =
    QStringLiteral("La colonne « %1 » est un résultat du calcul : elle n’est pas lue.");
// %1 sheet, %2 row, %3 column heading, %4 the value read and %5 the rounded value.
inline const QString AvisArrondi = QStringLiteral("Feuille « %1 », ligne %2, colonne « %3 » : %4 arrondi à %5.");
// Same places as AvisArrondi, with %5 the computed equivalent that replaces the value %4.
inline const QString AvisKWhCalcule = QStringLiteral(
    "Feuille « %1 », ligne %2, colonne « %3 » : %4 remplacé par %5, l’équivalent calculé d’un bâtiment existant.");
// %1 names the sheet the buildings are read from.
inline const QString AvisAutresFeuilles = QStringLiteral("Les bâtiments sont lus sur la feuille « %1 » ; les autres "
                                                         "feuilles ne sont pas lues.");

// Writing a workbook.
inline const QString EcritureImpossible = QStringLiteral("Le classeur %1 ne peut pas être écrit : %2");

} // namespace KORTablesTexts
