#pragma once

#include "core/behaviours/MyBehaviour.h"

namespace QuorvexGames::Valdrune {

/// A scene manager: the first of its class to be created becomes the instance and survives scene changes; a later one
/// destroys its own object. The instance is forgotten with its object, so that a run that starts after another has
/// none until it makes its own.
template <class T>
class SceneSingleton : public MyBehaviour {
public:
    /// Throws `DeadReference` when there is none.
    static T& Instance() { return *_instance; }
    static T* TryInstance() { return _instance.Get(); }

protected:
    ~SceneSingleton() override {
        if (_instance.Get() == this)
            _instance = {};
    }

    /// The creation hook of the instance; a duplicate never gets it.
    virtual void OnCreated() {}

private:
    void OnCreate() final {
        if (_instance)
            return GetObject().Destroy();
        _instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
        OnCreated();
    }

    static inline Ref<T> _instance;
};

template <class T>
using SerializedSceneSingleton = SceneSingleton<T>;

} // namespace QuorvexGames::Valdrune
