#pragma once
// Replaceable platform services of the application object. The application shell gives working defaults
// over QtCore/QtNetwork; the user interface replaces the help viewer and the wait window with its own
// windows; tests replace all of them.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

// Fetches a URL into a file.
class IVexaDownloader
{
public:
    virtual ~IVexaDownloader() = default;
    // True when the whole content was written to `targetFile` (replaced if present).
    virtual bool Download(const QUrl& url, const QString& targetFile) = 0;
};

// Checks that a downloaded file comes from the trusted publisher.
class IVexaSignatureVerifier
{
public:
    virtual ~IVexaSignatureVerifier() = default;
    // True only when `signatureFile` is a valid detached signature of `file` made with a key of
    // `trustedPublisher` (for the default verifier, a keyring file). An empty publisher is never trusted.
    virtual bool Verify(const QString& file, const QString& signatureFile, const QString& trustedPublisher) = 0;
};

// Starts a program outside the application (the downloaded installer, the calculator).
class IVexaLauncher
{
public:
    virtual ~IVexaLauncher() = default;
    virtual bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) = 0;
};

// Shows pages of the help: a folder of HTML pages, "index.html" for the table of contents and
// "<context number>.html" for each help context.
class IHelpViewer
{
public:
    virtual ~IHelpViewer() = default;
    // Each returns true when a help window was opened.
    virtual bool ShowTableOfContents(const QString& helpFolder) = 0;
    virtual bool ShowContext(const QString& helpFolder, int contextId) = 0;
    // `url` is relative to the help folder ("pages/etape1.html#saisie").
    virtual bool ShowUrl(const QString& helpFolder, const QString& url) = 0;
};

// The small window shown while a long operation runs.
class IVexaWaitWindow
{
public:
    virtual ~IVexaWaitWindow() = default;
    // `parent` is the window to centre over and disable (may be null when no window exists).
    virtual void ShowWait(QObject* parent, const QString& title, const QString& message) = 0;
    virtual void HideWait() = 0;
};

// --- Default implementations -------------------------------------------------------------------------------

// Downloads with QNetworkAccessManager, waiting in a local event loop (needs a QCoreApplication).
class TVexaNetworkDownloader : public IVexaDownloader
{
public:
    explicit TVexaNetworkDownloader(int timeoutMs = 30000) : m_timeoutMs(timeoutMs) {}
    bool Download(const QUrl& url, const QString& targetFile) override;

private:
    int m_timeoutMs;
};

// Verifies an OpenPGP detached signature with the "gpgv" program against the keyring file named by the
// trusted-publisher setting.
class TVexaGpgvVerifier : public IVexaSignatureVerifier
{
public:
    explicit TVexaGpgvVerifier(QString gpgvProgram = QStringLiteral("gpgv")) : m_program(std::move(gpgvProgram)) {}
    bool Verify(const QString& file, const QString& signatureFile, const QString& trustedPublisher) override;

private:
    QString m_program;
};

// QProcess::startDetached.
class TVexaProcessLauncher : public IVexaLauncher
{
public:
    bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
};

// Opens the help page with the desktop's "xdg-open" (the UI replaces it with a help window of its own).
class TVexaExternalHelpViewer : public IHelpViewer
{
public:
    explicit TVexaExternalHelpViewer(std::shared_ptr<IVexaLauncher> launcher) : m_launcher(std::move(launcher)) {}
    bool ShowTableOfContents(const QString& helpFolder) override;
    bool ShowContext(const QString& helpFolder, int contextId) override;
    bool ShowUrl(const QString& helpFolder, const QString& url) override;

private:
    bool open(const QString& page);
    std::shared_ptr<IVexaLauncher> m_launcher;
};

// No window at all (kor-cli and the core before the UI exists).
class TVexaNoWaitWindow : public IVexaWaitWindow
{
public:
    void ShowWait(QObject*, const QString&, const QString&) override {}
    void HideWait() override {}
};

// Page files of the help folder.
namespace HelpPages {
QString TableOfContents(const QString& helpFolder);        // helpFolder + "index.html"
QString Context(const QString& helpFolder, int contextId); // helpFolder + "10340.html", or the page it shares
QString Url(const QString& helpFolder, const QString& url);
} // namespace HelpPages
