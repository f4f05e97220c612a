#pragma once
// TVexaConsoleDialogs: the dialog service of kor-cli. Each dialog is written as text to a stream (stderr by
// default) and kept, in order, for the command to report; questions and confirmations are answered Yes
// (the default button when Yes is not offered), since no one is there to answer.
#include "app/VexaDialogs.h"

#include <QStringList>
#include <QTextStream>

class TVexaConsoleDialogs : public TVexaDialogsBase
{
public:
    TVexaConsoleDialogs();                          // writes to stderr
    explicit TVexaConsoleDialogs(QTextStream& out); // the stream must outlive the service
    ~TVexaConsoleDialogs() override;

    // Every text shown, in order ("Erreur : message" form, see Present()).
    const QStringList& Messages() const { return m_messages; }
    void ClearMessages() { m_messages.clear(); }

protected:
    std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) override;
    // The answer given without anyone there: Yes when offered, the default button otherwise.
    static TVexaDlgAnswer RepondreSansUtilisateur(const TVexaDlgRequest& request);

private:
    QTextStream* m_out;
    bool m_ownsStream;
    QStringList m_messages;
};
