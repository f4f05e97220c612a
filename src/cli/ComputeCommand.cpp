/*
 * Runs the compute command in this order: parse the arguments, read the JSON input, start a
 * session, build the project, print. The input file is read and checked before the session is
 * created, so a missing or malformed file ends with exit 2 before any catalogue is loaded. The
 * texts the dialogs recorded while building are printed with the results.
 */
#include "cli/ComputeCommand.h"

#include "cli/CliCommand.h"
#include "cli/ComputeInput.h"
#include "cli/ComputeOutput.h"
#include "model/Project.h"

QString ComputeCommandUsage()
{
    return QStringLiteral(
        "  compute ENTREE.json [--json] [--explain]\n"
        "      Construit le projet décrit par ENTREE.json comme le ferait l’utilisateur (bâtiments, scellé,\n"
        "      mesures, bonification, confirmation), lance la validation et affiche les résultats.\n"
        "      --json produit le résultat en JSON ; --explain ajoute l’explication des chiffres de chaque mesure.\n");
}

int RunComputeCommand(const TCliCommand& command)
{
    QString input;
    bool json = false;
    bool explain = false;
    // The options may come before or after the one input file. Any other argument starting with
    // "-" is a usage error, and so is a second file.
    for (const QString& arg : command.Args) {
        if (arg == QLatin1String("--json"))
            json = true;
        else if (arg == QLatin1String("--explain"))
            explain = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(QStringLiteral("Option inconnue : %1").arg(arg), ComputeCommandUsage());
        else if (input.isEmpty())
            input = arg;
        else
            throw TCliUsageError(QStringLiteral("compute ne prend qu’un fichier d’entrée."), ComputeCommandUsage());
    }
    if (input.isEmpty())
        throw TCliUsageError(QStringLiteral("compute demande un fichier JSON."), ComputeCommandUsage());

    const QJsonObject description = ReadComputeInput(command.FichierExistant(input));
    TCliSession session(command);
    const std::unique_ptr<TOVKORProject> project = BuildComputeProject(description, session.Dialogs());
    // Textes holds the error and information dialogs shown while the project was built; they are
    // printed with the results.
    WriteComputeResults(*project, session.Dialogs().Textes(), json, explain, command.Out);
    return KorCliExit::Done;
}
