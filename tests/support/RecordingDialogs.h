#pragma once
// A dialog service for tests: records every dialog the code under test asks for (after the button rules of
// TVexaDialogsBase were applied) and answers from a script, or with the default button when the script is
// empty. Confirmations are answered through the same script (mrYes / mrNo).
#include "app/VexaDialogs.h"

#include <QList>
#include <QQueue>
#include <QStringList>

class RecordingDialogs : public TVexaDialogsBase
{
public:
    struct Record
    {
        TVexaDlgOperation Operation;
        TVexaDlgKind Kind;
        bool ExForm;
        QString Caption;
        QString Title;
        QString Text;
        QString VerificationText;
        TMsgDlgButtons Buttons;
        TMsgDlgBtn DefaultButton;
        QStringList Commands;
    };

    // Answers given to the next dialogs, in order.
    void ScriptAnswer(TModalResult result) { m_script.enqueue(TVexaDlgAnswer{true, result, -1, {}}); }
    void ScriptAnswer(const TVexaDlgAnswer& answer) { m_script.enqueue(answer); }
    // The next dialog cannot be created (Present returns no dialog).
    void ScriptCreationFailure() { m_failNext = true; }

    const QList<Record>& Records() const { return m_records; }
    const Record& Last() const { return m_records.last(); }
    int Count() const { return int(m_records.size()); }
    // Texts of every dialog, in order.
    QStringList Texts() const
    {
        QStringList texts;
        for (const Record& r : m_records)
            texts << r.Text;
        return texts;
    }
    void Clear() { m_records.clear(); }

protected:
    std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) override
    {
        if (m_failNext) {
            m_failNext = false;
            return std::nullopt;
        }
        m_records.append(Record{request.Operation, request.Kind, request.ExForm, request.Caption, request.Title,
                                request.Text, request.VerificationText, request.Buttons, request.DefaultButton,
                                request.Commands});
        if (!m_script.isEmpty())
            return m_script.dequeue();
        TVexaDlgAnswer answer;
        answer.Result = ResultOf(request.DefaultButton);
        answer.Value = request.Value;
        return answer;
    }

private:
    QList<Record> m_records;
    QQueue<TVexaDlgAnswer> m_script;
    bool m_failNext = false;
};
