#pragma once
#include <cstdint>
#include <map>

// A set of catalogue ids stored as id -> Boolean (availability exceptions, measures of a group).
// Adding an id already present is an error, as in every catalogue dictionary.
class TOVKORIdBooleanDictionary
{
public:
    void Add(std::int32_t id, bool value);
    bool ContainsKey(std::int32_t id) const { return m_items.find(id) != m_items.end(); }
    // Value under id; nothing when absent.
    bool TryGetValue(std::int32_t id, bool& value) const;
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::map<std::int32_t, bool>& Items() const { return m_items; }

private:
    std::map<std::int32_t, bool> m_items;
};
