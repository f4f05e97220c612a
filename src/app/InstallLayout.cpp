/*
 * Builds the ordered folder lists for data and configuration from the executable's folder, then
 * picks the first existing candidate among them.
 */
#include "app/InstallLayout.h"

#include <QFileInfo>

TKorInstallLayout::TKorInstallLayout(const QString& executableFolder)
{
    m_dataFolders << executableFolder;
    m_configFolders << executableFolder;
    // The leading '/' stops "xusr/bin/" from matching. Example: "/opt/k/usr/bin/" has 8 characters
    // of "usr/bin/" cut off, giving root "/opt/k/".
    if (executableFolder.endsWith(u'/' + BinFolder)) {
        m_root = executableFolder.left(executableFolder.size() - BinFolder.size());
        m_dataFolders << m_root + DataFolderName;
        m_configFolders << m_root + ConfigFolderName;
    }
}

QString TKorInstallLayout::FindFirst(const QStringList& folders, const QString& relativePath)
{
    for (const QString& folder : folders) {
        const QString candidate = folder + relativePath;
        if (QFileInfo::exists(candidate))
            return candidate;
    }
    // With no folders at all, the bare relative path is returned.
    return folders.isEmpty() ? relativePath : folders.first() + relativePath;
}
