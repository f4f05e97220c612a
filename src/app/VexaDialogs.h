#pragma once
// The dialog service: every message box that the program's own code opens (errors, information, questions,
// confirmations) goes through IVexaDialogs, held by the application object (TVexaApp::Dialogs()).
//
// TVexaDialogsBase holds everything that decides what is asked — captions by kind, the buttons allowed
// and their mapping, the default button, the formatting of MsgFmt forms, the refusals — and hands one
// finished TVexaDlgRequest to Present(). The Qt message boxes, the console of kor-cli and the recording
// double of the tests only present it.
#include <QFlags>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// Standard message-box buttons.
enum class TMsgDlgBtn : unsigned
{
    mbYes = 0x1,
    mbNo = 0x2,
    mbOK = 0x4,
    mbCancel = 0x8,
    mbAbort = 0x10,
    mbRetry = 0x20,
    mbIgnore = 0x40,
    mbAll = 0x80,
    mbNoToAll = 0x100,
    mbYesToAll = 0x200,
    mbHelp = 0x400,
    mbClose = 0x800,
};
Q_DECLARE_FLAGS(TMsgDlgButtons, TMsgDlgBtn)
Q_DECLARE_OPERATORS_FOR_FLAGS(TMsgDlgButtons)

// Standard modal results (the numbers are those of the framework).
enum class TModalResult : int
{
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
};

// Icon and default caption of a dialog.
enum class TVexaDlgKind
{
    Warning,
    Error,
    Information
};

// Which operation asked for the dialog (presenters may use it; tests check it).
enum class TVexaDlgOperation
{
    Message,      // ShowMessage
    Error,        // ShowDialogError / ShowDialogErrorEx
    Warning,      // ShowDialogWarning / ShowDialogWarningEx
    Information,  // ShowDialogInformation / ShowDialogInformationEx
    Question,     // ShowDialogQuestion / ShowDialogQuestionEx
    Confirmation, // ShowDialogConfirmation / ShowDialogConfirmationEx
    CommandLinks, // ShowCommandLinks
    InputQuery,   // ShowInputQuery
};

// Everything a presenter needs to show one dialog.
struct TVexaDlgRequest
{
    TVexaDlgOperation Operation = TVexaDlgOperation::Message;
    TVexaDlgKind Kind = TVexaDlgKind::Information;
    bool ExForm = false;      // an "Ex" form: caption and main instruction given by the caller
    QString Caption;          // window caption
    QString Title;            // main instruction (empty for the simple forms)
    QString Text;             // the message
    QString VerificationText; // label of the verification check box; empty: no check box
    TMsgDlgButtons Buttons;   // only Yes, No, OK, Cancel, Retry, Close reach a presenter
    TMsgDlgBtn DefaultButton = TMsgDlgBtn::mbOK;
    QStringList Commands; // ShowCommandLinks
    QString Value;        // ShowInputQuery: the initial text
};

struct TVexaDlgAnswer
{
    bool Shown = true;                          // false: the dialog could not be shown
    TModalResult Result = TModalResult::mrNone; // the button pressed (Escape gives Cancel when offered)
    int CommandIndex = -1;                      // ShowCommandLinks: the command chosen, -1 for none
    QString Value;                              // ShowInputQuery: the text entered
};

class IVexaDialogs
{
public:
    virtual ~IVexaDialogs() = default;

    virtual void ShowMessage(const QString& Msg) = 0;

