#pragma once
// TVexaApp: adds the dialog service and the update service to the application object. When the command-line
// switch FORCE_UPDATE is set, its constructor runs the forced update.
// The framework's database wrapper is left out: the catalogue and project files have their own connections.
#include "app/Updates.h"
#include "app/VexaAppCustom.h"
#include "app/VexaDialogs.h"

#include <memory>

class TVexaApp : public TVexaAppCustom
{
public:
    explicit TVexaApp(TVexaAppContext context = {});
    ~TVexaApp() override;

    static TVexaApp* Current() { return dynamic_cast<TVexaApp*>(TVexaAppCustom::Current()); }

    IVexaDialogs& Dialogs() const { return *m_dialogs; }
    std::shared_ptr<IVexaDialogs> DialogsPtr() const { return m_dialogs; }
    // The user interface installs its own message boxes once the windowing application exists.
    void SetDialogs(std::shared_ptr<IVexaDialogs> dialogs);

    TVexaUpdates& Updates() { return m_updates; }
    // Outcome of the update run by the constructor (NothingToDo without FORCE_UPDATE).
    TVexaUpdateOutcome UpdateOutcome() const { return m_updateOutcome; }

private:
    std::shared_ptr<IVexaDialogs> m_dialogs;
    TVexaUpdates m_updates;
    TVexaUpdateOutcome m_updateOutcome = TVexaUpdateOutcome::NothingToDo;
};
