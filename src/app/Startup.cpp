/*
 * Runs start-up work for an application object inside one error boundary and reports failures
 * through a dialog service, then decides which diagnostic log rules the process uses.
 * InitializeApplication wraps its fixed sequence in RunStartupStep, which turns any exception into
 * a status and error boxes. HasGraphicalSession and the filter functions only read an environment.
 */
#include "app/Startup.h"

#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "app/Texts.h"

#include <QLoggingCategory>

TKORStartupStatus InitializeApplication(TOrvalieApplication* app, IVexaDialogs* dialogs,
                                        const std::function<void()>& initialize)
{
    return RunStartupStep(app, dialogs, [&] {
        // The folder is made current first so relative paths opened by the locale setup or
        // Initialize resolve against the executable's folder.
        app->MakeFolderCurrent();
        ApplyDefaultLocale(app->Settings());
        if (initialize)
            initialize();
        else
            app->Initialize();
    });
}

TKORStartupStatus RunStartupStep(TOrvalieApplication* app, IVexaDialogs* dialogs, const std::function<void()>& step)
{
    QString message;
    try {
        // A null app becomes an error with an empty message, so only the general start-up text is
        // shown.
        if (!app)
            throw EKORError(QString());
        step();
        return TKORStartupStatus::Ok;
    } catch (const EKORInstallationError&) {
        // Already shown; the process ends without another word.
        return TKORStartupStatus::InstallationError;
    } catch (const EKORError& e) {
        message = e.message();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = AppTexts::InitialisationImpossible;
    }
    qCCritical(lcApp).noquote() << "Initialize failed:" << message;
    TVexaConsoleDialogs console;
    IVexaDialogs& shown = dialogs ? *dialogs : (app ? app->Dialogs() : static_cast<IVexaDialogs&>(console));
    try {
        // The specific message is skipped when it is empty or identical to the general text, so
        // the same box is not shown twice.
        if (!message.isEmpty() && message != AppTexts::InitialisationImpossible)
            shown.ShowDialogError(message);
        shown.ShowDialogError(AppTexts::InitialisationImpossible);
    } catch (const std::exception& e) {
        qCCritical(lcApp) << "Start-up error not shown:" << e.what();
    }
    return TKORStartupStatus::Failed;
}

bool HasGraphicalSession(const QProcessEnvironment& environment)
{
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        if (!environment.value(QString::fromLatin1(name)).isEmpty())
            return true;
    return false;
}

QString DiagnosticFilterRules(const QProcessEnvironment& environment, TDiagnosticAudience audience)
{
    if (!environment.value(QStringLiteral("QT_LOGGING_RULES")).isEmpty())
        return QString();
    // The command-line audience also silences warnings of every category.
    if (audience == TDiagnosticAudience::CommandLine)
        return QStringLiteral("kor.*=false\n*.warning=false");
    return QStringLiteral("kor.*=false");
}

void ApplyDiagnosticFilter(TDiagnosticAudience audience)
{
    const QString rules = DiagnosticFilterRules(QProcessEnvironment::systemEnvironment(), audience);
    if (!rules.isEmpty())
        QLoggingCategory::setFilterRules(rules);
}
