/*
 * Moves, turns, swings, scrolls or spaces out objects a little each frame. Speeds are multiplied
 * by the frame time, so the pace does not depend on the frame rate. The swing works from a pose
 * stored on the first frame and not from the last result, so it does not drift.
 */
#include "ui/motion/Movers.h"

#include "engine/base/Time.h"
#include "engine/render/MeshRenderer.h"

namespace QuorvexGames::Valdrune {

void Mover::OnUpdate() {
    Transform& transform = GetTransform();
    const Vec3 step = speed * Time::Delta();
    // A zero step writes nothing, which leaves a mover that stands still free to be placed by
    // others.
    if (step != Vec3(0))
        transform.SetPosition(transform.Position() + (space == Space::Self ? transform.Rotation() * step : step));
}

void Rotator::OnUpdate() {
    if (!active || speed == Vec3(0))
        return;
    Transform& transform = GetTransform();
    const Quat turn = FromEuler(speed * Time::Delta());
    // A turn on the right is about the object's own axes, one on the left about the world's.
    // Normalizing stops rounding errors from building up over many frames.
    if (space == Space::Self)
        transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * turn));
    else
        transform.SetRotation(turn * transform.Rotation());
}

void SinAnimation::OnFirstFrame() {
    if (!target)
        target = GetTransform();
    startPosition = target->LocalPosition();
    startRotation = target->LocalEuler();
    startScale = target->LocalScale();
}

std::optional<Vec3> SinAnimation::Swing(const std::array<Channel, 3>& axes) const {
    const double time = unscaledTime ? Time::RealNow() : Time::Now();
    Vec3 swing;
    bool isActive = false;
    for (int axis = 0; axis < 3; ++axis) {
        const auto [amplitude, frequency, offset] = axes[axis];
        // One swinging axis is enough to have all three written, the others being held at their
        // start values. With none, the caller leaves the property alone.
        isActive |= amplitude != 0 && frequency != 0;
        // The offset shifts time, not the angle: amplitude 2, frequency 3.14 and offset 0.5 give
        // about 2 at time 0.
        swing[axis] = amplitude * float(std::sin(frequency * (time + offset)));
    }
    return isActive ? std::optional(swing) : std::nullopt;
}

void SinAnimation::OnUpdate() {
    if (const auto swing = Swing({PositionX, PositionY, PositionZ}))
        target->SetLocalPosition(startPosition + *swing);
    if (const auto swing = Swing({RotationX, RotationY, RotationZ}))
        target->SetLocalEuler(startRotation + *swing);
    if (const auto swing = Swing({ScaleX, ScaleY, ScaleZ}))
        target->SetLocalScale(startScale + *swing);
}

void MaterialOffsetAnimation::OnFirstFrame() {
    if (auto* renderer = GetObject().GetComponentInChildren<MeshRenderer>()) {
        // Must come before SharedMaterial is read, or the scrolling would act on the material
        // shared with other meshes.
        renderer->OwnMaterial();
        _material = renderer->SharedMaterial;
    }
}

void MaterialOffsetAnimation::OnUpdate() {
    // Only the fraction is kept, so the offset stays small however long it runs: 0.95 plus 0.1
    // becomes 0.05.
    if (_material)
        _material->PatternOffset = glm::fract(_material->PatternOffset + _speed * Time::Delta());
}

void ContainerOffset::OnUpdate() {
    const auto& children = GetTransform().Children();
    // Three children stand at -1, 0 and 1 times the offset, four at -1.5, -0.5, 0.5 and 1.5.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->SetLocalPosition(_offset * (float(i) - float(children.size() - 1) / 2));
}

} // namespace QuorvexGames::Valdrune
