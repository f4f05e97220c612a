#pragma once
// The savings-curve lookup on the catalogue connection (tblMesureCourbe): the segment with the
// smallest ValeurMax not below a value, for a measure and a building's nature, source and use type
// (0 or NULL in a row's NatureID, SourceID or VocationID matches every value).
//
// The statement is prepared once, on first use, and reused for every lookup, so that testing every
// measure of the catalogue costs one step each. The object is owned by its caller (the measure
// editor keeps one per catalogue connection) and must not outlive the connection. Read-only.
#include "catalogue/Database.h"
#include "catalogue/Vocabulary.h"

#include <cstdint>
#include <optional>

// One segment of a curve: two lines, admissible and electrical savings, valid up to ValeurMax.
struct TOVKORCourbeSegment
{
    double Calc_EcoAdm_m = 0.0;
    double Calc_EcoAdm_b = 0.0;
    double Calc_EcoOV_m = 0.0;
    double Calc_EcoOV_b = 0.0;
    double ValeurMax = 0.0;
};

class TOVKORCourbeDisponibilite
{
public:
    explicit TOVKORCourbeDisponibilite(TOVDatabase& db) : m_db(db) {}
    TOVKORCourbeDisponibilite(const TOVKORCourbeDisponibilite&) = delete;
    TOVKORCourbeDisponibilite& operator=(const TOVKORCourbeDisponibilite&) = delete;

    // The statement, parameters :pMesureID, :pNatureID, :pSourceID, :pVocationID, :pValeurMax.
    static const QString SQL;

    // The covering segment, nothing when no row matches. A database error propagates.
    std::optional<TOVKORCourbeSegment> FindSegment(std::int32_t mesureID, TOVKORNature nature, TOVKORSource source,
                                                   std::int32_t vocationID, double valeurMax);
    // Whether a covering segment exists.
    bool Existe(std::int32_t mesureID, TOVKORNature nature, TOVKORSource source, std::int32_t vocationID,
                double valeurMax);

    TOVDatabase& Database() const { return m_db; }

private:
    TOVQuery& query();

    TOVDatabase& m_db;
    TOVQuery m_query;
};
