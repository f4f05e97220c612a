#include "app/Services.h"

#include "app/Logging.h"
#include "app/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

bool TVexaNetworkDownloader::Download(const QUrl& url, const QString& targetFile)
{
    if (!url.isValid() || !QCoreApplication::instance()) {
        qCWarning(lcApp) << "Download refused (invalid URL or no application)";
        return false;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A second guard, in case the transfer timeout never fires (a stalled connection set-up).
    QTimer::singleShot(m_timeoutMs + 5000, &loop, &QEventLoop::quit);
    loop.exec();
    if (!reply->isFinished()) {
        reply->abort();
        qCWarning(lcApp) << "Download timed out:" << url.toDisplayString(QUrl::RemoveUserInfo);
        return false;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcApp) << "Download failed:" << url.toDisplayString(QUrl::RemoveUserInfo) << reply->errorString();
        return false;
    }
    // Written to a temporary name and renamed, so that a failed write never leaves half a file.
    if (!WriteWholeFile(targetFile, reply->readAll())) {
        qCWarning(lcApp) << "Download not written:" << targetFile;
        return false;
    }
    return true;
}

bool TVexaGpgvVerifier::Verify(const QString& file, const QString& signatureFile, const QString& trustedPublisher)
{
    if (trustedPublisher.isEmpty() || !QFileInfo(trustedPublisher).isFile() || !QFileInfo(file).isFile() ||
        !QFileInfo(signatureFile).isFile()) {
        qCWarning(lcApp) << "Signature not verified: missing keyring, file or signature";
        return false;
    }
    // gpgv gets an empty home of its own: only the trusted keyring counts, and the user's keys and home
    // are never read nor written.
    QTemporaryDir home;
    if (!home.isValid()) {
        qCWarning(lcApp) << "Signature not verified: no temporary folder";
        return false;
    }
    QProcess gpgv;
    gpgv.setProcessChannelMode(QProcess::MergedChannels);
    gpgv.start(m_program, {QStringLiteral("--homedir"), home.path(), QStringLiteral("--keyring"),
                           QFileInfo(trustedPublisher).absoluteFilePath(), QStringLiteral("--"), signatureFile, file});
    if (!gpgv.waitForStarted(10000)) {
        qCWarning(lcApp) << "Signature not verified: gpgv could not be started";
        return false;
    }
    if (!gpgv.waitForFinished(60000)) {
        gpgv.kill();
        gpgv.waitForFinished(1000);
        qCWarning(lcApp) << "Signature not verified: gpgv did not finish";
        return false;
    }
    const bool valid = gpgv.exitStatus() == QProcess::NormalExit && gpgv.exitCode() == 0;
    if (!valid)
        qCWarning(lcApp).noquote() << "Signature refused:" << QString::fromLocal8Bit(gpgv.readAll()).trimmed();
    return valid;
}

bool TVexaProcessLauncher::StartDetached(const QString& program, const QStringList& arguments,
                                         const QString& workingFolder)
{
    const bool started = QProcess::startDetached(program, arguments, workingFolder);
    if (!started)
        qCWarning(lcApp) << "Program not started:" << program;
    return started;
}

namespace HelpPages {
QString TableOfContents(const QString& helpFolder)
{
    return helpFolder + QStringLiteral("index.html");
}

// Contexts of one edition whose text is the same as another edition's page: they show that page, so
// the text is written once.
static int SharedPage(int contextId)
{
    switch (contextId) {
    case 10413: // list of measures (ZOL)
        return 10412;
    case 10607: // adding a measure (ZOL)
        return 10358;
    case 10679: // choosing the buildings and the measure (ZOL)
        return 10360;
    case 10608: // entering a measure (ZOL)
        return 10361;
    default:
        return contextId;
    }
}

QString Context(const QString& helpFolder, int contextId)
{
    return helpFolder + QString::number(SharedPage(contextId)) + QStringLiteral(".html");
}

QString Url(const QString& helpFolder, const QString& url)
{
    QString relative = url;
    while (relative.startsWith(u'/') || relative.startsWith(u'\\'))
        relative.remove(0, 1);
    return helpFolder + relative;
}
} // namespace HelpPages

bool TVexaExternalHelpViewer::open(const QString& page)
{
    const QString file = page.section(u'#', 0, 0);
    if (!QFileInfo(file).isFile()) {
        qCWarning(lcApp) << "Help page not found:" << file;
        return false;
    }
    return m_launcher && m_launcher->StartDetached(QStringLiteral("xdg-open"), {file}, QString());
}

bool TVexaExternalHelpViewer::ShowTableOfContents(const QString& helpFolder)
{
    return open(HelpPages::TableOfContents(helpFolder));
}

bool TVexaExternalHelpViewer::ShowContext(const QString& helpFolder, int contextId)
{
    return open(HelpPages::Context(helpFolder, contextId));
}

bool TVexaExternalHelpViewer::ShowUrl(const QString& helpFolder, const QString& url)
{
    return open(HelpPages::Url(helpFolder, url));
}
