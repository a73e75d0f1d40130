#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>

namespace QuorvexGames::Engine {

class FollowCamera;

/// Looks along its object's +z. Screen points are pixels from the screen's lower left corner, viewport points run from
/// 0 to 1 across the camera's own part of it, and the z of both is the distance in front of the camera.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    LayerMask CullingMask = Layers::All;
    int Depth = 0;                 ///< A camera is drawn over those of lower depth.
    Rect Viewport{{0, 0}, {1, 1}}; ///< Its share of the screen.
    /// A viewport's edge at the screen's side moves out to the stage's: in a wide window it sees more to the sides at
    /// the same height of view, with the screen's part where it was.
    bool ReachesSides = false;
    /// The share of the viewport's height, at its bottom, that sees on below the view as a shifted lens does: the
    /// field of view spans the part above it, which looks as it would with a viewport of that part alone.
    float SeesBelow = 0;
    /// Fills the viewport first. Without one, what the cameras below drew shows through.
    std::optional<Color> Background = Color::Hex(0x141B34);

    bool Orthographic = false;
    float FieldOfView = 40;     ///< Degrees from bottom to top.
    float OrthographicSize = 5; ///< Half of the height it sees.
    float Near = 1, Far = 1000;

    std::optional<Lighting> OwnLighting; ///< In place of the scene's.
    float ShadowDistance = 300;          ///< How far from the camera shadows reach; 0 draws none.

    /// The first running camera whose object has `MainTag`, or null.
    static Camera* Main();

    /// In screen points, which lie beyond the screen where it reaches the sides.
    Rect PixelRect() const;
    /// That of the part that the field of view spans.
    float Aspect() const;
    /// That of its part of the screen alone, without the sides.
    float ScreenAspect() const;
    Mat4 View() const;
    Mat4 Projection() const;
    Mat4 ViewProjection() const { return Projection() * View(); }

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const;
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    /// Displaces the view for this frame only, in the camera's own axes, as a shake does. Calls add up.
    void Nudge(Vec3 offset) { _nextNudge += offset; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class FollowCamera;
    friend class Renderer;

    struct Shot {
        Vec3 Position;
        Quat Rotation;
        float FieldOfView = 0;
    };

    /// Half of the width and height seen at that distance.
    Vec2 HalfExtent(float distance) const;
    Vec3 Eye() const;
    void Steer();

    std::vector<FollowCamera*> _followers; ///< The running ones, in the order they were enabled.
    Ref<FollowCamera> _steering;
    Shot _blendFrom;
    float _blendSeconds = 0, _blendElapsed = 0;
    Vec3 _nudge, _nextNudge;
};

} // namespace QuorvexGames::Engine
