#pragma once

#include "engine/Forward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace QuorvexGames::Engine {

/// Adds up the time spent in named scopes. Switched off, a scope costs one test of a flag.
class Profiler {
public:
    struct Total {
        std::string Name;
        double Milliseconds = 0;
        std::uint64_t Calls = 0;
    };

    static inline bool Enabled = false;

    /// The total of that name, made on first use; it stays at its address for the life of the process.
    static Total& Marker(const std::string& name);
    /// The markers that were entered, the costliest first.
    static std::vector<Total> Report();
    static void Reset();
};

class ProfileScope {
public:
    explicit ProfileScope(Profiler::Total& marker) : _marker(Profiler::Enabled ? &marker : nullptr) {
        if (_marker)
            Enter();
    }
    ~ProfileScope() {
        if (_marker)
            Leave();
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    void Enter();
    void Leave();

    Profiler::Total* _marker;
    std::int64_t _start = 0; ///< Nanoseconds.
};

} // namespace QuorvexGames::Engine

/// Times the rest of the enclosing scope. `name` is evaluated once.
#define PROFILE_SCOPE(name)                                                                                            \
    static auto& profileMarker = ::QuorvexGames::Engine::Profiler::Marker(name);                                       \
    const ::QuorvexGames::Engine::ProfileScope profileScope(profileMarker)
