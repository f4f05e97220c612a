#pragma once
// Where the file dialogs of the program start and what they propose: the folder of the open file,
// else the folder the user chose last, else the documents folder (the home folder when the user has
// none). A dialog given a folder that does not exist would start in the program's own folder (for an
// installed program, a system folder); nothing here creates a folder.
#include <QString>

namespace KORProjectPaths {

// The Qt form "description (pattern)" of a "description|pattern" filter.
QString QtFilter(const QString& filter);
// The path the save dialog proposes: the folder of `currentFile` (else `startFolder`) and
// `proposedName` (else the current file's name without its extension, else `defaultName`), with the
// edition's extension `defaultExt` (".ovniv").
QString ProposedSavePath(const QString& currentFile, const QString& proposedName, const QString& startFolder,
                         const QString& defaultName, const QString& defaultExt);
// The file name offered for a project never saved: its number when it has one (characters a file name
// cannot hold become "_"), else `fallback` ("SansTitre"). A number field left empty holds only the
// literals of its mask ("-", "_"): no number.
QString DefaultFileName(const QString& projectNumber, const QString& fallback);
// `path` with the extension `defaultExt` appended unless it already ends with it (letter case ignored).
QString WithExtension(const QString& path, const QString& defaultExt);
// The folder a file dialog starts in: that of `currentFile` when there is one, else `lastFolder` when
// it still exists, else `documentsFolder`.
QString StartFolder(const QString& currentFile, const QString& lastFolder, const QString& documentsFolder);
// `documents` when that folder exists, else `home`.
QString ExistingDocumentsFolder(const QString& documents, const QString& home);
// The user's documents folder when it exists, else the home folder.
QString DocumentsFolder();

} // namespace KORProjectPaths
