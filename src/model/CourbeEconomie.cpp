/*
 * Runs the savings-curve lookup against the SQLite catalogue. statement() adopts the database's
 * current handle, finalising both statements when the database or handle changes. It then prepares
 * the requested statement on first use and resolves its five parameter positions. Find rebinds
 * every parameter, steps once, copies the five columns into a segment and resets the statement.
 * Reset, also run by the destructor, finalises both statements and forgets the connection.
 */
#include "model/CourbeEconomie.h"

#include "app/KORError.h"
#include "catalogue/Database.h"

#include <sqlcipher/sqlite3.h>

namespace {

// The two queries differ only in the lookup parameter's name. With rows at ValeurMax 100, 500 and
// 1000, a value of 320 returns the 500 row.
QString requete(const char* parametre)
{
    return QStringLiteral("SELECT Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b, ValeurMax "
                          "FROM tblMesureCourbe "
                          "WHERE MesureID = :pMesureID "
                          "AND (NatureID = :pNatureID OR NatureID = 0 OR NatureID IS NULL) "
                          "AND (SourceID = :pSourceID OR SourceID = 0 OR SourceID IS NULL) "
                          "AND (VocationID = :pVocationID OR VocationID = 0 OR VocationID IS NULL) "
                          "AND ValeurMax >= :%1 "
                          "ORDER BY ValeurMax LIMIT 1")
        .arg(QLatin1String(parametre));
}

// Throws with the connection's last SQLite message, or with "sqlite" when there is no connection.
[[noreturn]] void erreur(sqlite3* db)
{
    throw EKORError(QString::fromUtf8(db ? sqlite3_errmsg(db) : "sqlite"));
}

// sqlite3_bind_parameter_index gives 0 for a name absent from the statement, so a query without
// that name is refused here rather than at bind time.
int position(sqlite3* db, sqlite3_stmt* stmt, const char* nom)
{
    const int i = sqlite3_bind_parameter_index(stmt, nom);
    if (i == 0) {
        (void)db;
        throw EKORError(QStringLiteral("Paramètre introuvable : %1").arg(QLatin1String(nom)));
    }
    return i;
}

} // namespace

const QString TOVKORCourbeEconomie::SQLValeurMax = requete("pValeurMax");
const QString TOVKORCourbeEconomie::SQLArea = requete("pArea");

TOVKORCourbeEconomie::~TOVKORCourbeEconomie()
{
    Reset();
}

// Also clears the remembered connection, so the next statement() adopts whatever handle it is
// given.
void TOVKORCourbeEconomie::Reset() noexcept
{
    // Finalising a statement of a connection already closed lets SQLite free that connection.
    for (Statement* s : {&m_valeurMax, &m_area}) {
        if (s->stmt)
            sqlite3_finalize(s->stmt);
        *s = Statement{};
    }
    m_database = nullptr;
    m_handle = nullptr;
}

TOVKORCourbeEconomie::Statement& TOVKORCourbeEconomie::statement(TOVDatabase& db, Parametre parametre)
{
    sqlite3* handle = db.handle();
    if (!handle)
        throw EKORError(QStringLiteral("La base de données n’est pas ouverte."));
    // A statement keeps its connection from being freed, so an equal handle is the same connection.
    if (&db != m_database || handle != m_handle) {
        Reset();
        m_database = &db;
        m_handle = handle;
    }
    Statement& s = parametre == Parametre::Area ? m_area : m_valeurMax;
    if (!s.stmt) {
        const QByteArray sql = (parametre == Parametre::Area ? SQLArea : SQLValeurMax).toUtf8();
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(handle, sql.constData(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK)
            erreur(handle);
        Statement prepared;
        prepared.stmt = stmt;
        // On a missing parameter, the new statement is finalised and the slot stays empty, so the
        // next call prepares it again.
        try {
            prepared.iMesure = position(handle, stmt, ":pMesureID");
            prepared.iNature = position(handle, stmt, ":pNatureID");
            prepared.iSource = position(handle, stmt, ":pSourceID");
            prepared.iVocation = position(handle, stmt, ":pVocationID");
            prepared.iValeur = position(handle, stmt, parametre == Parametre::Area ? ":pArea" : ":pValeurMax");
        } catch (...) {
            sqlite3_finalize(stmt);
            throw;
        }
        s = prepared;
    }
    return s;
}

std::optional<TOVKORCourbeSegment> TOVKORCourbeEconomie::Find(TOVDatabase& db, Parametre parametre,
                                                              std::int32_t mesureID, TOVKORNature nature,
                                                              TOVKORSource source, std::int32_t vocationID,
                                                              double valeur)
{
    Statement& s = statement(db, parametre);
    sqlite3_stmt* stmt = s.stmt;
    // Reset before binding drops any row left from an earlier step. All five parameters are bound
    // again on every call.
    sqlite3_reset(stmt);
    if (sqlite3_bind_int(stmt, s.iMesure, mesureID) != SQLITE_OK ||
        sqlite3_bind_int(stmt, s.iNature, ordinalOf(nature)) != SQLITE_OK ||
        sqlite3_bind_int(stmt, s.iSource, ordinalOf(source)) != SQLITE_OK ||
        sqlite3_bind_int(stmt, s.iVocation, vocationID) != SQLITE_OK ||
        sqlite3_bind_double(stmt, s.iValeur, valeur) != SQLITE_OK)
        erreur(m_handle);
    std::optional<TOVKORCourbeSegment> segment;
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        // Columns are read in the SELECT's order: both admissible coefficients, both coefficients
        // of the other pair, then ValeurMax.
        segment = TOVKORCourbeSegment{sqlite3_column_double(stmt, 0), sqlite3_column_double(stmt, 1),
                                      sqlite3_column_double(stmt, 2), sqlite3_column_double(stmt, 3),
                                      sqlite3_column_double(stmt, 4)};
    } else if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt);
        erreur(m_handle);
    }
    // Ends the read at once so that no read stays open on the catalogue between calculations.
    sqlite3_reset(stmt);
    return segment;
}
