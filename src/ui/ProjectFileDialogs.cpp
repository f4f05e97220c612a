/*
 * Qt implementation of the project open and save dialogs. Each one runs the modal Qt file dialog
 * with the data module's filter, converted by KORProjectPaths::QtFilter. An empty answer, which is
 * what a cancel gives, becomes no value.
 */
#include "ui/ProjectFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<QString> TQtProjectFileDialogs::OpenProjectPath(QWidget* parent, const QString& folder,
                                                              const QString& filter)
{
    // The filter index starts on the first (and only) filter each time.
    const QString path = QFileDialog::getOpenFileName(parent, QString(), folder, KORProjectPaths::QtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> TQtProjectFileDialogs::SaveProjectPath(QWidget* parent, const QString& proposedPath,
                                                              const QString& filter, const QString& defaultExt)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, QString(), proposedPath, KORProjectPaths::QtFilter(filter));
    if (path.isEmpty())
        return std::nullopt;
    // The chosen name goes through KORProjectPaths::WithExtension with defaultExt before it is
    // returned.
    return KORProjectPaths::WithExtension(path, defaultExt);
}
