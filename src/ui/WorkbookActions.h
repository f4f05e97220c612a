#pragma once
// What the window does with spreadsheets, through the import, template and export of tables/: it asks
// the file through the window's file dialogs, shows what the import read (TWorkbookImportDialog) and
// tells where a workbook was written. A failure to read or write raises EKORError, which the window
// shows; nothing is changed then.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <memory>

class IProjectFileDialogs;
class QWidget;
class TOVKORProject;

namespace KORWorkbook {

// The project made from the table of buildings the user chooses, once they chose "Créer le projet";
// none when they cancelled or the table was refused (its refusals were shown).
std::unique_ptr<TOVKORProject> ImporterDepuisClasseur(QWidget* parent, IProjectFileDialogs& files,
                                                      TOVProgramme programme, const QString& noDossier);
// Writes the template of a table of buildings where the user chooses.
void EcrireModele(QWidget* parent, IProjectFileDialogs& files, TOVProgramme programme);
// Writes the project's workbook where the user chooses (proposed: beside its file, same name).
void Exporter(QWidget* parent, IProjectFileDialogs& files, const TOVKORProject& project);

} // namespace KORWorkbook
