#include "engine/render/model/ModelMotion.h"

#include "engine/base/Time.h"

#include <numbers>

namespace QuorvexGames::Engine {

namespace {
constexpr float SettleSeconds = 0.15f; ///< From standing to full stride, and back.
constexpr float BlinkShare = 0.04f;    ///< Of a cycle.
} // namespace

void ModelMotion::Add(Transform& node, const std::vector<NodeMotion>& motions) {
    _joints.push_back({node, node.Parent(), node.LocalPosition(), node.LocalRotation(), motions});
}

void ModelMotion::Shoot(float seconds) {
    _kick = 1;
    _kickSeconds = std::max(seconds, 0.01f);
}

void ModelMotion::Rest() {
    _idleCycles = _moveCycles = _shootCycles = 0;
    _moveWeight = _kick = 0;
    for (const Joint& joint : _joints)
        Pose(joint);
}

void ModelMotion::OnUpdate() {
    const float seconds = Time::Delta();
    const auto halfCycles = [this] { return std::int64_t(std::floor(2 * _moveCycles - 0.5)); };
    const std::int64_t before = halfCycles();
    _idleCycles += IdleRate * seconds;
    _moveCycles += MoveRate * seconds;
    _moveWeight = MoveTowards(_moveWeight, MoveRate != 0, seconds / SettleSeconds);
    const float kick = std::exchange(_kick, MoveTowards(_kick, 0, seconds / _kickSeconds));
    _shootCycles += kick - _kick;

    for (const Joint& joint : _joints)
        Pose(joint);
    if (halfCycles() != before)
        Stepped.Raise(int(halfCycles() & 1));
}

void ModelMotion::Pose(const Joint& joint) const {
    Transform* node = joint.Node.Get();
    if (!node || joint.Parent != node->Parent())
        return;

    Vec3 offset, turn, scale(1);
    for (const NodeMotion& motion : joint.Motions) {
        const bool moves = motion.On == MotionDrive::Move, shoots = motion.On == MotionDrive::Shoot;
        const double cycles = (moves ? _moveCycles : shoots ? _shootCycles : _idleCycles) * motion.Rate;
        const double phase = cycles + motion.Phase;
        const auto progress = float(phase - std::floor(phase));
        const float angle = 2 * std::numbers::pi_v<float> * progress;
        const float weight = moves ? _moveWeight : 1;
        const float wave = shoots ? _kick * _kick : std::sin(angle) * weight;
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
