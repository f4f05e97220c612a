/*
 * Builds each dialog request of the program in one place and hands it to the presenter's Present()
 * through the private present(), which turns a missing answer into an EKORError. The simple forms
 * go through simple(), with the kind's default caption and a lone OK button. The Ex forms go
 * through simpleEx(), with the caller's caption, main instruction and verification text.
 * Questions, confirmations, command links and input queries build their requests directly and read
 * Result, CommandIndex or Value from the answer. VexaFormat expands the MsgFmt overloads first, so
 * presenters only ever receive finished text.
 */
#include "app/VexaDialogs.h"

#include "app/KORError.h"
#include "app/Texts.h"

QString VexaFormat(const QString& fmt, const QVariantList& args)
{
    QString out;
    out.reserve(fmt.size());
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        // A placeholder is '%' followed by a digit from 1 to 9, optionally with a second digit;
        // "%0" and a trailing '%' are copied as they are.
        if (c == u'%' && i + 1 < fmt.size() && fmt.at(i + 1).isDigit() && fmt.at(i + 1) != u'0') {
            int number = fmt.at(i + 1).digitValue();
            qsizetype end = i + 2;
            // Up to two digits are taken greedily: with 12 arguments "%12" gives the twelfth one,
            // not the first followed by "2".
            if (end < fmt.size() && fmt.at(end).isDigit()) {
                number = number * 10 + fmt.at(end).digitValue();
                ++end;
            }
            // An out-of-range number is not shortened to one digit: with 3 arguments "%15" stays
            // "%15", because only the '%' is appended below and the next iterations copy the
            // digits.
            if (number <= args.size()) {
                out += args.at(number - 1).toString();
                // Moves past the digits consumed; the loop's ++i then lands on the first character
                // after them, so replaced text is never scanned again.
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

QVariantList VexaArgs(const QStringList& args)
{
    QVariantList list;
    // Wraps each string in a QVariant so that VexaFormat's toString() gives the text back
    // unchanged.
    for (const QString& a : args)
        list << a;
    return list;
}

QString TVexaDialogsBase::DefaultCaption(TVexaDlgKind kind)
{
    switch (kind) {
    case TVexaDlgKind::Warning:
        return AppTexts::CaptionAvertissement;
    case TVexaDlgKind::Error:
        return AppTexts::CaptionErreur;
    case TVexaDlgKind::Information:
        // Information leaves the switch and takes the shared return below.
        break;
    }
    return AppTexts::CaptionInformation;
}

TMsgDlgButtons TVexaDialogsBase::SupportedButtons()
{
    return TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel | TMsgDlgBtn::mbRetry |
           TMsgDlgBtn::mbClose;
}

TMsgDlgBtn TVexaDialogsBase::DefaultButtonOf(TMsgDlgButtons buttons)
{
    // The order of this list decides the default: Cancel|Retry gives Cancel and Yes|No gives Yes.
    // A set holding none of these six, such as Help alone or an empty set, gives OK.
    for (TMsgDlgBtn b : {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel,
                         TMsgDlgBtn::mbRetry, TMsgDlgBtn::mbClose})
        if (buttons.testFlag(b))
            return b;
    return TMsgDlgBtn::mbOK;
}

TModalResult TVexaDialogsBase::ResultOf(TMsgDlgBtn button)
{
    // The "to all" buttons share the result of their plain counterparts, and All maps to mrOk;
    // Help has no result and gives mrNone.
    switch (button) {
    case TMsgDlgBtn::mbYes:
    case TMsgDlgBtn::mbYesToAll:
        return TModalResult::mrYes;
    case TMsgDlgBtn::mbNo:
    case TMsgDlgBtn::mbNoToAll:
        return TModalResult::mrNo;
    case TMsgDlgBtn::mbOK:
    case TMsgDlgBtn::mbAll:
        return TModalResult::mrOk;
    case TMsgDlgBtn::mbCancel:
        return TModalResult::mrCancel;
    case TMsgDlgBtn::mbAbort:
        return TModalResult::mrAbort;
    case TMsgDlgBtn::mbRetry:
        return TModalResult::mrRetry;
    case TMsgDlgBtn::mbIgnore:
        return TModalResult::mrIgnore;
    case TMsgDlgBtn::mbClose:
        return TModalResult::mrClose;
    case TMsgDlgBtn::mbHelp:
        break;
    }
    return TModalResult::mrNone;
}

TVexaDlgAnswer TVexaDialogsBase::present(const TVexaDlgRequest& request)
{
    // Every public method reaches the presenter through here, so a presenter that cannot create
    // its dialog makes each of them throw rather than return an invented answer.
    std::optional<TVexaDlgAnswer> answer = Present(request);
    if (!answer)
        throw EKORError(AppTexts::DlgNonAssignee);
    return *answer;
}

void TVexaDialogsBase::simple(TVexaDlgOperation operation, TVexaDlgKind kind, const QString& msg)
{
    TVexaDlgRequest request;
    request.Operation = operation;
    request.Kind = kind;
    request.Caption = DefaultCaption(kind);
    request.Text = msg;
    // The simple forms always offer a single OK button, so the answer carries nothing to return
    // and is discarded.
    request.Buttons = TMsgDlgBtn::mbOK;
    request.DefaultButton = TMsgDlgBtn::mbOK;
    present(request);
}

int TVexaDialogsBase::simpleEx(TVexaDlgOperation operation, TVexaDlgKind kind, const QString& caption,
                               const QString& title, const QString& sousMsg, const QString& expandedStr,
                               TMsgDlgButtons buttons)
{
    TVexaDlgRequest request;
    request.Operation = operation;
    request.Kind = kind;
    request.ExForm = true;
    request.Caption = caption;
    request.Title = title;
    request.Text = sousMsg;
    request.VerificationText = expandedStr;
    request.Buttons = buttons;
    request.DefaultButton = DefaultButtonOf(buttons);
    // The return depends only on whether the dialog was shown: 1 when it was, 2 when it was not;
    // the button pressed is not reported.
    return present(request).Shown ? 1 : 2;
}

void TVexaDialogsBase::ShowMessage(const QString& Msg)
{
    simple(TVexaDlgOperation::Message, TVexaDlgKind::Information, Msg);
}

int TVexaDialogsBase::ShowDialogErrorEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                        const QString& ExpandedStr)
{
    return simpleEx(TVexaDlgOperation::Error, TVexaDlgKind::Error, Caption, Title, SousMsg, ExpandedStr,
                    TMsgDlgBtn::mbOK);
}

void TVexaDialogsBase::ShowDialogError(const QString& Msg)
{
    simple(TVexaDlgOperation::Error, TVexaDlgKind::Error, Msg);
}

void TVexaDialogsBase::ShowDialogError(const QString& MsgFmt, const QVariantList& Args)
{
    ShowDialogError(VexaFormat(MsgFmt, Args));
}

int TVexaDialogsBase::ShowDialogWarningEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                          const QString& ExpandedStr)
{
    return simpleEx(TVexaDlgOperation::Warning, TVexaDlgKind::Warning, Caption, Title, SousMsg, ExpandedStr,
                    TMsgDlgBtn::mbOK);
}

void TVexaDialogsBase::ShowDialogWarning(const QString& Msg)
{
    simple(TVexaDlgOperation::Warning, TVexaDlgKind::Warning, Msg);
}

void TVexaDialogsBase::ShowDialogWarning(const QString& MsgFmt, const QVariantList& Args)
{
    ShowDialogWarning(VexaFormat(MsgFmt, Args));
}

int TVexaDialogsBase::ShowDialogInformationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                              const QString& ExpandedStr)
{
    return simpleEx(TVexaDlgOperation::Information, TVexaDlgKind::Information, Caption, Title, SousMsg, ExpandedStr,
                    TMsgDlgBtn::mbOK);
}

