/*
 * Owns the one mesh in use, answers the game's queries on it and steps the crowd. The mesh belongs
 * to the surface enabled last; `Mesh` bakes it on first need and afterwards brings it up to date
 * with the scenery, so callers fetch it anew instead of keeping the pointer. `Update` runs `Join`
 * and `BeforeStep` for the occupants, then one crowd step, then `AfterStep`.
 */
#include "engine/navigation/Navigation.h"

#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"

namespace QuorvexGames::Engine {

void NavSurface::OnEnable() {
    Navigation& navigation = Navigation::Instance();
    navigation.DropMesh();
    navigation._surfaces.push_back(this);
}

void NavSurface::OnDisable() {
    Navigation& navigation = Navigation::Instance();
    // Only the last surface can have a mesh. When it goes, the one enabled before it is baked at
    // the next call of `Mesh`.
    if (navigation._surfaces.back() == this)
        navigation.DropMesh();
    std::erase(navigation._surfaces, this);
}

Navigation::Navigation() = default;

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::Sample(Vec3 point, float range) {
    const NavMesh* mesh = Instance().Mesh();
    const auto place = mesh ? mesh->Nearest(point, range) : std::nullopt;
    if (!place)
        return std::nullopt;
    return Vec3(place->Point.x, point.y, place->Point.z);
}

bool Navigation::CanReach(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Instance().Mesh();
    if (!mesh)
        return false;
    const auto start = mesh->Nearest(from);
    const auto end = mesh->Nearest(to);
    // A path alone is not enough, since `FindPath` also returns one that stops short.
    return start && end && mesh->FindPath(*start, *end).IsComplete;
}

Vec3 Navigation::NextCorner(Vec3 from, Vec3 to) {
    const NavMesh* mesh = Instance().Mesh();
    const auto start = mesh ? mesh->Nearest(from) : std::nullopt;
    const auto end = mesh ? mesh->Nearest(to) : std::nullopt;
    // Falls back to `to`, that is straight ahead, without a mesh, a place near either end or a
    // corner more than a cell away.
    return start && end ? mesh->FirstCorner(start->Point, mesh->FindPath(*start, *end)).value_or(to) : to;
}

NavMesh* Navigation::Mesh() {
    if (_mesh)
        _mesh->FollowScenery();
    else if (!_surfaces.empty())
        _mesh = std::make_unique<NavMesh>(*_surfaces.back());
    return _mesh.get();
}

void Navigation::DropMesh() {
    for (NavOccupant* occupant : _occupants)
        occupant->Leave();
    _mesh.reset();
}

void Navigation::Update() {
    const float seconds = Time::Delta();
    NavMesh* mesh = _occupants.empty() || seconds <= 0 ? nullptr : Mesh();
    if (!mesh)
        return;
    PROFILE_SCOPE("Navigation.Update");

    for (NavOccupant* occupant : _occupants) {
        // Has to be read before `Join`, which overwrites `_position`. A move of 0.1 units in 0.02
        // seconds is passed on as 5 units a second; without a slot `_position` is out of date and
        // counts for nothing.
        const Vec3 moved = occupant->_slot < 0 ? Vec3() : occupant->GetTransform().Position() - occupant->_position;
        if (dtCrowdAgent* member = occupant->Join(*mesh))
            occupant->BeforeStep(*mesh, *member, Flat(moved) / seconds);
    }
    mesh->Crowd.update(seconds, nullptr);
    for (NavOccupant* occupant : _occupants)
        if (occupant->_slot >= 0)
            occupant->AfterStep(*mesh->Crowd.getEditableAgent(occupant->_slot));
}

} // namespace QuorvexGames::Engine
