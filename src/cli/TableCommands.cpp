/*
 * Runs kor-cli import and export over one shared parser, lireArguments, which also refuses an
 * existing target without --force before any input is read. import then checks the programme
 * number, reads the table and prints its notices. It then either writes every refusal to the error
 * stream and fails without saving, or saves the new project and prints a summary line. export
 * loads a project file through ChargerProjet, without the stored figures, and writes the workbook.
 */
#include "cli/TableCommands.h"

#include "cli/CliCommand.h"
#include "cli/ProjectCommands.h"
#include "model/Project.h"
#include "storage/ProjectFile.h"
#include "tables/BuildingImport.h"
#include "tables/ProjectExport.h"
#include "tables/TableReader.h"

#include <QFileInfo>
#include <memory>

namespace {
namespace Texts {
const QString FichierExiste = QStringLiteral("Le fichier %1 existe déjà : --force le remplace.");
const QString ImportArguments = QStringLiteral("import demande un classeur, -o FICHIER et --programme N.");
const QString ExportArguments = QStringLiteral("export demande un fichier projet et -o FICHIER.xlsx.");
const QString ProgrammeInvalide = QStringLiteral("--programme demande 1, 2 ou 3 : %1");
const QString OptionInconnue = QStringLiteral("Option inconnue : %1");
const QString Avis = QStringLiteral("Avis : %1");
const QString Refuse = QStringLiteral("Le classeur est refusé (%1 refus) ; aucun projet n’est écrit.");
const QString ProjetEnregistre = QStringLiteral("Projet enregistré : %1 (%2 bâtiments, feuille « %3 »)");
const QString ClasseurEnregistre = QStringLiteral("Classeur enregistré : %1");
} // namespace Texts

// Options shared by both commands: one input, -o, --force.
struct Arguments
{
    QString Entree;
    QString Cible;
    bool Force = false;
    // Kept as raw text; RunImportCommand converts it and checks its range.
    QString Programme;
    // Empty when --no-dossier is absent; handed unchanged to ImporterBatiments.
    QString NoDossier;
};

// With import false, --programme and --no-dossier fall through to the unknown-option error. The
// same `erreur` text serves both for a second input word and for a missing required argument.
Arguments lireArguments(const TCliCommand& command, bool import, const QString& erreur)
{
    Arguments a;
    const QStringList& args = command.Args;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            a.Cible = command.Chemin(command.Valeur(i, TableCommandsUsage()));
        else if (arg == QLatin1String("--force"))
            a.Force = true;
        else if (import && arg == QLatin1String("--programme"))
            a.Programme = command.Valeur(i, TableCommandsUsage());
        else if (import && arg == QLatin1String("--no-dossier"))
            a.NoDossier = command.Valeur(i, TableCommandsUsage());
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(Texts::OptionInconnue.arg(arg), TableCommandsUsage());
        else if (a.Entree.isEmpty())
            a.Entree = arg;
        else
            throw TCliUsageError(erreur, TableCommandsUsage());
    }
    if (a.Entree.isEmpty() || a.Cible.isEmpty() || (import && a.Programme.isEmpty()))
        throw TCliUsageError(erreur, TableCommandsUsage());
    // Checked right after parsing and before the input's existence, so an existing target without
    // --force is reported even when the input is missing.
    if (QFileInfo::exists(a.Cible) && !a.Force)
        throw TCliFailure(KorCliExit::Invalid, Texts::FichierExiste.arg(a.Cible));
    return a;
}

} // namespace

QString TableCommandsUsage()
{
    return QStringLiteral(
        "  import CLASSEUR.xlsx|.ods|.csv -o FICHIER --programme N [--no-dossier X] [--force]\n"
        "      Lit les bâtiments du classeur (un bâtiment par ligne, colonnes nommées par leurs en-têtes) selon\n"
        "      les règles de l’étape 1 du programme N (1, 2 ou 3) et enregistre le nouveau projet. Une cellule\n"
        "      refusée : chaque refus est écrit sur la sortie d’erreur, aucun fichier n’est écrit (code 2).\n"
        "  export FICHIER -o CLASSEUR.xlsx [--force]\n"
        "      Écrit les bâtiments, les mesures et le sommaire du projet dans un classeur .xlsx.\n");
}

int RunImportCommand(const TCliCommand& command)
{
    const Arguments a = lireArguments(command, true, Texts::ImportArguments);
    bool ok = false;
    // A non-number such as "x" or an empty text fails the conversion, and a number outside the
    // first and last programme enumerators fails the range check; both end in the usage error.
    const int programme = a.Programme.toInt(&ok);
    if (!ok || programme < ProgrammeSI_Presc || programme > ProgrammeOE_SurM)
        throw TCliUsageError(Texts::ProgrammeInvalide.arg(a.Programme), TableCommandsUsage());

    const QString entree = command.FichierExistant(a.Entree);
    TCliSession session(command);
    const TImportBatiments resultat =
        ImporterBatiments(TTableReader::LireFichier(entree), static_cast<TOVProgramme>(programme), a.NoDossier);
    // Notices are printed before the verdict, so they also appear for a refused table.
    for (const QString& avis : resultat.Avis)
        command.Out << Texts::Avis.arg(avis) << '\n';
    if (!resultat.Accepte()) {
        for (const QString& refus : resultat.TextesRefus())
            command.Err << refus << '\n';
        // The message carries the count of refusals; the exit code is KorCliExit::Invalid.
        throw TCliFailure(KorCliExit::Invalid, Texts::Refuse.arg(resultat.Refus.size()));
    }
    TOVKORProjectFile::SaveToFile(*resultat.Projet, a.Cible);
    // The building count is read from the saved project, while the sheet name comes from the
    // import result.
    command.Out << Texts::ProjetEnregistre.arg(a.Cible).arg(resultat.Projet->SiteCount()).arg(resultat.Feuille) << '\n';
    return KorCliExit::Done;
}

int RunExportCommand(const TCliCommand& command)
{
    const Arguments a = lireArguments(command, false, Texts::ExportArguments);
    const QString entree = command.FichierExistant(a.Entree);
    TCliSession session(command);
    auto project = std::make_unique<TOVKORProject>();
    // A refused project file ends the command here through ChargerProjet; no stored figures are
    // collected, since export lists no changes.
    ChargerProjet(*project, entree);
    TExportClasseur::Ecrire(*project, a.Cible);
    command.Out << Texts::ClasseurEnregistre.arg(a.Cible) << '\n';
    return KorCliExit::Done;
}
