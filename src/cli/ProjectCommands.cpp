#include "cli/ProjectCommands.h"

#include "app/KORError.h"
#include "catalogue/AppKOR.h"
#include "cli/ComputeCommand.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"

#include <QFileInfo>
#include <memory>

namespace {

constexpr int ExitDone = 0;
constexpr int ExitUsage = 1;
constexpr int ExitFailed = 2;
constexpr int ExitRefused = 3;
constexpr int ExitCatalogue = 4;

namespace Texts {
const QString FichierExiste = QStringLiteral("Le fichier %1 existe déjà : --force le remplace.");
const QString ProjetEnregistre = QStringLiteral("Projet enregistré : %1");
const QString CreateArguments = QStringLiteral("create demande un fichier JSON et -o FICHIER.");
const QString ShowArguments = QStringLiteral("show demande un fichier projet.");
const QString OptionInconnue = QStringLiteral("Option inconnue : %1");
} // namespace Texts

class UsageError
{
public:
    explicit UsageError(QString message) : Message(std::move(message)) {}
    QString Message;
};

int usage(const UsageError& e, QTextStream& err)
{
    err << "kor-cli : " << e.Message << '\n' << "Usage :\n" << ProjectCommandsUsage();
    err.flush();
    return ExitUsage;
}

int failure(const QString& message, QTextStream& err, int code = ExitFailed)
{
    if (!message.isEmpty())
        err << "Erreur : " << message << '\n';
    err.flush();
    return code;
}

// The application object of the command, with dialogs that keep the texts for the results.
struct CommandApp
{
    std::shared_ptr<ComputeDialogs> Dialogs;
    TKORStartup Startup;

    CommandApp(const TVexaAppContext& context, TOVAppKORProgrammeMode edition, const QString& catalogue,
               QTextStream& err)
        : Dialogs(std::make_shared<ComputeDialogs>(err))
    {
        TVexaAppContext appContext = context;
        // The command line of kor-cli is its own: none of it is a switch of the application object.
        if (!appContext.Arguments)
            appContext.Arguments = QStringList();
        appContext.Dialogs = Dialogs;
        Startup = RunKORStartup(appContext, edition, catalogue);
    }
    bool Ok() const { return Startup.Status == TKORStartupStatus::Ok; }
};

} // namespace

QString ProjectCommandsUsage()
{
    return QStringLiteral(
        "  create ENTREE.json -o FICHIER [--force]\n"
        "      Construit le projet décrit par ENTREE.json comme compute, puis l’enregistre dans le fichier projet\n"
        "      FICHIER. --force remplace un fichier existant.\n"
        "  show FICHIER [--json] [--explain]\n"
        "      Ouvre le fichier projet (édition et version vérifiées), recalcule, valide et affiche les résultats\n"
        "      comme compute. Un fichier refusé donne le code de sortie 3.\n");
}

int RunCreateCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                     const QString& catalogue, QTextStream& out, QTextStream& err)
{
    QString input;
    QString target;
    bool force = false;
    try {
        for (qsizetype i = 0; i < args.size(); ++i) {
            const QString& arg = args[i];
            if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
                if (i + 1 >= args.size())
                    throw UsageError(Texts::CreateArguments);
                target = args[++i];
            } else if (arg == QLatin1String("--force")) {
                force = true;
            } else if (arg.startsWith(QLatin1Char('-'))) {
                throw UsageError(Texts::OptionInconnue.arg(arg));
            } else if (input.isEmpty()) {
                input = arg;
            } else {
                throw UsageError(Texts::CreateArguments);
            }
        }
        if (input.isEmpty() || target.isEmpty())
            throw UsageError(Texts::CreateArguments);
    } catch (const UsageError& e) {
        return usage(e, err);
    }
    target = QFileInfo(target).absoluteFilePath();
    if (QFileInfo::exists(target) && !force)
        return failure(Texts::FichierExiste.arg(target), err);

    QJsonObject description;
    try {
        description = ReadComputeInput(input);
    } catch (const EKORError& e) {
        return failure(e.message(), err);
    }
    CommandApp app(context, edition, catalogue, err);
    if (!app.Ok())
        return failure(QString(), err, ExitCatalogue);
    try {
        std::unique_ptr<TOVKORProject> project = BuildComputeProject(description, *app.Dialogs, err);
        TOVKORProjectFile::SaveToFile(*project, target);
        out << Texts::ProjetEnregistre.arg(target) << '\n';
        out.flush();
        err.flush();
        return ExitDone;
    } catch (const EKORError& e) {
        return failure(e.message(), err);
    }
}

int RunShowCommand(const QStringList& args, const TVexaAppContext& context, TOVAppKORProgrammeMode edition,
                   const QString& catalogue, QTextStream& out, QTextStream& err)
{
    QString file;
    bool json = false;
    bool explain = false;
    try {
        for (const QString& arg : args) {
            if (arg == QLatin1String("--json"))
                json = true;
            else if (arg == QLatin1String("--explain"))
                explain = true;
            else if (arg.startsWith(QLatin1Char('-')))
                throw UsageError(Texts::OptionInconnue.arg(arg));
            else if (file.isEmpty())
                file = arg;
            else
                throw UsageError(Texts::ShowArguments);
        }
        if (file.isEmpty())
            throw UsageError(Texts::ShowArguments);
    } catch (const UsageError& e) {
        return usage(e, err);
    }

    CommandApp app(context, edition, catalogue, err);
    if (!app.Ok())
        return failure(QString(), err, ExitCatalogue);
    auto project = std::make_unique<TOVKORProject>();
    try {
        // A refused file was already told on the error stream by the dialog service.
        if (!TOVKORProjectFile::LoadFromFile(*project, QFileInfo(file).absoluteFilePath()))
            return failure(QString(), err, ExitRefused);
    } catch (const EKORError& e) {
        return failure(e.message(), err, ExitRefused);
    }
    try {
        WriteComputeResults(*project, app.Dialogs->Textes(), json, explain, out);
        out.flush();
        err.flush();
        return ExitDone;
    } catch (const EKORError& e) {
        return failure(e.message(), err);
    }
}
