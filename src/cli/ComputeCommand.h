#pragma once
// kor-cli compute: builds a project in memory from a JSON description exactly as a user would
// through the program (new project, step-1 fields through the building setters, sealing with the
// refusals of the step-2 transition, each measure through the editor's entry rules, the bonus of
// each custom-programme building as the bonus dialog stores it, the user's confirmation), runs the
// validation, and prints the results as a French summary or as JSON (--json); --explain adds how
// each measure's figures were obtained. Exit codes: 0 done, 1 usage, 2 invalid input or refusal,
// 4 catalogue not loaded.
#include "app/ConsoleDialogs.h"
#include "app/VexaAppCustom.h"
#include "catalogue/Vocabulary.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <optional>

class TOVKORProject;

// `args` are the arguments after "compute"; `catalogue` the --catalogue path (empty: the setting).
int RunComputeCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                      const QString& catalogue, QTextStream& out, QTextStream& err);

// The usage lines of the command.
QString ComputeCommandUsage();

// The console dialogs of kor-cli, also keeping the texts of the error and information dialogs for
// the "messages" of the result (questions and confirmations are answered Yes and not kept).
class ComputeDialogs : public TVexaConsoleDialogs
{
public:
    explicit ComputeDialogs(QTextStream& err) : TVexaConsoleDialogs(err) {}
    const QStringList& Textes() const { return m_textes; }

protected:
    std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) override
    {
        if (request.Operation == TVexaDlgOperation::Error || request.Operation == TVexaDlgOperation::Information) {
            QString text = request.Text;
            if (!request.Title.isEmpty())
                text = text.isEmpty() ? request.Title : request.Title + QStringLiteral("\n") + text;
            m_textes << text;
        }
        return TVexaConsoleDialogs::Present(request);
    }

private:
    QStringList m_textes;
};

// The steps of compute that other commands share (create, show); the catalogue must be loaded.
// The JSON object of an input file; a file that cannot be read or parsed raises EKORError.
QJsonObject ReadComputeInput(const QString& path);
// The project that `input` describes, built as compute builds it; a refused input raises EKORError
// with its message (empty when the refusal was already shown through `dialogs`).
std::unique_ptr<TOVKORProject> BuildComputeProject(const QJsonObject& input, IVexaDialogs& dialogs, QTextStream& err);
// Runs the validation of the project and writes the results as compute does (JSON or summary).
void WriteComputeResults(TOVKORProject& project, const QStringList& messages, bool json, bool explain,
                         QTextStream& out);
