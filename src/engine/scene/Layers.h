#pragma once

#include "engine/Forward.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;

/// The names of the 32 layers, which cameras and physics select objects by. Layer 0 is "Default" and 5 is "UI"; the
/// game names the others at its start.
namespace Layers {

inline constexpr int Count = 32;
inline constexpr int Default = 0;
inline constexpr int UI = 5;
inline constexpr LayerMask All = ~LayerMask{0};

constexpr LayerMask Bit(int layer) {
    return LayerMask{1} << layer;
}
constexpr bool Contains(LayerMask mask, int layer) {
    return (mask & Bit(layer)) != 0;
}

void SetName(int layer, std::string name);
/// Both throw on a name that no layer has.
int Named(std::string_view name);
LayerMask Mask(std::initializer_list<std::string_view> names);

} // namespace Layers

} // namespace QuorvexGames::Engine
