/*
 * Runs the simulation and finds what is near, touching or inside what. Bodies join and leave
 * through `Add` and `Remove`, which keep the lists in step with the library's world. A step syncs
 * the transforms, moves the dynamic bodies, raises their touches and then compares what each
 * trigger holds with what it held before. Bodies that moved are collected in `_moved`, so that a
 * resting trigger need only look at those. Callbacks to the game wait until the lists they might
 * change have been read. Between steps `Interpolate` places the objects of dynamic bodies.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"

namespace QuorvexGames::Engine {
namespace {

/// The library's own pools are sized for thousands of contacts; these fall back on the heap when they run out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

/// Whether the filter lets the body's role through: the half of `Passes` that reads nothing but the body.
bool Admits(const QueryFilter& filter, const PhysicsBody& body) {
    return body.Is.Collides && Layers::Contains(filter.Mask, body.Is.Layer) && (filter.Triggers || !body.Is.IsTrigger);
}

bool IsIgnored(const QueryFilter& filter, const PhysicsBody& body) {
    return filter.Ignored && body.Owner.GetTransform().IsWithin(filter.Ignored->GetTransform());
}

bool Passes(const QueryFilter& filter, const PhysicsBody& body) {
    return Admits(filter, body) && !IsIgnored(filter, body);
}

/// Whether the bounds that the broad phase keeps for the body meet `bounds`, as its own tests decide.
bool BoundsMeet(const PhysicsBody& body, const btDbvtVolume& bounds) {
    // The cast holds only while the broad phase is the library's dynamic tree, whose proxies are
    // of this type.
    return Intersect(static_cast<const btDbvtProxy*>(body.Body.getBroadphaseHandle())->leaf->volume, bounds);
}

/// Gathers what the broad phase finds in a box, or in a box moved along a line.
struct Gatherer final : btBroadphaseRayCallback {
    const QueryFilter& Filter;
    std::vector<PhysicsBody*>& Found;

    Gatherer(const QueryFilter& filter, std::vector<PhysicsBody*>& found) : Filter(filter), Found(found) {}

    void Aim(Vec3 motion) {
        m_lambda_max = glm::length(motion);
        for (int axis = 0; axis < 3; ++axis) {
            // This is one over the unit direction: a motion of (3, 0, 4) has length 5 and gives
            // 5/3, a huge number in place of a division by zero, and 5/4. The length must be set
            // first.
            m_rayDirectionInverse[axis] = motion[axis] == 0 ? BT_LARGE_FLOAT : m_lambda_max / motion[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0;
        }
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (PhysicsBody& body = PhysicsBody::Of(*proxy); Passes(Filter, body))
            Found.push_back(&body);
        return true;
    }
};

} // namespace

struct PhysicsWorld::TriggerReport {
    Ref<Collider> Trigger, Other;
    void (Component::*Hook)(Collider&);

    /// An earlier hook may have switched either side off, which calls off everything but an exit.
    bool Stands() const {
        return Trigger && Other &&
               (Hook == &Component::OnTriggerExit || (Trigger->IsActiveAndEnabled() && Other->IsActiveAndEnabled()));
    }

    void Tell(const Collider& receiver, Collider& about) const {
        const auto& components = receiver.GetObject().Components();
        // An index, with the size read anew each round, because a hook may add components.
        // `Stands` is asked again before each one, as the last hook may have called the rest off.
        for (std::size_t i = 0; i < components.size() && Stands(); ++i)
            if (Component& component = *components[i]; component.IsActiveAndEnabled())
                Guarded([&] { (component.*Hook)(about); });
    }
};

PhysicsWorld::PhysicsWorld() : _configuration(SmallPools()) {
    Matrix.fill(Layers::All);
    // Makes the pair cache ask `needBroadphaseCollision` before it keeps a pair.
    _dynamics.getPairCache()->setOverlapFilterCallback(this);
    // The library then updates the bounds of active bodies only. Bodies that it does not move are
    // set to sleep, so their moves have to be reported through `Moved`, as `ReadTransform` does.
    _dynamics.setForceUpdateAllAabbs(false);
    _dynamics.getSolverInfo().m_numIterations = 4; // Enough for loose pieces; nothing is stacked.
}

PhysicsWorld::~PhysicsWorld() = default;

bool PhysicsWorld::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto hits = [this](const PhysicsBody& body, const PhysicsBody& other) {
        const RigidBody* rigidBody = body.GetRigidBody();
        return body.Is.IsSolid() && Layers::Contains(Matrix[body.Is.Layer], other.Is.Layer) &&
               !(rigidBody && rigidBody->PassesThrough == &other.Owner.GetObject());
    };
    const PhysicsBody& a = PhysicsBody::Of(*first);
    const PhysicsBody& b = PhysicsBody::Of(*second);
    // Both sides must agree, and one must be dynamic. As `hits` wants both to be solid, triggers
    // never reach the solver; `StepTriggers` looks after them.
    return (a.Is.IsDynamic || b.Is.IsDynamic) && hits(a, b) && hits(b, a);
}

void PhysicsWorld::Add(PhysicsBody& body) {
    // A body that rejoins gets a new number and counts as the youngest, which keeps `_bodies`
    // sorted by `Order`.
    body.Order = ++_joined;
    _bodies.push_back(&body);
    if (body.Is.IsDynamic)
        _dynamicBodies.push_back(&body);
    if (body.Is.Collides && body.Is.IsTrigger)
        _triggers.push_back(&body);
    // Adds 1 for scenery and 0 for the rest. `Remove` adds as well instead of subtracting, so one
    // piece going and another coming still shows as a change.
    SceneryRevision += body.Is.IsScenery;
    _dynamics.addRigidBody(&body.Body);
    body.Inside = {};
    NoteMoved(body);
}

void PhysicsWorld::Remove(PhysicsBody& body) {
    _dynamics.removeRigidBody(&body.Body);
    SceneryRevision += body.Is.IsScenery;
    for (auto* list : {&_bodies, &_dynamicBodies, &_triggers})
        std::erase(*list, &body);
    if (std::exchange(body.HasMoved, false))
        std::erase(_moved, &body);
    // Only the findings lose the body. The trigger's `Contacts` keep it, and that is how the next
    // step notices that it has gone and reports an exit.
    for (PhysicsBody* trigger : _triggers)
        std::erase(trigger->Inside.Bodies, &body);
}

void PhysicsWorld::Sync() {
    for (PhysicsBody* body : _bodies)
        body->FollowTransform();
}

const std::vector<PhysicsBody*>& PhysicsWorld::Near(const PlacedShape& shape, Vec3 motion, const QueryFilter& filter) {
    btVector3 min, max;
    shape.Shape.getAabb(shape.Pose, min, max);
    _near.clear();
    Gatherer gatherer(filter, _near);
    if (motion == Vec3()) {
        _broadPhase.aabbTest(min, max, gatherer);
    } else {
        const btVector3& from = shape.Pose.getOrigin();
        gatherer.Aim(motion);
        _broadPhase.rayTest(from, from + ToBullet(motion), gatherer, min - from, max - from);
    }
    // The tree's own order depends on how it was built; sorting by age makes equal worlds give
    // equal answers. The bounds are only a rough test, so callers still have to measure.
    std::ranges::sort(_near, {}, &PhysicsBody::Order);
    return _near;
}

void PhysicsWorld::Step(Vec3 gravity) {
    PROFILE_SCOPE("Physics.Step");
    // Counts even when nothing is dynamic, for `Interpolate` measures the time since the last step
    // from here.
    _steppedTime += Time::PhysicsStep;
    if (!_dynamicBodies.empty())
        StepDynamics(gravity);
    if (!_triggers.empty())
        StepTriggers();
    else
        ForgetMoves();
}

void PhysicsWorld::StepDynamics(Vec3 gravity) {
    // Moves by the game must arrive before `BeforeStep` records the poses from which `Interpolate`
    // starts.
    Sync();
    for (PhysicsBody* body : _dynamicBodies)
        body->BeforeStep(gravity);
    // With 0 substeps the library makes a single step of exactly this length and keeps no time of
    // its own.
    _dynamics.stepSimulation(Time::PhysicsStep, 0);
    for (PhysicsBody* body : _dynamicBodies)
        Moved(*body);
    ReportTouches();
}

void PhysicsWorld::ReportTouches() {
    // Touches are gathered first, because a subscriber may remove bodies and so change the
    // manifolds being walked. For the same reason both sides are checked again before each call.
    std::vector<std::pair<Ref<RigidBody>, Ref<Collider>>> touches;
    const auto note = [&](PhysicsBody& body, const PhysicsBody& other) {
        if (RigidBody* rigidBody = body.GetRigidBody(); rigidBody && rigidBody->Touched.HasSubscribers())
            touches.emplace_back(rigidBody, other.Owner);
    };
    for (int i = 0; i < _dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_dispatcher.getManifoldByIndexInternal(i);
        if (manifold.getNumContacts() == 0)
            continue;
        note(PhysicsBody::Of(*manifold.getBody0()), PhysicsBody::Of(*manifold.getBody1()));
        note(PhysicsBody::Of(*manifold.getBody1()), PhysicsBody::Of(*manifold.getBody0()));
    }
    for (const auto& [rigidBody, other] : touches)
        if (rigidBody && other && rigidBody->IsActiveAndEnabled())
            Guarded([&] { rigidBody->Touched.Raise(*other); });
}

void PhysicsWorld::StepTriggers() {
    Sync();
    for (PhysicsBody* trigger : _triggers) {
        // The old contacts are struck off as they are found again. If A and B were inside and now
        // B and C are, B is struck off and stays, C was not there and enters, and A is left over
        // and exits.
        _before.assign(trigger->Contacts.begin(), trigger->Contacts.end());
        trigger->Contacts.clear();
        for (const PhysicsBody* other : Inside(*trigger)) {
            const Ref<Collider>& inside = trigger->Contacts.emplace_back(other->Owner);
            const bool isNew = std::erase(_before, inside) == 0;
            _reports.push_back(
                {trigger->Owner, inside, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay});
        }
        for (const Ref<Collider>& gone : _before)
            _reports.push_back({trigger->Owner, gone, &Component::OnTriggerExit});
    }

    // Must follow the last trigger's look and come before the hooks: a move made by a hook belongs
    // to the next step and would be lost if it were forgotten afterwards.
    ForgetMoves();

    // Hooks run only now, because they add and remove bodies.
    for (const TriggerReport& report : _reports) {
        if (!report.Stands())
            continue;
        report.Tell(*report.Trigger, *report.Other);
        report.Tell(*report.Other, *report.Trigger);
    }
    _reports.clear();
}

const std::vector<PhysicsBody*>& PhysicsWorld::Inside(PhysicsBody& trigger) {
    PhysicsBody::Findings& inside = trigger.Inside;
    const LayerMask mask = Matrix[trigger.Is.Layer];
    // Any of these can change the answer for bodies that have not moved themselves, so the stored
    // findings are dropped and the whole volume is searched again.
    if (!inside.IsCurrent || trigger.HasMoved || inside.Mask != mask ||
        inside.Parenting != Transform::ParentingVersion()) {
        const PlacedShape volume = trigger.Placed();
        btVector3 min, max;
        volume.Shape.getAabb(volume.Pose, min, max);
        inside.Bounds = btDbvtVolume::FromMM(min, max);
        inside.Mask = mask;
        inside.Parenting = Transform::ParentingVersion();
        inside.IsCurrent = true;
        inside.Bodies.clear();
        for (PhysicsBody* other : Near(volume, {}, {mask, &trigger.Owner.GetObject()}))
            if (Touch(volume, other->Placed()))
                inside.Bodies.push_back(other);
        return inside.Bodies;
    }

    // Nothing else can have come in or gone out. The trigger itself is read only for a body that comes near it.
    for (PhysicsBody* other : _moved) {
        // Each moved body is taken out and put back only if it still passes. The tests are those
        // of the full search, the cheap ones first, and `upper_bound` restores the order by age,
        // so both ways give the same list.
        std::erase(inside.Bodies, other);
        if (Admits({mask}, *other) && BoundsMeet(*other, inside.Bounds) &&
            !IsIgnored({.Ignored = &trigger.Owner.GetObject()}, *other) && Touch(trigger.Placed(), other->Placed()))
            inside.Bodies.insert(std::ranges::upper_bound(inside.Bodies, other->Order, {}, &PhysicsBody::Order), other);
    }
    return inside.Bodies;
}

void PhysicsWorld::ForgetMoves() {
    for (PhysicsBody* body : _moved)
        body->HasMoved = false;
    _moved.clear();
}

void PhysicsWorld::Interpolate() {
    // With steps of 0.02 s, 0.015 s after the last one gives 0.75, three quarters of the way
    // between the last two poses. Objects are thus shown up to one step late, and never beyond the
    // newest pose.
    const float progress = Clamp01(float(Time::Now() - _steppedTime) / Time::PhysicsStep);
    for (PhysicsBody* body : _dynamicBodies) {
        // Takes in a move the game has made since the last sync, which `LeadTransform` would
        // otherwise overwrite.
        body->FollowTransform();
        body->LeadTransform(progress);
    }
}

} // namespace QuorvexGames::Engine
