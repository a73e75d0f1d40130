#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBody.h"

#include <btBulletDynamicsCommon.h>

// Private to engine/physics.
namespace QuorvexGames::Engine {

/// Every present body, in one broad phase. Only pairs with a dynamic body reach the solver; triggers and queries ask
/// the broad phase themselves.
class PhysicsWorld final : private btOverlapFilterCallback {
public:
    std::array<LayerMask, Layers::Count> Matrix;
    std::uint32_t SceneryRevision = 0;

    PhysicsWorld();
    ~PhysicsWorld() override;
    static PhysicsWorld& Current() { return *Physics::Instance()._world; }

    void Add(PhysicsBody& body);
    void Remove(PhysicsBody& body);
    /// After the body's pose or shape changed.
    void Moved(PhysicsBody& body) {
        _dynamics.updateSingleAabb(&body.Body);
        NoteMoved(body);
    }
    const std::vector<PhysicsBody*>& Bodies() const { return _bodies; }

    /// Brings every body to its transform.
    void Sync();
    /// The bodies that pass the filter and whose bounds meet those of `shape`, anywhere along `motion`, oldest first.
    /// The answer lasts until the next call.
    const std::vector<PhysicsBody*>& Near(const PlacedShape& shape, Vec3 motion, const QueryFilter& filter);

    void Step(Vec3 gravity);
    void Interpolate();

private:
    struct TriggerReport;

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    void StepDynamics(Vec3 gravity);
    void ReportTouches();
    void StepTriggers();
    /// The solid bodies that the trigger's volume meets, oldest first.
    const std::vector<PhysicsBody*>& Inside(PhysicsBody& trigger);
    void NoteMoved(PhysicsBody& body) {
        if (!std::exchange(body.HasMoved, true))
            _moved.push_back(&body);
    }
    void ForgetMoves();

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadPhase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_broadPhase, &_solver, &_configuration};

    std::vector<PhysicsBody*> _bodies; ///< Oldest first, like the two below.
    std::vector<PhysicsBody*> _dynamicBodies;
    std::vector<PhysicsBody*> _triggers;
    std::vector<PhysicsBody*> _near;
    std::vector<TriggerReport> _reports; ///< Kept between the steps, like `_before`, to grow only once.
    std::vector<Ref<Collider>> _before;
    std::vector<PhysicsBody*>
        _moved; ///< The bodies that moved, changed shape or joined since the triggers last looked.
    std::uint64_t _joined = 0;
    double _steppedTime = 0; ///< Seconds of game time that the steps have covered.
};

} // namespace QuorvexGames::Engine
