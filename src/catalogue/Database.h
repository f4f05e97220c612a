#pragma once
// A small RAII wrapper over the C API of SQLCipher, shared by the reference catalogue (read-only)
// and the project files (created and written in one transaction per save).
//
// TOVDatabase owns one connection: it sets the key right after opening, pins the cipher settings
// (AES-256-CBC, PBKDF2 64 000 iterations, 1 024-byte pages, HMAC-SHA1) so that files stay readable
// across library versions, then probes the file with a read, so that a wrong key, a plain SQLite
// file or a file that is no database fails at open with a clear error rather than at the first
// query. TOVQuery owns one prepared statement with named parameters (":pName") and reads the
// current row by column name, letter case ignored, after the reading rules of the catalogue:
// NULL gives 0 / 0.0 / "" / false, nullable reals keep the target's value, one-byte codes keep the
// low eight bits, a column absent from the result is an error. TOVTransaction commits on request
// and rolls back when it goes out of scope otherwise.
//
// Every failure raises EKORError with the database's own message. One thread at a time uses an object (a database
// without a live query may pass to another thread: SQLCipher is thread-safe); a query must not outlive its database.
#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class TOVQuery;

class TOVDatabase
{
public:
    enum class OpenMode
    {
        ReadOnly,  // an existing file, never written
        Snapshot,  // an existing file read as it lies on disk: read-only, without locks, and a journal
                   // or WAL file beside it is never looked at, so it is never rolled back into it
        ReadWrite, // an existing file
        Create,    // a new file (a missing or empty one), text encoding UTF-8
    };

    TOVDatabase() = default;
    // Opens (or creates) the file with the key and probes it; raises EKORError on failure
    // (missing file, wrong key, not a database, existing non-empty file for Create).
    TOVDatabase(const QString& path, const QString& key, OpenMode mode);
    ~TOVDatabase();
    TOVDatabase(TOVDatabase&& other) noexcept;
    TOVDatabase& operator=(TOVDatabase&& other) noexcept;
    TOVDatabase(const TOVDatabase&) = delete;
    TOVDatabase& operator=(const TOVDatabase&) = delete;

    void open(const QString& path, const QString& key, OpenMode mode);
    void close() noexcept;
    bool isOpen() const { return m_db != nullptr; }
    bool isReadOnly() const { return m_mode == OpenMode::ReadOnly || m_mode == OpenMode::Snapshot; }
    const QString& path() const { return m_path; }

    // Runs SQL without parameters (one or more statements: pragmas, schema).
    void exec(const QString& sql);
    // Prepares one statement; parameters are bound by name afterwards.
    TOVQuery prepare(const QString& sql);
    // Row id of the last row inserted through this connection.
    std::int64_t lastInsertRowId() const;
    // Rows changed by the last INSERT, UPDATE or DELETE.
    int changes() const;
    // Whether the file holds a table of that name (letter case ignored).
    bool hasTable(const QString& table);

    // The raw handle, for the few callers that need the C API itself (the catalogue builder).
    sqlite3* handle() const { return m_db; }
    // Raises EKORError with the connection's last message (prefixed by context when given).
    [[noreturn]] void raiseLastError(const QString& context = QString()) const;

private:
    void requireOpen() const;

    sqlite3* m_db = nullptr;
    QString m_path;
    OpenMode m_mode = OpenMode::ReadOnly;
};

// How bindText stores an empty string.
enum class TOVEmptyText
{
    AsText, // an empty text
    AsNull, // NULL (the project file's choice)
};

class TOVQuery
{
public:
    TOVQuery() = default;
    ~TOVQuery();
    TOVQuery(TOVQuery&& other) noexcept;
    TOVQuery& operator=(TOVQuery&& other) noexcept;
    TOVQuery(const TOVQuery&) = delete;
    TOVQuery& operator=(const TOVQuery&) = delete;

