/*
 * Looks up savings-curve segments with one statement, prepared on first use and then reused. Each
 * FindSegment rewinds it, binds the five parameters, reads at most one row and rewinds it again.
 * Existe is FindSegment reduced to a yes or no.
 */
#include "catalogue/CourbeDisponibilite.h"

// Ordering by ValeurMax puts the tightest covering segment first: with segments ending at 10, 50
// and 100, a value of 30 gets the one ending at 50.
const QString TOVKORCourbeDisponibilite::SQL =
    QStringLiteral("SELECT Calc_EcoAdm_m, Calc_EcoAdm_b, Calc_EcoOV_m, Calc_EcoOV_b, ValeurMax "
                   "FROM tblMesureCourbe "
                   "WHERE MesureID = :pMesureID "
                   "AND (NatureID = :pNatureID OR NatureID = 0 OR NatureID IS NULL) "
                   "AND (SourceID = :pSourceID OR SourceID = 0 OR SourceID IS NULL) "
                   "AND (VocationID = :pVocationID OR VocationID = 0 OR VocationID IS NULL) "
                   "AND ValeurMax >= :pValeurMax "
                   "ORDER BY ValeurMax");

TOVQuery& TOVKORCourbeDisponibilite::query()
{
    // m_query stays invalid until this first call prepares it; a prepare error propagates and
    // leaves it unprepared.
    if (!m_query.isValid())
        m_query = m_db.prepare(SQL);
    return m_query;
}

std::optional<TOVKORCourbeSegment> TOVKORCourbeDisponibilite::FindSegment(std::int32_t mesureID, TOVKORNature nature,
                                                                          TOVKORSource source, std::int32_t vocationID,
                                                                          double valeurMax)
{
    TOVQuery& q = query();
    // Starts from a rewound statement whatever the previous lookup left, so the new bindings apply
    // to a fresh run.
    q.reset();
    q.bindInt(QStringLiteral("pMesureID"), mesureID);
    // The enums are stored by ordinal, the form in which NatureID and SourceID are compared.
    q.bindInt(QStringLiteral("pNatureID"), ordinalOf(nature));
    q.bindInt(QStringLiteral("pSourceID"), ordinalOf(source));
    q.bindInt(QStringLiteral("pVocationID"), vocationID);
    q.bindDouble(QStringLiteral("pValeurMax"), valeurMax);
    std::optional<TOVKORCourbeSegment> segment;
    // Only the first row counts: the segment with the smallest upper end covering the value.
    if (q.next()) {
        segment = TOVKORCourbeSegment{q.readDoubleAt(0), q.readDoubleAt(1), q.readDoubleAt(2), q.readDoubleAt(3),
                                      q.readDoubleAt(4)};
    }
    // Ends the read at once rather than holding it until the next lookup.
    q.reset();
    return segment;
}

bool TOVKORCourbeDisponibilite::Existe(std::int32_t mesureID, TOVKORNature nature, TOVKORSource source,
                                       std::int32_t vocationID, double valeurMax)
{
    return FindSegment(mesureID, nature, source, vocationID, valeurMax).has_value();
}
