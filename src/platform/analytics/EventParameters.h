#pragma once

#include "engine/Forward.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace QuorvexGames::Engine {
class Archive;
}

namespace QuorvexGames::Platform {

struct EventParameter;

/// The named values of an analytics event, in their order: `{{"place", 1}, {"result", "win"}}`. In a file they are one
/// JSON object, without the pairs whose value is missing; numbers come back as 64-bit ones.
struct EventParameters : std::vector<EventParameter> {
    using vector::vector;

    void Serialize(Archive& archive);
};

/// The first alternative is a missing value.
using ParameterValue = std::variant<std::monostate, std::string, std::int32_t, std::uint32_t, std::int64_t,
                                    std::uint64_t, float, double, EventParameters>;

struct EventParameter {
    std::string Key;
    ParameterValue Value;
};

/// Compact and valid, whatever the texts hold and whatever the locale is. What is missing or no number is null.
std::string JsonOf(const ParameterValue& value);

} // namespace QuorvexGames::Platform
