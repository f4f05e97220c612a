#include "ui/ProjectFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

QString KORProjectPaths::QtFilter(const QString& filter)
{
    const qsizetype bar = filter.indexOf(u'|');
    if (bar < 0)
        return filter;
    const QString description = filter.left(bar).trimmed();
    const QString pattern = filter.mid(bar + 1).trimmed();
    // The description usually shows its pattern already ("Fichiers projet  (*.ovniv)").
    if (description.contains(u'('))
        return description;
    return QStringLiteral("%1 (%2)").arg(description, pattern);
}

QString KORProjectPaths::WithExtension(const QString& path, const QString& defaultExt)
{
    if (defaultExt.isEmpty() || path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    return path + defaultExt;
}

QString KORProjectPaths::OpenFolder(const QString& currentFile, const QString& documentsFolder)
{
    if (!currentFile.isEmpty())
        return QFileInfo(currentFile).absolutePath();
    return documentsFolder;
}

QString KORProjectPaths::ProposedSavePath(const QString& currentFile, const QString& proposedName,
                                          const QString& documentsFolder, const QString& defaultName,
                                          const QString& defaultExt)
{
    QString name = proposedName;
    if (name.isEmpty() && !currentFile.isEmpty())
        name = QFileInfo(currentFile).completeBaseName();
    if (name.isEmpty())
        name = defaultName;
    return WithExtension(QDir(OpenFolder(currentFile, documentsFolder)).filePath(name), defaultExt);
}

QString KORProjectPaths::DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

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
    return KORProjectPaths::WithExtension(path, defaultExt);
}
