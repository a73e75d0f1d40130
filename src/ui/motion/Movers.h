#pragma once

#include "core/behaviours/MyBehaviour.h"

namespace QuorvexGames::Engine {
struct Material;
}

// Components that move something by themselves, in game time.
namespace QuorvexGames::Valdrune {

enum class Space { Self, World };

class Mover final : public MyBehaviour {
public:
    Vec3 speed; ///< Units a second.
    Space space = Space::Self;

private:
    void OnUpdate() override;
};

class Rotator final : public Component {
public:
    Vec3 speed; ///< Degrees a second.
    Space space = Space::Self;
    bool active = true;

    explicit Rotator(Vec3 degreesPerSecond = {}) : speed(degreesPerSecond) {}
    void Toggle(bool isActive) { active = isActive; }

private:
    void OnUpdate() override;
};

/// Swings the local pose about what it is on the first frame. A property without a swing is left to others.
class SinAnimation final : public Component {
public:
    struct Channel {
        float Amplitude = 0;
        float Frequency = 0; ///< Radians a second.
        float Offset = 0;    ///< Seconds.
    };

    bool unscaledTime = false;
    Ref<Transform> target; ///< None: its own.
    Channel PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    std::optional<Vec3> Swing(const std::array<Channel, 3>& axes) const;

    Vec3 startPosition, startRotation, startScale;
};

/// Scrolls the pattern of the first mesh at or below its object, on a material of that mesh's own.
class MaterialOffsetAnimation final : public Component {
public:
    Vec2 _speed; ///< Repeats a second.

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    std::shared_ptr<Material> _material;
};

/// Keeps its children evenly spaced, and centred on itself.
class ContainerOffset final : public Component {
public:
    Vec3 _offset; ///< From one child to the next.

private:
    void OnUpdate() override;
};

} // namespace QuorvexGames::Valdrune
