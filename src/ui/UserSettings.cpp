/*
 * Each call to Open builds a fresh QSettings, either over the test INI file when one is set or
 * over the user's native store. The folder helpers read and write a single key through it.
 */
#include "ui/UserSettings.h"

#include "app/ProjectPaths.h"

#include <QFileInfo>

namespace {

// The path is kept in a function-local static. It stays empty until UseFileForTests sets it.
QString& testFile()
{
    static QString path;
    return path;
}

const QString LastFolderSetting = QStringLiteral("Fichiers/DernierDossier");

} // namespace

std::unique_ptr<QSettings> KORUserSettings::Open()
{
    if (!testFile().isEmpty())
        return std::make_unique<QSettings>(testFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QStringLiteral("Orvalie"), QStringLiteral("KOR"));
}

void KORUserSettings::UseFileForTests(const QString& path)
{
    testFile() = path;
}

QString KORUserSettings::LastFolder()
{
    return Open()->value(LastFolderSetting).toString();
}

void KORUserSettings::RememberFolderOf(const QString& filePath)
{
    if (!filePath.isEmpty())
        Open()->setValue(LastFolderSetting, QFileInfo(filePath).absolutePath());
}

QString KORUserSettings::DialogFolder()
{
    return KORProjectPaths::StartFolder(QString(), LastFolder(), KORProjectPaths::DocumentsFolder());
}
