#pragma once
// TVexaAppCustom: root of the application object chain (TVexaAppCustom -> TVexaApp -> TOrvalieApplication
// -> TOVAppKOR). It knows the executable's folder, the temporary folders, the language, the command line,
// the optional configuration file, the settings and the versions, and checks the latest published version.
// Exactly one application object is current at a time: the most recently constructed one still alive,
// reachable through TVexaAppCustom::Current() (and the typed accessors of the derived classes).
// Tests build their own with a TVexaAppContext: their folder, arguments, environment and services.
#include "app/AppTypes.h"
#include "app/Services.h"
#include "app/Settings.h"
#include "app/VersionsInfo.h"
#include "app/VexaOptions.h"

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class IVexaDialogs;

// What a caller (start-up, a test) gives the application object. Every member left empty takes the
// default of a real run.
struct TVexaAppContext
{
    QString Folder;                                   // executable folder; empty: the running executable's
    QString StartFolder;                              // folder started from; empty: the current one
    std::optional<QStringList> Arguments;             // without the program name; unset: the process's
    QString TempFolder;                               // empty: the system temporary folder
    QString LocalDataFolder;                          // where an installer is downloaded; empty: app data
    std::optional<QLocale> UserLocale;                // decides LanguageID; unset: the system locale
    std::optional<QProcessEnvironment> Environment;   // overrides of settings; unset: the process's
    std::shared_ptr<IVexaDialogs> Dialogs;            // null: console dialogs on stderr
    std::shared_ptr<IVexaDownloader> Downloader;      // null: TVexaNetworkDownloader
    std::shared_ptr<IVexaSignatureVerifier> Verifier; // null: TVexaGpgvVerifier
    std::shared_ptr<IVexaLauncher> Launcher;          // null: TVexaProcessLauncher
    std::shared_ptr<IHelpViewer> HelpViewer;          // null: TVexaExternalHelpViewer
    std::shared_ptr<IVexaWaitWindow> WaitWindow;      // null: TVexaNoWaitWindow
};

class TVexaAppCustom
{
public:
    static inline const QString ConfigFileName = QStringLiteral("Vexa.Application.Config");
    // Switch and values of the configuration that drive the latest-version check.
    static inline const QString SwitchCheckIsLatestVersion = QStringLiteral("CHECK_IS_LATEST_VERSION");
    static inline const QString SwitchForceUpdate = QStringLiteral("FORCE_UPDATE");
    static inline const QString SwitchDeveloper = QStringLiteral("DEV");

    explicit TVexaAppCustom(TVexaAppContext context = {});
    virtual ~TVexaAppCustom();
    TVexaAppCustom(const TVexaAppCustom&) = delete;
    TVexaAppCustom& operator=(const TVexaAppCustom&) = delete;

    // The current application object, or null.
    static TVexaAppCustom* Current();

    const QString& Folder() const { return m_folder; } // with its trailing separator
    const QString& TempFolder() const { return m_tempFolder; }
    const QString& LocalDataFolder() const { return m_localDataFolder; }
    TVexaLangue LanguageID() const { return m_language; }
    const QStringList& Params() const { return m_params; }
    // The folder the program was started from (the current folder when the object was built, before
    // start-up makes the executable's folder current), with its trailing separator.
    const QString& StartFolder() const { return m_startFolder; }
    // The project file named on the command line (its first plain argument) as a full path, a relative
    // one taken from StartFolder; empty when the command line names none.
    QString CommandLineProjectFile() const;
    const TVexaOptions& ParamOptions() const { return m_paramOptions; }
    // Null when there is no configuration.
    const TVexaOptions* ConfigOptions() const { return m_configOptions ? &*m_configOptions : nullptr; }
    const TVexaVersionsInfo& VersionsInfo() const { return m_versionsInfo; }
    const TVexaSettings& Settings() const { return m_settings; }

    // Command-line switches and values (names ignore letter case).
    bool ParamSwitch(const QString& name) const { return m_paramOptions.Switch(name); }
    QString ParamValue(const QString& name) const { return m_paramOptions.Value(name); }
    // A developer run: "-dev", "/dev" or "--dev" on the command line.
    bool IsDeveloperRun() const;

    // Makes the executable's folder the current directory (start-up does it once).
    bool MakeFolderCurrent() const;

    // Set when the program must end before its event loop runs (an installer was started).
    bool Terminated() const { return m_terminated; }
    virtual void Terminate() { m_terminated = true; }

    IVexaDownloader& Downloader() const { return *m_downloader; }
    IVexaSignatureVerifier& Verifier() const { return *m_verifier; }
    IVexaLauncher& Launcher() const { return *m_launcher; }

    // The latest-version check: only with a configuration whose switch CHECK_IS_LATEST_VERSION is set and
    // whose LATEST_VERSION_INFO_URL is not empty. True when the update information was read.
    bool CheckLatestVersion();

protected:
    void SetLanguageID(TVexaLangue language) { m_language = language; }
    TVexaAppContext& Context() { return m_context; }

private:
    void readConfiguration();

    TVexaAppContext m_context;
    QString m_folder;
    QString m_startFolder;
    QString m_tempFolder;
    QString m_localDataFolder;
    TVexaLangue m_language = TVexaLangue::FR;
    QStringList m_params;
    TVexaOptions m_paramOptions;
    std::optional<TVexaOptions> m_configOptions;
    TVexaVersionsInfo m_versionsInfo;
    TVexaSettings m_settings;
    std::shared_ptr<IVexaDownloader> m_downloader;
    std::shared_ptr<IVexaSignatureVerifier> m_verifier;
    std::shared_ptr<IVexaLauncher> m_launcher;
    bool m_terminated = false;
};
