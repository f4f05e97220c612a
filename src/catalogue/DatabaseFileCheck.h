#pragma once
// The checks that an existing database file passes before SQLite may read it, and just after its
// schema is read. Project files travel by e-mail and an update may replace the catalogue, and the
// key of both is a setting every installation shares, so anybody can write a file that decrypts
// and authenticates. The SQLite inside SQLCipher 3.4 (SQLite 3.15) trusts more of such a file than
// is safe:
//
// - page 1's header: a page size other than the cipher's makes it run the cipher over buffers of
//   the wrong size (a crash while the schema is read); the reserved area, the file format numbers,
//   the page and free-list counts and the other fields are checked against what SQLite and the
//   cipher need, before SQLite reads the page;
// - the schema: a view, a trigger or a virtual table (this build has FTS3 and R*Tree, whose old
//   versions read crafted shadow tables out of bounds) would run code of the file's choosing when
//   one of our tables is read, and statistics tables feed the query planner unchecked values; the
//   files of the program hold none of them.
//
// A file refused here is left as it was: nothing is written to it.
#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;

namespace KORDatabaseFileCheck {

// What is wrong with a decrypted page 1 (as SQLite reads it) of a file of `fileSize` bytes whose
// pages are `pageSize` bytes with `reservedSize` reserved bytes each; nothing when it is sound.
std::optional<QString> HeaderFault(const QByteArray& pageOne, qint64 fileSize, int pageSize, int reservedSize);

// Reads page 1 of the existing file `path`, authenticates and decrypts it with `password` and
// checks its header. Returns the key to give SQLCipher: the raw key, so that the slow key
// derivation runs once per opening. Raises EKORError with the reason (SQLite's own for a file that
// does not decrypt with this password). An empty file has no header and is left to SQLite.
QByteArray CheckEncryptedFile(const QString& path, const QByteArray& password);

// The same for a file in clear (the fuzz build's plaintext files), with the header's page size.
void CheckClearFile(const QString& path);

// What is wrong with the schema of an open database (views, triggers, virtual tables, statistics
// tables); nothing when it is sound.
std::optional<QString> SchemaFault(sqlite3* db);

} // namespace KORDatabaseFileCheck
