#pragma once
// User-visible texts of the pictures of a request (titles, series, bar labels, the text
// alternative), kept together so that a translation could be added. Texts with %1, %2 take
// QString::arg.
#include <QString>

namespace KORChartTexts {

inline const QString TitreAppui = QStringLiteral("Appui financier par bâtiment");
inline const QString TitreCategories = QStringLiteral("Économies admissibles par catégorie de mesures");
inline const QString TitreEnergies = QStringLiteral("Économies d’énergie par bâtiment");
inline const QString TitreSeuil = QStringLiteral("Seuil minimal du programme");

inline const QString CourtAppui = QStringLiteral("Appui");
inline const QString CourtCategories = QStringLiteral("Catégories");
inline const QString CourtEnergies = QStringLiteral("Énergies");
inline const QString CourtSeuil = QStringLiteral("Seuil");
inline const QString AucuneIllustration = QStringLiteral("Aucune illustration pour ce projet.");

inline const QString SerieAppui = QStringLiteral("Appui financier");
inline const QString SerieBase = QStringLiteral("Base");
inline const QString SerieBonification = QStringLiteral("Bonification");
inline const QString SerieAdmissibles = QStringLiteral("Économies admissibles");
inline const QString SerieElectriques = QStringLiteral("Électriques");
inline const QString SerieCombustible = QStringLiteral("Combustible");
inline const QString SerieAtteint = QStringLiteral("Atteint");
// %1: the threshold with its unit.
inline const QString SerieSeuil = QStringLiteral("Seuil : %1");

// %1: position of the building in the project (from 1), %2: its name.
inline const QString Batiment = QStringLiteral("%1 - %2");
// %1: the number of buildings summed in the bar.
inline const QString AutresBatiments = QStringLiteral("Autres bâtiments (%1)");
inline const QString SansCategorie = QStringLiteral("Sans catégorie");
// The difference between the sum of the measures' own admissible savings and the buildings'
// admissible savings (the smaller of each building's total and electrical savings).
inline const QString AjustementBatiments = QStringLiteral("Ajustement au total des bâtiments");

inline const QString Dollars = QStringLiteral("%1 $");
inline const QString Kwh = QStringLiteral("%1 kWh");
inline const QString Pourcentage = QStringLiteral("%1\u00a0%");

// Text alternative: "%1 : %2." with the title and the bars joined by " ; ".
inline const QString Alternatif = QStringLiteral("%1 : %2.");
inline const QString AlternatifSeparateur = QStringLiteral(" ; ");
inline const QString AlternatifBarre = QStringLiteral("%1 : %2");
inline const QString AlternatifSerie = QStringLiteral("%1 %2");
// %1: the series of a bar, %2: its total.
inline const QString AlternatifSeries = QStringLiteral("%1 (total %2)");
inline const QString AlternatifTotal = QStringLiteral("total : %1");
// %1: reached, %2: threshold, %3: percentage.
inline const QString AlternatifSeuil = QStringLiteral("atteint %1 sur %2, soit %3");

} // namespace KORChartTexts
