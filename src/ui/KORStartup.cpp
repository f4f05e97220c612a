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

TKORGuiStartup StartKORGui(TVexaAppContext context, TOVAppKORProgrammeMode ProgrammeMode, const QString& cataloguePath)
{
    if (!context.Dialogs)
        context.Dialogs = std::make_shared<TVexaDialogs>();
    if (!context.HelpViewer)
        context.HelpViewer = std::make_shared<TQtHelpViewer>();
    if (!context.WaitWindow)
        context.WaitWindow = std::make_shared<TfrmAttendre>();
    const std::shared_ptr<IVexaDialogs> dialogs = context.Dialogs;

    TKORGuiStartup result;
    TKORStartup startup = RunKORStartup(std::move(context), ProgrammeMode, cataloguePath);
    result.Status = startup.Status;
    if (startup.Status != TKORStartupStatus::Ok)
        return result;
    result.App = std::move(startup.App);

    QCoreApplication::setApplicationName(UiTexts::ApplicationTitle);
    try {
        result.MainWindow = std::make_unique<TfrmKORMain>();
        result.App->SetMainWindow(result.MainWindow.get());
    } catch (const EKORError& e) {
        // A window that cannot be built (a picture missing from the installation) ends the run like a
        // failed initialisation.
        qCCritical(lcUi).noquote() << "main window not created:" << e.message();
        dialogs->ShowDialogError(e.message());
        dialogs->ShowDialogError(AppTexts::InitialisationImpossible);
        result.MainWindow.reset();
        result.App.reset();
        result.Status = TKORStartupStatus::Failed;
    }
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
