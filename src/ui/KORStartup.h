#pragma once
// The start-up of the desktop program: the application object built with the Qt dialog service, the
// help window and the wait window of the user interface, its initialisation (BeginKORStartup, then
// FinishKORStartup, which show its errors) with the main window built in between while the catalogue
// is read on a worker thread, and the application title. The widget application must exist.
#include "catalogue/AppKOR.h"
#include "ui/KORMain.h"

#include <memory>

struct TKORGuiStartup
{
    // Declared in this order so that the window goes before the application object it reads.
    std::unique_ptr<TOVAppKOR> App;
    std::unique_ptr<TfrmKORMain> MainWindow;
    TKORStartupStatus Status = TKORStartupStatus::Failed;
};

// Services left empty in `context` get the user interface's own (Qt message boxes, help window, wait
// window). On success the main window exists (not yet shown) and is the application's main window;
// otherwise the errors were shown and the process must end.
TKORGuiStartup StartKORGui(TVexaAppContext context = {},
                           TOVAppKORProgrammeMode ProgrammeMode = TOVAppKOR::BuildProgrammeMode(),
                           const QString& cataloguePath = QString());

// The whole run of the program: start-up, the main window shown, the event loop. Returns the exit code.
int RunKORGui();
