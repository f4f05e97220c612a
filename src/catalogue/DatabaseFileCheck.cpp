/*
 * Checks database files before SQLite uses them. It reads the start of the file directly and
 * validates the 100-byte header of page 1; for encrypted files it first decrypts that page with
 * keys derived from the password and the file's salt. CheckEncryptedFile and CheckClearFile each
 * read the file's start through readStart, then hand page 1 to HeaderFault, which returns a
 * message built by fault for the first inconsistent field. An empty file passes both checks
 * untouched. SchemaFault runs on an open handle and names the first schema entry that is neither a
 * table nor an index.
 */
#include "catalogue/DatabaseFileCheck.h"

#include "app/KORError.h"
#include "catalogue/CipherPage.h"
#include "catalogue/Logging.h"
#include "catalogue/FileCheckTexts.h"

#include <QFile>
#include <cstdint>
#include <sqlcipher/sqlite3.h>

namespace KORDatabaseFileCheck {

namespace {

// Offsets of the fields of the database header (the first 100 bytes of page 1).
constexpr int HeaderSize = 100;
constexpr int PageSizeAt = 16;
constexpr int WriteVersionAt = 18;
constexpr int ReadVersionAt = 19;
constexpr int ReservedAt = 20;
constexpr int PayloadFractionsAt = 21;
constexpr int ChangeCounterAt = 24;
constexpr int PageCountAt = 28;
constexpr int FirstFreelistTrunkAt = 32;
constexpr int FreelistCountAt = 36;
constexpr int SchemaFormatAt = 44;
constexpr int LargestRootPageAt = 52;
constexpr int TextEncodingAt = 56;
constexpr int IncrementalVacuumAt = 64;
constexpr int ExpansionAt = 72;
constexpr int ExpansionSize = 20;
constexpr int VersionValidForAt = 92;
// The explicit length keeps the terminating NUL, so all 16 bytes are compared.
const QByteArray SqliteMagic("SQLite format 3\0", 16);
const QByteArray PayloadFractions("\x40\x20\x20", 3);
// The b-tree of the schema table, on page 1, is a table b-tree: a leaf or an interior page.
constexpr unsigned char LeafTablePage = 0x0D;
constexpr unsigned char InteriorTablePage = 0x05;

// Reads size bytes from offset as one unsigned big-endian number, the byte order of every header
// field; for example, bytes 0x04 0x00 give 1024. The caller must keep offset + size inside data
// and size at most 4.
std::uint32_t bigEndian(const QByteArray& data, int offset, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(data.at(offset + i));
    return value;
}

std::uint32_t field32(const QByteArray& page, int offset)
{
    return bigEndian(page, offset, 4);
}

// The page size as the header writes it: 1 stands for 65 536.
std::uint32_t headerPageSize(const QByteArray& page)
{
    const std::uint32_t value = bigEndian(page, PageSizeAt, 2);
    return value == 1 ? 65536 : value;
}

QString fault(const char* field, qint64 value)
{
    // Passes "field value", for example "encodage 7", as the single argument of the damaged-header
    // text.
    return KORFileCheckTexts::EnteteEndommage.arg(QStringLiteral("%1 %2").arg(QString::fromUtf8(field)).arg(value));
}

// Returns at most size bytes from the start, fewer when the file is shorter; fileSize receives the
// whole length so callers can tell an empty file from a short one. An open failure raises
// EKORError with the file's error text.
QByteArray readStart(const QString& path, qint64 size, qint64& fileSize)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EKORError(file.errorString());
    fileSize = file.size();
    return file.read(size);
}

// The first word of an SQL text after `from`, blanks and comments skipped, in upper case.
QString nextWord(const QString& sql, qsizetype& from)
{
    for (;;) {
        while (from < sql.size() && sql.at(from).isSpace())
            ++from;
        if (sql.mid(from, 2) == QLatin1String("/*")) {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), from + 2);
            // An unterminated comment runs to the end of the text, so the word read is empty.
            from = end < 0 ? sql.size() : end + 2;
        } else if (sql.mid(from, 2) == QLatin1String("--")) {
            const qsizetype end = sql.indexOf(QLatin1Char('\n'), from);
            from = end < 0 ? sql.size() : end + 1;
        } else {
            break;
        }
    }
    const qsizetype start = from;
    // A quote or bracket stops the word at once, giving an empty word.
    while (from < sql.size() && (sql.at(from).isLetterOrNumber() || sql.at(from) == QLatin1Char('_')))
        ++from;
    return sql.mid(start, from - start).toUpper();
}

