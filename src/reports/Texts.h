#pragma once
// User-visible texts of the reports (the entry report, the summary report and their PDF form), kept
// together so that a translation could be added. Texts with %1, %2 take QString::arg.
#include <QString>

namespace KORReportTexts {

// Names of the two reports (window caption of the viewer, PDF title).
inline const QString RapportSaisie = QStringLiteral("Rapport de saisie");
inline const QString RapportSynthese = QStringLiteral("Rapport synthèse");
// %1: the project number.
inline const QString TitreSaisie = QStringLiteral("Rapport de saisie : Projet %1");
inline const QString TitreSynthese = QStringLiteral("Rapport synthèse : Projet %1");

// Identification table.
inline const QString InformationsProjet = QStringLiteral("Informations sur le projet");
inline const QString IdentificationProjet = QStringLiteral("Identification du projet");
// The trailing space is part of the caption.
inline const QString NomFichier = QStringLiteral("Nom du fichier ");
inline const QString NumeroProjet = QStringLiteral("Numéro de projet");
inline const QString Programme = QStringLiteral("Programme");
inline const QString Volet = QStringLiteral("Volet");
inline const QString VersionProgiciel = QStringLiteral("Version du progiciel");

// Programme and volet texts by programme code.
inline const QString ProgrammeSystemesIndustriels = QStringLiteral("Systèmes industriels");
inline const QString ProgrammeBatiments = QStringLiteral("Bâtiments");
inline const QString VoletMesuresPrescriptives = QStringLiteral("Mesures prescriptives");
inline const QString VoletPrescriptif = QStringLiteral("prescriptif");
inline const QString VoletSurMesure = QStringLiteral("sur mesure");

// Building table.
inline const QString ColSite = QStringLiteral("Site");
inline const QString ColVocation = QStringLiteral("Vocation");
inline const QString ColNature = QStringLiteral("Nature");
inline const QString ColSource = QStringLiteral("Source");
inline const QString ColSuperficie = QStringLiteral("Superficie");
inline const QString ColEconomiesAdmissibles = QStringLiteral("Économies admissibles");
inline const QString ColMontantUnitaireTotal = QStringLiteral("Montant unitaire total");
inline const QString ColEconomiesElectriques = QStringLiteral("Économies électriques");
inline const QString ColAppuiFinancier = QStringLiteral("Appui financier");
// Shown instead of an amount of support that the project may not show yet.
inline const QString NonDisponible = QStringLiteral("N/D");
inline const QString Site = QStringLiteral(" site");

// Units written after the numbers.
inline const QString UniteM2 = QStringLiteral(" m²");
inline const QString UniteKwh = QStringLiteral(" kWh");
inline const QString UniteDollarsParKwh = QStringLiteral(" $/kWh");
inline const QString UniteDollars = QStringLiteral(" $");
inline const QString UniteLumens = QStringLiteral(" Lumens");
inline const QString Fois = QStringLiteral(" x ");
inline const QString UniteHeures = QStringLiteral(" h");

// Building blocks.
inline const QString ConsommationReferenceTARVO =
    QStringLiteral("Consommation d’énergie annuelle de référence établie par TARVO");
inline const QString ConsommationAvantTravaux = QStringLiteral("Consommation d’énergie annuelle avant les travaux");
inline const QString ConsElectricite = QStringLiteral("Électricité");
inline const QString ConsGazNaturel = QStringLiteral("Gaz naturel ( kWh équ.)");
inline const QString ConsPropane = QStringLiteral("Propane ( kWh équ.)");
inline const QString ConsMazout = QStringLiteral("Mazout ( kWh équ.)");
inline const QString EconomiesEnergie = QStringLiteral("Économies d’énergie");
inline const QString EcoElectriques = QStringLiteral("Électriques");
inline const QString EcoTotales = QStringLiteral("Totales");
inline const QString EcoAdmissibles = QStringLiteral("Admissibles");
inline const QString AppuiFinancier = QStringLiteral("Appui financier");
inline const QString MontantUnitaireTotal = QStringLiteral("Montant unitaire total");
inline const QString MontantAppuiFinancier = QStringLiteral("Montant de l’appui financier");
inline const QString GrilleBonification = QStringLiteral("Grille de bonification du montant unitaire de base");
// %1: "s" for more than one measure, %2: the number of measures.
inline const QString MesuresTitre = QStringLiteral("Mesure%1 (%2)");

// Detail list of a measure.
inline const QString EconomiesSaisies = QStringLiteral("Économies saisies ");
inline const QString DetailElectricite = QStringLiteral("Électricité : ");
inline const QString DetailGazNaturel = QStringLiteral("Gaz naturel : ");
inline const QString DetailPropane = QStringLiteral("Propane : ");
// No space after the colon: the report has always written it so.
inline const QString DetailMazout = QStringLiteral("Mazout : ");
inline const QString Oui = QStringLiteral("Oui");
inline const QString Horaire = QStringLiteral("Horaire");

// PDF: the page number at the foot of each page. %1: page, %2: number of pages.
inline const QString PiedDePage = QStringLiteral("Page %1 de %2");
// %1: the PDF file.
inline const QString PdfNonEcrit = QStringLiteral("Impossible d’écrire le fichier PDF « %1 ».");

} // namespace KORReportTexts
