#pragma once
// The bonus grid of one building nature for the custom programme: base and maximum rate and the
// groups of bonus items (tblAppuiGroupe, tblAppuiItem), in loading order. The catalogue owns one
// grid per nature; each grid owns its groups and each group its items.
#include "catalogue/Vocabulary.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class TOVKORAppuiGroupeItem
{
public:
    std::int32_t FID = 0;
    QString FNo;
    QString FDescription;
    double FAppui = 0.0;
    // Help context of the item.
    std::int32_t FHelpID = 0;
};

// Items of a group, in loading order; owns them.
class TOVKORAppuiGroupeItemList
{
public:
    TOVKORAppuiGroupeItem& Add(std::unique_ptr<TOVKORAppuiGroupeItem> item);
    // The first item with that FID, nullptr if none.
    TOVKORAppuiGroupeItem* Find(std::int32_t ID) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    TOVKORAppuiGroupeItem* operator[](int i) const { return m_items.at(static_cast<std::size_t>(i)).get(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<std::unique_ptr<TOVKORAppuiGroupeItem>> m_items;
};

class TOVKORAppuiGroupe
{
public:
    QString FNo;
    std::int32_t FID = 0;
    QString FDescription;
    // Section 1 of the grid (not capped) or sections 2 to 5 (capped).
    TOVKORTypeSectionAppui FTypeAppui = TOVKORTypeSectionAppui::NonPrevue;
    TOVKORAppuiGroupeItemList FItems;
};

// Groups of a grid, in loading order; owns them.
class TOVKORAppuiGroupeList
{
public:
    TOVKORAppuiGroupe& Add(std::unique_ptr<TOVKORAppuiGroupe> groupe);
    // The first group with that FID, nullptr if none.
    TOVKORAppuiGroupe* Find(std::int32_t ID) const;
    // The first item with that FID in any group, groups in list order; nullptr if none.
    TOVKORAppuiGroupeItem* FindItem(std::int32_t ID) const;
    int Count() const { return static_cast<int>(m_groups.size()); }
    TOVKORAppuiGroupe* operator[](int i) const { return m_groups.at(static_cast<std::size_t>(i)).get(); }
    auto begin() const { return m_groups.begin(); }
    auto end() const { return m_groups.end(); }
    void Clear() { m_groups.clear(); }

private:
    std::vector<std::unique_ptr<TOVKORAppuiGroupe>> m_groups;
};

class TOVKORGrilleAppui
{
public:
    // Base support and cap, in dollars per kWh.
    double FAppuiBase = 0.0;
    double FAppuiMax = 0.0;
    TOVKORAppuiGroupeList FGroups;
};
