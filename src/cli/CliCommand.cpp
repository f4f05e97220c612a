/*
 * Implements what the header declares. The dialogs record each error and information text and
 * still let the console base write it. Paths are resolved against StartFolder, and the output
 * checks throw TCliFailure with exit 2. The session passes those dialogs to start-up and throws
 * exit 4 without a message when the catalogue does not load.
 */
#include "cli/CliCommand.h"

#include "app/SafeFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
namespace Texts {
const QString FichierIntrouvable = QStringLiteral("Le fichier %1 n’existe pas.");
const QString ValeurManquante = QStringLiteral("%1 demande un fichier.");
const QString SortieEstEntree = QStringLiteral("Le fichier %1 est aussi une entrée de la commande : il n’est pas remplacé.");
const QString SortieExiste = QStringLiteral("Le fichier %1 existe déjà : --force le remplace.");
} // namespace Texts
} // namespace

std::optional<TVexaDlgAnswer> TCliDialogs::Present(const TVexaDlgRequest& request)
{
    switch (request.Operation) {
    case TVexaDlgOperation::Question:
    case TVexaDlgOperation::Confirmation:
        // The window's questions ("Voulez-vous passer à l’étape 2 ?") are answered by the input
        // itself: nothing of them concerns the command line.
        return RepondreSansUtilisateur(request);
    case TVexaDlgOperation::Error:
    case TVexaDlgOperation::Information: {
        QString text = request.Text;
        // Title and text are joined by a newline, and an empty text leaves only the title: title
        // "Erreur" with text "X" is kept as "Erreur\nX".
        if (!request.Title.isEmpty())
            text = text.isEmpty() ? request.Title : request.Title + QStringLiteral("\n") + text;
        m_textes << text;
        break;
    }
    default:
        break;
    }
    // Questions and confirmations returned earlier. Every other request, recorded or not, is still
    // shown by the console base.
    return TVexaConsoleDialogs::Present(request);
}

QString TCliCommand::Chemin(const QString& path) const
{
    return QFileInfo(QDir(StartFolder), path).absoluteFilePath();
}

QString TCliCommand::FichierExistant(const QString& path) const
{
    const QString absolu = Chemin(path);
    if (!QFileInfo(absolu).isFile())
        throw TCliFailure(KorCliExit::Invalid, Texts::FichierIntrouvable.arg(path));
    return absolu;
}

void TCliCommand::VerifierSortie(const QString& sortie, bool force, const QStringList& entrees) const
{
    // An output that matches any input, as the same file or by absolute path, is refused before
    // any existence check, so --force never allows an input to be replaced.
    for (const QString& entree : entrees)
        if (KORSafeFile::SameFile(sortie, entree) ||
            QFileInfo(sortie).absoluteFilePath() == QFileInfo(entree).absoluteFilePath())
            throw TCliFailure(KorCliExit::Invalid, Texts::SortieEstEntree.arg(sortie));
    if (const QString refusal = KORSafeFile::NonRegularRefusal(sortie); !refusal.isEmpty())
        throw TCliFailure(KorCliExit::Invalid, refusal);
    // force only lifts the existing-file refusal; a non-regular output is refused first, whatever
    // force is.
    if (QFileInfo::exists(sortie) && !force)
        throw TCliFailure(KorCliExit::Invalid, Texts::SortieExiste.arg(sortie));
}

QString TCliCommand::Valeur(qsizetype& i, const QString& usage) const
{
    // With Args {"-o"} and i = 0, 1 >= 1 gives a usage error naming "-o". With {"-o","x"} the call
    // returns "x" and leaves i at 1, so the caller's loop step skips the value.
    if (i + 1 >= Args.size())
        throw TCliUsageError(Texts::ValeurManquante.arg(Args[i]), usage);
    return Args[++i];
}

TVexaAppContext TCliSession::Context(const TCliCommand& command, std::shared_ptr<IVexaDialogs> dialogs)
{
    TVexaAppContext context = command.Context;
    // An unset argument list becomes an explicit empty one, so the application object receives no
    // switches.
    if (!context.Arguments)
        context.Arguments = QStringList();
    context.Dialogs = std::move(dialogs);
    return context;
}

// The dialogs exist before start-up and are shared with it, so Dialogs() refers to the same object
// that showed start-up's messages.
TCliSession::TCliSession(const TCliCommand& command) : m_dialogs(std::make_shared<TCliDialogs>(command.Err))
{
    m_startup = RunKORStartup(Context(command, m_dialogs), command.Edition, command.Catalogue);
    // No message is given: the dialogs already showed why the start-up failed.
    if (m_startup.Status != TKORStartupStatus::Ok)
        throw TCliFailure(KorCliExit::CatalogueNotLoaded);
}
