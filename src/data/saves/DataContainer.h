#pragma once

#include "data/saves/SaveData.h"

#include <map>

namespace QuorvexGames::Common::Saves {

/// An entry of a `DataContainer`. A subclass lists `_id` in its own `RECORD`, at the place where its file has it.
template <class TKey>
class IChanging {
public:
    /// Raised with the entry's id after a saved field has been set.
    Event<TKey> Changed;

    const TKey& Id() const { return _id; }

protected:
    template <class, class>
    friend class DataContainer;

    void OnChanged() { Changed.Raise(_id); }

    /// The body of a setter: stores and announces, whether or not the value differs.
    template <class T>
    void Store(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        OnChanged();
    }

    TKey _id{};
};

/// A save record of entries by id, which changes whenever one of them does. Entries never move in memory. A subclass
/// declares `RECORD(Name, (DataContainer), its own fields)`.
template <class TKey, class TData>
class DataContainer : public ISaveData {
public:
    Event<TKey> ItemAdded;

    /// Makes the entry when there is none. That is no change: it is saved along with the next one.
    TData& Get(const TKey& id) {
        if (TData* entry = Find(id))
            return *entry;
        TData& entry = *_entries.emplace_back(std::make_unique<TData>());
        entry._id = id;
        AddToIndex(entry);
        ItemAdded.Raise(id);
        return entry;
    }

    /// In the order they were made.
    std::vector<TData*> Entries() {
        BuildIndex();
        std::vector<TData*> entries;
        for (const auto& entry : _entries)
            entries.push_back(entry.get());
        return entries;
    }

protected:
    /// The entry, or null.
    TData* Find(const TKey& id) {
        BuildIndex();
        const auto found = _myCollection.find(id);
        return found == _myCollection.end() ? nullptr : found->second;
    }

    virtual void OnItemChanged(TKey) { Changed.Raise(); }

    /// Is no change either: call it from `OnItemChanged`, before the base's.
    void Remove(TKey id) {
        TData& entry = Get(id);
        entry.Changed.Unsubscribe(this);
        _myCollection.erase(id);
        const auto place = std::ranges::find(_entries, &entry, &std::unique_ptr<TData>::get);
        _removed.push_back(std::move(*place));
        _entries.erase(place);
    }

private:
    void BuildIndex() {
        if (!_myCollection.empty())
            return;
        // Of a file's entries with the same id, the first is kept.
        for (auto& entry : std::exchange(_entries, {}))
            if (!_myCollection.contains(entry->_id))
                AddToIndex(*_entries.emplace_back(std::move(entry)));
    }

    void AddToIndex(TData& entry) {
        _myCollection.emplace(entry._id, &entry);
        entry.Changed.Subscribe(this, &DataContainer::OnItemChanged);
    }

    std::vector<std::unique_ptr<TData>> _entries;
    std::map<TKey, TData*> _myCollection;
    std::vector<std::unique_ptr<TData>> _removed; ///< Kept, since an entry is removed while its own setter runs.

    RECORD(DataContainer, (), _entries)
};

} // namespace QuorvexGames::Common::Saves

namespace QuorvexGames::Valdrune {
using Common::Saves::DataContainer;
using Common::Saves::IChanging;
} // namespace QuorvexGames::Valdrune
