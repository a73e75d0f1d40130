#pragma once

#include "engine/Forward.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>

// Space is left-handed: y is up, yaw 0 looks along +z and yaw 90 along +x. Angles are degrees.
namespace QuorvexGames::Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat; ///< The default is no rotation.
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
} // namespace Axis

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle; y is up.
struct Rect {
    Vec2 Min, Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    /// Whether the two share more than an edge.
    bool Overlaps(const Rect& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 Min, Max;

    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
};

struct Ray {
    Vec3 Origin;
    Vec3 Direction; ///< Of length 1.

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is not clamped, so that overshooting eases work.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
Color Lerp(Color a, Color b, float t);
/// Along the shorter arc.
Quat Lerp(Quat a, Quat b, float t);
/// Where `value` lies between `a` and `b`, clamped to 0..1.
float InverseLerp(float a, float b, float value);

/// To the nearest whole number, halves to the even one; saturates, and gives 0 for not-a-number.
int RoundToInt(double value);

inline float SqrLength(Vec2 v) {
    return glm::dot(v, v);
}
inline float SqrLength(Vec3 v) {
    return glm::dot(v, v);
}
inline float SqrDistance(Vec3 a, Vec3 b) {
    return SqrLength(a - b);
}
/// Of length 1, or zero when `v` has no direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);
/// `v` on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// The shorter turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);
float MoveTowardsAngle(float from, float to, float maxStep);

/// The yaw of a direction, from -180 to 180, and the level direction of a yaw.
float YawOf(Vec3 direction);
Vec3 YawDirection(float yaw);

/// Rolls about z, then pitches about x (positive looks down), then yaws about y.
Quat FromEuler(Vec3 degrees);
/// Each angle from 0 up to 360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; no rotation when `forward` is zero.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

} // namespace QuorvexGames::Engine
