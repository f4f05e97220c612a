/*
 * Each of the three actions asks for a path through the given IProjectFileDialogs and returns
 * quietly when the user cancels; only then does it read or write a workbook. The import reads the
 * chosen file and builds a project with the given programme and folder number. It returns that
 * project only when the user accepts it in TWorkbookImportDialog. The two writers force the .xlsx
 * extension onto the chosen path, write there, and then report that same path through the
 * application's dialog service.
 */
#include "ui/WorkbookActions.h"

#include "catalogue/AppKOR.h"
#include "model/Project.h"
#include "tables/BuildingImport.h"
#include "tables/ProjectExport.h"
#include "tables/TableReader.h"
#include "tables/WorkbookTemplate.h"
#include "ui/ProjectFileDialogs.h"
#include "ui/WorkbookImportDialog.h"
#include "ui/WorkbookTexts.h"

#include <QDir>
#include <QFileInfo>

namespace KORWorkbook {

namespace T = KORWorkbookTexts;

std::unique_ptr<TOVKORProject> ImporterDepuisClasseur(QWidget* parent, IProjectFileDialogs& files,
                                                      TOVProgramme programme, const QString& noDossier)
{
    const std::optional<QString> chemin =
        files.OpenProjectPath(parent, KORProjectPaths::DocumentsFolder(), T::FiltreClasseurs);
    if (!chemin)
        return nullptr;
    // No exception is caught here, so a failing read or import leaves this function before any
    // dialog is built.
    TImportBatiments resultat = ImporterBatiments(TTableReader::LireFichier(*chemin), programme, noDossier);
    TWorkbookImportDialog dialog(resultat, QFileInfo(*chemin).fileName(), parent);
    // Both tests are needed: a refused result still opens the dialog, and the project is taken
    // only when the user pressed Créer le projet on an accepted table.
    if (dialog.exec() != QDialog::Accepted || !resultat.Accepte())
        return nullptr;
    return std::move(resultat.Projet);
}

void EcrireModele(QWidget* parent, IProjectFileDialogs& files, TOVProgramme programme)
{
    // The proposed name is the template name plus the extension, for example "Modèle de
    // bâtiments.xlsx" in the documents folder.
    const QString propose = QDir(KORProjectPaths::DocumentsFolder()).filePath(T::NomModele + T::ExtensionXlsx);
    const std::optional<QString> chemin = files.SaveProjectPath(parent, propose, T::FiltreXlsx, T::ExtensionXlsx);
    if (!chemin)
        return;
    // The file is written to this adjusted path rather than the raw choice, and the message below
    // shows the same path.
    const QString cible = KORProjectPaths::WithExtension(*chemin, T::ExtensionXlsx);
    TModeleClasseur::Ecrire(cible, programme);
    KORApp().Dialogs().ShowDialogInformation(T::ClasseurEnregistre.arg(QDir::toNativeSeparators(cible)));
}

void Exporter(QWidget* parent, IProjectFileDialogs& files, const TOVKORProject& project)
{
    const QString numero = project.NoDossier().trimmed();
    // A blank or spaces-only folder number falls back to Projet as the name. For example, "
    // ABC1-2345 " is trimmed and passed as "ABC1-2345".
    const QString propose =
        KORProjectPaths::ProposedSavePath(project.Filename(), QString(), KORProjectPaths::DocumentsFolder(),
                                          numero.isEmpty() ? T::NomProjet : numero, T::ExtensionXlsx);
    const std::optional<QString> chemin = files.SaveProjectPath(parent, propose, T::FiltreXlsx, T::ExtensionXlsx);
    if (!chemin)
        return;
    const QString cible = KORProjectPaths::WithExtension(*chemin, T::ExtensionXlsx);
    TExportClasseur::Ecrire(project, cible);
    KORApp().Dialogs().ShowDialogInformation(T::ClasseurEnregistre.arg(QDir::toNativeSeparators(cible)));
}

} // namespace KORWorkbook
