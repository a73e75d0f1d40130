#pragma once

#include "engine/Forward.h"

#include <utility>
#include <vector>

namespace QuorvexGames::Common::Pools {

/// What every pool can do, whatever it holds.
class IPoolBase {
public:
    virtual ~IPoolBase() = default;

    /// Creates one object a frame, from the next on, until the pool holds `count`.
    virtual void InitAsync(int count) = 0;
    /// Releases every object that is in use.
    virtual void Clear() = 0;
};

/// Objects are made once and used again. `T` may be incomplete where the pool is only kept or passed on.
template <class T>
class IPool : public IPoolBase {
public:
    /// The oldest free object, or a new one. Its own `Release` gives it back.
    virtual T& Take() = 0;
};

/// One pool for each key.
template <class Key, class T>
class ICompositePool {
public:
    virtual ~ICompositePool() = default;

    virtual IPool<T>& operator[](const Key& key) = 0;
    /// In the order they were made.
    virtual std::vector<IPool<T>*> Pools() const = 0;

    T& Take(const Key& key) { return (*this)[key].Take(); }

    void Clear() {
        for (IPool<T>* pool : Pools())
            pool->Clear();
    }
};

} // namespace QuorvexGames::Common::Pools

namespace QuorvexGames::Valdrune {
using namespace Common::Pools;
}
