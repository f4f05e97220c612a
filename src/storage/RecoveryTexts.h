#pragma once
// User-visible texts of the recovery copies, kept together so that a translation could be added.
#include <QString>

namespace KORRecoveryTexts {

inline const QString Titre = QStringLiteral("Copie de récupération");
// %1: the project number, %2: the date and time of the copy ("16/12/2026 19:42").
inline const QString CopieTrouvee =
    QStringLiteral("Une copie de récupération du projet %1 datant du %2 a été trouvée. Voulez-vous la restaurer ?");
// A project that had no number yet. %1: the date and time of the copy.
inline const QString CopieTrouveeSansNumero = QStringLiteral(
    "Une copie de récupération d’un projet sans numéro datant du %1 a été trouvée. Voulez-vous la restaurer ?");
inline const QString Restaurer = QStringLiteral("Restaurer");
inline const QString Ignorer = QStringLiteral("Ignorer");
// How the time of a copy is shown (local time).
inline const QString FormatDate = QStringLiteral("dd/MM/yyyy HH:mm");

// %1: the reason.
inline const QString EcritureImpossible =
    QStringLiteral("La copie de récupération du projet n’a pas pu être écrite. Le projet ouvert n’est pas "
                   "touché ; enregistrez-le pour ne rien perdre.\n\n%1");
// %1: the folder.
inline const QString DossierImpossible =
    QStringLiteral("le dossier des copies de récupération « %1 » ne peut pas être créé.");
// %1: the lock file.
inline const QString VerrouImpossible = QStringLiteral("le verrou « %1 » ne peut pas être pris.");
// %1: the description file.
inline const QString DescriptionImpossible = QStringLiteral("la description « %1 » ne peut pas être écrite.");
// %1: the copy.
inline const QString SuppressionImpossible =
    QStringLiteral("La copie de récupération « %1 » ne peut pas être supprimée.");
// A copy that could not be read. %1: where it was put.
inline const QString MiseDeCote = QStringLiteral(
    "Cette copie de récupération n’a pas pu être restaurée ; elle ne vous sera plus proposée et a été mise de "
    "côté dans « %1 ».");

} // namespace KORRecoveryTexts
