/*
 * Implements the vector, angle and rotation helpers, mostly on top of glm. Angles come in and go
 * out as degrees and are converted to radians just around the trigonometric calls. Degenerate
 * input, such as a zero direction or an empty range, is mostly caught before a division could
 * produce not-a-number.
 */
#include "engine/base/Math.h"

#include <climits>

namespace QuorvexGames::Engine {

namespace {

constexpr float ShortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
    const float length = glm::length(v);
    // A not-a-number length fails the comparison too and gives zero.
    return length > ShortestDirection ? v / length : Vector(0);
}

/// From radians to degrees from 0 up to 360.
float WrapTurn(float radians) {
    const float degrees = glm::degrees(radians);
    // -90 becomes 270. A tiny negative from rounding becomes 0, since adding 360 to it could round
    // to 360 itself.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.R, b.R, t), Lerp(a.G, b.G, t), Lerp(a.B, b.B, t), Lerp(a.A, b.A, t)};
}

Quat Lerp(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

float InverseLerp(float a, float b, float value) {
    // Works for a falling range too: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

int RoundToInt(double value) {
    // The clamp is done on doubles because converting one beyond the range of int is undefined.
    return std::isnan(value) ? 0 : int(std::clamp(std::nearbyint(value), double(INT_MIN), double(INT_MAX)));
}

Vec2 Normalized(Vec2 v) {
    return NormalizedOrZero(v);
}

Vec3 Normalized(Vec3 v) {
    return NormalizedOrZero(v);
}

float MoveTowards(float from, float to, float maxStep) {
    // The last step returns the target itself, so callers can test for arrival with ==.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, and the nearest multiple of 360 is -360, which leaves
    // 20.
    return std::remainder(to - from, 360.0f);
}

float MoveTowardsAngle(float from, float to, float maxStep) {
    const float delta = DeltaAngle(from, to);
    // The sum is not wrapped: from 350 towards 10 with a step of 15 gives 365.
    return std::abs(delta) <= maxStep ? to : from + std::copysign(maxStep, delta);
}

float YawOf(Vec3 direction) {
    // Taking x before z makes +z yaw 0 and +x yaw 90. The length of the direction does not matter.
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Vec3 YawDirection(float yaw) {
    return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first. ToEuler depends on this order.
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapTurn(std::atan2(-forward.y, level));
    if (level < 1e-4f) // Straight up or down, where yaw and roll are one turn.
        return {pitch, WrapTurn(std::atan2(-right.z, right.x)), 0};
    // right.y and up.y are the sine and cosine of the roll, both scaled by the cosine of the
    // pitch, which cancels out in atan2.
    return {pitch, WrapTurn(std::atan2(forward.x, forward.z)), WrapTurn(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0))
        return {};
    Vec3 right = Normalized(glm::cross(up, forward));
    // Zero here means that up is parallel to forward or zero, so another right axis is needed.
    if (right == Vec3(0))
        right = std::abs(forward.y) > 0.9f ? Axis::Right : Normalized(glm::cross(Axis::Up, forward));
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    // A quaternion and its negative are the same rotation, hence the absolute value. It is the
    // cosine of half the angle between the two.
    const float dot = std::abs(glm::dot(from, to));
    // Also keeps acos from an argument above 1 and the division below from an angle of 0.
    if (dot > 0.999999f)
        return to;
    return Lerp(from, to, std::min(1.0f, maxDegrees / glm::degrees(2 * std::acos(dot))));
}

} // namespace QuorvexGames::Engine