    virtual int ShowDialogErrorEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                  const QString& ExpandedStr = {}) = 0;
    virtual void ShowDialogError(const QString& Msg) = 0;
    virtual void ShowDialogError(const QString& MsgFmt, const QVariantList& Args) = 0;

    virtual int ShowDialogWarningEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                    const QString& ExpandedStr = {}) = 0;
    virtual void ShowDialogWarning(const QString& Msg) = 0;
    virtual void ShowDialogWarning(const QString& MsgFmt, const QVariantList& Args) = 0;

    virtual int ShowDialogInformationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                        const QString& ExpandedStr = {}) = 0;
    virtual void ShowDialogInformation(const QString& Msg) = 0;
    virtual void ShowDialogInformation(const QString& MsgFmt, const QVariantList& Args) = 0;

    virtual int ShowDialogQuestionEx(const QString& Caption, TMsgDlgButtons Buttons, const QString& Title,
                                     const QString& SousMsg, const QString& ExpandedStr = {}) = 0;
    virtual TModalResult ShowDialogQuestion(const QString& Msg, TMsgDlgButtons Buttons) = 0;
    virtual TModalResult ShowDialogQuestion(const QString& MsgFmt, const QVariantList& Args,
                                            TMsgDlgButtons Buttons) = 0;

    virtual int ShowDialogConfirmationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                         const QString& ExpandedStr = {}) = 0;
    virtual bool ShowDialogConfirmation(const QString& Msg) = 0;
    virtual bool ShowDialogConfirmation(const QString& MsgFmt, const QVariantList& Args) = 0;

    // Index of the command chosen, -1 when the dialog was closed without a choice.
    virtual int ShowCommandLinks(const QString& Caption, const QString& Title, const QString& Text,
                                 const QStringList& cmds) = 0;
    // True when confirmed; `Value` then holds the text entered.
    virtual bool ShowInputQuery(const QString& ACaption, const QString& APrompt, QString& Value) = 0;
};

// Replaces "%1" ... "%99" of `fmt` by the texts of `args`, in one pass (an argument that itself holds
// "%2" is not expanded again). A placeholder without an argument stays as it is.
QString VexaFormat(const QString& fmt, const QVariantList& args);
QVariantList VexaArgs(const QStringList& args);

class TVexaDialogsBase : public IVexaDialogs
{
public:
    void ShowMessage(const QString& Msg) override;

    int ShowDialogErrorEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                          const QString& ExpandedStr = {}) override;
    void ShowDialogError(const QString& Msg) override;
    void ShowDialogError(const QString& MsgFmt, const QVariantList& Args) override;

    int ShowDialogWarningEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                            const QString& ExpandedStr = {}) override;
    void ShowDialogWarning(const QString& Msg) override;
    void ShowDialogWarning(const QString& MsgFmt, const QVariantList& Args) override;

    int ShowDialogInformationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                const QString& ExpandedStr = {}) override;
    void ShowDialogInformation(const QString& Msg) override;
    void ShowDialogInformation(const QString& MsgFmt, const QVariantList& Args) override;

    int ShowDialogQuestionEx(const QString& Caption, TMsgDlgButtons Buttons, const QString& Title,
                             const QString& SousMsg, const QString& ExpandedStr = {}) override;
    TModalResult ShowDialogQuestion(const QString& Msg, TMsgDlgButtons Buttons) override;
    TModalResult ShowDialogQuestion(const QString& MsgFmt, const QVariantList& Args, TMsgDlgButtons Buttons) override;

    int ShowDialogConfirmationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                 const QString& ExpandedStr = {}) override;
    bool ShowDialogConfirmation(const QString& Msg) override;
    bool ShowDialogConfirmation(const QString& MsgFmt, const QVariantList& Args) override;

    int ShowCommandLinks(const QString& Caption, const QString& Title, const QString& Text,
                         const QStringList& cmds) override;
    bool ShowInputQuery(const QString& ACaption, const QString& APrompt, QString& Value) override;

    // Default caption of a kind: "Avertissement", "Erreur", "Information".
    static QString DefaultCaption(TVexaDlgKind kind);
    // The first of Yes, No, OK, Cancel, Retry, Close present in `buttons` (OK when none).
    static TMsgDlgBtn DefaultButtonOf(TMsgDlgButtons buttons);
    // The modal result a button gives.
    static TModalResult ResultOf(TMsgDlgBtn button);
    // Yes, No, OK, Cancel, Retry and Close: the buttons a dialog can show.
    static TMsgDlgButtons SupportedButtons();

protected:
    // Shows one dialog modally. std::nullopt: the dialog could not be created at all (the service then
    // raises "Valeur de Dlg est non assignée !!").
    virtual std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) = 0;

private:
    TVexaDlgAnswer present(const TVexaDlgRequest& request);
    void simple(TVexaDlgOperation operation, TVexaDlgKind kind, const QString& msg);
    int simpleEx(TVexaDlgOperation operation, TVexaDlgKind kind, const QString& caption, const QString& title,
                 const QString& sousMsg, const QString& expandedStr, TMsgDlgButtons buttons);
};
