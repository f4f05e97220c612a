#pragma once
// What every kor-cli command shares, kept in one place: the exit codes, the two ways a command
// ends early (a usage error, a failure with its exit code), the dialog service of the console, the
// paths of the command line resolved against the folder kor-cli was started from, and the start-up
// of the application object. A command reads its arguments, calls the core and prints; RunKorCli()
// turns what it throws into the message and the exit code.
#include "app/ConsoleDialogs.h"
#include "app/VexaAppCustom.h"
#include "catalogue/AppKOR.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

// Exit codes of kor-cli.
namespace KorCliExit {
inline constexpr int Done = 0;
inline constexpr int Usage = 1;              // bad arguments; the usage text was written
inline constexpr int Invalid = 2;            // invalid input, refusal, or a command that failed (message written)
inline constexpr int Refused = 3;            // a project file the program refuses (the system's message written)
inline constexpr int CatalogueNotLoaded = 4; // the catalogue could not be opened or loaded
} // namespace KorCliExit

// Bad arguments: exit 1 with the message and the usage of the command (all commands when empty).
class TCliUsageError
{
public:
    TCliUsageError(QString message, QString usage = QString()) : Message(std::move(message)), Usage(std::move(usage)) {}
    QString Message;
    QString Usage;
};

// A command that cannot go on: exit `Code`, with "Erreur : " and the message unless it is empty
// (the dialogs already showed it).
class TCliFailure
{
public:
    TCliFailure(int code, QString message = QString()) : Code(code), Message(std::move(message)) {}
    int Code;
    QString Message;
};

// The console dialogs of kor-cli, also keeping the texts of the error and information dialogs for
// the "messages" of a result. Questions and confirmations are answered Yes without being written:
// the input of the command already answers them.
class TCliDialogs : public TVexaConsoleDialogs
{
public:
    explicit TCliDialogs(QTextStream& err) : TVexaConsoleDialogs(err) {}
    const QStringList& Textes() const { return m_textes; }

protected:
    std::optional<TVexaDlgAnswer> Present(const TVexaDlgRequest& request) override;

private:
    QStringList m_textes;
};

// One run of a command: its arguments, the run's context and options, and the two streams.
struct TCliCommand
{
    QStringList Args; // after the command's name
    TVexaAppContext Context;
    TOVAppKORProgrammeMode Edition = TOVAppKOR::BuildProgrammeMode();
    QString Catalogue;   // absolute; empty: the setting
    QString StartFolder; // the current folder when kor-cli was started
    QTextStream& Out;
    QTextStream& Err;

    // A path of the command line made absolute against StartFolder: start-up makes the program's
    // folder current, and a relative path must keep meaning what the user typed.
    QString Chemin(const QString& path) const;
    // The same, refusing a file that does not exist (exit 2): opening it would create it.
    QString FichierExistant(const QString& path) const;
    // Refuses (exit 2) an output file that is one of the command's inputs, that exists while `force`
    // is not given, or that is not a regular file (a device, a FIFO, a folder).
    void VerifierSortie(const QString& sortie, bool force, const QStringList& entrees) const;
    // The value of the option at `i` (e.g. "-o FILE"), advancing `i`; a missing value is a usage
    // error with `usage`.
    QString Valeur(qsizetype& i, const QString& usage) const;
};

// The application object of a command, started with the console dialogs. A catalogue that cannot
// be loaded ends the command with exit 4 (the dialogs showed why).
class TCliSession
{
public:
    explicit TCliSession(const TCliCommand& command);
    TCliSession(const TCliSession&) = delete;
    TCliSession& operator=(const TCliSession&) = delete;

    TCliDialogs& Dialogs() { return *m_dialogs; }
    TOVAppKOR& App() { return *m_startup.App; }

    // The application context of a command: kor-cli's own arguments are no switches of the
    // application object, and its dialogs are `dialogs`.
    static TVexaAppContext Context(const TCliCommand& command, std::shared_ptr<IVexaDialogs> dialogs);

private:
    std::shared_ptr<TCliDialogs> m_dialogs;
    TKORStartup m_startup;
};