void TVexaDialogsBase::ShowDialogInformation(const QString& Msg)
{
    simple(TVexaDlgOperation::Information, TVexaDlgKind::Information, Msg);
}

void TVexaDialogsBase::ShowDialogInformation(const QString& MsgFmt, const QVariantList& Args)
{
    ShowDialogInformation(VexaFormat(MsgFmt, Args));
}

int TVexaDialogsBase::ShowDialogQuestionEx(const QString& Caption, TMsgDlgButtons Buttons, const QString& Title,
                                           const QString& SousMsg, const QString& ExpandedStr)
{
    // Any button outside the six supported ones, such as Abort, rejects the whole call with an
    // exception before a request is built; an empty set is let through, and DefaultButtonOf then
    // picks OK.
    if ((Buttons & ~SupportedButtons()) != TMsgDlgButtons())
        throw EKORError(AppTexts::TypeBoutonNonSupporte);
    return simpleEx(TVexaDlgOperation::Question, TVexaDlgKind::Information, Caption, Title, SousMsg, ExpandedStr,
                    Buttons);
}

TModalResult TVexaDialogsBase::ShowDialogQuestion(const QString& Msg, TMsgDlgButtons Buttons)
{
    // Refused before anything is shown.
    if ((Buttons & ~SupportedButtons()) != TMsgDlgButtons())
        throw EKORError(AppTexts::NonSupporte);
    TVexaDlgRequest request;
    request.Operation = TVexaDlgOperation::Question;
    request.Kind = TVexaDlgKind::Information;
    request.Caption = DefaultCaption(request.Kind);
    request.Text = Msg;
    // A dialog without any button still needs one to close it.
    request.Buttons = Buttons ? Buttons : TMsgDlgButtons(TMsgDlgBtn::mbOK);
    // With Yes|No|Cancel the default is Yes, following the order in DefaultButtonOf.
    request.DefaultButton = DefaultButtonOf(request.Buttons);
    // The presenter's result is returned as is, including the answer's default of mrNone when the
    // presenter set no button.
    return present(request).Result;
}

