/*
 * Turns a camera's pose and lens into matrices, converts points between world, viewport and
 * screen, and glides the camera to the follow camera that steers it. Matrices and conversions go
 * through the same helpers for the eye, the extent seen and the share below the framed part, so a
 * change to one of these must hold for both directions. Steer writes the pose, field of view and
 * nudge that the rest reads, so it has to run before a frame's matrices are taken.
 */
#include "engine/render/camera/Camera.h"

#include "engine/base/Time.h"
#include "engine/render/Boxes.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/FollowCamera.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace QuorvexGames::Engine {

Camera* Camera::Main() {
    // Goes by the order of enabling, not by depth.
    for (Camera* camera : Renderer::Instance()._cameras)
        if (camera->GetObject().Tag == MainTag)
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    Renderer::Instance()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Renderer::Instance()._cameras, this);
}

namespace {

Rect OnScreen(const Rect& viewport) {
    const Vec2 screen = Display::ScreenSize();
    // Rounding edges rather than sizes lets neighbouring viewports meet without a gap or overlap:
    // on a screen 1001 pixels wide, an edge at 0.5 is pixel 501 for both.
    return {glm::round(viewport.Min * screen), glm::round(viewport.Max * screen)};
}

float AspectOf(const Rect& pixels) {
    // At least one pixel each way, so that an empty viewport does not divide by zero.
    const Vec2 size = glm::max(pixels.Size(), 1.0f);
    return size.x / size.y;
}

/// The share below the framed part, kept short of the whole.
float Below(float seesBelow) {
    // Projection scales by one minus this share and ViewportToWorldPoint divides by it, so it must
    // not reach 1.
    return std::clamp(seesBelow, 0.0f, 0.99f);
}

} // namespace

Rect Camera::PixelRect() const {
    Rect pixels = OnScreen(Viewport);
    if (ReachesSides) {
        const Rect stage = Display::Stage();
        // An edge inside the screen stays put: of two cameras side by side, the left one moves
        // just its left edge.
        pixels.Min.x = Viewport.Min.x <= 0 ? stage.Min.x : pixels.Min.x;
        pixels.Max.x = Viewport.Max.x >= 1 ? stage.Max.x : pixels.Max.x;
    }
    return pixels;
}

float Camera::Aspect() const {
    Rect framed = PixelRect();
    // In a viewport of 800 by 1000 pixels with SeesBelow at 0.2, the framed part is the upper 800
    // pixels and the aspect is 1, not 0.8.
    framed.Min.y += framed.Height() * Below(SeesBelow);
    return AspectOf(framed);
}

float Camera::ScreenAspect() const {
    return AspectOf(OnScreen(Viewport));
}

Vec3 Camera::Eye() const {
    // The nudge is added here and not to the transform, so a shake leaves no trace in the pose.
    return GetTransform().Position() + GetTransform().Rotation() * _nudge;
}

Mat4 Camera::View() const {
    return glm::mat4_cast(glm::conjugate(GetTransform().Rotation())) * Placement(-Eye());
}

Mat4 Camera::Projection() const {
    const Vec2 half = HalfExtent(Near);
    const Mat4 framed = Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far)
                                     : glm::perspective(glm::radians(FieldOfView), Aspect(), Near, Far);
    // The framed part's -1 to 1 becomes the upper part of the viewport's.
    const float below = Below(SeesBelow);
    // Works on clip coordinates, where the offset is multiplied by w and so outlasts the
    // perspective divide. With a share of 0.2, the framed bottom goes from -1 to -0.8 + 0.2 =
    // -0.6, a fifth of the way up, and the top stays at 1.
    Mat4 shift(1);
    shift[1][1] = 1 - below;
    shift[3][1] = below;
    return shift * framed;
}

Vec2 Camera::HalfExtent(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(GetTransform().Rotation()) * (world - Eye());
    // A point level with the eye would divide by zero. In perspective, one behind it has a
    // negative extent and comes out mirrored, which the sign of the returned z tells.
    const Vec2 half = HalfExtent(local.z != 0 ? local.z : 1e-6f);
    const float below = Below(SeesBelow);
    const Vec2 framed = Vec2(local) / half * 0.5f + 0.5f;
    return {framed.x, below + framed.y * (1 - below), local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 point = WorldToViewportPoint(world);
    const Rect pixels = PixelRect();
    return {pixels.Min + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
    const float below = Below(SeesBelow);
    // Undoes the last step of WorldToViewportPoint: with a share of 0.2, a height of 0.6 is the
    // middle of the framed part, 0.5.
    const Vec2 framed{point.x, (point.y - below) / (1 - below)};
    return Eye() + GetTransform().Rotation() * Vec3((framed * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Rect pixels = PixelRect();
    return ViewportToWorldPoint({(Vec2(point) - pixels.Min) / glm::max(pixels.Size(), 1.0f), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 origin = ScreenToWorldPoint({point, Near});
    return {origin, Normalized(ScreenToWorldPoint({point, Far}) - origin)};
}

void Camera::Steer() {
    // Takes the nudges gathered since the last call and empties the store, so each shows for one
    // frame. It comes before the early return, so cameras without follow cameras shake too.
    _nudge = std::exchange(_nextNudge, {});
    FollowCamera* best = nullptr;
    for (FollowCamera* follower : _followers) {
        // All of them move, not just the one that steers, so that another is already in place when
        // it takes over.
        follower->Follow(Time::Delta());
        if (!best || follower->Priority >= best->Priority)
            best = follower;
    }

    Transform& transform = GetTransform();
    if (best != _steering.Get()) {
        // Starts from where the camera is now, so a change in the middle of a glide does not jump.
        _blendFrom = {transform.Position(), transform.Rotation(), FieldOfView};
        // Without a predecessor there is nothing to glide from, and the camera cuts. Between 2
        // seconds and 0.5 it takes 0.5.
        _blendSeconds = best && _steering ? std::min(best->BlendSeconds, _steering->BlendSeconds) : 0;
        _blendElapsed = 0;
        _steering = best;
    }
    if (!best)
        return;

    _blendElapsed += Time::RealDelta();
    // A blend of 0 seconds fails the comparison and gives 1 at once, which also keeps smoothstep
    // from dividing by zero.
    const float t = _blendElapsed < _blendSeconds ? glm::smoothstep(0.0f, _blendSeconds, _blendElapsed) : 1;
    // Read first: the follow camera may be a child of this one.
    const Shot to{best->GetTransform().Position(), best->GetTransform().Rotation(), best->FieldOfView};
    transform.SetPosition(Lerp(_blendFrom.Position, to.Position, t));
    transform.SetRotation(Lerp(_blendFrom.Rotation, to.Rotation, t));
    FieldOfView = Lerp(_blendFrom.FieldOfView, to.FieldOfView, t);
}

} // namespace QuorvexGames::Engine
