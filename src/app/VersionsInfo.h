#pragma once
// TVexaVersionsInfo: the version of the running program, the latest published version read from the update
// server's name=value file, and how the two compare. Owned by the application object.
#include "app/AppTypes.h"

#include <QByteArray>
#include <QMap>
#include <QString>

struct TVexaVersion
{
    int Major = -1;
    int Minor = -1;
    int Release = -1;
    int Build = -1;

    bool IsKnown() const { return Major >= 0 && Minor >= 0 && Release >= 0 && Build >= 0; }
    QString ToString() const; // "1.2.3.252"
    bool operator==(const TVexaVersion&) const = default;
};

// The version this program was built as (1.2.3.252 for this build).
TVexaVersion BuildApplicationVersion();

class TVexaVersionsInfo
{
public:
    TVexaVersionsInfo() = default;
    explicit TVexaVersionsInfo(TVexaVersion applicationVersion) : m_application(applicationVersion) {}

    const TVexaVersion& ApplicationVersion() const { return m_application; }
    const TVexaVersion& CurrentReleaseVersion() const { return m_currentRelease; }
    // name=value lines of the update server; empty until a latest-version check succeeded.
    const QMap<QString, QString>& UpdateInfo() const { return m_updateInfo; }
    QString UpdateInfoValue(const QString& name) const { return m_updateInfo.value(name); }
    TVexaVersionDelta VersionDelta() const { return m_delta; }

    // Takes the update server's file: fills UpdateInfo, CurrentReleaseVersion from VERSION_INFO_MAJOR,
    // _MINOR, _RELEASE and _BUILD (missing or not a number: -1) and the delta.
    void LoadUpdateInfo(const QByteArray& data);

    // Unknown when either side has an unknown part; otherwise the first differing part decides.
    static TVexaVersionDelta CompareVersions(const TVexaVersion& application, const TVexaVersion& release);

private:
    TVexaVersion m_application;
    TVexaVersion m_currentRelease;
    QMap<QString, QString> m_updateInfo;
    TVexaVersionDelta m_delta = TVexaVersionDelta::Unknown;
};
