#pragma once

#include "engine/base/Ref.h"

namespace QuorvexGames::Engine {

/// Gives `T` an accessor to its one living instance. The accessor does not own: it is set by the constructor and
/// cleared by the destructor, so the whole game can end and start again within a process.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    /// Throws `DeadReference` when there is none.
    static T& Instance() {
        if (!_instance)
            Detail::ThrowDeadReference(typeid(T*), false);
        return *TryInstance();
    }

    static T* TryInstance() { return static_cast<T*>(_instance); }

protected:
    Single() { _instance = this; }
    ~Single() {
        if (_instance == this)
            _instance = nullptr;
    }

private:
    static inline Single* _instance = nullptr;
};

} // namespace QuorvexGames::Engine
