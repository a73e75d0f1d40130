#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "core/pools/IPool.h"

namespace QuorvexGames::Common::Pools {

/// What a pool hands out.
class IObject {
public:
    /// Raised at every release. Subscribers stay until they remove themselves.
    Event<> Released;

    virtual bool IsUsed() const = 0;
    /// Called by the pool as it hands the object out.
    virtual void Init() = 0;
    virtual void Release() = 0;

protected:
    ~IObject() = default;
};

/// The base of every pooled scene object. It stays alive when it is released, so a `Ref` to it does not go empty:
/// delayed work on it must be a routine, or carry a token.
class PoolableObject : public Valdrune::MyBehaviour, public IObject {
public:
    bool IsUsed() const final { return _isUsed; }

    void Init() override {
        _isUsed = true;
        GetObject().SetActive(true);
    }

    void Release() override {
        _isUsed = false;
        GetObject().SetActive(false);
        Released.Raise();
    }

protected:
    void OnDestroy() override { Released.Clear(); }

private:
    bool _isUsed = false;
};

} // namespace QuorvexGames::Common::Pools
