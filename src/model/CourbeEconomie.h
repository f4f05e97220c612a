#pragma once
// The savings-curve lookup of the calculation: in tblMesureCourbe, the segment with the smallest
// ValeurMax not below the lookup value for a measure and a building's nature, source and use type
// (0 or NULL in a row's NatureID, SourceID or VocationID matches every value), at most one row.
// The lookup value is bound as "pValeurMax" (modes 1, 2, 10, 11, 12) or "pArea" (modes 14, 15);
// the other parameters are "pMesureID", "pNatureID", "pSourceID", "pVocationID".
//
// Both statements are prepared once per catalogue connection, with their parameter positions
// resolved at that time, and reused by every calculation; a new connection (another handle) makes
// them prepared again. Held by the project (TOVKORProject::CourbeEconomie). A statement that
// outlives its connection keeps the closed connection pending until it is finalised, so the object
// may safely outlive the application object.
#include "catalogue/CourbeDisponibilite.h"
#include "catalogue/Vocabulary.h"

#include <cstdint>
#include <optional>

class TOVDatabase;
struct sqlite3;
struct sqlite3_stmt;

class TOVKORCourbeEconomie
{
public:
    enum class Parametre
    {
        ValeurMax, // ":pValeurMax"
        Area,      // ":pArea"
    };

    static const QString SQLValeurMax;
    static const QString SQLArea;

    TOVKORCourbeEconomie() = default;
    ~TOVKORCourbeEconomie();
    TOVKORCourbeEconomie(const TOVKORCourbeEconomie&) = delete;
    TOVKORCourbeEconomie& operator=(const TOVKORCourbeEconomie&) = delete;

    // The covering segment, nothing when no row matches. A database error raises EKORError.
    std::optional<TOVKORCourbeSegment> Find(TOVDatabase& db, Parametre parametre, std::int32_t mesureID,
                                            TOVKORNature nature, TOVKORSource source, std::int32_t vocationID,
                                            double valeur);

    // Frees both statements (they are prepared again on next use).
    void Reset() noexcept;

private:
    struct Statement
    {
        sqlite3_stmt* stmt = nullptr;
        int iMesure = 0, iNature = 0, iSource = 0, iVocation = 0, iValeur = 0;
    };
    Statement& statement(TOVDatabase& db, Parametre parametre);

    const TOVDatabase* m_database = nullptr;
    sqlite3* m_handle = nullptr;
    Statement m_valeurMax;
    Statement m_area;
};
