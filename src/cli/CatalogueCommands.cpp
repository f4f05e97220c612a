/*
 * Implements the two catalogue commands of the command line. The build command parses its
 * arguments into SQL sources, a target path and a force flag. It then builds an application object
 * only to read the catalogue password setting, and calls TOVCatalogueBuilder::Build. The check
 * command opens a session and prints the size of each catalogue list, the measure count summed
 * over categories, and the findings of CheckCatalogue. Usage errors are thrown as TCliUsageError
 * carrying the usage text.
 */
#include "cli/CatalogueCommands.h"

#include "catalogue/AppKOR.h"
#include "catalogue/CatalogueBuilder.h"
#include "catalogue/CatalogueCheck.h"
#include "catalogue/CategorieMesureInfo.h"
#include "catalogue/GrilleAppui.h"
#include "cli/CliCommand.h"

#include <memory>

QString CatalogueCommandsUsage()
{
    return QStringLiteral("  build-catalogue SOURCE.sql [AUTRE.sql ...] -o FICHIER [--force]\n"
                          "      Construit un catalogue chiffré (mot de passe du catalogue) à partir de scripts SQL.\n"
                          "      --force remplace un fichier existant.\n"
                          "  check-catalogue\n"
                          "      Ouvre et charge le catalogue, affiche le nombre d’éléments de chaque liste, puis les\n"
                          "      constats à corriger avant de le livrer.\n");
}

int RunBuildCatalogueCommand(const TCliCommand& command)
{
    QStringList sources;
    QString target;
    bool force = false;
    const QStringList& args = command.Args;
    // Arguments may come in any order; each non-option argument is a source, kept in the order
    // given and resolved through command.Chemin.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The output path is read with command.Valeur at the current index; a repeated -o keeps
        // the last one, since target is simply overwritten.
        if (arg == QLatin1String("-o") || arg == QLatin1String("--output"))
            target = command.Chemin(command.Valeur(i, CatalogueCommandsUsage()));
        else if (arg == QLatin1String("--force"))
            force = true;
        else if (arg.startsWith(QLatin1Char('-')))
            throw TCliUsageError(QStringLiteral("Option inconnue : %1").arg(arg), CatalogueCommandsUsage());
        else
            sources << command.Chemin(arg);
    }
    // Both checks run only after the whole list is read, so a missing -o is reported even when
    // sources are present.
    if (sources.isEmpty())
        throw TCliUsageError(QStringLiteral("build-catalogue demande au moins un script SQL."),
                             CatalogueCommandsUsage());
    if (target.isEmpty())
        throw TCliUsageError(QStringLiteral("build-catalogue demande -o FICHIER."), CatalogueCommandsUsage());

    // The key of the catalogue is the catalogue password setting of this installation.
    auto dialogs = std::make_shared<TVexaConsoleDialogs>(command.Err);
    const TOVAppKOR app(TCliSession::Context(command, dialogs), command.Edition);
    TOVCatalogueBuilder::Build(sources, target, app.Settings().CataloguePassword(), force);
    command.Out << "Catalogue construit : " << target << '\n';
    return KorCliExit::Done;
}

int RunCheckCatalogueCommand(const TCliCommand& command)
{
    if (!command.Args.isEmpty())
        throw TCliUsageError(QStringLiteral("check-catalogue ne prend aucun argument."), CatalogueCommandsUsage());
    TCliSession session(command);
    TOVAppKOR& app = session.App();
    const TOVKORCatalogue& catalogue = app.Catalogue();
    int mesures = 0;
    // Counts each category's available measures as returned by MeasureAvailableCount, so the
    // Mesures line is a sum over categories.
    catalogue.CategorieMesure().ForEach([&](std::int32_t, const TOVKORCategorieMesureInfo& categorie) {
        mesures += categorie.MeasureAvailableCount();
    });
    QTextStream& out = command.Out;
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
