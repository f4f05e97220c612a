#include "catalogue/Database.h"

#include "app/KORError.h"
#include "catalogue/CipherPage.h"
#include "catalogue/ClearFiles.h"
#include "catalogue/DatabaseFileCheck.h"
#include "catalogue/Logging.h"
#include "catalogue/Texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <sqlcipher/sqlite3.h>

namespace {

// Cipher settings of every file of the program. They equal the defaults of SQLCipher 3 and are
// pinned so that a later library with other defaults still reads the files. The last two pragmas
// exist only from SQLCipher 4 on; older libraries ignore unknown pragmas.
const char* const kCipherSettings = "PRAGMA cipher = 'aes-256-cbc';"
                                    "PRAGMA kdf_iter = 64000;"
                                    "PRAGMA cipher_page_size = 1024;"
                                    "PRAGMA cipher_use_hmac = ON;"
                                    "PRAGMA cipher_hmac_algorithm = HMAC_SHA1;"
                                    "PRAGMA cipher_kdf_algorithm = PBKDF2_HMAC_SHA1;";
constexpr qint64 kPageSize = KORCipherPage::PageSize;

#ifdef KOR_FUZZ_PLAINTEXT_FILES
bool clearFiles = true; // ClearFiles.h
#endif

bool filesInClear()
{
#ifdef KOR_FUZZ_PLAINTEXT_FILES
    return clearFiles;
#else
    return false;
#endif
}

QString sqliteMessage(sqlite3* db)
{
    return QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(SQLITE_NOMEM));
}

QString normalizedParameter(const QString& name)
{
    if (name.startsWith(QLatin1Char(':')) || name.startsWith(QLatin1Char('@')) || name.startsWith(QLatin1Char('$')))
        return name;
    return QLatin1Char(':') + name;
}

