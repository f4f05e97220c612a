#pragma once
// The reasons given when an existing database file is refused before SQLite reads it
// (DatabaseFileCheck.h, CipherPage.h); they follow "Impossible d’ouvrir la base de données %1 : ".
#include <QString>

namespace KORFileCheckTexts {

inline const QString ChiffrementImpossible = QStringLiteral("Le chiffrement des pages a échoué.");
// %1: the field of the header and its value.
inline const QString EnteteEndommage = QStringLiteral("en-tête de la base endommagé (%1)");
// %1: kind and name of the schema object.
inline const QString SchemaRefuse = QStringLiteral("objet non admis dans la base (%1)");

} // namespace KORFileCheckTexts
