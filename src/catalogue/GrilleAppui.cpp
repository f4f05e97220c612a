/*
 * Keeps a grid's groups and items in insertion order. Each lookup scans linearly and returns the
 * first match, so a repeated FID is accepted but only its earliest entry is ever found.
 */
#include "catalogue/GrilleAppui.h"

TOVKORAppuiGroupeItem& TOVKORAppuiGroupeItemList::Add(std::unique_ptr<TOVKORAppuiGroupeItem> item)
{
    m_items.push_back(std::move(item));
    // The reference stays valid after later Adds, because a growing vector moves the unique_ptrs,
    // not the objects.
    return *m_items.back();
}

TOVKORAppuiGroupeItem* TOVKORAppuiGroupeItemList::Find(std::int32_t ID) const
{
    for (const auto& item : m_items)
        if (item->FID == ID)
            return item.get();
    return nullptr;
}

TOVKORAppuiGroupe& TOVKORAppuiGroupeList::Add(std::unique_ptr<TOVKORAppuiGroupe> groupe)
{
    m_groups.push_back(std::move(groupe));
    return *m_groups.back();
}

TOVKORAppuiGroupe* TOVKORAppuiGroupeList::Find(std::int32_t ID) const
{
    for (const auto& groupe : m_groups)
        if (groupe->FID == ID)
            return groupe.get();
    return nullptr;
}

TOVKORAppuiGroupeItem* TOVKORAppuiGroupeList::FindItem(std::int32_t ID) const
{
    for (const auto& groupe : m_groups)
        if (TOVKORAppuiGroupeItem* item = groupe->FItems.Find(ID))
            return item;
    return nullptr;
}
