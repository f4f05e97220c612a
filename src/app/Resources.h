#pragma once
// Lookup of a picture or another resource of the installation, first source that has it:
// 1. the file "Ressources/" + Filename in a data folder (when Filename is not empty);
// 2. the resource RessourceName in the Qt resource file "Ressources.rcc" of a data folder, registered
//    for the lookup only, under "ressources/" (the .qrc prefix "/ressources");
// 3. the resource RessourceName built into the executable, ":/ressources/<RessourceName>" (not empty).
// The data folders are the executable's, then the installed one (TKorInstallLayout::DataFolders), tried in
// that order within sources 1 and 2.
#include <QBuffer>
#include <QString>
#include <QStringList>

namespace VexaResources {
inline const QString FolderName = QStringLiteral("Ressources");
inline const QString LibraryName = QStringLiteral("Ressources.rcc");
inline const QString Prefix = QStringLiteral("ressources");

// Fills `ms` (emptied first, left open and positioned at its end) and returns 1, 2 or 3 for the source
// used; raises EKORError "Ressources introuvables" when no source has it. Each folder ends with a separator.
int LoadRessource(const QStringList& folders, QBuffer& ms, const QString& RessourceName, const QString& Filename);
} // namespace VexaResources
