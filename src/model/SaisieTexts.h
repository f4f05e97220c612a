#pragma once
// User-visible texts of the category navigator of the measure editor, kept together so that a
// translation could be added.
#include <QString>

namespace KORSaisieTexts {

inline const QString ChoisirCategorie = QStringLiteral("Choisir une catégorie de mesure");
inline const QString CategoriePrefixe = QStringLiteral("Catégorie : ");

} // namespace KORSaisieTexts
