/*
 * Holds the menu labels, the optional project number field, the file dialog filters and proposed
 * names, and the texts and screen-reader names of the import dialog. WorkbookActions and
 * TWorkbookImportDialog read them through the alias T. Each filter pairs a label with its
 * patterns, separated by "|".
 */
#pragma once
// Texts of the spreadsheet import, template and export in the window, kept together so that a
// translation could be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORWorkbookTexts {

inline const QString APartirDUnClasseur = QStringLiteral("À partir d'un classeur...");
inline const QString ModeleDeClasseur = QStringLiteral("Modèle de classeur");
inline const QString ExporterEnClasseur = QStringLiteral("Exporter en classeur");
inline const QString ExporterHint = QStringLiteral("Écrire les bâtiments, les mesures et le sommaire dans un classeur");
inline const QString GroupeClasseur = QStringLiteral("Classeur de bâtiments");
inline const QString NumeroProjet = QStringLiteral("Numéro de projet");
inline const QString NumeroProjetAide =
    QStringLiteral("Facultatif : le numéro du projet créé à partir d'un classeur (ex. ABC1-2345).");

// The import accepts three spreadsheet forms, while the template and the export are written only
// as .xlsx.
inline const QString FiltreClasseurs = QStringLiteral("Classeurs (*.xlsx *.ods *.csv)|*.xlsx *.ods *.csv");
inline const QString FiltreXlsx = QStringLiteral("Classeur Excel (*.xlsx)|*.xlsx");
// The leading dot lets this be appended directly to a name, as in NomModele + ExtensionXlsx.
inline const QString ExtensionXlsx = QStringLiteral(".xlsx");
inline const QString NomModele = QStringLiteral("Modèle de bâtiments");
inline const QString NomProjet = QStringLiteral("Projet");
// %1 takes the written path in native separators, and the newline puts that path on its own line.
inline const QString ClasseurEnregistre = QStringLiteral("Le classeur est enregistré :\n%1");

// The dialog of what was read.
inline const QString TitreLus = QStringLiteral("Bâtiments lus dans le classeur");
// %1 is the count of sites, %2 the sheet name and %3 the file name, filled in that order.
inline const QString BatimentsLus = QStringLiteral("%1 bâtiments lus sur la feuille « %2 » de %3.");
inline const QString Avis = QStringLiteral("À noter :");
inline const QString CreerProjet = QStringLiteral("Créer le projet");
inline const QString Annuler = QStringLiteral("Annuler");
inline const QString TitreRefus = QStringLiteral("Classeur refusé");
// %1 is the file name and %2 the number of refusals.
inline const QString RefusIntro =
    QStringLiteral("%1 ne peut pas devenir un projet : %2 refus à corriger. Aucun projet n'est créé.");
inline const QString Copier = QStringLiteral("Copier la liste");
inline const QString Fermer = QStringLiteral("Fermer");
// This is the heading of the first table column, which holds each site's number.
inline const QString ColonneNo = QStringLiteral("No");
inline const QString Aide = QStringLiteral("Aide");
// Names of the lists for screen readers.
inline const QString NomTableLus = QStringLiteral("Bâtiments lus");
inline const QString NomListeAvis = QStringLiteral("À noter");
inline const QString NomListeRefus = QStringLiteral("Refus à corriger");

} // namespace KORWorkbookTexts
