#pragma once

#include "engine/scene/Component.h"

struct dtCrowdAgent;

namespace QuorvexGames::Engine {

class NavMesh;

/// Something that takes up room on the walkable mesh while it is enabled. It follows its transform.
class NavOccupant : public Component {
public:
    float Radius = 0.5f;
    /// Of two that meet, the one with the higher number steers round the other; equals both do.
    int AvoidancePriority = 50;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Its place in the crowd, brought to where the transform is. Null when there is no mesh nearby.
    dtCrowdAgent* Join(NavMesh& mesh);
    void Leave();

    /// Around each step of the crowd; `velocity` is how the game has moved the transform since the last.
    virtual void BeforeStep(NavMesh& mesh, dtCrowdAgent& member, Vec3 velocity);
    virtual void AfterStep(dtCrowdAgent&) {}

    int _slot = -1;
    Vec3 _position; ///< Of the transform, when the crowd last knew it.

private:
    friend class Navigation;
};

/// Something round that agents steer round. It does not change their paths.
class NavObstacle final : public NavOccupant {
public:
    explicit NavObstacle(float radius) { Radius = radius; }
};

/// Walks its object to a destination, after each frame's updates, and turns it the way it goes. Without a destination
/// it leaves the transform alone and is avoided like an obstacle. Disabling it drops the destination.
class NavAgent final : public NavOccupant {
public:
    float Speed = 3.5f;            ///< Units a second.
    float Acceleration = 8;        ///< Units a second squared.
    float AngularSpeed = 120;      ///< Degrees a second.
    float StoppingDistance = 0.2f; ///< It has arrived when it is this near.
    bool IsStopped = false;        ///< Waits, keeping its path.

    /// Plans at once, to the reachable point nearest `destination`; cheap enough to call on every frame. False when the
    /// agent is disabled or there is no mesh near either end.
    bool SetDestination(Vec3 destination);
    /// Along the path. 0 without one: on arrival, and when it has been held up for long enough to give up.
    float RemainingDistance() const;
    Vec3 Velocity() const { return _velocity; }
    /// Drops the destination and puts the object on the mesh at `position`, or just there when no mesh is near.
    void Warp(Vec3 position);

private:
    void OnDisable() override;
    void BeforeStep(NavMesh& mesh, dtCrowdAgent& member, Vec3 velocity) override;
    void AfterStep(dtCrowdAgent& member) override;

    bool Plan(NavMesh& mesh, dtCrowdAgent& member);
    void DropDestination();

    std::optional<Vec3> _destination;
    Vec3 _velocity;
    Vec3 _progressMark;     ///< Where it last made headway.
    float _heldUpFor = 0;   ///< Seconds since then.
    float _squeezeLeft = 0; ///< How much further it ignores the others.
};

} // namespace QuorvexGames::Engine
