#include "cli/KorCli.h"

#include "app/ConsoleDialogs.h"
#include "app/KORError.h"
#include "app/VersionsInfo.h"
#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/Vocabulary.h"
#include "cli/ComputeCommand.h"
#include "cli/ProjectCommands.h"
#include "cli/ReportCommand.h"

#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

// Options that come before the command.
struct GlobalOptions
{
    QString Catalogue;
    TOVAppKORProgrammeMode Edition = TOVAppKOR::BuildProgrammeMode();
    bool Version = false;
    bool Help = false;
    QString Command;
    QStringList CommandArgs;
};

class UsageError
{
public:
    explicit UsageError(QString message) : Message(std::move(message)) {}
    QString Message;
};

GlobalOptions parseGlobal(const QStringList& args)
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
                throw UsageError(QStringLiteral("--catalogue demande un fichier."));
            options.Catalogue = QFileInfo(args[++i]).absoluteFilePath();
        } else if (arg == QLatin1String("--edition")) {
            if (i + 1 >= args.size())
                throw UsageError(QStringLiteral("--edition demande NIV, KOR ou ZOL."));
            const auto edition = programmeModeFromCode(args[++i]);
            if (!edition)
                throw UsageError(QStringLiteral("Édition inconnue : %1 (NIV, KOR ou ZOL).").arg(args[i]));
            options.Edition = *edition;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            throw UsageError(QStringLiteral("Option inconnue : %1").arg(arg));
        } else {
            options.Command = arg;
            options.CommandArgs = args.mid(i + 1);
            break;
        }
    }
    return options;
}

TVexaAppContext commandContext(const TVexaAppContext& base, const std::shared_ptr<IVexaDialogs>& dialogs)
{
    TVexaAppContext context = base;
    // The command line of kor-cli is its own: none of it is a switch of the application object.
    if (!context.Arguments)
        context.Arguments = QStringList();
    context.Dialogs = dialogs;
    return context;
}

int printVersion(const GlobalOptions& options, QTextStream& out)
{
    out << "kor-cli " << BuildApplicationVersion().ToString() << '\n';
    out << "Édition " << programmeModeCode(options.Edition) << " (" << programmeModeProgExeName(options.Edition) << ", "
        << programmeModeText(options.Edition) << ")\n";
    return KorCliExit::Done;
}

int buildCatalogue(const GlobalOptions& options, const TVexaAppContext& base, QTextStream& out, QTextStream& err)
{
    QStringList sources;
    QString target;
    bool force = false;
    const QStringList& args = options.CommandArgs;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (i + 1 >= args.size())
                throw UsageError(QStringLiteral("-o demande le fichier du catalogue."));
            target = args[++i];
        } else if (arg == QLatin1String("--force")) {
            force = true;
        } else if (arg.startsWith(QLatin1Char('-'))) {
            throw UsageError(QStringLiteral("Option inconnue : %1").arg(arg));
        } else {
            sources << arg;
        }
    }
    if (sources.isEmpty())
        throw UsageError(QStringLiteral("build-catalogue demande au moins un script SQL."));
    if (target.isEmpty())
        throw UsageError(QStringLiteral("build-catalogue demande -o FICHIER."));

    // The key of the catalogue is the catalogue password setting of this installation.
    auto dialogs = std::make_shared<TVexaConsoleDialogs>(err);
    const TOVAppKOR app(commandContext(base, dialogs), options.Edition);
    TOVCatalogueBuilder::Build(sources, target, app.Settings().CataloguePassword(), force);
    out << "Catalogue construit : " << QFileInfo(target).absoluteFilePath() << '\n';
    return KorCliExit::Done;
}

