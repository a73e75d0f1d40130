#pragma once

#include "engine/base/Math.h"

#include <iterator>

namespace QuorvexGames::Engine {

/// A small generator whose sequence depends on its seed alone. Looks and sounds (particles, generated models) own
/// one each, so that drawing or not drawing a frame never changes the game.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// From 0 to 1, both included.
    float Value();
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t _state;
};

/// The one generator that the game's rules draw from.
namespace Random {

RandomGenerator& Shared();

inline float Value() {
    return Shared().Value();
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, int(std::size(list))));
}

} // namespace Random

} // namespace QuorvexGames::Engine
