#pragma once

#include "engine/render/model/Model.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

/// Plays the motions of a model's nodes on game time: legs that stride, wheels that roll, barrels that kick back.
/// A node that has been taken from its parent, as debris is, is left alone.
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
    struct Joint {
        Ref<Transform> Node, Parent;
        Vec3 Position;
        Quat Rotation;
        std::vector<NodeMotion> Motions;
    };

    void OnUpdate() override;
    void Pose(const Joint& joint) const;

    std::vector<Joint> _joints;
    double _idleCycles = 0, _moveCycles = 0, _shootCycles = 0;
    float _moveWeight = 0;
    float _kick = 0; ///< Falls from 1 to 0 after a shot.
    float _kickSeconds = 1;
};

} // namespace QuorvexGames::Engine
