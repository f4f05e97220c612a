#pragma once
// The project files opened or saved last, most recent first, at most eight, kept in the user's
// settings under "RecentProjects". A path appears once; paths are kept absolute and clean so that
// the same file reached two ways is one entry.
#include <QSettings>
#include <QStringList>

namespace KORRecentProjects {

inline constexpr int MaxCount = 8;
inline const QString SettingName = QStringLiteral("RecentProjects");

QStringList List(const QSettings& settings);
// Puts `path` first (removing an older entry of the same file) and drops what goes beyond eight.
void Add(QSettings& settings, const QString& path);
void Remove(QSettings& settings, const QString& path);

} // namespace KORRecentProjects
