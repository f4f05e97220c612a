#include "app/Startup.h"

#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "app/Texts.h"

bool InitializeApplication(TOrvalieApplication* app, IVexaDialogs* dialogs)
{
    QString message;
    try {
        if (!app)
            throw EKORError(QString());
        app->MakeFolderCurrent();
        ApplyDefaultLocale(app->Settings());
        app->Initialize();
        return true;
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
        if (!message.isEmpty())
            shown.ShowDialogError(message);
        shown.ShowDialogError(AppTexts::InitialisationImpossible);
    } catch (const std::exception& e) {
        qCCritical(lcApp) << "Start-up error not shown:" << e.what();
    }
    return false;
}
