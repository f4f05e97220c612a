#pragma once
// User-visible texts of the list of what moved since the last save (window, reports, kor-cli), kept
// together so that a translation could be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORChangementsTexts {

inline const QString Titre = QStringLiteral("Changements depuis le dernier enregistrement");
inline const QString Introduction = QStringLiteral(
    "Les chiffres recalculés avec le catalogue en usage diffèrent de ceux du dernier enregistrement du projet.");
inline const QString Conseil = QStringLiteral(
    "Enregistrez le projet pour conserver les nouveaux chiffres ; cette liste reste disponible jusque-là "
    "(onglet « Projet », « Changements du calcul »).");
// %1: the file's program version, %2: the running program's.
inline const QString Versions = QStringLiteral("Version du progiciel : %1 au dernier enregistrement, %2 maintenant");

inline const QString Projet = QStringLiteral("Projet");
// %1: building number, %2: its name.
inline const QString Batiment = QStringLiteral("Bâtiment %1 – %2");
// %1: the building's text, %2: measure number, %3: its name.
inline const QString Mesure = QStringLiteral("%1, mesure %2 – %3");
inline const QString Retiree = QStringLiteral("retirée");
inline const QString MesureRetiree = QStringLiteral("Mesure retirée au chargement");
// %1: before, %2: after.
inline const QString AvantApres = QStringLiteral("%1 → %2");
// %1: the change in dollars.
inline const QString Ecart = QStringLiteral("Écart : %1");

// Captions of the figures.
inline const QString Electrique = QStringLiteral("Économies électriques");
inline const QString Combustible = QStringLiteral("Économies de combustible");
inline const QString Admissible = QStringLiteral("Économies admissibles");
inline const QString Appui = QStringLiteral("Appui financier");
inline const QString AppuiParKwh = QStringLiteral("Montant unitaire");
inline const QString EconomiesAdmissiblesTotal = QStringLiteral("Total des économies admissibles");
inline const QString AppuiTotalProjet = QStringLiteral("Appui financier total");
inline const QString Nom = QStringLiteral("Nom de la mesure");

// Column captions of the table (window and entry report).
inline const QString ColObjet = QStringLiteral("Bâtiment et mesure");
inline const QString ColChiffre = QStringLiteral("Chiffre");
inline const QString ColAvant = QStringLiteral("Enregistré");
inline const QString ColApres = QStringLiteral("Recalculé");
inline const QString ColEcart = QStringLiteral("Écart ($)");

} // namespace KORChangementsTexts
