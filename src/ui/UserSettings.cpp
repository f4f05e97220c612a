#include "ui/UserSettings.h"

namespace {

QString& testFile()
{
    static QString path;
    return path;
}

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
