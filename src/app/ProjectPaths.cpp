/*
 * Plain string helpers over QFileInfo and QDir; only DocumentsFolder asks the platform for the
 * documents and home folders. ProposedSavePath goes through StartFolder and WithExtension, so the
 * folder it proposes follows the same first-choice rule as the dialog's start folder.
 */
#include "app/ProjectPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

QString KORProjectPaths::QtFilter(const QString& filter)
{
    // Only the first bar splits the filter, so "Projets|*.ovniv" gives "Projets (*.ovniv)"; a
    // filter with no bar is returned unchanged.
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
    // An empty extension leaves the path as it is; with ".ovniv", "Plan.OVNIV" is kept and "Plan"
    // becomes "Plan.ovniv".
    if (defaultExt.isEmpty() || path.endsWith(defaultExt, Qt::CaseInsensitive))
        return path;
    return path + defaultExt;
}

QString KORProjectPaths::StartFolder(const QString& currentFile, const QString& lastFolder,
                                     const QString& documentsFolder)
{
    // The open file's folder wins even when it no longer exists; only lastFolder is checked on
    // disk.
    if (!currentFile.isEmpty())
        return QFileInfo(currentFile).absolutePath();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    return documentsFolder;
}

QString KORProjectPaths::DefaultFileName(const QString& projectNumber, const QString& fallback)
{
    QString name = projectNumber.trimmed();
    // all_of is true on an empty range, so a blank number also gives the fallback; "--_ " gives
    // it, "12-34" does not.
    const bool onlyLiterals =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == u'-' || c == u'_' || c.isSpace(); });
    if (onlyLiterals)
        return fallback;
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    // Each forbidden or control character is replaced in place, so the length is kept: "A/B:1"
    // becomes "A_B_1".
    for (QChar& c : name)
        if (forbidden.contains(c) || c.unicode() < 0x20)
            c = u'_';
    return name;
}

QString KORProjectPaths::ProposedSavePath(const QString& currentFile, const QString& proposedName,
                                          const QString& startFolder, const QString& defaultName,
                                          const QString& defaultExt)
{
    QString name = proposedName;
    // completeBaseName drops only the last suffix, so "projet.v2.ovniv" proposes "projet.v2".
    if (name.isEmpty() && !currentFile.isEmpty())
        name = QFileInfo(currentFile).completeBaseName();
    if (name.isEmpty())
        name = defaultName;
    // An empty lastFolder makes the folder the current file's, else startFolder.
    return WithExtension(QDir(StartFolder(currentFile, QString(), startFolder)).filePath(name), defaultExt);
}

QString KORProjectPaths::ExistingDocumentsFolder(const QString& documents, const QString& home)
{
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : home;
}

QString KORProjectPaths::DocumentsFolder()
{
    return ExistingDocumentsFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                                   QDir::homePath());
}
