#include "ui/SuperUser.h"

#include <QSysInfo>

QString KORSuperUser::MachineCode(const QString& hostName)
{
    // 64-bit sum: a name would need millions of characters to overflow it.
    quint64 sum = 0;
    const QString name = hostName.toUpper();
    for (qsizetype i = 0; i < name.size(); ++i)
        sum += quint64(i + 1) * name.at(i).unicode();
    // A fixed offset so that an empty name still gives digits that no other setting would hold.
    return QString::number(sum + 7919);
}

QString KORSuperUser::HostName()
{
    return QSysInfo::machineHostName();
}

bool KORSuperUser::ModeAtStartup(const QSettings& settings, bool developerRun, const QString& hostName)
{
    if (!settings.contains(SettingName))
        return developerRun;
    return settings.value(SettingName).toString() == MachineCode(hostName);
}

bool KORSuperUser::Toggle(QSettings& settings, const QString& hostName)
{
    if (settings.contains(SettingName)) {
        settings.remove(SettingName);
        return false;
    }
    settings.setValue(SettingName, MachineCode(hostName));
    return true;
}
