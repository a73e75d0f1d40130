#pragma once

#include "engine/async/Task.h"
#include "engine/base/DateTime.h"
#include "engine/base/OrderedMap.h"

#include <variant>

namespace QuorvexGames::Platform {

using RemoteValues = OrderedMap<std::string, std::variant<bool, std::int64_t, double, std::string>>;

struct FetchInfo {
    enum class State { Pending, Succeeded, Throttled, Failed, FailedWithoutReason };

    State Status = State::Pending;
    DateTime SuccessTime; ///< Of the last fetch that succeeded.
    DateTime ThrottledUntil;
};

/// Values by key that are set outside the game. A key answers its activated value, or else its default.
class IRemoteValues {
public:
    virtual ~IRemoteValues() = default;

    virtual Task<> SetDefaults(RemoteValues defaults) = 0;
    /// Gets fresh values, unless those it has are younger than `cacheAge`. Throws when it cannot.
    virtual Task<> Fetch(TimeSpan cacheAge) = 0;
    /// Puts the fetched values to use, and answers whether any differed.
    virtual Task<bool> Activate() = 0;
    virtual FetchInfo LastFetch() const = 0;

    virtual std::int64_t GetInteger(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

} // namespace QuorvexGames::Platform