    // Parameters, by name with or without the leading colon (":pName" or "pName").
    // A name the statement does not have raises EKORError.
    void bindText(const QString& name, const QString& value, TOVEmptyText empty = TOVEmptyText::AsText);
    void bindInt(const QString& name, std::int32_t value);
    void bindInt64(const QString& name, std::int64_t value);
    void bindDouble(const QString& name, double value);
    void bindBool(const QString& name, bool value); // stored as 1 or 0
    void bindNull(const QString& name);

    // Steps to the next row: true when a row is current, false at the end.
    bool next();
    // Runs a statement that returns no rows (INSERT, UPDATE, DELETE, DDL) to its end.
    void exec();
    // Rewinds the statement so it can run again; bindings are kept unless cleared.
    void reset();
    void clearBindings();
    bool hasRow() const { return m_hasRow; }

    // Columns of the result.
    int columnCount() const;
    QString columnName(int index) const;
    bool hasColumn(const QString& name) const;
    // Index of a column, letter case ignored; an absent column raises EKORError.
    int columnIndex(const QString& name) const;

    // Reads of the current row, by column name (letter case ignored). Without a current row or
    // with an absent column they raise EKORError.
    bool isNull(const QString& name) const;
    // A 32-bit signed integer; NULL gives 0; a value outside the 32-bit range raises EKORError.
    std::int32_t readInt(const QString& name) const;
    std::int64_t readInt64(const QString& name) const;
    // A one-byte code: the low eight bits of the integer read.
    std::uint8_t readByte(const QString& name) const;
    // A 64-bit real; NULL gives 0.0.
    double readDouble(const QString& name) const;
    // A nullable real: nothing for NULL, so the target keeps its initial value.
    std::optional<double> readNullableDouble(const QString& name) const;
    // Stores the value into target unless the column is NULL.
    void readNullableDouble(const QString& name, double& target) const;
    // A text; NULL gives the empty string.
    QString readText(const QString& name) const;
    // A Boolean: non-zero is true (a text "true" too); NULL gives false.
    bool readBool(const QString& name) const;

    // The same reads by column index (columnIndex resolved once per statement: the loops over many
    // rows read this way).
    bool isNullAt(int index) const;
    std::int32_t readIntAt(int index) const;
    std::int64_t readInt64At(int index) const;
    std::uint8_t readByteAt(int index) const;
    double readDoubleAt(int index) const;
    std::optional<double> readNullableDoubleAt(int index) const;
    QString readTextAt(int index) const;
    bool readBoolAt(int index) const;

    bool isValid() const { return m_stmt != nullptr; }
    QString sql() const;

private:
    friend class TOVDatabase;
    TOVQuery(sqlite3* db, sqlite3_stmt* stmt);
    int parameterIndex(const QString& name);
    void checkBind(int rc, const QString& name) const;
    void requireRow() const;
    void requireIndex(int index) const;
    void finalize() noexcept;

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
    std::vector<QString> m_columns;
    // Column lookups by name, remembered: rows are read by name, column after column in the same
    // order for every row, and the columns of a statement never change. m_lookups holds each
    // spelling asked for with its column, in the order first asked; m_lookupPosition finds a
    // spelling's entry; m_nextLookup is the entry expected next, so a row read in the usual order
    // costs one string comparison per column.
    struct ColumnLookup
    {
        QString name;
        int column;
    };
    mutable std::vector<ColumnLookup> m_lookups;
    mutable QHash<QString, std::size_t> m_lookupPosition;
    mutable std::size_t m_nextLookup = 0;
    bool m_hasRow = false;
    bool m_done = false;
};

// A transaction on one connection: begun at construction, committed by commit(), rolled back
// when the object goes out of scope without a commit (an exception, an early return).
class TOVTransaction
{
public:
    explicit TOVTransaction(TOVDatabase& db);
    ~TOVTransaction();
    TOVTransaction(const TOVTransaction&) = delete;
    TOVTransaction& operator=(const TOVTransaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return m_active; }

private:
    TOVDatabase& m_db;
    bool m_active = false;
};
