#pragma once
// TVexaDialogs: the dialog service of the desktop program. It presents the requests prepared by
// TVexaDialogsBase (captions, buttons, default button, refusals) as Qt message boxes: the kind's icon,
// the window caption, the main instruction as the box's text with the message as its informative text
// (the message alone for the simple forms), and a verification check box when one is asked for.
// Owned by the application object (TVexaApp::Dialogs()); every box is modal and belongs to the user
// interface thread.
#include "app/VexaDialogs.h"

class QMessageBox;
class QWidget;

class TVexaDialogs : public TVexaDialogsBase
{
public:
    // The state of the verification check box of the last Ex dialog that showed one.
    bool LastVerificationChecked() const { return m_lastVerificationChecked; }

protected:
    std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) override;

private:
    static QWidget* dialogParent();
    TVexaDlgAnswer presentMessageBox(const TVexaDlgRequest& request);
    TVexaDlgAnswer presentInputQuery(const TVexaDlgRequest& request);

    bool m_lastVerificationChecked = false;
};
