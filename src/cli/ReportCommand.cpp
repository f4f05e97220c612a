#include "cli/ReportCommand.h"

#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "cli/ComputeCommand.h"
#include "model/Project.h"
#include "model/ValidationTree.h"
#include "reports/HTMLReport.h"
#include "reports/ReportPdf.h"
#include "reports/Texts.h"
#include "storage/ProjectFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitUsage = 1;
constexpr int ExitFailed = 2;
constexpr int ExitRefused = 3;
constexpr int ExitCatalogue = 4;

namespace Texts {
const QString FichierIntrouvable = QStringLiteral("Le fichier %1 n’existe pas.");
const QString HtmlNonEcrit = QStringLiteral("Impossible d’écrire le fichier HTML « %1 ».");
} // namespace Texts

struct Options
{
    QString Input;
    bool Summary = false;
    bool Analysis = false;
    QString Html;
    QString Pdf;
};

Options parseOptions(const QStringList& args, QString& usageError)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--summary")) {
            options.Summary = true;
        } else if (arg == QLatin1String("--analysis")) {
            options.Analysis = true;
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--pdf")) {
            if (i + 1 >= args.size()) {
                usageError = QStringLiteral("%1 demande un fichier.").arg(arg);
                return options;
            }
            (arg == QLatin1String("-o") ? options.Html : options.Pdf) = args[++i];
        } else if (arg.startsWith(QLatin1Char('-'))) {
            usageError = QStringLiteral("Option inconnue : %1").arg(arg);
            return options;
        } else if (options.Input.isEmpty()) {
            options.Input = arg;
        } else {
            usageError = QStringLiteral("report ne prend qu’un fichier.");
            return options;
        }
    }
    if (options.Input.isEmpty())
        usageError = QStringLiteral("report demande un fichier de projet.");
    return options;
}

void writeHtml(const QString& html, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.commit())
        throw EKORError(Texts::HtmlNonEcrit.arg(path));
}

} // namespace

QString ReportCommandUsage()
{
    return QStringLiteral(
        "  report FICHIER [--summary] [--analysis] [-o RAPPORT.html] [--pdf RAPPORT.pdf]\n"
        "      Rapport de saisie (ou synthèse avec --summary, colonnes d’analyse avec --analysis) d’un\n"
        "      fichier de projet, après la validation de l’étape 3 : HTML sur la sortie standard, ou\n"
        "      dans les fichiers nommés. Code 3 : fichier refusé.\n");
}

int RunReportCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                     const QString& catalogue, QTextStream& out, QTextStream& err)
{
    QString usageError;
    const Options options = parseOptions(args, usageError);
    if (!usageError.isEmpty()) {
        err << "kor-cli : " << usageError << '\n' << "Usage :\n" << ReportCommandUsage();
        err.flush();
        return ExitUsage;
    }
    // An input description (the input of compute) rather than a project file.
    const bool description = options.Input.endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
    // Opening a missing file would create an empty database: refuse it first.
    if (!QFileInfo(options.Input).isFile()) {
        err << "Erreur : " << Texts::FichierIntrouvable.arg(options.Input) << '\n';
        err.flush();
        return ExitFailed;
    }

    auto dialogs = std::make_shared<ComputeDialogs>(err);
    TVexaAppContext appContext = context;
    if (!appContext.Arguments)
        appContext.Arguments = QStringList();
    appContext.Dialogs = dialogs;
    TKORStartup startup = RunKORStartup(appContext, edition, catalogue);
    if (startup.Status != TKORStartupStatus::Ok) {
        err.flush();
        return ExitCatalogue;
    }

    try {
        std::unique_ptr<TOVKORProject> project;
        if (description) {
            // Built exactly as compute builds it; a refused input is an invalid input (exit 2).
            project = BuildComputeProject(ReadComputeInput(options.Input), *dialogs, err);
        } else {
            project = std::make_unique<TOVKORProject>();
            if (!TOVKORProjectFile::LoadFromFile(*project, QFileInfo(options.Input).absoluteFilePath())) {
                err.flush();
                return ExitRefused;
            }
        }
        // The support shows only for a valid project: validate it as the step-3 page does.
        TOVKORValidationTree tree;
        BuildValidationTree(tree, *project);

        QStringList lines;
        GetHTMLReport(*project, lines, !options.Summary, options.Analysis);
        const QString html = JoinReport(lines);
        if (!options.Html.isEmpty())
            writeHtml(html, options.Html);
        if (!options.Pdf.isEmpty()) {
            TKORReportPdfOptions pdf;
            pdf.Title = (options.Summary ? KORReportTexts::RapportSynthese : KORReportTexts::RapportSaisie) +
                        QStringLiteral(" : ") + project->NoDossier();
            WriteReportPdf(html, options.Pdf, pdf);
        }
        if (options.Html.isEmpty() && options.Pdf.isEmpty())
            out << html << '\n';
        out.flush();
        err.flush();
        return ExitDone;
    } catch (const EKORError& e) {
        // An empty message: the refusal was already shown through the dialogs.
        if (!e.message().isEmpty())
            err << "Erreur : " << e.message() << '\n';
    }
    err.flush();
    return ExitFailed;
}