// The name given to SQLite for a path. A snapshot is opened through a URI with "immutable=1": SQLite
// then treats the file as a read-only medium, takes no lock and never looks for a "-journal" or
// "-wal" file beside it, so that a journal left by a crash, or copied from another database, is
// never rolled back into a file that is only read.
QByteArray sqliteName(const QString& path, TOVDatabase::OpenMode mode)
{
    if (mode != TOVDatabase::OpenMode::Snapshot)
        return QFile::encodeName(path);
    // Absolute and clean, so that a path starting with "//" cannot read as a URI authority.
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    return QByteArrayLiteral("file:") + QFile::encodeName(absolute).toPercentEncoding("/") +
           QByteArrayLiteral("?mode=ro&immutable=1");
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TOVDatabase

#ifdef KOR_FUZZ_PLAINTEXT_FILES
void SetDatabaseFilesInClear(bool inClear)
{
    clearFiles = inClear;
}
#endif

TOVDatabase::TOVDatabase(const QString& path, const QString& key, OpenMode mode)
{
    open(path, key, mode);
}

TOVDatabase::~TOVDatabase()
{
    close();
}

TOVDatabase::TOVDatabase(TOVDatabase&& other) noexcept
    : m_db(other.m_db), m_path(std::move(other.m_path)), m_mode(other.m_mode)
{
    other.m_db = nullptr;
}

TOVDatabase& TOVDatabase::operator=(TOVDatabase&& other) noexcept
{
    if (this != &other) {
        close();
        m_db = other.m_db;
        m_path = std::move(other.m_path);
        m_mode = other.m_mode;
        other.m_db = nullptr;
    }
    return *this;
}

void TOVDatabase::open(const QString& path, const QString& key, OpenMode mode)
{
    close();
    const QFileInfo info(path);
    if (mode == OpenMode::Create) {
        // A new file only: never write our pages over somebody else's file.
        if (info.exists() && (!info.isFile() || info.size() > 0))
            throw EKORError(KORTexts::FichierExiste.arg(path));
    } else if (!info.isFile()) {
        throw EKORError(KORTexts::FichierIntrouvable.arg(path));
    }
    // An empty key would leave the file in clear; every file of the program is encrypted.
    if (key.isEmpty())
        throw EKORError(KORTexts::OuvertureImpossible.arg(path, KORTexts::MotDePasseVide));

    int flags = 0;
    switch (mode) {
    case OpenMode::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case OpenMode::Snapshot:
        flags |= SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        break;
    case OpenMode::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case OpenMode::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }

    sqlite3* db = nullptr;
    const QByteArray encodedPath = sqliteName(path, mode);
    int rc = sqlite3_open_v2(encodedPath.constData(), &db, flags, nullptr);
    auto fail = [&](const QString& message) {
        qCWarning(lcCatalogue) << "cannot open database" << path << ":" << message;
        sqlite3_close_v2(db);
        throw EKORError(KORTexts::OuvertureImpossible.arg(path, message));
    };
    if (rc != SQLITE_OK)
        fail(sqliteMessage(db));

    QByteArray keyBytes = key.toUtf8();
    // An existing file may come from anywhere: its first page is checked before SQLite reads it.
    try {
        if (mode != OpenMode::Create && filesInClear())
            KORDatabaseFileCheck::CheckClearFile(path);
        else if (mode != OpenMode::Create)
            keyBytes = KORDatabaseFileCheck::CheckEncryptedFile(path, keyBytes);
    } catch (const EKORError& e) {
        fail(e.message());
    }
    if (!filesInClear()) {
        rc = sqlite3_key(db, keyBytes.constData(), static_cast<int>(keyBytes.size()));
        if (rc != SQLITE_OK)
            fail(sqliteMessage(db));
        if (sqlite3_exec(db, kCipherSettings, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sqliteMessage(db));
    }
    if (mode == OpenMode::Create &&
        sqlite3_exec(db, "PRAGMA encoding = 'UTF-8';", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqliteMessage(db));
    // SQLite's extra checks of every b-tree page as it is read, for files that were not ours.
    if (mode != OpenMode::Create &&
        sqlite3_exec(db, "PRAGMA cell_size_check = ON;", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(sqliteMessage(db));

    // The key is only checked when the first page is read: a wrong key, a plain SQLite file and
    // a file that is no database all fail here ("file is encrypted or is not a database").
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &probe, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(probe);
    sqlite3_finalize(probe);
    if (rc != SQLITE_ROW)
        fail(sqliteMessage(db));
    if (mode != OpenMode::Create) {
        if (const std::optional<QString> reason = KORDatabaseFileCheck::SchemaFault(db))
            fail(*reason);
    }

    // A file cut short keeps a readable first page; its header still counts every page, so the
    // damage shows here instead of in the middle of a later read.
    if (mode != OpenMode::Create) {
        sqlite3_stmt* pages = nullptr;
        qint64 pageCount = 0;
        rc = sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &pages, nullptr);
        if (rc == SQLITE_OK && sqlite3_step(pages) == SQLITE_ROW)
            pageCount = sqlite3_column_int64(pages, 0);
        sqlite3_finalize(pages);
        if (pageCount * kPageSize > info.size())
            fail(QString::fromUtf8(sqlite3_errstr(SQLITE_CORRUPT)));
    }

    m_db = db;
    m_path = path;
    m_mode = mode;
    qCDebug(lcCatalogue) << "database opened" << path << "mode" << static_cast<int>(mode);
}

void TOVDatabase::close() noexcept
{
    if (m_db) {
        // close_v2 waits for statements still alive instead of failing.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void TOVDatabase::requireOpen() const
{
    if (!m_db)
        throw EKORError(KORTexts::BaseFermee);
}

void TOVDatabase::raiseLastError(const QString& context) const
{
    const QString message = sqliteMessage(m_db);
    qCWarning(lcCatalogue) << "database error" << m_path << ":" << message;
    throw EKORError(context.isEmpty() ? message : context + message);
}

void TOVDatabase::exec(const QString& sql)
{
    requireOpen();
    char* error = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_exec(m_db, utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : sqliteMessage(m_db);
        sqlite3_free(error);
        qCWarning(lcCatalogue) << "database error" << m_path << ":" << message;
        throw EKORError(message);
    }
}

TOVQuery TOVDatabase::prepare(const QString& sql)
{
    requireOpen();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(m_db, utf8.constData(), static_cast<int>(utf8.size()), &stmt, &tail) != SQLITE_OK)
        raiseLastError();
    if (!stmt)
        throw EKORError(KORTexts::RequeteVide);
    return TOVQuery(m_db, stmt);
}

std::int64_t TOVDatabase::lastInsertRowId() const
{
    requireOpen();
    return sqlite3_last_insert_rowid(m_db);
}

int TOVDatabase::changes() const
{
    requireOpen();
    return sqlite3_changes(m_db);
}

bool TOVDatabase::hasTable(const QString& table)
{
    TOVQuery query = prepare(QStringLiteral("SELECT count(*) AS n FROM sqlite_master WHERE type = 'table' AND "
                                            "name = :pName COLLATE NOCASE"));
    query.bindText(QStringLiteral(":pName"), table);
    return query.next() && query.readInt(QStringLiteral("n")) > 0;
}

// ---------------------------------------------------------------------------------------------
// TOVQuery

TOVQuery::TOVQuery(sqlite3* db, sqlite3_stmt* stmt) : m_db(db), m_stmt(stmt)
{
    const int count = sqlite3_column_count(stmt);
    m_columns.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        m_columns.push_back(QString::fromUtf8(sqlite3_column_name(stmt, i)));
}

TOVQuery::~TOVQuery()
{
    finalize();
}

TOVQuery::TOVQuery(TOVQuery&& other) noexcept
    : m_db(other.m_db), m_stmt(other.m_stmt), m_columns(std::move(other.m_columns)),
      m_lookups(std::move(other.m_lookups)), m_lookupPosition(std::move(other.m_lookupPosition)),
      m_nextLookup(other.m_nextLookup), m_hasRow(other.m_hasRow), m_done(other.m_done)
{
    other.m_stmt = nullptr;
    other.m_db = nullptr;
    other.m_hasRow = false;
}

TOVQuery& TOVQuery::operator=(TOVQuery&& other) noexcept
{
    if (this != &other) {
        finalize();
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        m_columns = std::move(other.m_columns);
        m_lookups = std::move(other.m_lookups);
        m_lookupPosition = std::move(other.m_lookupPosition);
        m_nextLookup = other.m_nextLookup;
        m_hasRow = other.m_hasRow;
        m_done = other.m_done;
        other.m_stmt = nullptr;
        other.m_db = nullptr;
        other.m_hasRow = false;
    }
    return *this;
}

void TOVQuery::finalize() noexcept
{
    if (m_stmt) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
    m_hasRow = false;
}

QString TOVQuery::sql() const
{
    return m_stmt ? QString::fromUtf8(sqlite3_sql(m_stmt)) : QString();
}

int TOVQuery::parameterIndex(const QString& name)
{
    if (!m_stmt)
        throw EKORError(KORTexts::RequeteVide);
    // A statement that already ran is rewound before new values are bound.
    if (m_hasRow || m_done) {
        sqlite3_reset(m_stmt);
        m_hasRow = false;
        m_done = false;
    }
    const QByteArray utf8 = normalizedParameter(name).toUtf8();
    const int index = sqlite3_bind_parameter_index(m_stmt, utf8.constData());
    if (index == 0)
        throw EKORError(KORTexts::ParametreAbsent.arg(name));
    return index;
}

void TOVQuery::checkBind(int rc, const QString& name) const
{
    if (rc != SQLITE_OK)
        throw EKORError(KORTexts::ParametreAbsent.arg(name) + QStringLiteral(" : ") +
                        QString::fromUtf8(sqlite3_errstr(rc)));
}

void TOVQuery::bindText(const QString& name, const QString& value, TOVEmptyText empty)
{
    const int index = parameterIndex(name);
    if (value.isEmpty() && empty == TOVEmptyText::AsNull) {
        checkBind(sqlite3_bind_null(m_stmt, index), name);
        return;
    }
    const QByteArray utf8 = value.toUtf8();
    checkBind(sqlite3_bind_text(m_stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT),
              name);
}

void TOVQuery::bindInt(const QString& name, std::int32_t value)
{
    checkBind(sqlite3_bind_int(m_stmt, parameterIndex(name), value), name);
}

void TOVQuery::bindInt64(const QString& name, std::int64_t value)
{
    checkBind(sqlite3_bind_int64(m_stmt, parameterIndex(name), value), name);
}

void TOVQuery::bindDouble(const QString& name, double value)
{
    checkBind(sqlite3_bind_double(m_stmt, parameterIndex(name), value), name);
}

void TOVQuery::bindBool(const QString& name, bool value)
{
    checkBind(sqlite3_bind_int(m_stmt, parameterIndex(name), value ? 1 : 0), name);
}

void TOVQuery::bindNull(const QString& name)
{
    checkBind(sqlite3_bind_null(m_stmt, parameterIndex(name)), name);
}

bool TOVQuery::next()
{
    if (!m_stmt)
        throw EKORError(KORTexts::RequeteVide);
    if (m_done)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) {
        m_hasRow = true;
        m_nextLookup = 0;
        return true;
    }
    m_hasRow = false;
    m_done = true;
    if (rc == SQLITE_DONE)
        return false;
    const QString message = sqliteMessage(m_db);
    sqlite3_reset(m_stmt);
    qCWarning(lcCatalogue) << "statement failed:" << message;
    throw EKORError(message);
}

void TOVQuery::exec()
{
    while (next()) {
    }
    // Ready for the next set of values.
    reset();
}

void TOVQuery::reset()
{
    if (m_stmt)
        sqlite3_reset(m_stmt);
    m_hasRow = false;
    m_done = false;
}

void TOVQuery::clearBindings()
{
    reset();
    if (m_stmt)
        sqlite3_clear_bindings(m_stmt);
}

int TOVQuery::columnCount() const
{
    return static_cast<int>(m_columns.size());
}

QString TOVQuery::columnName(int index) const
{
    requireIndex(index);
    return m_columns[static_cast<std::size_t>(index)];
}

bool TOVQuery::hasColumn(const QString& name) const
{
    for (const QString& column : m_columns) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int TOVQuery::columnIndex(const QString& name) const
{
    // A case-insensitive walk of the columns costs more than the read itself (the catalogue's
    // measures have 46 columns): each spelling is looked up once per statement, and the lookups of
    // a row usually come in the order of the previous row's.
    if (m_nextLookup < m_lookups.size() && m_lookups[m_nextLookup].name == name)
        return m_lookups[m_nextLookup++].column;
    if (const auto known = m_lookupPosition.constFind(name); known != m_lookupPosition.constEnd()) {
        m_nextLookup = known.value() + 1;
        return m_lookups[known.value()].column;
    }
    // The first column of that name wins, as in a result with duplicate names.
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_lookupPosition.insert(name, m_lookups.size());
            m_lookups.push_back({name, static_cast<int>(i)});
            m_nextLookup = m_lookups.size();
            return static_cast<int>(i);
        }
    }
    throw EKORError(KORTexts::ColonneAbsente.arg(name));
}

void TOVQuery::requireRow() const
{
    if (!m_stmt || !m_hasRow)
        throw EKORError(KORTexts::AucuneLigne);
}

void TOVQuery::requireIndex(int index) const
{
    if (index < 0 || index >= columnCount())
        throw EKORError(KORTexts::ColonneAbsente.arg(index));
}

bool TOVQuery::isNullAt(int index) const
{
    requireRow();
    requireIndex(index);
    return sqlite3_column_type(m_stmt, index) == SQLITE_NULL;
}

std::int64_t TOVQuery::readInt64At(int index) const
{
    if (isNullAt(index))
        return 0;
    return sqlite3_column_int64(m_stmt, index);
}

std::int32_t TOVQuery::readIntAt(int index) const
{
    const std::int64_t value = readInt64At(index);
    // Ids and counts are 32-bit: a larger value is refused rather than wrapped.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw EKORError(KORTexts::ValeurHorsLimitesColonne.arg(m_columns[static_cast<std::size_t>(index)]).arg(value));
    return static_cast<std::int32_t>(value);
}

double TOVQuery::readDoubleAt(int index) const
{
    if (isNullAt(index))
        return 0.0;
    return sqlite3_column_double(m_stmt, index);
}

QString TOVQuery::readTextAt(int index) const
{
    if (isNullAt(index))
        return QString();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
    const int bytes = sqlite3_column_bytes(m_stmt, index);
    return QString::fromUtf8(text, bytes);
}

bool TOVQuery::readBoolAt(int index) const
{
    requireRow();
    requireIndex(index);
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_NULL:
        return false;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(m_stmt, index) != 0;
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, index) != 0.0;
    case SQLITE_TEXT: {
        const QString text = readTextAt(index).trimmed();
        if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
            return true;
        bool ok = false;
        const double number = text.toDouble(&ok);
        return ok && number != 0.0;
    }
    default:
        return sqlite3_column_bytes(m_stmt, index) > 0;
    }
}

bool TOVQuery::isNull(const QString& name) const
{
    return isNullAt(columnIndex(name));
}

std::int32_t TOVQuery::readInt(const QString& name) const
{
    return readIntAt(columnIndex(name));
}

std::int64_t TOVQuery::readInt64(const QString& name) const
{
    return readInt64At(columnIndex(name));
}

std::uint8_t TOVQuery::readByteAt(int index) const
{
    return static_cast<std::uint8_t>(readInt64At(index) & 0xFF);
}

std::uint8_t TOVQuery::readByte(const QString& name) const
{
    return readByteAt(columnIndex(name));
}

double TOVQuery::readDouble(const QString& name) const
{
    return readDoubleAt(columnIndex(name));
}

std::optional<double> TOVQuery::readNullableDoubleAt(int index) const
{
    if (isNullAt(index))
        return std::nullopt;
    return sqlite3_column_double(m_stmt, index);
}

std::optional<double> TOVQuery::readNullableDouble(const QString& name) const
{
    return readNullableDoubleAt(columnIndex(name));
}

void TOVQuery::readNullableDouble(const QString& name, double& target) const
{
    if (const auto value = readNullableDouble(name))
        target = *value;
}

QString TOVQuery::readText(const QString& name) const
{
    return readTextAt(columnIndex(name));
}

bool TOVQuery::readBool(const QString& name) const
{
    return readBoolAt(columnIndex(name));
}

// ---------------------------------------------------------------------------------------------
// TOVTransaction

TOVTransaction::TOVTransaction(TOVDatabase& db) : m_db(db)
{
    m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    m_active = true;
}

TOVTransaction::~TOVTransaction()
{
    if (m_active) {
        // Never throw from here: the transaction is being abandoned, often because of an exception.
        sqlite3* handle = m_db.handle();
        if (handle && !sqlite3_get_autocommit(handle) &&
            sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
            qCWarning(lcCatalogue) << "rollback failed:" << sqlite3_errmsg(handle);
    }
}

void TOVTransaction::commit()
{
    if (!m_active)
        return;
    m_db.exec(QStringLiteral("COMMIT"));
    m_active = false;
}

void TOVTransaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
    sqlite3* handle = m_db.handle();
    // SQLite may already have rolled back by itself after some errors.
    if (handle && !sqlite3_get_autocommit(handle))
        m_db.exec(QStringLiteral("ROLLBACK"));
}
