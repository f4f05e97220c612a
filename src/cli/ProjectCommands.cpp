/*
 * Implements the create and show commands. create reads a JSON description, builds the project the
 * same way compute does, and saves it as a project file. show loads a project file and writes
 * either the figures that changed since the last save or the full results, as compute does.
 * ChargerProjet turns every load refusal into the Refused exit code.
 */
#include "cli/ProjectCommands.h"

#include "app/KORError.h"
#include "cli/ChangesOutput.h"
#include "cli/CliCommand.h"
#include "cli/ComputeInput.h"
#include "cli/ComputeOutput.h"
#include "model/ChangementsCalcul.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"
#include "storage/ProjectLock.h"

#include <memory>

namespace {
namespace Texts {
const QString ProjetEnregistre = QStringLiteral("Projet enregistré : %1");
const QString CreateArguments = QStringLiteral("create demande un fichier JSON et -o FICHIER.");
const QString ShowArguments = QStringLiteral("show demande un fichier projet.");
const QString OptionInconnue = QStringLiteral("Option inconnue : %1");
} // namespace Texts
} // namespace

QString ProjectCommandsUsage()
{
    return QStringLiteral(
        "  create ENTREE.json -o FICHIER [--force]\n"
        "      Construit le projet décrit par ENTREE.json comme compute, puis l’enregistre dans le fichier projet\n"
        "      FICHIER. --force remplace un fichier existant.\n"
        "  show FICHIER [--json] [--explain] [--changes]\n"
        "      Ouvre le fichier projet (édition et version vérifiées), recalcule, valide et affiche les résultats\n"
        "      comme compute. Un fichier refusé donne le code de sortie 3. Avec --changes, affiche plutôt les\n"
        "      chiffres qui ont changé depuis le dernier enregistrement (rien si aucun).\n");
}

// A false return from LoadFromFile becomes a Refused failure with no message. An EKORError becomes
// a Refused failure that carries its message.
void ChargerProjet(TOVKORProject& project, const QString& path, TOVKORChiffresEnregistres* stored)
{
    try {
        if (!TOVKORProjectFile::LoadFromFile(project, path, false, stored))
            throw TCliFailure(KorCliExit::Refused);
    } catch (const EKORError& e) {
        throw TCliFailure(KorCliExit::Refused, e.message());
    }
}

// Takes exactly one positional input and a required -o/--output target. A second positional word,
// or any unknown option, is a usage error.
int RunCreateCommand(const TCliCommand& command)
{
    QString input;
    QString target;
    bool force = false;
    const QStringList& args = command.Args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            target = command.Chemin(command.Valeur(i, ProjectCommandsUsage()));
        else if (arg == QLatin1String("--force"))
            force = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(Texts::OptionInconnue.arg(arg), ProjectCommandsUsage());
        else if (input.isEmpty())
            input = arg;
        else
            throw TCliUsageError(Texts::CreateArguments, ProjectCommandsUsage());
    }
    if (input.isEmpty() || target.isEmpty())
        throw TCliUsageError(Texts::CreateArguments, ProjectCommandsUsage());
    // The input must exist. The output check receives the force flag and the input path.
    const QString entree = command.FichierExistant(input);
    command.VerifierSortie(target, force, {entree});
    // A project open in a window would lose its work at the window's next save, or this one.
    if (const auto elsewhere = TKORProjectLock::OpenElsewhere(target))
        throw TCliFailure(KorCliExit::Invalid, *elsewhere);

    // The description is read before the session opens, so a malformed file fails before any
    // project is built.
    const QJsonObject description = ReadComputeInput(entree);
    TCliSession session(command);
    const std::unique_ptr<TOVKORProject> project = BuildComputeProject(description, session.Dialogs());
    // Saving happens only after BuildComputeProject returns. A refused input throws first, and
    // then nothing is saved.
    TOVKORProjectFile::SaveToFile(*project, target);
    command.Out << Texts::ProjetEnregistre.arg(target) << '\n';
    return KorCliExit::Done;
}

int RunShowCommand(const TCliCommand& command)
{
    QString file;
    bool json = false;
    bool explain = false;
    bool changes = false;
    // The flags may come before or after the file, in any order.
    for (const QString& arg : command.Args) {
        if (arg == QLatin1String("--json"))
            json = true;
        else if (arg == QLatin1String("--changes"))
            changes = true;
        else if (arg == QLatin1String("--explain"))
            explain = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(Texts::OptionInconnue.arg(arg), ProjectCommandsUsage());
        else if (file.isEmpty())
            file = arg;
        else
            throw TCliUsageError(Texts::ShowArguments, ProjectCommandsUsage());
    }
    if (file.isEmpty())
        throw TCliUsageError(Texts::ShowArguments, ProjectCommandsUsage());

    const QString path = command.FichierExistant(file);
    TCliSession session(command);
    auto project = std::make_unique<TOVKORProject>();
    // With --changes, the file is loaded together with its stored figures and compared against
    // them using the running application's version. --explain has no effect in this branch.
    if (changes) {
        TOVKORChiffresEnregistres stored;
        ChargerProjet(*project, path, &stored);
        const QString version = session.App().VersionsInfo().ApplicationVersion().ToString();
        WriteChangements(ComparerChiffres(*project, stored, version), json, command.Out);
        return KorCliExit::Done;
    }
    ChargerProjet(*project, path);
    // The messages are the dialog texts that the session collected during loading.
    WriteComputeResults(*project, session.Dialogs().Textes(), json, explain, command.Out);
    return KorCliExit::Done;
}
