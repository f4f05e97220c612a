/*
 * Performs the forced update in order: it reads the installer URL from the update information,
 * downloads the installer and its detached signature into the local data folder, and verifies them
 * against the trusted keyring from Settings. It then starts the installer and asks the application
 * to terminate. Each failing step returns its own outcome, and discard removes both downloaded
 * files when a download or the verification fails.
 */
#include "app/Updates.h"

#include "app/Logging.h"
#include "app/VexaAppCustom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TVexaUpdateOutcome TVexaUpdates::ForceUpdate()
{
    const QString url = m_app.VersionsInfo().UpdateInfoValue(QStringLiteral("URL_INSTALLER")).trimmed();
    if (url.isEmpty())
        return TVexaUpdateOutcome::NothingToDo;
    // The installer keeps the name that follows the last "/" of its URL; a name that could leave the
    // download folder is refused.
    const QString name = url.mid(url.lastIndexOf(u'/') + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(u'\\')) {
        qCWarning(lcApp) << "Installer URL without a usable file name";
        return TVexaUpdateOutcome::NothingToDo;
    }
    if (!QDir().mkpath(m_app.LocalDataFolder()))
        return TVexaUpdateOutcome::DownloadFailed;
    const QString installer = m_app.LocalDataFolder() + name;
    const QString signature = installer + QStringLiteral(".sig");
    const auto discard = [&] {
        QFile::remove(installer);
        QFile::remove(signature);
    };
    if (!m_app.Downloader().Download(QUrl(url), installer) || !QFileInfo(installer).isFile()) {
        discard();
        return TVexaUpdateOutcome::DownloadFailed;
    }
    if (!m_app.Downloader().Download(QUrl(url + QStringLiteral(".sig")), signature) || !QFileInfo(signature).isFile()) {
        discard();
        return TVexaUpdateOutcome::DownloadFailed;
    }
    const QString publisher = m_app.Settings().TrustedPublisherKeyring();
    // An empty keyring path refuses every installer without calling the verifier.
    if (publisher.isEmpty() || !m_app.Verifier().Verify(installer, signature, publisher)) {
        qCWarning(lcApp) << "Installer refused: not signed by the trusted publisher";
        discard();
        return TVexaUpdateOutcome::SignatureRefused;
    }
    // The owner needs execute permission for the detached start to run the downloaded file.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    if (!m_app.Launcher().StartDetached(installer, {}, m_app.LocalDataFolder()))
        return TVexaUpdateOutcome::LaunchFailed;
    m_app.Terminate();
    return TVexaUpdateOutcome::Started;
}
