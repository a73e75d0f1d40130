#pragma once

#include "engine/base/Math.h"

#include <limits>

namespace QuorvexGames::Engine {

/// Holds no point, and adds nothing to a union.
inline constexpr Bounds NoBounds{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};

inline bool IsEmpty(const Bounds& box) {
    return glm::any(glm::greaterThan(box.Min, box.Max));
}
inline Bounds Union(const Bounds& a, const Bounds& b) {
    return {glm::min(a.Min, b.Min), glm::max(a.Max, b.Max)};
}
inline Bounds Union(const Bounds& box, Vec3 point) {
    return Union(box, {point, point});
}
inline Bounds Intersection(const Bounds& a, const Bounds& b) {
    return {glm::max(a.Min, b.Min), glm::min(a.Max, b.Max)};
}

/// The smallest box along the axes that holds the transformed one.
inline Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    const Vec3 half = box.Size() * 0.5f;
    const Vec3 center = matrix * Vec4(box.Center(), 1);
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

inline bool Mirrors(const Mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Scales, then turns, then moves.
inline Mat4 Placement(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1)) {
    const Mat4 turn = glm::mat4_cast(rotation);
    return {turn[0] * scale.x, turn[1] * scale.y, turn[2] * scale.z, Vec4(position, 1)};
}

} // namespace QuorvexGames::Engine
