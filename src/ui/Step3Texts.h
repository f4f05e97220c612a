/*
 * Defines, in namespace Step3Texts, the French strings of the step-3 code as inline const QString
 * constants built with QStringLiteral. They are grouped by the window that shows them: report
 * viewer, bonus dialog, validation dialog and step-3 page. Being inline, each constant has a
 * single definition shared by every file that includes the header, and its text is stored at
 * compile time. Each placeholder is %1, at most one per text, so one QString::arg call fills it.
 */
#pragma once
// User-visible texts of the step-3 page, its dialogs and the report viewer, kept together so that a
// translation could be added later. Texts with %1 take QString::arg.
#include <QString>

namespace Step3Texts {

// Report viewer.
inline const QString ViewerCaption = QStringLiteral("Rapport différentiel");
// These button labels carry no ampersand, unlike MenuImprimer below, so as Qt action text they get
// no keyboard accelerator.
inline const QString Imprimer = QStringLiteral("Imprimer");
inline const QString ExporterPdf = QStringLiteral("Exporter en PDF");
inline const QString EnregistrerHtml = QStringLiteral("Enregistrer (HTML)");
// What an export wrote, shown for a few seconds (%1: the file).
inline const QString RapportEnregistre = QStringLiteral("Rapport enregistré (HTML) : %1");
// %1 takes the PDF file, as RapportEnregistre takes the HTML one.
inline const QString RapportExportePdf = QStringLiteral("Rapport exporté en PDF : %1");
// In Qt menu and action text the ampersand marks the next letter as the accelerator and is not
// drawn. A literal ampersand would be written &&.
inline const QString MenuImprimer = QStringLiteral("&Imprimer");
inline const QString MenuEnregistrerSous = QStringLiteral("&Enregistrer sous");
inline const QString EnregistrementRapport = QStringLiteral("Enregistrement du rapport");
// In a Qt file dialog filter the pattern inside the parentheses is what limits the files listed:
// *.html here, *.pdf in FiltrePdf.
inline const QString FiltreHtml = QStringLiteral("Fichier HTML (*.html)");
inline const QString ExportationPdf = QStringLiteral("Exportation du rapport en PDF");
inline const QString FiltrePdf = QStringLiteral("Fichier PDF (*.pdf)");
inline const QString AucunDocument = QStringLiteral("aucun document");
inline const QString ErreurEnregistrement = QStringLiteral("erreur durant l’enregistrement");
inline const QString ErreurImpression = QStringLiteral("erreur durant l’impression");
// %1: the file chosen.
inline const QString RemplacerFichier = QStringLiteral("Le fichier « %1 » existe déjà. Voulez-vous le remplacer ?");
inline const QString ApercuRapport = QStringLiteral("Aperçu du rapport");
// The progress window of a long layout, export or print, and its button.
inline const QString MiseEnPage = QStringLiteral("Mise en page du rapport…");
// These progress texts end with the single ellipsis character, not three full stops.
inline const QString ExportationEnCours = QStringLiteral("Exportation du rapport en PDF…");
inline const QString ImpressionEnCours = QStringLiteral("Impression du rapport…");
inline const QString Annuler = QStringLiteral("Annuler");

// Bonus dialog.
inline const QString GrilleCaption = QStringLiteral("Grille de bonification du montant unitaire de l’appui financier");
// Ends with a colon and a space and holds no %1, unlike the texts meant for QString::arg.
// GrilleCaption is the same title without « de base » and that tail.
inline const QString GrilleCaptionSite =
    QStringLiteral("Grille de bonification du montant unitaire de l’appui financier de base : ");
inline const QString Terminer = QStringLiteral("Terminer");
inline const QString Taux = QStringLiteral("Taux");
inline const QString Section1 = QStringLiteral("Section 1");
inline const QString Sections2a5 = QStringLiteral("Sections 2 à 5");

// Validation dialog.
inline const QString ValidationCaption = QStringLiteral("Validation des mesures du bâtiment : ");
inline const QString ProblemeSaisi = QStringLiteral("Problème de saisie cerné");
inline const QString Solution = QStringLiteral("Solution");
inline const QString FermerBouton = QStringLiteral("Fermer");
inline const QString NomMesure = QStringLiteral("Nom de la mesure");
inline const QString ValeurCumulative = QStringLiteral("Valeur cumulative");
inline const QString ValeurLimite = QStringLiteral("Valeur limite");
inline const QString GroupesProblematiques = QStringLiteral("Groupes problématiques");
inline const QString NonApplicable = QStringLiteral("<Non applicable>");
inline const QString ColId = QStringLiteral("Id.");
inline const QString ColMesure = QStringLiteral("Mesure");
inline const QString ColValeur = QStringLiteral("Valeur");

// Step-3 page.
inline const QString ColonneValidation = QStringLiteral("Validation");
inline const QString TitreSommaire = QStringLiteral("Sommaire de la demande d'appui financier du projet");
inline const QString GroupeMontant = QStringLiteral("Montant de l'appui financier");
inline const QString GroupeEconomies = QStringLiteral("Économies d'énergie admissibles");
inline const QString Indisponible = QStringLiteral("Indisponible");
// The two literals are joined at compile time with nothing between them. The space that ends the
// first part is what keeps « sommaire » and « de » apart.
inline const QString InfoIndisponible =
    QStringLiteral("La validation de chacune des sections de l’étape 3 est requise pour que s’affiche le sommaire "
                   "de la demande d’appui financier");
inline const QString InfoBouton = QStringLiteral("Pourquoi le sommaire est-il indisponible ?");
// Three literals are joined the same way, and each of the first two ends in a space for the same
// reason.
inline const QString Declaration =
    QStringLiteral("Je déclare que toutes les informations fournies relativement à la mise en oeuvre des mesures "
                   "d'efficacité énergétique ayant fait l'objet d'une demande d'appui financier dans le cadre de ce "
                   "projet sont exactes.");
inline const QString ProjetValide = QStringLiteral("Projet valide");
inline const QString ProjetNonValide = QStringLiteral("Projet non valide");
// %1: the building's name.
inline const QString SupprimerBonification = QStringLiteral("Supprimer la bonification de l’appui pour le site %1 ?");
// These are the same words as UiTexts::Ajouter, Modifier and Supprimer, but they are separate
// constants in another namespace. Editing one set leaves the other unchanged.
inline const QString Ajouter = QStringLiteral("Ajouter");
inline const QString Modifier = QStringLiteral("Modifier");
inline const QString Supprimer = QStringLiteral("Supprimer");

} // namespace Step3Texts
