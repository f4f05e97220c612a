/*
 * Holds, in namespace UiTexts, the French strings of the main window as inline const QString
 * constants built with QStringLiteral. They cover edition titles, the application menu and its
 * new-project tab, the ribbon, the help window, status-bar panels and accessible names. Being
 * inline, each constant has one definition shared by all files that include the header. Texts with
 * %1 (Batiment, CalculatriceNonDemarree, ProjetRecentIntrouvable) take one QString::arg. Non-ASCII
 * characters such as é, ’, « and ≥ rely on the source being read as UTF-8, as QStringLiteral
 * expects.
 */
#pragma once
// User-visible texts of the user interface, kept together so that a translation could be added later.
#include <QString>

namespace UiTexts {

// Application title (start-up) and the window title prefix of each edition.
inline const QString ApplicationTitle = QStringLiteral("KOR");
inline const QString TitreKOR = QStringLiteral("Progiciel pour le programme Appui (KOR)");
inline const QString TitreNIV = QStringLiteral("Progiciel pour le programme Bâtiments (NIV)");
inline const QString TitreZOL = QStringLiteral("Progiciel pour l’éclairage industriel (ZOL)");
// The spaces on both sides are part of the constant, so joining two title parts with it needs no
// extra spacing.
inline const QString TitreSeparateur = QStringLiteral(" :: ");

// Application menu.
inline const QString MenuFichier = QStringLiteral("Fichier");
inline const QString Enregistrer = QStringLiteral("Enregistrer");
inline const QString EnregistrerHint = QStringLiteral("Enregistrer le projet courant");
// Uses three full stops, where Step3Texts uses the single ellipsis character.
inline const QString EnregistrerSous = QStringLiteral("Enregistrer sous...");
inline const QString EnregistrerSousHint = QStringLiteral("Enregistrer le projet courant sous un autre nom");
inline const QString Ouvrir = QStringLiteral("Ouvrir...");
inline const QString OuvrirHint = QStringLiteral("Ouvrir un projet");
inline const QString Fermer = QStringLiteral("Fermer");
inline const QString Quitter = QStringLiteral("Quitter");
inline const QString OngletInfo = QStringLiteral("Info");
inline const QString OngletNouveauProjet = QStringLiteral("Nouveau projet");
inline const QString VersionPrefixe = QStringLiteral("Version : ");
inline const QString LienProgrammes = QStringLiteral("Programmes en Efficacité Énergétique");
inline const QString CreationNouveauProjet = QStringLiteral("Création d'un nouveau projet");

// Ribbon.
inline const QString OngletProjet = QStringLiteral("Projet");
inline const QString GroupeEtape = QStringLiteral("Étape");
inline const QString GroupeModifications = QStringLiteral("Modifications");
inline const QString GroupeMesures = QStringLiteral("Mesures");
inline const QString GroupeBonification = QStringLiteral("Bonification du montant unitaire");
inline const QString GroupeOutils = QStringLiteral("Outils");
inline const QString GroupeAffichageMesures = QStringLiteral("Affichage des mesures");
inline const QString GroupeValidation = QStringLiteral("Validation");
inline const QString GroupeBatiments = QStringLiteral("Bâtiments");

inline const QString Etape1 = QStringLiteral("Étape 1 : bâtiments");
inline const QString Etape2 = QStringLiteral("Étape 2 : mesures");
inline const QString Etape3 = QStringLiteral("Étape 3 : validation et sommaire");
// These are the same words as Step3Texts::Ajouter and its neighbours, yet they are separate
// constants, so changing one does not change the other.
inline const QString Ajouter = QStringLiteral("Ajouter");
inline const QString Supprimer = QStringLiteral("Supprimer");
inline const QString Modifier = QStringLiteral("Modifier");
inline const QString RapportSaisie = QStringLiteral("Rapport de saisie");
inline const QString RapportSynthese = QStringLiteral("Rapport synthèse");
inline const QString Aide = QStringLiteral("Aide...");
inline const QString GuideMethodologique = QStringLiteral("Guide méthodologique");
inline const QString Calculatrice = QStringLiteral("Calculatrice");
inline const QString ToutDevelopper = QStringLiteral("Tout développer");
inline const QString ToutReduire = QStringLiteral("Tout réduire");
inline const QString Recherche = QStringLiteral("Recherche");
inline const QString ModeResume = QStringLiteral("Mode résumé");
inline const QString ModeAnalyse = QStringLiteral("Mode Analyse");
// %1 is the only placeholder. For example, arg(2) gives « Bâtiment 2 ».
inline const QString Batiment = QStringLiteral("Bâtiment %1");

// The calculator could not be started: no program is configured or found, or it failed to start.
inline const QString CalculatriceIntrouvable =
    QStringLiteral("Aucune calculatrice n’a été trouvée sur ce poste.\n\nIndiquez le programme à utiliser par la "
                   "valeur CALCULATOR_APPLICATION du fichier de configuration.");
// %1 sits between guillemets, so the value QString::arg puts in appears quoted in the message.
inline const QString CalculatriceNonDemarree = QStringLiteral("Impossible de démarrer la calculatrice « %1 ».");

// Help window.
inline const QString AideTitre = QStringLiteral("Guide méthodologique");
inline const QString AideSommaire = QStringLiteral("Sommaire");
inline const QString AidePrecedent = QStringLiteral("Précédent");
inline const QString AideSuivant = QStringLiteral("Suivant");

// "Nouveau projet" tab of the application menu.
inline const QString NombreTotalBatiments = QStringLiteral("Nombre total de bâtiments");
inline const QString ProgrammeOrvalie = QStringLiteral("Programme d'Orvalie");
inline const QString ProgrammeBatiments = QStringLiteral("Programme Bâtiments");
inline const QString ProgrammeSystemesIndustriels = QStringLiteral("Programme Systèmes industriels");
inline const QString SuperficieDesBatiments = QStringLiteral("Superficie des bâtiments");
// The two \n in a row leave a blank line, so the label takes four lines: two of words, one empty,
// then « < 10 000 m² » alone.
inline const QString SuperficieMoins10000 = QStringLiteral("La superficie de chacun\ndes bâtiments est\n\n< 10 000 m²");
// Has the same line layout as SuperficieMoins10000, with ≥ in place of <.
inline const QString SuperficieAuMoins10000 =
    QStringLiteral("La superficie de chacun\ndes bâtiments est\n\n≥ 10 000 m²");
inline const QString Creer = QStringLiteral("Créer");
inline const QString ProjetsRecents = QStringLiteral("Projets récents");
// Unlike the short labels around it, this is a full sentence ending with a full stop.
inline const QString AucunProjetRecent = QStringLiteral("Aucun projet ouvert récemment.");
// %1 takes the file, and the \n\n leaves a blank line between the two sentences.
inline const QString ProjetRecentIntrouvable =
    QStringLiteral("Le fichier « %1 » est introuvable.\n\nIl a été retiré de la liste des projets récents.");

// The project's life.
inline const QString VoulezVousEnregistrer = QStringLiteral("Voulez-vous enregistrer vos modifications?");
// The text is the same as OngletNouveauProjet but is kept as its own constant, so either can
// change alone.
inline const QString StatutNouveauProjet = QStringLiteral("Nouveau projet");
inline const QString StatutDonneesModifiees = QStringLiteral("Données modifiées");

// Status bar: the programme (panel 1) and its part (panel 2) of each programme code.
inline const QString PanneauProgrammeSI = QStringLiteral("programme Systèmes industriels");
inline const QString PanneauVoletSI = QStringLiteral("volet Mesures prescriptives");
inline const QString PanneauProgrammeBatiments = QStringLiteral("programme Bâtiments");
// Both Volet texts start with a capital, while PanneauVoletSI and the programme texts start in
// lower case.
inline const QString PanneauVoletPrescriptif = QStringLiteral("Volet prescriptif");
inline const QString PanneauVoletSurMesure = QStringLiteral("Volet sur mesure");

// Accessible names of controls that show no text of their own.
inline const QString NomPanneauStatut = QStringLiteral("État du projet");
inline const QString NomPanneauProgramme = QStringLiteral("Programme");
inline const QString NomPanneauVolet = QStringLiteral("Volet du programme");
inline const QString NomPanneauFichier = QStringLiteral("Fichier du projet");
inline const QString NomPanneauVersion = QStringLiteral("Version du progiciel");
inline const QString NomPanneauIndicateur = QStringLiteral("Indicateur");
inline const QString NomRuban = QStringLiteral("Ruban");
inline const QString NomRetour = QStringLiteral("Retour au projet");
inline const QString NomLogo = QStringLiteral("Logo d’Orvalie");
inline const QString NomImageEdition = QStringLiteral("Image du programme");

} // namespace UiTexts
