/*
 * Stores key and value pairs in a vector and finds them by comparing keys in turn. Every lookup
 * ends in the non-const Find, and operator[] is the one place that adds an entry, after Find has
 * failed, which keeps keys unique. Pointers, references and iterators into the map must not be
 * kept across adding or erasing.
 */
#pragma once

#include "engine/Forward.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace QuorvexGames::Engine {

/// A small map that is walked in the order its keys were added. A lookup is a linear search, and adding or erasing a
/// key moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        // A repeated key keeps its first position and takes its last value.
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    /// The value of that key, or null.
    template <class K>
    Value* Find(const K& key) {
        // The key may be of any type that compares with Key, so no Key has to be built for a
        // lookup.
        for (value_type& entry : _entries)
            if (entry.first == key)
                return &entry.second;
        return nullptr;
    }
    template <class K>
    const Value* Find(const K& key) const {
        // Casting const away is sound because Find changes nothing and the result becomes const
        // again.
        return const_cast<OrderedMap*>(this)->Find(key);
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        // A missing key is added at the end with a default value, so a mere read through this
        // operator can grow the map.
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }
    template <class K>
    const Value& at(const K& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("the map has no such key");
    }
    template <class K>
    Value& at(const K& key) {
        return const_cast<Value&>(std::as_const(*this).at(key));
    }
    template <class K>
    bool contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K>
    bool erase(const K& key) {
        // The remaining entries keep their order. Gives false when the key was not there.
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
    }
    void clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Unlike in std::map, the key is not const here; changing it during a walk could leave two
    // entries with the same key.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same entries added in another order compare unequal.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace QuorvexGames::Engine
