/*
 * Groups several pools under keys, either filled in advance or made on demand. `CompositePool`
 * owns its pools in a list of pairs and fails on an unknown key, while `AutomatedPooler` turns a
 * key into a template and uses the template's name as the key of an inner `CompositePool`. The
 * helpers at the end fill a `CompositePool` from a table of templates.
 */
#pragma once

#include "core/pools/WrapperPool.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Common::Pools {

template <class Key, class T>
class CompositePool final : public ICompositePool<Key, T> {
public:
    /// Throws `std::out_of_range` for a key without a pool.
    IPool<T>& operator[](const Key& key) override {
        // Goes through `TryGet`, so a missing key throws here but gives null there.
        if (IPool<T>* pool = TryGet(key))
            return *pool;
        throw std::out_of_range("No pool of " + TypeName(typeid(T)) + " has that key");
    }

    IPool<T>* TryGet(const Key& key) const {
        // A linear search from the oldest entry, so `Key` needs only equality, neither an order
        // nor a hash.
        const auto found = std::ranges::find(_pools, key, &Entry::first);
        return found == _pools.end() ? nullptr : found->second.get();
    }

    /// Throws `std::invalid_argument` for a key that has one.
    IPool<T>& Add(Key key, std::unique_ptr<IPool<T>> pool) {
        if (TryGet(key))
            throw std::invalid_argument("Two pools of " + TypeName(typeid(T)) + " have one key");
        // The reference is to the pool on the heap, not to the entry, so it stays valid when the
        // vector grows.
        return *_pools.emplace_back(std::move(key), std::move(pool)).second;
    }

    std::vector<IPool<T>*> Pools() const override {
        std::vector<IPool<T>*> pools;
        for (const Entry& entry : _pools)
            pools.push_back(entry.second.get());
        return pools;
    }

private:
    using Entry = std::pair<Key, std::unique_ptr<IPool<T>>>;
    std::vector<Entry> _pools;
};

/// Makes a pool when a key is first used. Keys whose templates have one name share a pool.
template <class Key, class T>
class AutomatedPooler final : public ICompositePool<Key, T> {
public:
    explicit AutomatedPooler(std::function<Template<T>(const Key&)> extractor) : _extractor(std::move(extractor)) {}

    IPool<T>& operator[](const Key& key) override {
        // The extractor runs on every access, even when the pool already exists, because only the
        // template's name can find it.
        const Template<T> source = _extractor(key);
        if (IPool<T>* pool = _pools.TryGet(source.Name))
            return *pool;
        // Size 0 creates no objects ahead. A template named "Coin" gives the container prefix
        // "Coin:", and later templates of that name get this first one's objects.
        return _pools.Add(source.Name, ObjectsPoolHelper::CreatePool(source, 0, source.Name + ":"));
    }

    std::vector<IPool<T>*> Pools() const override { return _pools.Pools(); }

private:
    std::function<Template<T>(const Key&)> _extractor;
    CompositePool<std::string, T> _pools;
};

namespace ObjectsPoolHelper {

template <class Key, class T, class Data, class Create>
std::unique_ptr<CompositePool<Key, T>> CreateForEachKey(const Data& componentsData, int poolSize,
                                                        const std::string& prefix, Create create) {
    auto pools = std::make_unique<CompositePool<Key, T>>();
    // The key comes first in each pair. A key named "Fire" with the prefix "Hud" gives "Fire:Hud",
    // and a repeated key makes `Add` throw.
    for (const auto& [key, source] : componentsData)
        pools->Add(key, create(source, poolSize, EnumName(key) + ":" + prefix));
    return pools;
}

/// `componentsData` holds pairs of a template and its key, which is a number or an enumeration value.
template <class Key, class T, class Data>
auto CreateCompositePool(const Data& componentsData, int poolSize = 0, const std::string& prefix = "") {
    return CreateForEachKey<Key, T>(componentsData, poolSize, prefix, CreatePool<T>);
}

template <class Key, class T, class Wrapper, class Data>
auto CreateCompositeWrapperPool(const Data& componentsData, int poolSize = 0, const std::string& prefix = "") {
    return CreateForEachKey<Key, T>(componentsData, poolSize, prefix, CreateWrapperPool<T, Wrapper>);
}

} // namespace ObjectsPoolHelper

} // namespace QuorvexGames::Common::Pools