TModalResult TVexaDialogsBase::ShowDialogQuestion(const QString& MsgFmt, const QVariantList& Args,
                                                  TMsgDlgButtons Buttons)
{
    return ShowDialogQuestion(VexaFormat(MsgFmt, Args), Buttons);
}

int TVexaDialogsBase::ShowDialogConfirmationEx(const QString& Caption, const QString& Title, const QString& SousMsg,
                                               const QString& ExpandedStr)
{
    return simpleEx(TVexaDlgOperation::Confirmation, TVexaDlgKind::Information, Caption, Title, SousMsg, ExpandedStr,
                    TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo);
}

bool TVexaDialogsBase::ShowDialogConfirmation(const QString& Msg)
{
    TVexaDlgRequest request;
    request.Operation = TVexaDlgOperation::Confirmation;
    request.Kind = TVexaDlgKind::Information;
    request.Caption = DefaultCaption(request.Kind);
    request.Text = Msg;
    // Only an mrYes result counts as confirmed below, so No, or an answer left at mrNone, gives
    // false.
    request.Buttons = TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo;
    request.DefaultButton = TMsgDlgBtn::mbYes;
    return present(request).Result == TModalResult::mrYes;
}

bool TVexaDialogsBase::ShowDialogConfirmation(const QString& MsgFmt, const QVariantList& Args)
{
    return ShowDialogConfirmation(VexaFormat(MsgFmt, Args));
}

int TVexaDialogsBase::ShowCommandLinks(const QString& Caption, const QString& Title, const QString& Text,
                                       const QStringList& cmds)
{
    TVexaDlgRequest request;
    request.Operation = TVexaDlgOperation::CommandLinks;
    request.Kind = TVexaDlgKind::Information;
    request.ExForm = true;
    request.Caption = Caption;
    request.Title = Title;
    request.Text = Text;
    request.Commands = cmds;
    // Cancel is the only button, so the dialog can always be closed without a choice; the chosen
    // command comes back in CommandIndex instead.
    request.Buttons = TMsgDlgBtn::mbCancel;
    request.DefaultButton = TMsgDlgBtn::mbCancel;
    const TVexaDlgAnswer answer = present(request);
    // The presenter's index is checked against cmds: with three commands, an index of 5 or -2
    // becomes -1, the same as no choice.
    return answer.CommandIndex >= 0 && answer.CommandIndex < cmds.size() ? answer.CommandIndex : -1;
}

bool TVexaDialogsBase::ShowInputQuery(const QString& ACaption, const QString& APrompt, QString& Value)
{
    TVexaDlgRequest request;
    request.Operation = TVexaDlgOperation::InputQuery;
    request.Kind = TVexaDlgKind::Information;
    request.ExForm = true;
    request.Caption = ACaption;
    request.Text = APrompt;
    // The caller's current text becomes the initial content of the input field.
    request.Value = Value;
    request.Buttons = TMsgDlgBtn::mbOK | TMsgDlgBtn::mbCancel;
    request.DefaultButton = TMsgDlgBtn::mbOK;
    const TVexaDlgAnswer answer = present(request);
    // Any result other than mrOk, including Cancel or mrNone, leaves the caller's Value untouched.
    if (answer.Result != TModalResult::mrOk)
        return false;
    Value = answer.Value;
    return true;
}
