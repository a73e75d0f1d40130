/*
 * Plays a battle by choosing a goal for the player's robot and turning it into a joystick angle.
 * Fight waits for play to begin, then repeats a decision, the caller's extra action and a few
 * frames until play stops. A missing goal means letting go of the stick, and the robot then stands
 * and fires. The stick stays as last set between decisions, so whoever steers has to decide again
 * or release it.
 */
#include "drive/Driver.h"

#include "combat/GameLayers.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "match/GameManager.h"
#include "match/pickups/Battery.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr float FiringRange = 42;    ///< Well within every gun's detection.
constexpr float BatteryInReach = 30; ///< One so near is fetched even under fire.
constexpr int ReactionFrames = 6;
constexpr float LongestMatch = 900; ///< Seconds, with many overtimes.

/// The nearest of the places offered.
class Nearest {
public:
    std::optional<Vec3> Place;
    float Distance = Physics::Unlimited;

    explicit Nearest(Vec3 from) : _from(from) {}

    void Offer(Vec3 place) {
        // The strict comparison keeps the earlier of two equally near places, and with no offers
        // Place stays empty.
        if (const float distance = glm::length(Flat(place - _from)); distance < Distance) {
            Distance = distance;
            Place = place;
        }
    }

private:
    Vec3 _from;
};

bool HasLineOfFire(Vec3 from, Vec3 to) {
    // The ray starts 5 above the ground point and runs level, so a difference in height does not
    // tilt it.
    const Ray ray{from + Axis::Up * 5.0f, Normalized(Flat(to - from))};
    return !Physics::SphereCast(ray, 2, glm::distance(from, to), {GameLayers::MaskOf(GameLayers::Default)});
}

/// None when it should stand, and so fire.
std::optional<Vec3> ChooseGoal(const Robot& player) {
    const GameManager& game = GameManager::Instance();
    Nearest enemy(player.Position()), battery(player.Position());
    for (const Ref<Robot>& robot : game.CurrentRobots())
        if (robot->Team != player.Team && !robot->IsDead && !robot->IsInvincible())
            enemy.Offer(robot->Position());
    for (const Ref<Battery>& candidate : game.LiveBatteries())
        battery.Offer(candidate->GetTransform().Position());

    if (battery.Distance < BatteryInReach)
        return battery.Place;
    // The range test comes first because enemy.Place is empty until some enemy has been offered.
    if (enemy.Distance < FiringRange && player.CurrentTarget && HasLineOfFire(player.Position(), *enemy.Place))
        return std::nullopt;
    // With no shot to take, a battery at any distance goes before an enemy; if there is neither,
    // the empty result also means standing.
    return battery.Place ? battery.Place : enemy.Place;
}

} // namespace

void Driver::SteerAsPlayer() {
    const Robot* player = Player::Instance()._robot.Get();
    const auto goal = player && player->IsUsed() && !player->IsDead ? ChooseGoal(*player) : std::nullopt;
    if (goal)
        HoldJoystick(YawOf(Navigation::NextCorner(player->Position(), *goal) - player->Position()));
    else
        ReleaseJoystick();
}

void Driver::SteerTowards(Vec3 goal) {
    const Robot& player = *Player::Instance()._robot;
    // A living target is fought standing, so the goal waits until it is dead or lost.
    if (player.CurrentTarget && !player.CurrentTarget->Damageable().IsDead)
        ReleaseJoystick();
    else
        HoldJoystick(YawOf(goal - player.Position()));
}

void Driver::Fight(const Action& meanwhile) {
    const auto isInPlay = [] { return GameManager::TryInstance() && GameManager::Instance().IsGameplay; };
    Until(isInPlay, 10, "a battle");
    for (float seconds = 0; isInPlay(); seconds += ReactionFrames * FrameTime) {
        if (seconds > LongestMatch)
            throw StepFailed("the battle does not end");
        SteerAsPlayer();
        if (meanwhile)
            meanwhile();
        Step(ReactionFrames);
    }
    // The stick's finger may still be down from the last decision.
    ReleaseJoystick();
    Until("NoThanks");
}

} // namespace QuorvexGames::Drive
