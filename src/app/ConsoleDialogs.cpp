/*
 * Writes each dialog request to a stream as one block of text, records it, and answers it at once
 * without waiting for input. The service deletes the stream only when it created that stream
 * itself.
 */
#include "app/ConsoleDialogs.h"

#include <cstdio>

TVexaConsoleDialogs::TVexaConsoleDialogs() : m_out(new QTextStream(stderr)), m_ownsStream(true) {}

TVexaConsoleDialogs::TVexaConsoleDialogs(QTextStream& out) : m_out(&out), m_ownsStream(false) {}

TVexaConsoleDialogs::~TVexaConsoleDialogs()
{
    // Only the stream made by the default constructor is deleted; a stream passed in stays the
    // caller's.
    if (m_ownsStream)
        delete m_out;
}

std::optional<TVexaDlgAnswer> TVexaConsoleDialogs::Present(const TVexaDlgRequest& request)
{
    // "Caption : main instruction - text", the parts that are empty left out.
    QString line = request.Caption;
    // Example: Caption "Erreur", empty Title and Text "Fichier absent" give "Erreur : Fichier
    // absent"; all three empty give an empty line.
    QString body = request.Title;
    if (!request.Text.isEmpty())
        body = body.isEmpty() ? request.Text : body + QStringLiteral(" - ") + request.Text;
    if (!body.isEmpty())
        line = line.isEmpty() ? body : line + QStringLiteral(" : ") + body;
    // Commands are numbered from 1, each on its own indented line under the message.
    for (qsizetype i = 0; i < request.Commands.size(); ++i)
        line += QStringLiteral("\n  %1. %2").arg(i + 1).arg(request.Commands.at(i));
    m_messages << line;
    *m_out << line << Qt::endl;
    return RepondreSansUtilisateur(request);
}

TVexaDlgAnswer TVexaConsoleDialogs::RepondreSansUtilisateur(const TVexaDlgRequest& request)
{
    TVexaDlgAnswer answer;
    answer.Value = request.Value;
    // Yes wins whenever it is among the buttons, even if the default button is another; the
    // request's Value comes back unchanged.
    answer.Result = request.Buttons.testFlag(TMsgDlgBtn::mbYes) ? TModalResult::mrYes : ResultOf(request.DefaultButton);
    return answer;
}
