#include "ui/VexaDialogs.h"

#include "ui/Logging.h"
#include "ui/Screenshots.h"

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace {

// The buttons a box can show, in the order the default button is chosen.
constexpr std::array<std::pair<TMsgDlgBtn, QMessageBox::StandardButton>, 6> ButtonMap{{
    {TMsgDlgBtn::mbYes, QMessageBox::Yes},
    {TMsgDlgBtn::mbNo, QMessageBox::No},
    {TMsgDlgBtn::mbOK, QMessageBox::Ok},
    {TMsgDlgBtn::mbCancel, QMessageBox::Cancel},
    {TMsgDlgBtn::mbRetry, QMessageBox::Retry},
    {TMsgDlgBtn::mbClose, QMessageBox::Close},
}};

QMessageBox::Icon iconOf(TVexaDlgKind kind)
{
    switch (kind) {
    case TVexaDlgKind::Warning:
        return QMessageBox::Warning;
    case TVexaDlgKind::Error:
        return QMessageBox::Critical;
    case TVexaDlgKind::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

QWidget* TVexaDialogs::dialogParent()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

std::optional<TVexaDlgAnswer> TVexaDialogs::Present(const TVexaDlgRequest& request)
{
    // Without a widget application no box can be made: the base class reports it as a dialog that
    // could not be created.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCCritical(lcUi) << "dialog not shown, no widget application:" << request.Text;
        return std::nullopt;
    }
    if (request.Operation == TVexaDlgOperation::InputQuery)
        return presentInputQuery(request);
    return presentMessageBox(request);
}

TVexaDlgAnswer TVexaDialogs::presentMessageBox(const TVexaDlgRequest& request)
{
    QMessageBox box(dialogParent());
    box.setObjectName(QStringLiteral("VexaDialog"));
    box.setIcon(iconOf(request.Kind));
    box.setWindowTitle(request.Caption);
    box.setTextFormat(Qt::PlainText);
    if (request.Title.isEmpty()) {
        box.setText(request.Text);
    } else {
        box.setText(request.Title);
        box.setInformativeText(request.Text);
    }

    QList<QAbstractButton*> commandButtons;
    for (const QString& command : request.Commands)
        commandButtons << box.addButton(command, QMessageBox::AcceptRole);

    for (const auto& [button, standard] : ButtonMap) {
        if (!request.Buttons.testFlag(button))
            continue;
        box.addButton(standard);
        if (button == request.DefaultButton)
            box.setDefaultButton(standard);
    }
    // Escape answers Cancel when the box offers it; otherwise the box's own rule applies (its only
    // button, or its one rejecting button).
    if (request.Buttons.testFlag(TMsgDlgBtn::mbCancel))
        box.setEscapeButton(QMessageBox::Cancel);

    QCheckBox* verification = nullptr;
    if (!request.VerificationText.isEmpty()) {
        verification = new QCheckBox(request.VerificationText, &box);
        verification->setObjectName(QStringLiteral("VerificationCheckBox"));
        box.setCheckBox(verification);
    }

    // The screenshot mode keeps a picture of the box and answers what the user would by pressing Return
    // (a box without a default button is closed unanswered); otherwise the user answers.
    if (!KORScreenshots::TakeBox(box).isEmpty()) {
        if (QPushButton* answer = box.defaultButton())
            answer->click();
    } else {
        box.exec();
    }

    TVexaDlgAnswer answer;
    answer.Shown = true;
    QAbstractButton* clicked = box.clickedButton();
    answer.CommandIndex = int(commandButtons.indexOf(clicked));
    const QMessageBox::StandardButton standard = box.standardButton(clicked);
    for (const auto& [button, mapped] : ButtonMap)
        if (mapped == standard && standard != QMessageBox::NoButton)
            answer.Result = ResultOf(button);
    if (verification)
        m_lastVerificationChecked = verification->isChecked();
    return answer;
}

TVexaDlgAnswer TVexaDialogs::presentInputQuery(const TVexaDlgRequest& request)
{
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("VexaInputQuery"));
    dialog.setWindowTitle(request.Caption);
    dialog.setLabelText(request.Text);
    dialog.setTextValue(request.Value);
    TVexaDlgAnswer answer;
    answer.Shown = true;
    // The screenshot mode keeps a picture of the question and gives it up.
    const bool photographed = !KORScreenshots::TakeBox(dialog).isEmpty();
    if (!photographed && dialog.exec() == QDialog::Accepted) {
        answer.Result = TModalResult::mrOk;
        answer.Value = dialog.textValue();
    } else {
        answer.Result = TModalResult::mrCancel;
    }
    return answer;
}
