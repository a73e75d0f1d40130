/*
 * Ties one collider to one Bullet body and carries poses both ways between the transform and the
 * simulation. `Refresh` compares the role the collider should have with the one it joined with,
 * and on a difference takes the body out, sets it up and puts it back. `ReadTransform` brings the
 * game's changes in; `BeforeStep` and `LeadTransform` frame a step and write the result out. The
 * known pose and version, shared by both directions, tell a move by the game from one written
 * here. `Measure` and `Touch` are the exact tests between two shapes.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

namespace QuorvexGames::Engine {
namespace {

constexpr float SmallestHalfExtent = 0.01f; ///< Things that shrink to nothing still need a volume.

btPointCollector ClosestPoints(const PlacedShape& first, const PlacedShape& second,
                               btConvexPenetrationDepthSolver* depthSolver) {
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector detector(&first.Shape, &second.Shape, &simplex, depthSolver);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = first.Pose;
    input.m_transformB = second.Pose;
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    return closest;
}

} // namespace

Gap Measure(const PlacedShape& first, const PlacedShape& second) {
    btGjkEpaPenetrationDepthSolver depthSolver;
    const btPointCollector closest = ClosestPoints(first, second, &depthSolver);
    // Without a result the shapes count as just touching: a distance of 0 ends a cast as a hit but
    // gives a character nothing to be pushed out of.
    if (!closest.m_hasResult)
        return {0, Axis::Up, FromBullet(first.Pose.getOrigin())};
    return {closest.m_distance, FromBullet(closest.m_normalOnBInWorld), FromBullet(closest.m_pointInWorld)};
}

bool Touch(const PlacedShape& first, const PlacedShape& second) {
    // Without a depth solver, shapes whose cores cross have no closest points.
    const btPointCollector closest = ClosestPoints(first, second, nullptr);
    return !closest.m_hasResult || closest.m_distance <= 0;
}

PhysicsBody::PhysicsBody(Collider& owner) : _transform(owner.GetTransform()), Owner(owner) {
    // Both forms of `Of` find their way back through this pointer, so they may be used only on
    // objects that belong to a `PhysicsBody`.
    Body.setUserPointer(this);
}

PhysicsBody::~PhysicsBody() {
    // The world's lists hold plain pointers, so the body has to leave them before its members go.
    if (Is.IsPresent())
        PhysicsWorld::Current().Remove(*this);
}

PhysicsBody& PhysicsBody::Of(const btCollisionObject& object) {
    return *static_cast<PhysicsBody*>(object.getUserPointer());
}

PhysicsBody& PhysicsBody::Of(const btBroadphaseProxy& proxy) {
    return Of(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

void PhysicsBody::Refresh() {
    const RigidBody* rigidBody = GetRigidBody();
    const Role role{.Layer = Owner.GetObject().Layer(),
                    .Collides = Owner.IsActiveAndEnabled(),
                    .IsTrigger = Owner.IsTrigger(),
                    .IsDynamic = rigidBody && rigidBody->IsActiveAndEnabled() && !rigidBody->IsKinematic(),
                    .IsScenery = Owner.IsScenery()};
    // Mass, friction and the like are no part of the role, so a change to those alone ends here,
    // and the body keeps the values it joined with.
    if (role == Is)
        return;

    const Role before = Is;
    // `Remove` reads `Is` to see whether scenery goes, so it must run before the new role is
    // stored, and `Add` after it.
    if (before.IsPresent())
        PhysicsWorld::Current().Remove(*this);
    Is = role;
    // A trigger that stops forgets its contacts, so no exit is reported for them. One that only
    // changes its layer keeps them, and what stays inside gets no second enter.
    if (!role.Collides || !role.IsTrigger)
        Contacts.clear();
    if (!role.IsPresent())
        return;

    // The order counts: this makes the shape and sets the rotation from which `SetUpMotion` works
    // out the inertia, and the world needs both when the body joins.
    ReadTransform();
    // A moving body that rejoins because of, say, a new layer flies on; one that has just become
    // dynamic starts at rest.
    SetUpMotion(before.IsDynamic && role.IsDynamic);
    PhysicsWorld::Current().Add(*this);
}

void PhysicsBody::SetUpMotion(bool keepVelocity) {
    if (!keepVelocity) {
        Body.setLinearVelocity({0, 0, 0});
        Body.setAngularVelocity({0, 0, 0});
    }
    btVector3 inertia(0, 0, 0);
    if (Is.IsDynamic) {
        const RigidBody& settings = *GetRigidBody();
        _shape->calculateLocalInertia(settings.Mass, inertia);
        Body.setMassProps(settings.Mass, inertia);
        Body.setFriction(settings.Friction);
        Body.setRestitution(settings.Bounciness);
        Body.setDamping(0, settings.AngularDamping);
        Body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A contact multiplies the values of both sides, so these leave it to the moving one.
        Body.setMassProps(0, inertia);
        Body.setFriction(1);
        Body.setRestitution(1);
        Body.forceActivationState(ISLAND_SLEEPING);
    }
    Body.updateInertiaTensor();
}

void PhysicsBody::ReadTransform() {
    if (const Vec3 halfExtents = glm::max(Owner.HalfExtents(), SmallestHalfExtent); halfExtents != _halfExtents)
        MakeShape(halfExtents);

    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    const auto pose = [&] {
        return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(Owner.WorldCenter()));
    };
    if (!Is.IsDynamic) {
        // Of a body that the steps do not move, the library reads the pose alone; `SetUpMotion` sets the rest when it
        // starts to move.
        Body.getWorldTransform() = pose();
    } else {
        // A body in flight whose transform was only scaled keeps its own pose, which is ahead of the transform's.
        const bool isInFlight = Body.getInvMass() > 0 && Body.isInWorld();
        if (!isInFlight || position != _knownPosition || rotation != _knownRotation) {
            // The pose before the step jumps along with the body, or `LeadTransform` would sweep
            // the object from its old place to the new one.
            _poseBeforeStep = pose();
            Body.setCenterOfMassTransform(_poseBeforeStep);
        }
        _knownPosition = position;
        _knownRotation = rotation;
    }
    _version = _transform.Version();
    _isStale = false;
    // A body that is just joining is not in the world yet; `Add` notes its move instead.
    if (Body.isInWorld())
        PhysicsWorld::Current().Moved(*this);
}

void PhysicsBody::MakeShape(Vec3 half) {
    _halfExtents = half;
    switch (Owner.GetForm()) {
    case Collider::Form::Box: _shape = std::make_unique<btBoxShape>(ToBullet(half)); break;
    case Collider::Form::Sphere: _shape = std::make_unique<btSphereShape>(half.x); break;
    // The library wants the distance between the centres of the caps: a radius of 0.5 and a half
    // height of 1 give 2 * (1 - 0.5) = 1, for 2 in all.
    case Collider::Form::Capsule: _shape = std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x)); break;
    }
    // The assignment above has already freed the old shape, so the body must get the new one
    // before anything else uses it.
    Body.setCollisionShape(_shape.get());
}

void PhysicsBody::BeforeStep(Vec3 gravity) {
    _poseBeforeStep = Body.getWorldTransform();
    const RigidBody* rigidBody = GetRigidBody();
    Body.setGravity(ToBullet(rigidBody && rigidBody->UsesGravity() ? gravity : Vec3()));
}

void PhysicsBody::LeadTransform(float progress) {
    const btTransform& pose = Body.getWorldTransform();
    const btQuaternion turn = _poseBeforeStep.getRotation().slerp(pose.getRotation(), progress).normalized();
    const Quat rotation(turn.w(), turn.x(), turn.y(), turn.z());
    const Vec3 center = FromBullet(_poseBeforeStep.getOrigin().lerp(pose.getOrigin(), progress));

    _transform.SetRotation(rotation);
    // The body's origin is the collider's centre, not the object's. Unrotated, with a centre 1 up,
    // a scale of 2 and the body at height 5, the object belongs at 5 - 1 * 2 = 3.
    _transform.SetPosition(center - rotation * (Owner.Center() * _transform.Scale()));
    // Read back rather than kept from above, because `ReadTransform` compares exactly and the
    // transform may answer with slightly different numbers. With the version noted too, the next
    // sync does not take this for a move by the game.
    _knownPosition = _transform.Position();
    _knownRotation = _transform.Rotation();
    _version = _transform.Version();
}

} // namespace QuorvexGames::Engine
