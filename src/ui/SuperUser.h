#pragma once
// The super-user mode: a token derived from the computer's network name, stored under the value
// "ModeSuperUser" of the user's settings. The mode is on exactly while the stored token is the one
// of this computer, so that a settings file copied to another computer does not carry it along.
#include <QSettings>
#include <QString>

namespace KORSuperUser {

inline const QString SettingName = QStringLiteral("ModeSuperUser");

// The decimal token of a computer name: a weighted sum of its characters (weight = position + 1,
// characters in upper case), written in decimal. The same name always gives the same code.
QString MachineCode(const QString& hostName);
// The network name of this computer.
QString HostName();

// The mode at start-up: `developerRun` unless a token is stored, in which case the stored token must
// be this computer's.
bool ModeAtStartup(const QSettings& settings, bool developerRun, const QString& hostName);
// The switch: deletes a stored token (mode off) or stores this computer's (mode on). Returns the mode.
bool Toggle(QSettings& settings, const QString& hostName);

} // namespace KORSuperUser
