/*
 * Turns trait records into objects that change a robot's stats. The factory picks a class by the
 * record's type, the composite collects the traits, and Apply runs them on one stats container.
 * Most traits add fixed amounts once, whereas RampageTrait subscribes to the robot's events and
 * keeps adjusting its damage bonus.
 */
#include "talents/Traits.h"

#include "combat/robot/Robot.h"
#include "engine/base/Log.h"
namespace QuorvexGames::Valdrune::Talents {

namespace {

using Stats = TraitsStatsContainer;

class BaseTrait : public ITrait {
public:
    explicit BaseTrait(const TraitData& data) : _data(data) {}

protected:
    // Held by value, so a trait does not depend on the record it was made from.
    TraitData _data;
};

/// Adds the record's value to one stat and its chance to another; either may be left out.
template <float Stats::* ByValue, float Stats::* ByChance = nullptr>
class StatTrait final : public BaseTrait {
public:
    using BaseTrait::BaseTrait;

    // The parts left out vanish at compile time. The amounts are added, not assigned, so traits on
    // the same stat stack: 10 and 5 give 15.
    void Apply(Stats& stats) const override {
        if constexpr (ByValue != nullptr)
            stats.*ByValue += _data._value;
        if constexpr (ByChance != nullptr)
            stats.*ByChance += _data._chance;
    }
};

using BonusHpTrait = StatTrait<&Stats::BonusHpPercents>;
using BonusDamageTrait = StatTrait<&Stats::BonusDamagePercents>;
using BonusMoveSpeedTrait = StatTrait<&Stats::BonusMoveSpeedPercents>;
using BonusReloadSpeedTrait = StatTrait<&Stats::BonusReloadSpeedPercents>;
using DamageReturnTrait = StatTrait<&Stats::DamageReturnPercents>;
using DamageDodgeTrait = StatTrait<nullptr, &Stats::DamageDodgeChance>;
using CriticalStrikeTrait = StatTrait<&Stats::CriticalDamage, &Stats::CriticalChance>;
using GunslingerTrait = StatTrait<nullptr, &Stats::OneShotChance>;
using FullReloadTrait = StatTrait<nullptr, &Stats::FullReloadChance>;

/// More damage while the robot's health is at most the record's chance, as a share of its maximum.
class RampageTrait final : public BaseTrait {
public:
    using BaseTrait::BaseTrait;

    void Apply(Stats& stats) const override {
        // The handlers outlive this trait, so they capture a copy of the record instead of this.
        // The flag is shared because follow is copied into three handlers, which must agree on
        // whether the bonus is on.
        Robot& robot = *stats.Robot;
        // The robot drops its subscribers, and with them this state, when it goes back to its pool.
        const auto follow = [&robot, data = _data, isOn = std::make_shared<bool>()](bool canTurnOn) {
            // The chance is a percentage here: with a maximum of 2000 and a chance of 30, the
            // threshold is 600.
            const float threshold = robot.MaxHp * data._chance / 100;
            Log::Info("Rampage: {} {}", robot.CurrentHp(), threshold);
            // Damage may only switch the bonus on, healing and respawning only off. At a threshold
            // of 600, a hit down to 600 turns it on, and a heal must pass 600 to end it.
            if (*isOn == canTurnOn || (robot.CurrentHp() <= threshold) != canTurnOn)
                return;
            *isOn = canTurnOn;
            // The flag makes additions and removals alternate, so the bonus never stacks with
            // itself.
            robot.Stats().BonusDamagePercents += canTurnOn ? data._value : -data._value;
        };
        robot.DamageReceived.Subscribe(&robot, [follow](float) { follow(true); });
        robot.OnHeal.Subscribe(&robot, [follow] { follow(false); });
        robot.Respawned.Subscribe(&robot, [follow] { follow(false); });
    }
};

} // namespace

void TraitsComposite::Add(std::unique_ptr<ITrait> trait) {
    if (trait)
        _traits.push_back(std::move(trait));
}

void TraitsComposite::Apply(Stats& stats) const {
    for (const auto& trait : _traits)
        trait->Apply(stats);
}

std::unique_ptr<ITrait> TraitsFactory::CreateTraitByTraitData(const TraitData& data) {
    switch (data._type) {
        using enum TalentTraitType;
    case None: return nullptr;
    case Hp: return std::make_unique<BonusHpTrait>(data);
    case Damage: return std::make_unique<BonusDamageTrait>(data);
    case MoveSpeed: return std::make_unique<BonusMoveSpeedTrait>(data);
    case ReloadTime: return std::make_unique<BonusReloadSpeedTrait>(data);
    case DamageReturn: return std::make_unique<DamageReturnTrait>(data);
    case DamageDodge: return std::make_unique<DamageDodgeTrait>(data);
    case CriticalStrike: return std::make_unique<CriticalStrikeTrait>(data);
    case Rampage: return std::make_unique<RampageTrait>(data);
    case Gunslinger: return std::make_unique<GunslingerTrait>(data);
    case FullReload: return std::make_unique<FullReloadTrait>(data);
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the enum.
    Fail("Type: {} is no kind of trait", int(data._type));
}

} // namespace QuorvexGames::Valdrune::Talents
