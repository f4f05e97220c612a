#include "ui/KORStartup.h"

#include "app/KORError.h"
#include "app/Texts.h"
#include "ui/Attendre.h"
#include "ui/HelpViewer.h"
#include "ui/Logging.h"
#include "ui/StartupTiming.h"
#include "ui/Texts.h"
#include "ui/VexaDialogs.h"

#include <QApplication>
#include <optional>

TKORGuiStartup StartKORGui(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode, const QString& cataloguePath)
{
    if (!context.Dialogs)
        context.Dialogs = std::make_shared<TVexaDialogs>();
    if (!context.HelpViewer)
        context.HelpViewer = std::make_shared<TQtHelpViewer>();
    if (!context.WaitWindow)
        context.WaitWindow = std::make_shared<TfrmAttendre>();
    const std::shared_ptr<IVexaDialogs> dialogs = context.Dialogs;

    // The catalogue is read on a worker thread (its key derivation is most of the start-up's processor
    // time) while this thread builds the main window. The window's construction reads nothing of the
    // catalogue: until FinishKORStartup has taken it, the application object raises an error at any
    // attempt. A failed start-up shows its messages as before the window existed, and the unshown
    // window goes.
    TKORGuiStartup result;
    TKORStartup startup = BeginKORStartup(std::move(context), ProgrammeMode, cataloguePath);
    if (startup.Status != TKORStartupStatus::Ok) {
        result.Status = startup.Status;
        return result;
    }

    QCoreApplication::setApplicationName(UiTexts::ApplicationTitle);
    std::unique_ptr<TfrmKORMain> window;
    std::optional<QString> windowError;
    try {
        window = std::make_unique<TfrmKORMain>();
    } catch (const EKORError& e) {
        // A window that cannot be built (a picture missing from the installation) ends the run like a
        // failed initialisation, once the catalogue's own failure, which comes first, has been ruled out.
        qCCritical(lcUi).noquote() << "main window not created:" << e.message();
        windowError = e.message();
    }

    const TKORStartupStatus finished = FinishKORStartup(*startup.App);
    if (finished != TKORStartupStatus::Ok || windowError) {
        // The window goes before the application object it reads.
        window.reset();
        if (finished == TKORStartupStatus::Ok) {
            dialogs->ShowDialogError(*windowError);
            dialogs->ShowDialogError(AppTexts::InitialisationImpossible);
        }
        startup.App.reset();
        result.Status = finished == TKORStartupStatus::Ok ? TKORStartupStatus::Failed : finished;
        return result;
    }
    result.Status = TKORStartupStatus::Ok;
    result.App = std::move(startup.App);
    result.MainWindow = std::move(window);
    result.App->SetMainWindow(result.MainWindow.get());
    return result;
}

int RunKORGui()
{
    TKORGuiStartup run = StartKORGui();
    if (run.Status != TKORStartupStatus::Ok)
        return 1;
    InstallStartupTiming(*run.MainWindow);
    run.MainWindow->show();
    const int code = QApplication::exec();
    run.MainWindow.reset();
    run.App.reset();
    return code;
}
