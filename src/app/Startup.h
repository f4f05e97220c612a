#pragma once
// The start-up sequence shared by the desktop program and kor-cli, around the application object.
#include "app/Logging.h"
#include "app/OrvalieApplication.h"

#include <memory>
#include <utility>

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
// le progiciel. ...", each in an error box of `dialogs` (the application's own when null and available),
// and returns false: the process must end.
bool InitializeApplication(TOrvalieApplication* app, IVexaDialogs* dialogs = nullptr);