int checkCatalogue(const GlobalOptions& options, const TVexaAppContext& base, QTextStream& out, QTextStream& err)
{
    if (!options.CommandArgs.isEmpty())
        throw UsageError(QStringLiteral("check-catalogue ne prend aucun argument."));
    auto dialogs = std::make_shared<TVexaConsoleDialogs>(err);
    TKORStartup startup = RunKORStartup(commandContext(base, dialogs), options.Edition, options.Catalogue);
    if (startup.Status != TKORStartupStatus::Ok)
        return KorCliExit::CatalogueNotLoaded;
    TOVAppKOR& app = *startup.App;
    const TOVKORCatalogue& catalogue = app.Catalogue();
    int mesures = 0;
    catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        mesures += categorie.MeasureAvailableCount();
    });
    out << "Catalogue : " << app.CataloguePath() << '\n';
    out << "Programmes : " << catalogue.ProgOVInfoList().Count() << '\n';
    out << "Vocations : " << catalogue.Vocations().Count() << '\n';
    out << "Catégories de mesures : " << catalogue.CategorieMesure().Count() << '\n';
    out << "Mesures : " << mesures << '\n';
    out << "Classes d’appui : " << catalogue.LstClasseAppui().Count() << '\n';
    out << "Règles de validation : " << catalogue.ListeValidation().Count() << '\n';
    out << "Modes de contrôle de l’éclairage : " << catalogue.LstEclGainControl().Count() << '\n';
    out << "Groupes de bonification (nouveau bâtiment) : "
        << catalogue.GetGrilleAppui(TOVKORNature::NouveauBatiment).FGroups.Count() << '\n';
    out << "Groupes de bonification (bâtiment existant) : "
        << catalogue.GetGrilleAppui(TOVKORNature::BatimentExistant).FGroups.Count() << '\n';
    // Findings do not change the exit code: the catalogue loaded, the maintainer reads the list.
    const QStringList constats = CheckCatalogue(catalogue, app.DBConnection());
    if (constats.isEmpty()) {
        out << "Constats : aucun\n";
    } else {
        out << "Constats : " << constats.size() << '\n';
        for (const QString& constat : constats)
            out << "  " << constat << '\n';
    }
    return KorCliExit::Done;
}

} // namespace

QString KorCliUsage()
{
    return QStringLiteral("Usage : kor-cli [--catalogue FICHIER] [--edition NIV|KOR|ZOL] COMMANDE [ARGUMENTS]\n"
                          "        kor-cli --version | --help\n"
                          "\n"
                          "Commandes :\n"
                          "  build-catalogue SOURCE.sql [AUTRE.sql ...] -o FICHIER [--force]\n"
                          "      Construit un catalogue chiffré (mot de passe du catalogue) à partir de scripts SQL.\n"
                          "      --force remplace un fichier existant.\n"
                          "  check-catalogue\n"
                          "      Ouvre et charge le catalogue, affiche le nombre d’éléments de chaque liste, puis les\n"
                          "      constats à corriger avant de le livrer.\n"
                          "%1"
                          "\n"
                          "Options :\n"
                          "  --catalogue FICHIER   le catalogue à utiliser (sinon le réglage, sinon KORData.sdb à côté "
                          "du programme)\n"
                          "  --edition CODE        l’édition : NIV, KOR ou ZOL (sinon celle du programme)\n"
                          "\n"
                          "Codes de sortie : 0 terminé, 1 usage, 2 entrée invalide ou échec de la commande, 3 fichier refusé, "
                          "4 catalogue non chargé.\n")
        .arg(ComputeCommandUsage() + ProjectCommandsUsage() + ReportCommandUsage());
}

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return RunKorCli(args, out, err, TVexaAppContext{});
}

int RunKorCli(const QStringList& args, QTextStream& out, QTextStream& err, const TVexaAppContext& context)
{
    try {
        const GlobalOptions options = parseGlobal(args);
        if (options.Help) {
            out << KorCliUsage();
            return KorCliExit::Done;
        }
        if (options.Version)
            return printVersion(options, out);
        if (options.Command.isEmpty())
            throw UsageError(QStringLiteral("Aucune commande."));
        if (options.Command == QLatin1String("build-catalogue"))
            return buildCatalogue(options, context, out, err);
        if (options.Command == QLatin1String("check-catalogue"))
            return checkCatalogue(options, context, out, err);
        if (options.Command == QLatin1String("compute"))
            return RunComputeCommand(options.CommandArgs, context, options.Edition, options.Catalogue, out, err);
        if (options.Command == QLatin1String("create"))
            return RunCreateCommand(options.CommandArgs, context, options.Edition, options.Catalogue, out, err);
        if (options.Command == QLatin1String("show"))
            return RunShowCommand(options.CommandArgs, context, options.Edition, options.Catalogue, out, err);
        if (options.Command == QLatin1String("report"))
            return RunReportCommand(options.CommandArgs, context, options.Edition, options.Catalogue, out, err);
        throw UsageError(QStringLiteral("Commande inconnue : %1").arg(options.Command));
    } catch (const UsageError& e) {
        err << "kor-cli : " << e.Message << '\n' << KorCliUsage();
        err.flush();
        return KorCliExit::Usage;
    } catch (const EKORError& e) {
        err << "Erreur : " << e.message() << '\n';
        err.flush();
        return KorCliExit::Failed;
    } catch (const std::exception& e) {
        err << "Erreur : " << QString::fromUtf8(e.what()) << '\n';
        err.flush();
        return KorCliExit::Failed;
    }
}