// What a CREATE statement of the schema makes: TABLE, INDEX, UNIQUE (INDEX), or another kind.
QString createdKind(const QString& sql)
{
    qsizetype at = 0;
    // Text not starting with CREATE yields an empty kind, which SchemaFault refuses.
    if (nextWord(sql, at) != QLatin1String("CREATE"))
        return QString();
    QString kind = nextWord(sql, at);
    // Skipping TEMP makes "CREATE TEMP TABLE" read as TABLE; "CREATE VIRTUAL TABLE" reads as
    // VIRTUAL, and views and triggers as VIEW and TRIGGER.
    if (kind == QLatin1String("TEMP") || kind == QLatin1String("TEMPORARY"))
        kind = nextWord(sql, at);
    return kind;
}

} // namespace

// Returns the first fault in field order. page must hold HeaderSize + 1 bytes, because the byte
// after the header is page 1's b-tree type. The header must agree with the pageSize and
// reservedSize the caller passes.
std::optional<QString> HeaderFault(const QByteArray& page, qint64 fileSize, int pageSize, int reservedSize)
{
    if (page.size() <= HeaderSize || !page.startsWith(SqliteMagic))
        return fault("signature", 0);
    if (headerPageSize(page) != static_cast<std::uint32_t>(pageSize))
        return fault("taille de page", headerPageSize(page));
    // With 1 024-byte pages the file must be 1 024 × n bytes long; 10 000 bytes is refused.
    if (fileSize % pageSize != 0)
        return fault("taille du fichier", fileSize);
    // Version 2 is the write-ahead log, which the program never uses: its pages would come from a
    // second file, past this check.
    if (page.at(WriteVersionAt) != 1)
        return fault("version d’écriture", page.at(WriteVersionAt));
    if (page.at(ReadVersionAt) != 1)
        return fault("version de lecture", page.at(ReadVersionAt));
    if (static_cast<unsigned char>(page.at(ReservedAt)) != reservedSize)
        return fault("octets réservés", static_cast<unsigned char>(page.at(ReservedAt)));
    if (page.mid(PayloadFractionsAt, PayloadFractions.size()) != PayloadFractions)
        return fault("fractions de contenu", bigEndian(page, PayloadFractionsAt, 3));

    // The page count in the header counts only when the header says it is current; otherwise
    // SQLite takes the file's size.
    const qint64 filePages = fileSize / pageSize;
    const std::uint32_t headerPages = field32(page, PageCountAt);
    const bool headerCountValid =
        headerPages != 0 && field32(page, ChangeCounterAt) == field32(page, VersionValidForAt);
    if (headerCountValid && headerPages > filePages)
        return fault("nombre de pages", headerPages);
    // Example: a 10 240-byte file with 1 024-byte pages has 10 pages. A current header count of 12
    // is refused; a stale count is ignored and 10 is used.
    const qint64 pages = headerCountValid ? headerPages : filePages;
    if (field32(page, FirstFreelistTrunkAt) > pages)
        return fault("première page libre", field32(page, FirstFreelistTrunkAt));
    // Page 1 can never be free, so at most pages − 1 pages sit on the freelist.
    if (field32(page, FreelistCountAt) >= pages)
        return fault("pages libres", field32(page, FreelistCountAt));
    if (field32(page, SchemaFormatAt) > 4)
        return fault("format du schéma", field32(page, SchemaFormatAt));
    if (field32(page, LargestRootPageAt) > pages)
        return fault("plus grande racine", field32(page, LargestRootPageAt));
    if (field32(page, TextEncodingAt) > 3)
        return fault("encodage", field32(page, TextEncodingAt));
    const std::uint32_t incremental = field32(page, IncrementalVacuumAt);
    // Incremental vacuum is only meaningful with a non-zero largest root page, which marks an
    // auto-vacuum file.
    if (incremental > 1 || (incremental == 1 && field32(page, LargestRootPageAt) == 0))
        return fault("nettoyage incrémentiel", incremental);
    if (page.mid(ExpansionAt, ExpansionSize) != QByteArray(ExpansionSize, '\0'))
        return fault("zone d’expansion", 0);
    // Offset 100 is the b-tree header of page 1, which holds the schema table.
    const auto pageType = static_cast<unsigned char>(page.at(HeaderSize));
    if (pageType != LeafTablePage && pageType != InteriorTablePage)
        return fault("type de la page 1", pageType);
    return std::nullopt;
}

