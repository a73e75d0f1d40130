/*
 * Ties components to members of the Detour crowd. `Join` gives an occupant a slot where its
 * transform stands, `BeforeStep` sets the member up for the crowd's step, and `AfterStep` moves
 * the transform of an agent that has a destination. `_position` links the two sides: a transform
 * that no longer equals it was moved by something else, and its member is added anew. A `_slot` of
 * -1 means the occupant is not in the crowd.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/base/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/Navigation.h"

#include <DetourCommon.h>

namespace QuorvexGames::Engine {
namespace {

// In radii of the agent.
constexpr float SightRange = 7;
constexpr float ShortcutRange = 30;
constexpr float ReplanDistance = 0.5f; ///< A destination that moves less keeps its path.
constexpr float Headway = 0.75f;

// Seconds without headway after which an agent squeezes past whoever is in its way, and after which it gives up.
constexpr float Politeness = 0.6f;
constexpr float Patience = 1;
constexpr float SqueezeDistance = 3.5f; ///< In radii: what it takes to get from one side of another to the other.

Vec3 Level(const float* point) {
    return {point[0], 0, point[2]};
}

} // namespace

void NavOccupant::OnEnable() {
    Navigation::Instance()._occupants.push_back(this);
}

void NavOccupant::OnDisable() {
    Leave();
    std::erase(Navigation::Instance()._occupants, this);
}

// A new member has no target, which is how an agent's `BeforeStep` notices that it must plan
// again. When the crowd is full `addAgent` gives -1, and the next call tries again.
dtCrowdAgent* NavOccupant::Join(NavMesh& mesh) {
    const Vec3 position = GetTransform().Position();
    if (_slot >= 0) {
        dtCrowdAgent* member = mesh.Crowd.getEditableAgent(_slot);
        if (position == _position && member->state == DT_CROWDAGENT_STATE_WALKING)
            return member;
        Leave();
    }
    _position = position;
    const auto place = mesh.Nearest(position);
    if (!place)
        return nullptr;

    dtCrowdAgentParams params{};
    params.radius = Radius;
    params.height = 2 * Radius;
    params.collisionQueryRange = SightRange * Radius;
    params.pathOptimizationRange = ShortcutRange * Radius;
    params.userData = this;
    _slot = mesh.Crowd.addAgent(&place->Point.x, &params);
    return _slot < 0 ? nullptr : mesh.Crowd.getEditableAgent(_slot);
}

void NavOccupant::Leave() {
    // `_mesh` needs no test, since `DropMesh` makes the occupants leave before it resets the mesh.
    if (_slot >= 0)
        Navigation::Instance()._mesh->Crowd.removeAgent(std::exchange(_slot, -1));
}

void NavOccupant::BeforeStep(NavMesh& mesh, dtCrowdAgent& member, Vec3 velocity) {
    // The crowd is shown how it moves, and whatever the crowd did to it in the last step is undone.
    if (SqrDistance(Level(member.npos), Flat(_position)) > 0.01f * Radius * Radius) {
        if (const auto place = mesh.Nearest(_position)) {
            member.corridor.reset(place->Polygon, &place->Point.x);
            dtVcopy(member.npos, &place->Point.x);
        }
    }
    // With no steering and no acceleration the crowd cannot change the velocity written below, so
    // neighbours react to the real movement.
    member.params.updateFlags = 0;
    member.params.maxAcceleration = 0;
    dtVcopy(member.vel, &velocity.x);
    mesh.Crowd.requestMoveVelocity(_slot, &velocity.x);
}

void NavAgent::OnDisable() {
    DropDestination();
    NavOccupant::OnDisable();
}

bool NavAgent::SetDestination(Vec3 destination) {
    // Compared with the destination last accepted, so small steps add up: with a radius of 0.5, a
    // target that creeps along causes a new plan once it is 0.25 units away.
    if (_destination && glm::distance(*_destination, destination) < ReplanDistance * Radius)
        return true;
    NavMesh* mesh = IsActiveAndEnabled() ? Navigation::Instance().Mesh() : nullptr;
    dtCrowdAgent* member = mesh ? Join(*mesh) : nullptr;
    if (!member)
        return false;
    // Only a start from rest resets the headway clock. An agent that is blocked while its
    // destination keeps changing still runs out of patience.
    if (!std::exchange(_destination, destination)) {
        _progressMark = _position;
        _heldUpFor = 0;
    }
    return Plan(*mesh, *member);
}

/// The crowd's own planner takes several frames and starts over at each request, so the path is found here.
bool NavAgent::Plan(NavMesh& mesh, dtCrowdAgent& member) {
    const auto start = mesh.Nearest(Level(member.npos));
    const auto end = mesh.Nearest(*_destination);
    const NavMesh::Path path = start && end ? mesh.FindPath(*start, *end) : NavMesh::Path();
    if (path.Polygons.empty()) {
        DropDestination();
        return false;
    }
    // `reset` sets the position and cuts the corridor to one polygon, so it has to come before
    // `setCorridor`, which puts in the whole path and its target.
    member.corridor.reset(start->Polygon, &start->Point.x);
    member.corridor.setCorridor(&path.End.Point.x, path.Polygons.data(), int(path.Polygons.size()));
    member.targetState = DT_CROWDAGENT_TARGET_VALID;
    member.targetRef = path.End.Polygon;
    member.targetReplanTime = 0;
    dtVcopy(member.targetPos, &path.End.Point.x);
    return true;
}

void NavAgent::DropDestination() {
    _destination.reset();
    _velocity = {};
    _squeezeLeft = 0;
}

float NavAgent::RemainingDistance() const {
    if (!_destination)
        return 0;
    if (_slot < 0)
        return glm::distance(_position, *_destination);
    NavMesh& mesh = *Navigation::Instance()._mesh;
    return mesh.Length(_position, mesh.Crowd.getAgent(_slot)->corridor);
}

void NavAgent::Warp(Vec3 position) {
    DropDestination();
    // Without a slot the jump is not taken for movement: `Update` counts no distance for it, and
    // `Join` adds the agent at the new place.
    Leave();
    const NavMesh* mesh = Navigation::Instance().Mesh();
    if (const auto place = mesh ? mesh->Nearest(position) : std::nullopt)
        position = {place->Point.x, position.y, place->Point.z};
    GetTransform().SetPosition(position);
}

void NavAgent::BeforeStep(NavMesh& mesh, dtCrowdAgent& member, Vec3 velocity) {
    // It has lost its path when it was moved, or when the mesh changed under it.
    if (_destination && member.targetState != DT_CROWDAGENT_TARGET_VALID)
        Plan(mesh, member);
    if (!_destination) {
        const bool wasTeleported = glm::length(velocity) > 2 * Speed;
        NavOccupant::BeforeStep(mesh, member, wasTeleported ? Vec3() : velocity);
        return;
    }

    // Two that meet in a narrow passage would wait for each other for ever.
    const float squeeze = SqueezeDistance * Radius;
    // With a radius of 0.5 the squeeze lasts 1.75 units, and closer to the end than that none is
    // begun. The tiny query range below leaves the agent without neighbours to avoid or bump into.
    if (_heldUpFor > Politeness && _squeezeLeft <= 0 && RemainingDistance() > squeeze)
        _squeezeLeft = squeeze;
    member.params.collisionQueryRange = _squeezeLeft > 0 ? 0.01f : SightRange * Radius;

    // The neighbours are those of the last step, so one may have left since. Those without a
    // destination are always given way to; between two travellers of priority 50 both steer, and
    // between 40 and 50 only the 50 does.
    const bool givesWay = std::any_of(member.neis, member.neis + member.nneis, [&](const dtCrowdNeighbour& near) {
        const dtCrowdAgent& other = *mesh.Crowd.getAgent(near.idx);
        return other.active &&
               (other.targetState != DT_CROWDAGENT_TARGET_VALID ||
                static_cast<NavOccupant*>(other.params.userData)->AvoidancePriority <= AvoidancePriority);
    });
    member.params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                                (givesWay && !IsStopped ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    member.params.maxSpeed = IsStopped ? 0 : Speed;
    member.params.maxAcceleration = Acceleration;
}

void NavAgent::AfterStep(dtCrowdAgent& member) {
    if (!_destination)
        return;
    Transform& transform = GetTransform();
    const float seconds = Time::Delta();
    _velocity = Level(member.vel);
    transform.SetPosition({member.npos[0], _position.y, member.npos[2]});
    if (glm::length(_velocity) > 0.1f * Speed)
        transform.SetEuler(
            {0, MoveTowardsAngle(YawOf(transform.Forward()), YawOf(_velocity), AngularSpeed * seconds), 0});
    // Read back rather than copied from the crowd, because `Join` tests for exact equality and any
    // rounding in the transform would cost the agent its path.
    _position = transform.Position();

    // Counts the distance it could have covered, not what it did, so the squeeze ends even for an
    // agent that is stuck.
    _squeezeLeft -= Speed * seconds;
    _heldUpFor += seconds;
    if (IsStopped || glm::distance(_position, _progressMark) > Headway * Radius) {
        _progressMark = _position;
        _heldUpFor = 0;
    }
    // Measured to the end of the path found, which may lie short of `_destination` when that
    // cannot be reached.
    if (glm::distance(Flat(_position), Level(member.targetPos)) <= StoppingDistance || _heldUpFor > Patience)
        DropDestination();
}

} // namespace QuorvexGames::Engine
