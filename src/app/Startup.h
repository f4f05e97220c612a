#pragma once
// The start-up sequence shared by the desktop program and kor-cli, around the application object: build
// it, make the executable's folder current, set the number locale, run Initialize, and show what failed.
// The program's own start-up (RunKORStartup, catalogue/AppKOR.h) is this sequence for TOVAppKOR.
#include "app/Logging.h"
#include "app/OrvalieApplication.h"

#include <QProcessEnvironment>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

// Outcome of the start-up sequence.
enum class TKORStartupStatus
{
    Ok,                // initialised: windows may be created
    Failed,            // the error and "Impossible d’initialiser le progiciel. ..." were shown
    InstallationError, // the installation's own error was shown (EKORInstallationError); nothing more
};

// Builds the application object; an exception during construction is logged and leaves no object.
template <class TApp, class... Args> std::unique_ptr<TApp> CreateApplication(Args&&... args)
{
    try {
        return std::make_unique<TApp>(std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        qCCritical(lcApp) << "Application object not created:" << e.what();
    } catch (...) {
        qCCritical(lcApp) << "Application object not created";
    }
    return nullptr;
}

// Makes the executable's folder current, sets the default locale of number formats and runs Initialize.
// On failure (including no application object) shows the error's message, then "Impossible d’initialiser
// le progiciel. ...", each in an error box of `dialogs` (the application's own when null, the console
// when there is no application object either): the process must end. An EKORInstallationError was
// already shown and ends the start-up without another word. A program whose initialisation ends later
// (RunStartupStep) gives its first part as `initialize`, run in place of Initialize.
TKORStartupStatus InitializeApplication(TOrvalieApplication* app, IVexaDialogs* dialogs = nullptr,
                                        const std::function<void()>& initialize = {});

// Runs `step` of the start-up of `app` (the end of its initialisation) and shows what failed as
// InitializeApplication does.
TKORStartupStatus RunStartupStep(TOrvalieApplication* app, IVexaDialogs* dialogs, const std::function<void()>& step);

// The desktop program needs a graphical session: a display (DISPLAY or WAYLAND_DISPLAY) or a platform
// chosen by the user (QT_QPA_PLATFORM, such as "offscreen"). Without one Qt aborts while creating the
// widget application.
bool HasGraphicalSession(const QProcessEnvironment& environment);

// Who reads the program's stderr.
enum class TDiagnosticAudience
{
    Desktop,     // the desktop program: the libraries' own warnings stay, for whoever started it
    CommandLine, // kor-cli: stderr carries the system's messages alone, so the libraries' warnings
                 // (Qt's "XDG_RUNTIME_DIR not set" and the like) are kept off it too
};

// The diagnostic lines of the layers (categories "kor.*") are for developers: the programs keep them off
// stderr unless the user asks for them with QT_LOGGING_RULES (or a QT_LOGGING_CONF file, which Qt ranks
// above these rules anyway). Returns the filter rules that apply for `environment`; empty: none.
QString DiagnosticFilterRules(const QProcessEnvironment& environment,
                              TDiagnosticAudience audience = TDiagnosticAudience::Desktop);
// Installs DiagnosticFilterRules of the process's environment; both programs call it first thing,
// before their application object (whose start-up may already warn).
void ApplyDiagnosticFilter(TDiagnosticAudience audience = TDiagnosticAudience::Desktop);
