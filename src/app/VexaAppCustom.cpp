/*
 * Builds the application's shared state in one constructor pass whose order matters. Folders come
 * first, then the configuration file and the settings that read it, then the command line and the
 * injected or default services. The latest-version check runs last because it needs all of them.
 * The most recently constructed object becomes the one Current returns, until its destructor
 * clears it. Folder paths are stored absolute, cleaned and ending in "/", so callers append file
 * names directly.
 */
#include "app/VexaAppCustom.h"

#include "app/CommandLine.h"
#include "app/InstallLayout.h"
#include "app/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

namespace {
TVexaAppCustom* g_current = nullptr;

QString withSeparator(const QString& folder)
{
    // An empty folder stays empty rather than becoming the current directory; "/opt/kor/../kor"
    // becomes "/opt/kor/", and "/" stays "/".
    if (folder.isEmpty())
        return folder;
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    return clean.endsWith(u'/') ? clean : clean + u'/';
}

QString executableFolder()
{
    // Without a QCoreApplication, the current directory stands in for the executable's folder.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}
} // namespace

TVexaAppCustom* TVexaAppCustom::Current()
{
    return g_current;
}

TVexaAppCustom::TVexaAppCustom(TVexaAppContext context) : m_context(std::move(context))
{
    g_current = this;
    m_folder = withSeparator(m_context.Folder.isEmpty() ? executableFolder() : m_context.Folder);
    // The start folder is captured before MakeFolderCurrent changes the working directory, so
    // command-line paths keep their original meaning.
    m_startFolder = withSeparator(m_context.StartFolder.isEmpty() ? QDir::currentPath() : m_context.StartFolder);
    m_tempFolder = withSeparator(m_context.TempFolder.isEmpty() ? QDir::tempPath() : m_context.TempFolder);
    QString data = m_context.LocalDataFolder;
    if (data.isEmpty())
        data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (data.isEmpty())
        data = m_tempFolder;
    m_localDataFolder = withSeparator(data);

    const QLocale userLocale = m_context.UserLocale.value_or(QLocale::system());
    // Every language other than English maps to FR.
    m_language = userLocale.language() == QLocale::English ? TVexaLangue::EN : TVexaLangue::FR;

    // The configuration must be read before TVexaSettings is built, since the settings copy its
    // values at construction.
    readConfiguration();
    m_settings = TVexaSettings(ConfigOptions(),
                               m_context.Environment.value_or(QProcessEnvironment::systemEnvironment()), m_folder);

    QStringList args;
    if (m_context.Arguments)
        args = *m_context.Arguments;
    else if (QCoreApplication::instance())
        args = QCoreApplication::arguments().mid(1);
    TVexaCommandLine commandLine = ParseCommandLine(args);
    m_paramOptions = std::move(commandLine.Options);
    m_params = std::move(commandLine.Params);

    m_downloader = m_context.Downloader ? m_context.Downloader : std::make_shared<TVexaNetworkDownloader>();
    m_verifier = m_context.Verifier ? m_context.Verifier : std::make_shared<TVexaGpgvVerifier>();
    m_launcher = m_context.Launcher ? m_context.Launcher : std::make_shared<TVexaProcessLauncher>();

    m_versionsInfo = TVexaVersionsInfo(BuildApplicationVersion());
    CheckLatestVersion();
}

TVexaAppCustom::~TVexaAppCustom()
{
    // An older object does not clear the pointer when a newer one has already replaced it.
    if (g_current == this)
        g_current = nullptr;
}

void TVexaAppCustom::readConfiguration()
{
    m_configOptions.reset();
    const QString path = TKorInstallLayout::FindFirst(TKorInstallLayout(m_folder).ConfigFolders(), ConfigFileName);
    if (QFileInfo(path).isFile()) {
        TVexaOptions options;
        if (options.LoadFromFile(path)) {
            m_configOptions = std::move(options);
            return;
        }
        // A file that exists but fails to load falls back to the built-in resource, just like a
        // missing file.
        qCWarning(lcApp) << "Configuration file not readable:" << path;
    }
    // A configuration built into the program (this build carries none).
    QFile builtIn(QStringLiteral(":/VexaApplicationConfig"));
    if (builtIn.exists() && builtIn.open(QIODevice::ReadOnly)) {
        TVexaOptions options;
        options.LoadFromData(builtIn.readAll());
        m_configOptions = std::move(options);
    }
}

bool TVexaAppCustom::IsDeveloperRun() const
{
    // "--dev" reaches the switch table as "-dev" (everything after the first character is the name).
    return ParamSwitch(SwitchDeveloper) || ParamSwitch(QStringLiteral("-") + SwitchDeveloper);
}

QString TVexaAppCustom::CommandLineProjectFile() const
{
    return m_params.isEmpty() ? QString() : ResolveUserPath(m_startFolder, m_params.first());
}

bool TVexaAppCustom::MakeFolderCurrent() const
{
    const bool done = QDir::setCurrent(m_folder);
    if (!done)
        qCWarning(lcApp) << "Could not make the executable's folder current:" << m_folder;
    return done;
}

bool TVexaAppCustom::CheckLatestVersion()
{
    const TVexaOptions* config = ConfigOptions();
    // The check runs only when the configuration's switch is on and a URL is set; without a
    // configuration file it is skipped.
    if (!config || !config->Switch(SwitchCheckIsLatestVersion))
        return false;
    const QString url = m_settings.LatestVersionInfoUrl();
    if (url.isEmpty())
        return false;
    const QString target =
        m_tempFolder + QStringLiteral("kor-version-%1.txt").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    bool read = false;
    if (m_downloader->Download(QUrl(url), target)) {
        QFile file(target);
        if (file.open(QIODevice::ReadOnly)) {
            m_versionsInfo.LoadUpdateInfo(file.readAll());
            read = true;
        }
    } else {
        qCInfo(lcApp) << "Latest-version information not downloaded";
    }
    QFile::remove(target);
    return read;
}
