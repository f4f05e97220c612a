#pragma once
// Messages of the catalogue's objects, containers, input descriptions and availability test.
// User-visible texts (errors that can reach the user through a failed start-up or a refused
// operation) and diagnostic lines are kept together here.
#include <QString>

namespace KORCatalogueTexts {

// Errors.
inline const QString ValeurOptionNonDefinie = QStringLiteral("Valeur de value non définie");
inline const QString ValeurTypeSaisieNonDefinie = QStringLiteral("Valeur de typeSaisieMesure non définie");
// %1: the key.
inline const QString CleEnDouble = QStringLiteral("Élément en double dans le catalogue (clé %1)");
// %1: the key.
inline const QString CleIntrouvable = QStringLiteral("Élément introuvable dans le catalogue (clé %1)");
// Programming errors: an owned object given to a borrowing dictionary, or the reverse.
inline const QString DictionnaireReference = QStringLiteral("Dictionnaire de référence : ajout d’un objet possédé");
inline const QString DictionnaireMaitre = QStringLiteral("Dictionnaire maître : ajout d’un objet emprunté");
// %1: programme code.
inline const QString ProgrammeHorsLimites = QStringLiteral("Programme hors limites : %1");
// %1: category id.
inline const QString CategorieCirculaire = QStringLiteral("Catégorie de mesure circulaire (id %1)");
// %1: category id.
inline const QString CategorieMesureIntrouvable = QStringLiteral("Catégorie de mesure introuvable (id %1)");

// Diagnostic lines (logger only).
inline constexpr const char* LogProgrammes = "%d programme chargés";
inline constexpr const char* LogVocations = "%d vocations chargés";
inline constexpr const char* LogValidations = "%d validations chargés";
inline constexpr const char* LogCategories = "%d CategorieMesure chargés (root)";
inline constexpr const char* LogClassesAppui = "%d TOVKORClasseAppui chargés";
inline constexpr const char* LogMesureNom = "Mesure_nom (string)";
inline constexpr const char* LogMesures = "Mesures chargés";
inline constexpr const char* LogGainControle = "%d tblGainControle chargés (";
inline constexpr const char* LogTypeSaisiNonPrevu = "Type de saisi (%d) non prévu";
inline constexpr const char* LogModeCalculImprevu = "Mode calcul %d imprévu ";

} // namespace KORCatalogueTexts
