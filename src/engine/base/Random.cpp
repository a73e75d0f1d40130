/*
 * Derives floats, integers, directions and points from one 64-bit state; each draw comes down to
 * `Next`, so the order of calls decides every result.
 */
#include "engine/base/Random.h"

#include "engine/Runtime.h"

namespace QuorvexGames::Engine {

// SplitMix64. The standard distributions are not used because their results differ between libraries.
std::uint64_t RandomGenerator::Next() {
    std::uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

float RandomGenerator::Value() {
    // The top 24 bits fit a float exactly; divided by 16777215 they reach both 0 and 1.
    return float(Next() >> 40) / float((1 << 24) - 1);
}

float RandomGenerator::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

int RandomGenerator::Range(int min, int max) {
    // In 64 bits, as the difference of two ints can overflow an int.
    const std::int64_t span = std::int64_t(max) - min;
    if (span == 0)
        return min;
    const auto steps = std::int64_t(Next() % std::uint64_t(std::abs(span)));
    // With `max` below `min` it counts down: from 5 to 2 gives 5, 4 or 3.
    return int(span > 0 ? min + steps : min - steps);
}

Vec2 RandomGenerator::InsideUnitCircle() {
    const Vec3 direction = YawDirection(Range(0.0f, 360.0f));
    // The root keeps the density even: a quarter of the points fall within half the radius.
    return Vec2(direction.x, direction.z) * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    return YawDirection(Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + Axis::Up * height;
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

RandomGenerator& Random::Shared() {
    return Runtime::Instance().Generator;
}

} // namespace QuorvexGames::Engine