QByteArray CheckEncryptedFile(const QString& path, const QByteArray& password)
{
    using namespace KORCipherPage;
    qint64 fileSize = 0;
    // Reads one whole encrypted page; the salt is its first SaltSize bytes.
    const QByteArray encrypted = readStart(path, PageSize, fileSize);
    if (fileSize == 0)
        return password;
    if (encrypted.size() < PageSize)
        throw EKORError(fault("taille du fichier", fileSize));
    const Keys keys = DeriveKeys(password, encrypted.left(SaltSize));
    const std::optional<QByteArray> pageOne = DecryptPage(keys, 1, encrypted);
    // A page that does not decrypt is reported with SQLite's standard text for a file that is no
    // database.
    if (!pageOne)
        throw EKORError(QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)));
    if (const std::optional<QString> reason = HeaderFault(*pageOne, fileSize, PageSize, ReservedSize)) {
        qCWarning(lcCatalogue) << "database header refused" << path << ":" << *reason;
        throw EKORError(*reason);
    }
    // The raw key is returned only after the header passes, so no key comes back for a refused
    // file.
    return RawKey(keys);
}

void CheckClearFile(const QString& path)
{
    qint64 fileSize = 0;
    // Reads the header plus one byte, because HeaderFault needs the page-type byte at offset 100.
    const QByteArray page = readStart(path, HeaderSize + 1, fileSize);
    if (fileSize == 0)
        return;
    // A file too short for a header, or whose page size is no page size, is no database.
    if (page.size() <= HeaderSize)
        throw EKORError(QString::fromUtf8(sqlite3_errstr(SQLITE_NOTADB)));
    const std::uint32_t pageSize = headerPageSize(page);
    // Checked before HeaderFault, which divides the file size by this value, so zero must never
    // reach it. Only powers of two from 512 to 65 536 pass: 1024 & 1023 is 0, while 1000 & 999 is
    // not.
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        throw EKORError(fault("taille de page", pageSize));
    // A clear file carries no reserved bytes per page.
    if (const std::optional<QString> reason = HeaderFault(page, fileSize, static_cast<int>(pageSize), 0))
        throw EKORError(*reason);
}

std::optional<QString> SchemaFault(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master", -1, &statement, nullptr) != SQLITE_OK)
        return QString::fromUtf8(sqlite3_errmsg(db));
    std::optional<QString> found;
    int rc = SQLITE_ROW;
    // Stops at the first refused row; rc keeps the last step result so an error can be told apart
    // from the end of the rows.
    while (!found && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        const QString type = text(0);
        const QString name = text(1);
        // Rows with NULL sql are the indexes SQLite creates itself for UNIQUE and PRIMARY KEY
        // constraints, so they count as indexes.
        const QString kind = sqlite3_column_type(statement, 2) == SQLITE_NULL ? QStringLiteral("INDEX")
                                                                              : createdKind(text(2));
        const bool ours = kind == QLatin1String("TABLE") || kind == QLatin1String("INDEX") ||
                          kind == QLatin1String("UNIQUE");
        // sqlite_stat tables are refused even though their kind is TABLE.
        if (!ours || name.startsWith(QLatin1String("sqlite_stat"), Qt::CaseInsensitive))
            found = KORFileCheckTexts::SchemaRefuse.arg(type + QLatin1Char(' ') + name);
    }
    // A step that ended with neither a row nor SQLITE_DONE is an error, and its message becomes
    // the fault.
    if (!found && rc != SQLITE_DONE)
        found = QString::fromUtf8(sqlite3_errmsg(db));
    // Reached on every path after a successful prepare, whether a row was refused or not.
    sqlite3_finalize(statement);
    return found;
}

} // namespace KORDatabaseFileCheck
