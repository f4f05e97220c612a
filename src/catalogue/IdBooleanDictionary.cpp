/*
 * Keeps id-to-Boolean entries in a map; Add refuses a repeated id with EKORError and leaves the
 * first value in place.
 */
#include "catalogue/IdBooleanDictionary.h"

#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"

void TOVKORIdBooleanDictionary::Add(std::int32_t id, bool value)
{
    if (!m_items.emplace(id, value).second)
        throw EKORError(KORCatalogueTexts::CleEnDouble.arg(id));
}

bool TOVKORIdBooleanDictionary::TryGetValue(std::int32_t id, bool& value) const
{
    auto it = m_items.find(id);
    if (it == m_items.end())
        return false;
    value = it->second;
    return true;
}
