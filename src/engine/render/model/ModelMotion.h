#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

/// Plays the motions of a model's nodes on game time: legs that stride, wheels that roll, barrels that kick back.
/// A node that has been taken from its parent, as debris is, is left alone; one that is put back takes its pose again
/// at `Rest`. The motion alone poses its nodes: a joint whose drives stand still is not visited.
class ModelMotion final : public Component {
public:
    /// Cycles a second of the "move" motions. At 0 they ease back to rest.
    float MoveRate = 0;
    /// Scales the pace of the "always" motions.
    float IdleRate = 1;
    /// Raised with 0 and 1 in turn, at each half cycle of moving: when a foot comes down.
    Event<int> Stepped;

    void Add(Transform& node, const std::vector<NodeMotion>& motions);
    /// Plays the "shoot" motions once: out at once and back in `seconds`.
    void Shoot(float seconds = 0.25f);
    /// Puts every node at rest.
    void Rest();

private:
    /// The values that the motions of one drive follow.
    struct Drives {
        double IdleCycles = 0, MoveCycles = 0, ShootCycles = 0;
        float MoveWeight = 0;
        float Kick = 0; ///< Falls from 1 to 0 after a shot.

        /// A bit for each drive, by `MotionDrive`, whose values differ.
        std::uint8_t Differences(const Drives& other) const;
    };
    /// A value of a motion that moves something, with its motion's drive and pace. A joint is posed from one run of
    /// these, in which the values of a motion that are 0 take no room and are not read.
    struct Term {
        enum class Kind : std::uint8_t { Slide, Lift, Scroll, Swing, Spin, Pulse, Blink };

        Vec3 Value;
        float Rate, Phase;
        MotionDrive On;
        Kind What;
        bool BeginsMotion;
    };
    struct Joint {
        std::uint32_t FirstTerm = 0; ///< In `_terms`.
        std::uint16_t TermCount = 0;
        std::uint8_t Follows = 0; ///< A bit for each drive that its motions follow, by `MotionDrive`.
        /// In the pose that its motions give at the drives' values of the last update. A joint that is not is posed
        /// at the next update whether its drives change or not.
        bool IsPosed = false;
        Ref<Transform> Node, Parent;
        Vec3 Position;
        Quat Rotation;
    };

    void OnUpdate() override;
    void Pose(Joint& joint) const;

    std::vector<Joint> _joints;
    std::vector<Term> _terms; ///< Of every joint, joint after joint, so that those posed together lie together.
    Drives _drives;
    Drives _posedWith; ///< The drives' values at the end of the last update or rest, which the posed joints show.
    float _kickSeconds = 1;
};

} // namespace QuorvexGames::Engine
