/*
 * Keeps the measures of one building in a map keyed by GUID that owns each measure, and returns
 * them in three orders: map order, catalogue category then name, and sequential number. Ajouter
 * links a measure to the list and computes it with the project before inserting it, so a measure
 * enters the map only after its calculation has run. Extract clears the list link before handing a
 * measure back, while Remove and Clear free measures outright. UpdateEconomies reruns the same
 * calculation for every stored measure and needs the project pointer given at construction.
 */
#include "model/MesureImplanteeList.h"

#include "app/KORError.h"
#include "catalogue/MesureInfo.h"
#include "model/MesureImplantee.h"
#include "model/Project.h"
#include "model/Texts.h"

#include <algorithm>

TOVKORMesureImplanteeList::TOVKORMesureImplanteeList(TOVKORProject* prj, TOVKORSite* site) : Fprj(prj), FSite(site) {}

TOVKORMesureImplanteeList::~TOVKORMesureImplanteeList() = default;

TOVKORMesureImplantee& TOVKORMesureImplanteeList::Ajouter(std::unique_ptr<TOVKORMesureImplantee> mesure)
{
    if (!mesure)
        throw EKORError(KORModelTexts::MesureSansCatalogue);
    if (!Fprj)
        throw EKORError(KORModelTexts::MesureSansBatiment);
    mesure->SetListe(this);
    // A measure whose calculation fails is freed here and never enters the list.
    mesure->UpdateEconomie(*Fprj);
    // The GUID is read before the move, because mesure is empty once try_emplace has taken it.
    const QUuid id = mesure->ID();
    auto [it, inserted] = m_items.try_emplace(id, std::move(mesure));
    // On a duplicate GUID try_emplace does not move from mesure, so the unique_ptr frees the new
    // measure as the throw leaves the function, and the existing entry stays as it was.
    if (!inserted)
        throw EKORError(QStringLiteral("Une mesure de même identifiant existe déjà dans le bâtiment."));
    return *it->second;
}

TOVKORMesureImplantee* TOVKORMesureImplanteeList::Find(const QUuid& id) const
{
    auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second.get();
}

bool TOVKORMesureImplanteeList::Remove(const QUuid& id)
{
    return m_items.erase(id) > 0;
}

std::unique_ptr<TOVKORMesureImplantee> TOVKORMesureImplanteeList::Extract(const QUuid& id)
{
    auto it = m_items.find(id);
    if (it == m_items.end())
        return nullptr;
    // The pointer is moved out before erase; erasing the node while it still owns the measure
    // would free it.
    std::unique_ptr<TOVKORMesureImplantee> mesure = std::move(it->second);
    m_items.erase(it);
    mesure->SetListe(nullptr);
    return mesure;
}

void TOVKORMesureImplanteeList::Clear()
{
    m_items.clear();
}

std::vector<TOVKORMesureImplantee*> TOVKORMesureImplanteeList::Values() const
{
    std::vector<TOVKORMesureImplantee*> values;
    values.reserve(m_items.size());
    for (const auto& [id, mesure] : m_items)
        values.push_back(mesure.get());
    return values;
}

std::vector<TOVKORMesureImplantee*> TOVKORMesureImplanteeList::GetEnumerator() const
{
    struct Entree
    {
        QString cle;
        TOVKORMesureImplantee* mesure;
    };
    std::vector<Entree> entrees;
    entrees.reserve(m_items.size());
    for (const auto& [id, mesure] : m_items) {
        const TOVKORMesureInfo* info = mesure->MesureInfo();
        // A measure without catalogue info gets an empty key, so it sorts before every named
        // measure.
        entrees.push_back({info ? info->GetCategorieFullDesc() + info->FNom : QString(), mesure.get()});
    }
    // Equal texts keep the map's order, so the enumeration is stable from one call to the next.
    std::stable_sort(entrees.begin(), entrees.end(), [](const Entree& a, const Entree& b) {
        return QString::compare(a.cle, b.cle, Qt::CaseInsensitive) < 0;
    });
    std::vector<TOVKORMesureImplantee*> values;
    values.reserve(entrees.size());
    for (const Entree& e : entrees)
        values.push_back(e.mesure);
    return values;
}

std::vector<TOVKORMesureImplantee*> TOVKORMesureImplanteeList::ParNumero() const
{
    std::vector<TOVKORMesureImplantee*> values = Values();
    // stable_sort keeps map order among measures with equal sequential numbers.
    std::stable_sort(values.begin(), values.end(), [](const TOVKORMesureImplantee* a, const TOVKORMesureImplantee* b) {
        return a->NoSequentiel() < b->NoSequentiel();
    });
    return values;
}

void TOVKORMesureImplanteeList::UpdateEconomies()
{
    // Throws before touching any measure when no project is set. If one calculation throws, the
    // loop stops: earlier measures are recomputed and later ones are not.
    if (!Fprj)
        throw EKORError(KORModelTexts::MesureSansBatiment);
    for (const auto& [id, mesure] : m_items)
        mesure->UpdateEconomie(*Fprj);
}
