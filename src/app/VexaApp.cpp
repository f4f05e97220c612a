/*
 * Installs a dialog service, from the context or a console fallback, before the forced update can
 * run, so one is always present; SetDialogs ignores a null replacement.
 */
#include "app/VexaApp.h"

#include "app/ConsoleDialogs.h"

TVexaApp::TVexaApp(TVexaAppContext context) : TVexaAppCustom(std::move(context)), m_updates(*this)
{
    m_dialogs = Context().Dialogs ? Context().Dialogs : std::make_shared<TVexaConsoleDialogs>();
    if (ParamSwitch(SwitchForceUpdate))
        m_updateOutcome = m_updates.ForceUpdate();
}

TVexaApp::~TVexaApp() = default;

void TVexaApp::SetDialogs(std::shared_ptr<IVexaDialogs> dialogs)
{
    if (dialogs)
        m_dialogs = std::move(dialogs);
}
