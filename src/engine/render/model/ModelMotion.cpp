/*
 * Poses a model's nodes from cycle counts that `OnUpdate` advances. `Add` records a node's pose of
 * that moment as its rest and flattens its motions into a run of terms; `Shoot` starts a kick that
 * later updates let fall. An update compares the drives with those last shown and calls `Pose` for
 * the joints that follow a changed one. `Pose` works from the stored rest pose, never from the
 * node's present one, so errors do not build up.
 */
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
    // The weight and the kick count as well: once `MoveRate` is 0 the cycles stand still while the
    // weight goes on falling, and the joints must follow it down.
    return bit(MotionDrive::Always, IdleCycles != other.IdleCycles) |
           bit(MotionDrive::Move, MoveCycles != other.MoveCycles || MoveWeight != other.MoveWeight) |
           bit(MotionDrive::Shoot, ShootCycles != other.ShootCycles || Kick != other.Kick);
}

void ModelMotion::Add(Transform& node, const std::vector<NodeMotion>& motions) {
    std::uint8_t follows = 0;
    const std::size_t first = _terms.size();
    for (const NodeMotion& motion : motions) {
        follows |= std::uint8_t(1 << int(motion.On));
        bool begins = true;
        // In the order in which `Pose` adds them up: a value of 0 would add nothing to the sum of its kind.
        for (const auto [kind, value] : {std::pair{Term::Kind::Slide, motion.Slide},
                                         {Term::Kind::Lift, motion.Lift},
                                         {Term::Kind::Scroll, motion.Scroll},
                                         {Term::Kind::Swing, motion.Swing},
                                         {Term::Kind::Spin, motion.Spin},
                                         {Term::Kind::Pulse, motion.Pulse},
                                         {Term::Kind::Blink, motion.Blink}})
            if (value != Vec3())
                _terms.push_back({value, motion.Rate, motion.Phase, motion.On, kind, std::exchange(begins, false)});
    }
    _joints.push_back({.FirstTerm = std::uint32_t(first),
                       .TermCount = std::uint16_t(_terms.size() - first),
                       .Follows = follows,
                       .Node = node,
                       .Parent = node.Parent(),
                       .Position = node.LocalPosition(),
                       .Rotation = node.LocalRotation()});
}

void ModelMotion::Shoot(float seconds) {
    _drives.Kick = 1;
    // The lower limit keeps `OnUpdate` from dividing by 0.
    _kickSeconds = std::max(seconds, 0.01f);
}

void ModelMotion::Rest() {
    // Both are reset, so the next update does not take the jump back to 0 for a change.
    _drives = _posedWith = {};
    for (Joint& joint : _joints)
        Pose(joint);
}

void ModelMotion::OnUpdate() {
    const float seconds = Time::Delta();
    // Steps at 0.25, 0.75, 1.25 cycles and so on, where the sine in `Pose` is at either end: the
    // value goes from -1 to 0, then to 1 and 2, and its lowest bit gives 0 and 1 in turn.
    const auto halfCycles = [this] { return std::int64_t(std::floor(2 * _drives.MoveCycles - 0.5)); };
    const std::int64_t before = halfCycles();
    _drives.IdleCycles += IdleRate * seconds;
    _drives.MoveCycles += MoveRate * seconds;
    _drives.MoveWeight = MoveTowards(_drives.MoveWeight, MoveRate != 0, seconds / SettleSeconds);
    const float kick = std::exchange(_drives.Kick, MoveTowards(_drives.Kick, 0, seconds / _kickSeconds));
    // A whole fall from 1 to 0 adds one cycle, however long the kick lasts.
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
    // False for a node that is gone or under another parent; `OnUpdate` then tries again each
    // time.
    joint.IsPosed = node && joint.Parent == node->Parent();
    if (!joint.IsPosed)
        return;

    // Each motion's values are summed by kind before they are added to the pose.
    Vec3 offset, turn, scale(1), offsetBy, turnBy, scaleBy;
    const auto addMotion = [&] {
        offset += std::exchange(offsetBy, {});
        turn += std::exchange(turnBy, {});
        scale += std::exchange(scaleBy, {});
    };
    for (const Term& term : std::span(_terms).subspan(joint.FirstTerm, joint.TermCount)) {
        if (term.BeginsMotion)
            addMotion();
        const bool moves = term.On == MotionDrive::Move, shoots = term.On == MotionDrive::Shoot;
        const double cycles = (moves    ? _drives.MoveCycles
                               : shoots ? _drives.ShootCycles
                                        : _drives.IdleCycles) *
                              term.Rate;
        const double phase = cycles + term.Phase;
        const auto progress = float(phase - std::floor(phase));
        const float angle = 2 * std::numbers::pi_v<float> * progress;
        const float weight = moves ? _drives.MoveWeight : 1;
        // Squared, a kick half spent shows a quarter of its value, so the return slows towards
        // rest.
        const float wave = shoots ? _drives.Kick * _drives.Kick : std::sin(angle) * weight;

        switch (term.What) {
        case Term::Kind::Slide: offsetBy += term.Value * wave; break;
        case Term::Kind::Lift:
            offsetBy += term.Value * (shoots ? wave : std::max(std::cos(angle), 0.0f) * weight);
            break;
        case Term::Kind::Scroll: offsetBy += term.Value * progress; break;
        case Term::Kind::Swing: turnBy += term.Value * wave; break;
        // Reduced in double before it becomes a float: 360 degrees over 1000.25 cycles come to
        // 360090, which leaves 90.
        case Term::Kind::Spin: turnBy += Vec3(glm::mod(glm::dvec3(term.Value) * cycles, 360.0)); break;
        case Term::Kind::Pulse: scaleBy += term.Value * wave; break;
        case Term::Kind::Blink:
            // With a share of 0.04 this runs from 0.48 to 0.52 of the cycle: half at 0.49, full at
            // 0.5.
            scaleBy -= term.Value * Clamp01(1 - std::abs(progress - 0.5f) / (BlinkShare / 2));
            break;
        }
    }
    // The loop adds a motion up when the next one begins, so the last is still open here.
    addMotion();
    node->SetLocalPosition(joint.Position + joint.Rotation * offset);
    node->SetLocalRotation(joint.Rotation * FromEuler(turn));
    // Replaces any scale the node had; a recipe's scales sit in the meshes instead.
    node->SetLocalScale(scale);
}

} // namespace QuorvexGames::Engine
