#pragma once

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// A configuration asset of which exactly one is loaded, found by its class.
template <class T>
class SingletonAsset : public ConfigAsset {
public:
    ~SingletonAsset() override {
        if (_instance == this)
            _instance = nullptr;
    }

    /// Throws `DeadReference` where `TryInstance` answers null.
    static const T& Instance() {
        if (!TryInstance())
            Detail::ThrowDeadReference(typeid(T*), false);
        return static_cast<const T&>(*_instance);
    }

    /// Null, with an error in the log, when none or several are loaded.
    static const T* TryInstance() {
        if (!_instance) {
            const std::vector<T*> loaded = Resources::FindAll<T>();
            if (loaded.size() == 1)
                _instance = loaded.front();
            else
                Log::Write(LogLevel::Error, loaded.empty() ? "No such object in Resources."
                                                           : "More than one object of given type in Resources.");
        }
        return static_cast<const T*>(_instance);
    }

private:
    static inline const SingletonAsset* _instance = nullptr;
};

template <class T>
using SerializedSingletonAsset = SingletonAsset<T>;

} // namespace QuorvexGames::Valdrune
