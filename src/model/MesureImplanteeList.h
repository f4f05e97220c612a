#pragma once
// TOVKORMesureImplanteeList: the measures of one building, keyed by their GUID. It owns its
// measures (removing one frees it) and knows its project and building (not owned). Enumeration for
// reports goes through GetEnumerator, sorted by the catalogue measure's full category description
// followed by its name without regard to case; other loops may use the map's own order, on which
// no result depends. Owned by its building (TOVKORSite::MesureImplantee).
#include <QUuid>
#include <map>
#include <memory>
#include <vector>

class TOVKORMesureImplantee;
class TOVKORProject;
class TOVKORSite;

class TOVKORMesureImplanteeList
{
public:
    TOVKORMesureImplanteeList(TOVKORProject* prj, TOVKORSite* site);
    ~TOVKORMesureImplanteeList();
    TOVKORMesureImplanteeList(const TOVKORMesureImplanteeList&) = delete;
    TOVKORMesureImplanteeList& operator=(const TOVKORMesureImplanteeList&) = delete;

    TOVKORProject* Projet() const { return Fprj; }
    TOVKORSite* Site() const { return FSite; }

    // Attaches the measure to this list, computes it with the list's project, then keeps it under
    // its GUID. When the calculation raises, the measure is freed and the error propagates: no
    // entry is left behind.
    TOVKORMesureImplantee& Ajouter(std::unique_ptr<TOVKORMesureImplantee> mesure);

    TOVKORMesureImplantee* Find(const QUuid& id) const;
    // Removes and frees the measure; false when absent.
    bool Remove(const QUuid& id);
    // Removes the measure and hands it back (its Liste is cleared); null when absent.
    std::unique_ptr<TOVKORMesureImplantee> Extract(const QUuid& id);
    // Removes and frees every measure.
    void Clear();
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // The measures in the map's order (GUID order: arbitrary but stable).
    std::vector<TOVKORMesureImplantee*> Values() const;
    // The measures by full category description then name, letter case ignored (reports).
    std::vector<TOVKORMesureImplantee*> GetEnumerator() const;
    // The measures by sequential number.
    std::vector<TOVKORMesureImplantee*> ParNumero() const;

    // Recomputes every measure with the list's project.
    void UpdateEconomies();

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    TOVKORProject* Fprj;
    TOVKORSite* FSite;
    std::map<QUuid, std::unique_ptr<TOVKORMesureImplantee>> m_items;
};
