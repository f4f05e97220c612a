/*
 * Reads and rewrites the recent-projects list kept in QSettings. Add and Remove both start from
 * List, so whenever either one writes back, a stored list with blanks, repeats or too many entries
 * is tidied.
 */
#include "ui/RecentProjects.h"

#include <QDir>
#include <QFileInfo>

namespace {

// An absolute, cleaned path, so that a relative path or one with ".." matches the entry stored for
// the same file.
QString normalised(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

QStringList KORRecentProjects::List(const QSettings& settings)
{
    QStringList list;
    for (const QString& path : settings.value(SettingName).toStringList())
        if (!path.isEmpty() && !list.contains(path) && list.size() < MaxCount)
            list << path;
    return list;
}

void KORRecentProjects::Add(QSettings& settings, const QString& path)
{
    const QString entry = normalised(path);
    QStringList list = List(settings);
    list.removeAll(entry);
    list.prepend(entry);
    while (list.size() > MaxCount)
        list.removeLast();
    settings.setValue(SettingName, list);
}

void KORRecentProjects::Remove(QSettings& settings, const QString& path)
{
    QStringList list = List(settings);
    list.removeAll(normalised(path));
    settings.setValue(SettingName, list);
}
