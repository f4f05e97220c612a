/*
 * Parses the options that come before a command, dispatches to that command's runner by name, and
 * turns every exception into an exit code and an error message. run() records the current folder
 * first, and relative paths from parseGlobal and from the commands are resolved against it. The
 * first word that does not start with '-' becomes the command, and all words after it go to the
 * command unparsed. RunKorCli catches usage errors, TCliFailure, EKORError and other
 * std::exception types, writes to the error stream, and then flushes both streams.
 */
#include "cli/KorCli.h"

#include "app/KORError.h"
#include "app/VersionsInfo.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Vocabulary.h"
#include "cli/CatalogueCommands.h"
#include "cli/CliCommand.h"
#include "cli/ComputeCommand.h"
#include "cli/ProjectCommands.h"
#include "cli/ReportCommand.h"
#include "cli/TableCommands.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

namespace {

using TCommandRunner = int (*)(const TCliCommand&);

struct TCommandEntry
{
    const char* Name;
    TCommandRunner Run;
};

// run() matches the command name against this table exactly. The usage text of the commands is
// assembled separately in KorCliUsage.
constexpr TCommandEntry Commands[] = {
    {"build-catalogue", RunBuildCatalogueCommand},
    {"check-catalogue", RunCheckCatalogueCommand},
    {"compute", RunComputeCommand},
    {"create", RunCreateCommand},
    {"show", RunShowCommand},
    {"report", RunReportCommand},
    {"import", RunImportCommand},
    {"export", RunExportCommand},
};

// Options that come before the command.
struct GlobalOptions
{
    QString Catalogue;
    // Without --edition, the programme mode the program was built for is used.
    TOVAppKORProgrammeMode Edition = TOVAppKOR::BuildProgrammeMode();
    bool Version = false;
    bool Help = false;
    QString Command;
    QStringList CommandArgs;
};

// Stops at the first non-option word. For example, "--edition KOR compute in.json --json" gives
// Edition KOR, Command "compute" and CommandArgs ["in.json", "--json"]. A repeated option keeps
// its last value.
GlobalOptions parseGlobal(const QStringList& args, const QDir& startFolder)
{
    GlobalOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("--version")) {
            options.Version = true;
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            options.Help = true;
        } else if (arg == QLatin1String("--catalogue")) {
            if (i + 1 >= args.size())
                throw TCliUsageError(QStringLiteral("--catalogue demande un fichier."));
            // The catalogue path is made absolute against the starting folder, not against the
            // folder current at load time.
            options.Catalogue = QFileInfo(startFolder, args[++i]).absoluteFilePath();
        } else if (arg == QLatin1String("--edition")) {
            if (i + 1 >= args.size())
                throw TCliUsageError(QStringLiteral("--edition demande NIV, KOR ou ZOL."));
            // An unrecognised code yields an empty result and a usage error that quotes the value
            // given.
            const auto edition = programmeModeFromCode(args[++i]);
            if (!edition)
                throw TCliUsageError(QStringLiteral("Édition inconnue : %1 (NIV, KOR ou ZOL).").arg(args[i]));
            options.Edition = *edition;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            throw TCliUsageError(QStringLiteral("Option inconnue : %1").arg(arg));
        } else {
            options.Command = arg;
            options.CommandArgs = args.mid(i + 1);
            break;
        }
    }
    return options;
}

int printVersion(const GlobalOptions& options, QTextStream& out)
{
    out << "kor-cli " << BuildApplicationVersion().ToString() << '\n';
    out << "Édition " << programmeModeCode(options.Edition) << " (" << programmeModeProgExeName(options.Edition) << ", "
        << programmeModeText(options.Edition) << ")\n";
    return KorCliExit::Done;
}

int run(const QStringList& args, QTextStream& out, QTextStream& err, const TVexaAppContext& context)
{
    // Taken before any start-up, which makes the program's folder current.
    const QString startFolder = QDir::currentPath();
    const GlobalOptions options = parseGlobal(args, QDir(startFolder));
    // --help takes precedence over --version, and both are handled before a command is required,
    // so neither needs a command.
    if (options.Help) {
        out << KorCliUsage();
        return KorCliExit::Done;
    }
    if (options.Version)
        return printVersion(options, out);
    if (options.Command.isEmpty())
        throw TCliUsageError(QStringLiteral("Aucune commande."));
    // An unmatched name falls through to the "Commande inconnue" usage error.
    for (const TCommandEntry& entry : Commands) {
        if (options.Command == QLatin1String(entry.Name)) {
            const TCliCommand command{
                options.CommandArgs, context, options.Edition, options.Catalogue, startFolder, out, err};
            return entry.Run(command);
        }
    }
    throw TCliUsageError(QStringLiteral("Commande inconnue : %1").arg(options.Command));
}

// Prints only when there is a message. A TCliFailure raised without one, after a refusal already
// shown through the dialogs, ends with just its exit code.
int failure(QTextStream& err, int code, const QString& message)
{
    if (!message.isEmpty())
        err << "Erreur : " << message << '\n';
    return code;
}

} // namespace

QString KorCliUsage()
{
    return QStringLiteral("Usage : kor-cli [--catalogue FICHIER] [--edition NIV|KOR|ZOL] COMMANDE [ARGUMENTS]\n"
                          "        kor-cli --version | --help\n"
                          "\n"
                          "Commandes :\n"
                          "%1"
                          "\n"
                          "Options :\n"
                          "  --catalogue FICHIER   le catalogue à utiliser (sinon le réglage, sinon KORData.sdb à côté "
                          "du programme, puis dans /usr/share/kor pour un programme installé)\n"
                          "  --edition CODE        l’édition : NIV, KOR ou ZOL (sinon celle du programme)\n"
                          "\n"
                          "Les chemins relatifs partent du dossier courant.\n"
                          "Codes de sortie : 0 terminé, 1 usage, 2 entrée invalide ou échec de la commande, 3 fichier "
                          "refusé, 4 catalogue non chargé.\n")
        .arg(CatalogueCommandsUsage() + ComputeCommandUsage() + ProjectCommandsUsage() + ReportCommandUsage() +
             TableCommandsUsage());
}

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err)
{
    // Runs with a default-constructed application context.
    return RunKorCli(args, out, err, TVexaAppContext{});
}

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err, const TVexaAppContext& context)
{
    int code = KorCliExit::Invalid;
    try {
        code = run(args, out, err, context);
    } catch (const TCliUsageError& e) {
        err << "kor-cli : " << e.Message << '\n';
        // A usage error without its own usage text prints the full usage. Otherwise the generic
        // usage line is followed by the failing command's usage.
        if (e.Usage.isEmpty())
            err << KorCliUsage();
        else
            err << "Usage : kor-cli [--catalogue FICHIER] [--edition NIV|KOR|ZOL] COMMANDE [ARGUMENTS]\n" << e.Usage;
        code = KorCliExit::Usage;
    } catch (const TCliFailure& e) {
        code = failure(err, e.Code, e.Message);
    } catch (const EKORError& e) {
        code = failure(err, KorCliExit::Invalid, e.message());
    } catch (const std::exception& e) {
        code = failure(err, KorCliExit::Invalid, QString::fromUtf8(e.what()));
    }
    // Both streams are flushed on every path that returns, so the output is complete before the
    // code reaches the caller.
    out.flush();
    err.flush();
    return code;
}
