/*
 * Runs kor-cli report in a fixed order: parse the options, resolve the input, check the outputs,
 * obtain the project, validate it, then render the HTML once and send that one text to every
 * destination. A project file is loaded together with the figures of its last save, and
 * ComparerChiffres turns them into the list of moved figures. A .json description is built as
 * compute builds it and gets no such list. The output checks come before any reading or building,
 * so a refused target costs no work.
 */
#include "cli/ReportCommand.h"

#include "app/KORError.h"
#include "app/WholeFile.h"
#include "cli/CliCommand.h"
#include "cli/ComputeInput.h"
#include "cli/ProjectCommands.h"
#include "model/ChangementsCalcul.h"
#include "model/Project.h"
#include "model/ValidationTree.h"
#include "reports/HTMLReport.h"
#include "reports/ReportPdf.h"
#include "reports/Texts.h"

#include <memory>
#include <optional>

namespace {

namespace Texts {
const QString HtmlNonEcrit = QStringLiteral("Impossible d’écrire le fichier HTML « %1 » : %2");
} // namespace Texts

// The report goes out as UTF-8 in one write; a failed write becomes an EKORError carrying the path
// and the system's reason, which ends the command.
void writeHtml(const QString& html, const QString& path)
{
    QString reason;
    if (!WriteWholeFile(path, html.toUtf8(), &reason))
        throw EKORError(Texts::HtmlNonEcrit.arg(path, reason));
}

} // namespace

QString ReportCommandUsage()
{
    return QStringLiteral(
        "  report FICHIER [--summary] [--analysis] [-o RAPPORT.html] [--pdf RAPPORT.pdf] [--force]\n"
        "      Rapport de saisie (ou synthèse avec --summary, colonnes d’analyse avec --analysis) d’un\n"
        "      fichier de projet (ou d’une description ENTREE.json, construite comme compute), après la\n"
        "      validation de l’étape 3 : HTML sur la sortie standard, ou dans les fichiers nommés. --force\n"
        "      remplace un rapport existant ; le fichier lu n’est jamais remplacé. Le rapport de saisie d’un\n"
        "      fichier de projet liste les chiffres que le catalogue en usage a changés depuis son dernier\n"
        "      enregistrement.\n"
        "      Code 3 : fichier refusé.\n");
}

int RunReportCommand(const TCliCommand& command)
{
    QString input;
    bool summary = false;
    bool analysis = false;
    QString html;
    QString pdf;
    bool force = false;
    const QStringList& args = command.Args;
    // Options may come in any order; the first word without a dash is the input, and a second such
    // word or an unknown dash option is a usage error.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--summary"))
            summary = true;
        else if (arg == QLatin1String("--analysis"))
            analysis = true;
        else if (arg == QLatin1String("-o"))
            html = command.Chemin(command.Valeur(i, ReportCommandUsage()));
        else if (arg == QLatin1String("--pdf"))
            pdf = command.Chemin(command.Valeur(i, ReportCommandUsage()));
        else if (arg == QLatin1String("--force"))
            force = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(QStringLiteral("Option inconnue : %1").arg(arg), ReportCommandUsage());
        else if (input.isEmpty())
            input = arg;
        else
            throw TCliUsageError(QStringLiteral("report ne prend qu’un fichier."), ReportCommandUsage());
    }
    if (input.isEmpty())
        throw TCliUsageError(QStringLiteral("report demande un fichier de projet."), ReportCommandUsage());

    const QString path = command.FichierExistant(input);
    if (!html.isEmpty())
        command.VerifierSortie(html, force, {path});
    // The PDF check also receives the HTML target besides the input, so the two outputs are
    // checked against each other as well as against the file read.
    if (!pdf.isEmpty())
        command.VerifierSortie(pdf, force, html.isEmpty() ? QStringList{path} : QStringList{path, html});
    // An input description (the input of compute) rather than a project file.
    const bool description = path.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    // Read here only for a description; for a project file the object stays empty and the file is
    // loaded below instead.
    const QJsonObject entree = description ? ReadComputeInput(path) : QJsonObject();
    TCliSession session(command);
    std::unique_ptr<TOVKORProject> project;
    // A file read with another catalogue than the one it was saved with: the entry report lists what
    // moved, as the window's report does right after opening it.
    std::optional<TOVKORChangementsCalcul> changements;
    if (description) {
        project = BuildComputeProject(entree, session.Dialogs());
    } else {
        project = std::make_unique<TOVKORProject>();
        TOVKORChiffresEnregistres stored;
        ChargerProjet(*project, path, &stored);
        // The stored figures are compared under the running application's version text, and the
        // result is handed to the report below.
        changements = ComparerChiffres(*project, stored, session.App().VersionsInfo().ApplicationVersion().ToString());
    }
    // The support shows only for a valid project: validate it as the step-3 page does.
    TOVKORValidationTree tree;
    BuildValidationTree(tree, *project);

    QStringList lines;
    // !summary selects the entry report; the changes go in as a pointer only when present, so a
    // description passes null.
    GetHTMLReport(*project, lines, !summary, analysis, changements ? &*changements : nullptr);
    const QString text = JoinReport(lines);
    if (!html.isEmpty())
        writeHtml(text, html);
    if (!pdf.isEmpty()) {
        TKORReportPdfOptions options;
        // The title is the report kind's text, then " : ", then the dossier number; the HTML
        // output takes no such option.
        options.Title = (summary ? KORReportTexts::RapportSynthese : KORReportTexts::RapportSaisie) +
                        QStringLiteral(" : ") + project->NoDossier();
        WriteReportPdf(text, pdf, options);
    }
    // Standard output gets the report only when no file was named; with -o or --pdf nothing is
    // printed there.
    if (html.isEmpty() && pdf.isEmpty())
        command.Out << text << '\n';
    return KorCliExit::Done;
}
