#pragma once
// User-visible texts of the application shell, kept together so that a translation could be added later.
#include <QString>

namespace AppTexts {
inline const QString RessourcesIntrouvables = QStringLiteral("Ressources introuvables");
inline const QString LanguageInconnu = QStringLiteral("Language inconnu !");
inline const QString NonSupporte = QStringLiteral("Non supporté");
inline const QString TypeBoutonNonSupporte = QStringLiteral("Type de bouton non supporté");
inline const QString DlgNonAssignee = QStringLiteral("Valeur de Dlg est non assignée !!");
inline const QString InitialisationImpossible =
    QStringLiteral("Impossible d’initialiser le progiciel. Veuillez vérifier que votre installation est complète.");
inline const QString SessionGraphiqueRequise =
    QStringLiteral("kor : une session graphique est nécessaire pour afficher la fenêtre du programme ; "
                   "sur un serveur, xvfb-run peut en fournir une (xvfb-run kor).");
inline const QString ElementIntrouvable = QStringLiteral("Élément introuvable");
inline const QString TraductionsIntrouvables =
    QStringLiteral("Traductions françaises de la boîte à outils introuvables");

// Default window captions of the dialog service, by message kind.
inline const QString CaptionAvertissement = QStringLiteral("Avertissement");
inline const QString CaptionErreur = QStringLiteral("Erreur");
inline const QString CaptionInformation = QStringLiteral("Information");

// Shared texts registered in the localizer at start.
inline const QString TraitementEnCours = QStringLiteral("Traitement en cours");
inline const QString UnInstant = QStringLiteral("Un instant s.v.p ...");
} // namespace AppTexts
