#pragma once
// Lookup of a picture or another resource of the installation, first source that has it:
// 1. the file "Ressources/" + Filename in the executable's folder (when Filename is not empty);
// 2. the resource RessourceName in the Qt resource file "Ressources.rcc" beside the executable, registered
//    for the lookup only, under "ressources/" (the .qrc prefix "/ressources");
// 3. the resource RessourceName built into the executable, ":/ressources/<RessourceName>" (not empty).
#include <QBuffer>
#include <QString>

namespace VexaResources {
inline const QString FolderName = QStringLiteral("Ressources");
inline const QString LibraryName = QStringLiteral("Ressources.rcc");
inline const QString Prefix = QStringLiteral("ressources");

// Fills `ms` (emptied first, left open and positioned at its end) and returns 1, 2 or 3 for the source
// used; raises EKORError "Ressources introuvables" when no source has it. `folder` ends with a separator.
int LoadRessource(const QString& folder, QBuffer& ms, const QString& RessourceName, const QString& Filename);
} // namespace VexaResources
