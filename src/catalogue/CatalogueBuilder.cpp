/*
 * Builds a catalogue database from SQL scripts. Build checks the inputs, creates the database in a
 * hidden temporary file beside the target, and runs every script inside one transaction with
 * runScript. runScript walks each file statement by statement: LineOfStatement finds the next
 * token and its line, and SQLite prepares from there and reports where the statement ended. Only
 * after a commit is the temporary file renamed over the target in one step.
 */
#include "catalogue/CatalogueBuilder.h"

#include "app/KORError.h"
#include "catalogue/Database.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sqlcipher/sqlite3.h>

namespace {

// Start of the next token: blanks, "-- ..." and "/* ... */" comments are skipped.
qsizetype skipBlanksAndComments(const QByteArray& script, qsizetype pos)
{
    const qsizetype size = script.size();
    while (pos < size) {
        const char c = script[pos];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            ++pos;
        } else if (c == '-' && pos + 1 < size && script[pos + 1] == '-') {
            // A "--" comment runs to the newline, which the next pass then skips as a blank;
            // without a newline it runs to the end of the script.
            while (pos < size && script[pos] != '\n')
                ++pos;
        } else if (c == '/' && pos + 1 < size && script[pos + 1] == '*') {
            const qsizetype end = script.indexOf("*/", pos + 2);
            pos = end < 0 ? size : end + 2;
        } else {
            break;
        }
    }
    return pos;
}

// The builder runs each build in one transaction of its own, so the scripts' own transaction
// statements are left out (a nested BEGIN would fail).
bool isTransactionControl(sqlite3_stmt* stmt)
{
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt)).trimmed();
    // The first space-separated word is taken without its semicolon: "begin transaction;" yields
    // "BEGIN", and "COMMIT;" yields "COMMIT".
    const QString keyword = sql.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(';')).toUpper();
    return keyword == QLatin1String("BEGIN") || keyword == QLatin1String("COMMIT") || keyword == QLatin1String("END");
}

void runScript(TOVDatabase& db, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EKORError(KORTexts::FichierIntrouvable.arg(fileName));
    const QByteArray script = file.readAll();
    const QString shownName = QFileInfo(fileName).fileName();
    sqlite3* handle = db.handle();

    qsizetype pos = 0;
    int statements = 0;
    while (true) {
        qsizetype start = 0;
        const int line = TOVCatalogueBuilder::LineOfStatement(script, pos, &start);
        // Only blanks or comments remain, so the script is finished.
        if (start >= script.size())
            break;
        const char* begin = script.constData() + start;
        const char* tail = nullptr;
        sqlite3_stmt* stmt = nullptr;
        // The length bounds parsing to the rest of the script; tail receives the end of the first
        // statement, so each loop pass runs exactly one statement.
        int rc = sqlite3_prepare_v2(handle, begin, static_cast<int>(script.size() - start), &stmt, &tail);
        // A null stmt with SQLITE_OK means the text held no statement (for example a lone ";"); it
        // is neither run nor counted, but tail still moves past it.
        if (rc == SQLITE_OK && stmt && !isTransactionControl(stmt)) {
            do {
                rc = sqlite3_step(stmt);
            } while (rc == SQLITE_ROW);
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
            ++statements;
        }
        if (rc != SQLITE_OK) {
            // The message is read before finalize, since later calls on the handle can replace it.
            const QString message = QString::fromUtf8(sqlite3_errmsg(handle));
            sqlite3_finalize(stmt);
            throw EKORError(KORTexts::ErreurScript.arg(shownName).arg(line).arg(message));
        }
        sqlite3_finalize(stmt);
        const qsizetype next = tail ? tail - script.constData() : script.size();
        // Guards against a tail that does not move forward, which would otherwise loop forever on
        // the same text.
        if (next <= start)
            break;
        pos = next;
    }
    qCInfo(lcCatalogue) << statements << "statements run from" << fileName;
}

} // namespace

int TOVCatalogueBuilder::LineOfStatement(const QByteArray& script, qsizetype offset, qsizetype* statementStart)
{
    const qsizetype start = skipBlanksAndComments(script, offset);
    if (statementStart)
        *statementStart = start;
    return 1 + static_cast<int>(script.left(start).count('\n'));
}

void TOVCatalogueBuilder::Build(const QStringList& sqlFiles, const QString& target, const QString& password, bool force)
{
    for (const QString& fileName : sqlFiles) {
        // Every script is checked before the target or any temporary file is touched.
        if (!QFileInfo(fileName).isFile())
            throw EKORError(KORTexts::FichierIntrouvable.arg(fileName));
    }
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !force)
        throw EKORError(KORTexts::FichierExiste.arg(target));

    // The temporary file lives in the target's folder so the final rename stays on one file system.
    const QDir folder = targetInfo.absoluteDir();
    if (!folder.exists())
        throw EKORError(KORTexts::FichierIntrouvable.arg(folder.path()));
    QTemporaryFile temporary(folder.filePath(QStringLiteral(".") + targetInfo.fileName() + QStringLiteral(".XXXXXX")));
    temporary.setAutoRemove(true);
    // The file is opened only to reserve a unique name and then closed; the database opens it by
    // path. Auto-removal deletes it if anything below raises.
    if (!temporary.open())
        throw EKORError(KORTexts::EcritureImpossible.arg(target, temporary.errorString()));
    temporary.close();
    const QString temporaryPath = temporary.fileName();

    {
        TOVDatabase db(temporaryPath, password, TOVDatabase::OpenMode::Create);
        TOVTransaction transaction(db);
        for (const QString& fileName : sqlFiles)
            runScript(db, fileName);
        // A nonzero autocommit means no transaction is active, so a script ended the builder's
        // transaction (BEGIN, COMMIT and END are skipped, but a ROLLBACK is not), and the build is
        // refused.
        if (sqlite3_get_autocommit(db.handle()))
            throw EKORError(KORTexts::TransactionInterrompue);
        transaction.commit();
        // The database is closed inside this block, before the rename moves its file.
        db.close();
    }

    // rename(2) replaces an existing target in one step: readers see the old file or the new one.
    const QByteArray from = QFile::encodeName(temporaryPath);
    const QByteArray to = QFile::encodeName(targetInfo.absoluteFilePath());
    if (std::rename(from.constData(), to.constData()) != 0)
        throw EKORError(KORTexts::EcritureImpossible.arg(target, QString::fromLocal8Bit(std::strerror(errno))));
    // After the rename the temporary name no longer holds the build, so the file must not be
    // removed when temporary is destroyed.
    temporary.setAutoRemove(false);
    // Owner read and write, group and others read only.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    qCInfo(lcCatalogue) << "catalogue built:" << target;
}
