/*
 * Surrounds the robot with a pooled field that hurts what its owner can hit, once per delay.
 * `EMField` picks the item for the arena's illumination and ties it to the robot, and the item
 * then times its own pulses until `Dispose` releases it.
 */
#include "boosters/effects/EMField.h"

#include "boosters/effects/BoosterHit.h"
#include "combat/GameLayers.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/ParticleSystem.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "ui/motion/CopyPosition.h"

namespace QuorvexGames::Valdrune {

void EMFieldItem::Initialize(Robot& robot, const EMFieldConfig& config) {
    constexpr float DrawnRadius = 10;
    _robot = robot;
    _config = &config;
    _currentDelay = config._delay;
    // The robot's destruction only switches the field off. It stays bound to the robot, and a
    // respawn brings it back.
    robot.Destroyed.Subscribe(this, [this] { GetObject().SetActive(false); });
    robot.Respawned.Subscribe(this, [this] { GetObject().SetActive(true); });
    _tracer->SetTarget(&robot.GetTransform(), config._positionOffset);
    // The effect is drawn for a radius of 10, so a radius of 5 needs a scale of 0.5.
    GetTransform().SetLocalScale(config._radius / DrawnRadius);
}

void EMFieldItem::Release() {
    // Without unsubscribing, the former robot could still switch an item that by then serves
    // another.
    if (Robot* robot = std::exchange(_robot, nullptr).Get()) {
        robot->Destroyed.Unsubscribe(this);
        robot->Respawned.Unsubscribe(this);
    }
    _tracer->SetTarget(nullptr);
    PoolableObject::Release();
}

void EMFieldItem::OnUpdate() {
    if (!_robot)
        return;
    // The first pulse waits a full delay. The frame that uses up the delay returns too, so the
    // pulse comes one frame later.
    if (_currentDelay > 0) {
        _currentDelay -= Time::Delta();
        return;
    }
    _currentDelay = _config->_delay;
    Pulse();
}

void EMFieldItem::Pulse() {
    using namespace GameLayers;
    _pulseEffect->Play();
    Valdrune::Robot& owner = *_robot;

    // Robots get the buffer first, so that no number of walls hides one.
    std::span<Collider*> room = _enemiesBuffer;
    for (const LayerMask layers : {MaskOf(GameLayers::Robot), MaskOf(Wall, Chest)}) {
        const auto found = Physics::OverlapSphere(owner._damageTransform->Position(), _config->_radius, room,
                                                  {layers, &owner.GetObject()});
        // The second search writes behind the first: if 3 of 16 places went to robots, walls and
        // chests share the other 13.
        room = room.subspan(found.size());
    }
    // Only the part filled just now; the rest may hold colliders of earlier pulses.
    for (const Collider* collider : std::span(_enemiesBuffer).first(_enemiesBuffer.size() - room.size())) {
        if (ITarget* target = ITarget::Of(*collider); CanHit(owner, target)) {
            IDamageable& victim = target->Damageable();
            victim.TakeDamage(BoosterHit(owner, victim, _config->_damagePercent).Damage, owner, false, false);
        }
    }
}

void EMField::Use(Robot& user) {
    _item = _pool.Take({&Config, LevelManager::Instance().Arena->_illumination});
    _item->Initialize(user, Config);
    Booster::Use(user);
}

void EMField::Dispose() {
    // Empty if the use ended before the match did.
    if (_item)
        std::exchange(_item, nullptr)->Release();
    Booster::Dispose();
}

} // namespace QuorvexGames::Valdrune
