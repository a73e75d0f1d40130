#pragma once

#include "engine/base/Math.h"

namespace QuorvexGames::Engine {

/// The light of a scene: one sun that casts shadows, a fill that comes from the sky above and the ground below, and a
/// rim on the edges of things.
struct Lighting {
    Vec3 SunEuler{50, 50, 0}; ///< The way the sunlight travels, as pitch and yaw.
    Color Sun{0.42f, 0.36f, 0.24f};
    Color Sky{0.69f, 0.73f, 0.85f};
    Color Ground{0.70f, 0.62f, 0.62f};
    Color Rim{0.22f, 0.27f, 0.34f};
    Color Fog = Color::Clear();         ///< Its alpha is how much it hides at `FogEnd` and beyond.
    float FogStart = 150, FogEnd = 400; ///< Distances from the camera.
};

} // namespace QuorvexGames::Engine
