#pragma once
// The keyed containers of the catalogue. A dictionary maps a database id to an object; in the
// Master role it owns its objects (removing an entry or destroying the dictionary frees them), in
// the Reference role it only borrows objects owned elsewhere. Adding a key that is already present
// is an error: a catalogue with two rows of the same key must not load. The dictionary has no
// order of its own that callers may rely on; ordered passes go through a sorted snapshot.
#include "app/KORError.h"
#include "catalogue/CatalogueMessages.h"
#include "catalogue/Vocabulary.h"

#include <QString>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

template <typename Key, typename T> class TOVKORDictionary
{
    // Frees the object only when the dictionary owns it, so both roles share one storage.
    struct OptionalDelete
    {
        bool owns = true;
        void operator()(T* p) const
        {
            if (owns)
                delete p;
        }
    };
    using Holder = std::unique_ptr<T, OptionalDelete>;
    using Map = std::map<Key, Holder>;

public:
    explicit TOVKORDictionary(TOVKORDictionnaryType role = TOVKORDictionnaryType::Master) : m_role(role) {}
    TOVKORDictionary(const TOVKORDictionary&) = delete;
    TOVKORDictionary& operator=(const TOVKORDictionary&) = delete;
    TOVKORDictionary(TOVKORDictionary&&) noexcept = default;
    TOVKORDictionary& operator=(TOVKORDictionary&&) noexcept = default;
    virtual ~TOVKORDictionary() = default;

    TOVKORDictionnaryType Role() const { return m_role; }
    bool OwnsObjects() const { return m_role == TOVKORDictionnaryType::Master; }

    // Takes ownership of value (Master) and returns it. A key already present raises EKORError
    // and frees value. The object is only taken inside, so `Add(p->FID, std::move(p))` is safe.
    T& Add(Key key, std::unique_ptr<T>&& value)
    {
        if (!OwnsObjects())
            throw EKORError(KORCatalogueTexts::DictionnaireReference);
        T* raw = value.release();
        Holder holder(raw, OptionalDelete{true});
        insert(key, std::move(holder));
        return *raw;
    }

    // Borrows value (Reference role): the caller keeps it alive longer than the dictionary.
    T& AddReference(Key key, T* value)
    {
        if (OwnsObjects())
            throw EKORError(KORCatalogueTexts::DictionnaireMaitre);
        insert(key, Holder(value, OptionalDelete{false}));
        return *value;
    }

    bool ContainsKey(const Key& key) const { return m_items.find(key) != m_items.end(); }

    // The object under key, or nullptr.
    T* Find(const Key& key) const
    {
        auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second.get();
    }

    // The object under key; a missing key raises EKORError (the dictionary's not-found error).
    T& Get(const Key& key) const
    {
        T* found = Find(key);
        if (!found)
            throw EKORError(KORCatalogueTexts::CleIntrouvable.arg(static_cast<qlonglong>(key)));
        return *found;
    }

    // Removes the entry (and frees the object in the Master role); false when absent.
    bool Remove(const Key& key) { return m_items.erase(key) > 0; }
    void Clear() { m_items.clear(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }

    // Walks the entries in key order (an order of convenience: nothing may depend on it).
    template <typename F> void ForEach(F&& f) const
    {
        for (const auto& [key, holder] : m_items)
            f(key, *holder);
    }

    // The objects, unsorted.
    std::vector<T*> Values() const
    {
        std::vector<T*> values;
        values.reserve(m_items.size());
        for (const auto& entry : m_items)
            values.push_back(entry.second.get());
        return values;
    }

private:
    void insert(const Key& key, Holder holder)
    {
        auto [it, inserted] = m_items.try_emplace(key, std::move(holder));
        (void)it;
        if (!inserted)
            throw EKORError(KORCatalogueTexts::CleEnDouble.arg(static_cast<qlonglong>(key)));
    }

    TOVKORDictionnaryType m_role;
    Map m_items;
};

// A sorted snapshot of a dictionary's objects, iterated with a range for. The catalogue's
// enumerators derive from it: the snapshot is taken and sorted when the enumerator is built, so
// later changes to the dictionary do not disturb an enumeration in progress.
template <typename T> class TOVKORSortedSnapshot
{
public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    T* operator[](int i) const { return m_items.at(static_cast<std::size_t>(i)); }
    const std::vector<T*>& Items() const { return m_items; }

protected:
    TOVKORSortedSnapshot() = default;
    template <typename Less> void take(std::vector<T*> items, Less less)
    {
        // Equal keys come in no defined order.
        std::sort(items.begin(), items.end(), less);
        m_items = std::move(items);
    }

private:
    std::vector<T*> m_items;
};
