#include "engine/render/model/ModelMotion.h"

#include "engine/base/Time.h"

#include <numbers>
#include <span>

namespace QuorvexGames::Engine {

namespace {
constexpr float SettleSeconds = 0.15f; ///< From standing to full stride, and back.
constexpr float BlinkShare = 0.04f;    ///< Of a cycle.
} // namespace

std::uint8_t ModelMotion::Drives::Differences(const Drives& other) const {
    const auto bit = [](MotionDrive drive, bool differs) { return std::uint8_t(differs ? 1 << int(drive) : 0); };
    return bit(MotionDrive::Always, IdleCycles != other.IdleCycles) |
           bit(MotionDrive::Move, MoveCycles != other.MoveCycles || MoveWeight != other.MoveWeight) |
           bit(MotionDrive::Shoot, ShootCycles != other.ShootCycles || Kick != other.Kick);
}

void ModelMotion::Add(Transform& node, const std::vector<NodeMotion>& motions) {
    std::uint8_t follows = 0;
    for (const NodeMotion& motion : motions)
        follows |= std::uint8_t(1 << int(motion.On));
    _joints.push_back({.FirstMotion = std::uint32_t(_motions.size()),
                       .MotionCount = std::uint16_t(motions.size()),
                       .Follows = follows,
                       .Node = node,
                       .Parent = node.Parent(),
                       .Position = node.LocalPosition(),
                       .Rotation = node.LocalRotation()});
    _motions.insert(_motions.end(), motions.begin(), motions.end());
}

void ModelMotion::Shoot(float seconds) {
    _drives.Kick = 1;
    _kickSeconds = std::max(seconds, 0.01f);
}

void ModelMotion::Rest() {
    _drives = _posedWith = {};
    for (Joint& joint : _joints)
        Pose(joint);
}

void ModelMotion::OnUpdate() {
    const float seconds = Time::Delta();
    const auto halfCycles = [this] { return std::int64_t(std::floor(2 * _drives.MoveCycles - 0.5)); };
    const std::int64_t before = halfCycles();
    _drives.IdleCycles += IdleRate * seconds;
    _drives.MoveCycles += MoveRate * seconds;
    _drives.MoveWeight = MoveTowards(_drives.MoveWeight, MoveRate != 0, seconds / SettleSeconds);
    const float kick = std::exchange(_drives.Kick, MoveTowards(_drives.Kick, 0, seconds / _kickSeconds));
    _drives.ShootCycles += kick - _drives.Kick;

    // A joint whose drives stand still is in its pose already, and is not read.
    const std::uint8_t moved = _drives.Differences(std::exchange(_posedWith, _drives));
    for (Joint& joint : _joints)
        if ((joint.Follows & moved) || !joint.IsPosed)
            Pose(joint);
    if (halfCycles() != before)
        Stepped.Raise(int(halfCycles() & 1));
}

void ModelMotion::Pose(Joint& joint) const {
    Transform* node = joint.Node.Get();
    joint.IsPosed = node && joint.Parent == node->Parent();
    if (!joint.IsPosed)
        return;

    Vec3 offset, turn, scale(1);
    for (const NodeMotion& motion : std::span(_motions).subspan(joint.FirstMotion, joint.MotionCount)) {
        const bool moves = motion.On == MotionDrive::Move, shoots = motion.On == MotionDrive::Shoot;
        const double cycles = (moves    ? _drives.MoveCycles
                               : shoots ? _drives.ShootCycles
                                        : _drives.IdleCycles) *
                              motion.Rate;
        const double phase = cycles + motion.Phase;
        const auto progress = float(phase - std::floor(phase));
        const float angle = 2 * std::numbers::pi_v<float> * progress;
        const float weight = moves ? _drives.MoveWeight : 1;
        const float wave = shoots ? _drives.Kick * _drives.Kick : std::sin(angle) * weight;
        const float lift = shoots ? wave : std::max(std::cos(angle), 0.0f) * weight;

        offset += motion.Slide * wave + motion.Lift * lift + motion.Scroll * progress;
        turn += motion.Swing * wave + Vec3(glm::mod(glm::dvec3(motion.Spin) * cycles, 360.0));
        scale += motion.Pulse * wave - motion.Blink * Clamp01(1 - std::abs(progress - 0.5f) / (BlinkShare / 2));
    }
    node->SetLocalPosition(joint.Position + joint.Rotation * offset);
    node->SetLocalRotation(joint.Rotation * FromEuler(turn));
    node->SetLocalScale(scale);
}

} // namespace QuorvexGames::Engine
