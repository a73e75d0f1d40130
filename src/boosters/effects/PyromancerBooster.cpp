/*
 * Turns a ring of pooled items around a robot and damages the targets they touch. Use takes the
 * items and spreads their angles; from then on each finds its own place from the clock, so the
 * ring keeps its shape without the items knowing of each other. The robot lists the items' objects
 * too, and Dispose takes them off that list as it releases them.
 */
#include "boosters/effects/PyromancerBooster.h"

#include "boosters/effects/BoosterHit.h"
#include "engine/base/Time.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

void CircularItem::Initialize(Robot& robot, const CircularItemConfig& parameters, float angle) {
    _robot = robot;
    _config = parameters;
    _angle = angle;
    // Read once, so the ring stays at this height even if the robot's damage point later rises or
    // sinks.
    _defaultHeight = robot._damageTransform->Position().y;
    Preset();
}

void CircularItem::Release() {
    _robot = nullptr;
    PoolableObject::Release();
}

void CircularItem::OnTriggerEnter(Collider& other) {
    if (ITarget* target = ITarget::Of(other); _robot && CanHit(*_robot, target)) {
        _hitEffect->Play();
        IDamageable& victim = target->Damageable();
        const BoosterHit hit(*_robot, victim, _config._damagePercent);
        victim.TakeDamage(hit.Damage, *_robot, hit.IsCritical, true);
    }
}

// An item may be enabled before it has an owner, and then there is no place to go to.
void CircularItem::OnEnable() {
    if (_robot)
        Preset();
}

// Late, so that the ring is centred on where its owner has just gone.
void CircularItem::OnLateUpdate() {
    if (_robot)
        PlaceAt(Time::Now());
}

void CircularItem::Preset() {
    // One frame back, so the next late update moves it on and starts the trail in the right
    // direction. Clearing comes after the move, or the jump itself would leave a streak.
    PlaceAt(Time::Now() - Time::Delta());
    for (const Ref<TrailRenderer>& trail : _trails)
        trail->Clear();
}

void CircularItem::PlaceAt(double time) {
    // The sum is wrapped in double before it becomes a float, which keeps the motion smooth late
    // in a session. From 90 degrees at 180 a second, time 3 gives 630, hence 270.
    const Vec3 offset = YawDirection(float(std::fmod(_angle + _config._rotationSpeed * time, 360)));
    GetTransform().SetPosition(Flat(_robot->Position()) + offset * _config._rotationRadius + Axis::Up * _defaultHeight);
    GetTransform().SetRotation(LookRotation(-offset));
}

void PyromancerBooster::Use(Robot& robot) {
    _robot = robot;
    for (int i = 0; i < Config._itemsCount; ++i) {
        CircularItem& item = _pool.Take();
        // Three items start at 0, 120 and 240 degrees.
        item.Initialize(robot, Config._parameters, 360.0f * float(i) / Config._itemsCount);
        _items.emplace_back(item);
        robot._boosterEntities.emplace_back(item.GetObject());
    }
    Booster::Use(robot);
}

void PyromancerBooster::Dispose() {
    // The list is emptied first, so a second Dispose finds no items and never reaches for the
    // cleared robot.
    for (const Ref<CircularItem>& item : std::exchange(_items, {})) {
        item->Release();
        std::erase(_robot->_boosterEntities, Ref(&item->GetObject()));
    }
    _robot = nullptr;
    Booster::Dispose();
}

} // namespace QuorvexGames::Valdrune
