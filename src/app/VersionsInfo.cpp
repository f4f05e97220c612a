/*
 * Parses the update server's name=value text into a map and a release version, then compares that
 * version with the built one part by part. Each call to LoadUpdateInfo replaces all earlier state
 * and recomputes the delta through CompareVersions.
 */
#include "app/VersionsInfo.h"

#include <QStringList>

QString TVexaVersion::ToString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(Major).arg(Minor).arg(Release).arg(Build);
}

TVexaVersion BuildApplicationVersion()
{
    // The build-time constants of the project's version (CMake project VERSION).
    return TVexaVersion{KOR_VERSION_MAJOR, KOR_VERSION_MINOR, KOR_VERSION_RELEASE, KOR_VERSION_BUILD};
}

void TVexaVersionsInfo::LoadUpdateInfo(const QByteArray& data)
{
    m_updateInfo.clear();
    const QString text = QString::fromUtf8(data);
    for (QStringView raw : QStringView(text).split(u'\n')) {
        const QStringView line = raw.trimmed();
        const qsizetype eq = line.indexOf(u'=');
        // A line without "=", or with "=" as its first character, has no name and is skipped; the
        // value keeps any later "=", and a repeated name keeps its last value.
        if (eq <= 0)
            continue;
        m_updateInfo.insert(line.left(eq).trimmed().toString(), line.mid(eq + 1).trimmed().toString());
    }
    const auto part = [this](const char* name) {
        bool ok = false;
        const int value = m_updateInfo.value(QString::fromLatin1(name)).toInt(&ok);
        // A negative or non-numeric part becomes -1, so the release version then counts as
        // unknown.
        return ok && value >= 0 ? value : -1;
    };
    m_currentRelease = TVexaVersion{part("VERSION_INFO_MAJOR"), part("VERSION_INFO_MINOR"),
                                    part("VERSION_INFO_RELEASE"), part("VERSION_INFO_BUILD")};
    m_delta = CompareVersions(m_application, m_currentRelease);
}

TVexaVersionDelta TVexaVersionsInfo::CompareVersions(const TVexaVersion& application, const TVexaVersion& release)
{
    if (!application.IsKnown() || !release.IsKnown())
        return TVexaVersionDelta::Unknown;
    const int mine[] = {application.Major, application.Minor, application.Release, application.Build};
    const int latest[] = {release.Major, release.Minor, release.Release, release.Build};
    const TVexaVersionDelta outOfDate[] = {TVexaVersionDelta::MajorOutOfDate, TVexaVersionDelta::MinorOutOfDate,
                                           TVexaVersionDelta::ReleaseOutOfDate, TVexaVersionDelta::BuildOutOfDate};
    for (int i = 0; i < 4; ++i) {
        if (mine[i] < latest[i])
            return outOfDate[i];
        if (mine[i] > latest[i])
            return TVexaVersionDelta::MoreRecent;
    }
    return TVexaVersionDelta::UpToDate;
}
