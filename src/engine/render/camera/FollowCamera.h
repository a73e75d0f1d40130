#pragma once

#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Engine {

/// A place for a real camera to be. Of a camera's running follow cameras, the one of highest priority (among equals,
/// the last enabled) gives it its object's pose and its field of view before the late updates.
class FollowCamera final : public Component {
public:
    /// A component beside a follow camera that has the last word on its position.
    class Extension {
    public:
        virtual Vec3 AdjustPosition(Vec3 position) = 0;

    protected:
        ~Extension() = default;
    };

    Ref<Camera> Output; ///< Set before it is enabled.
    int Priority = 0;
    float FieldOfView = 40;
    /// The camera glides over in this time; where two differ, the shorter counts, so 0 cuts both in and out.
    float BlendSeconds = 0;

    Ref<Transform> Target; ///< Without one it stays where it is. Its rotation is always its object's own.
    Vec3 Offset;           ///< From the target, in world axes.
    Vec3 Damping;          ///< Seconds, on each world axis, to make up all but a hundredth of its lag.
    /// Keeps the camera itself inside a box.
    std::optional<Bounds> Confiner;

    /// Skips the damping at the next frame. It does so by itself when it is enabled or gets another target.
    void Snap() { _followed = nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Camera;

    void Follow(float seconds);

    Ref<Camera> _registeredWith;
    Ref<Transform> _followed; ///< The target of the last frame.
};

} // namespace QuorvexGames::Engine
