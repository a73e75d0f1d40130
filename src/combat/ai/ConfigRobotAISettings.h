#pragma once

#include "engine/base/Math.h"
#include "engine/storage/Record.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// How the bots of one mode behave. A range is (least, most) seconds.
class ConfigRobotAISettings final : public ConfigAsset {
public:
    Vec2 _idleDurationRange{0.5f, 1};
    Vec2 _moveDurationRange{1, 2};
    Vec2 _attackSwitchToMoveDurationRange{2, 5};
    Vec2 _fleeDurationRange{2, 5};
    Vec2 _chaseDurationRange{10, 20};
    float _chaseStopAfterRecievingDamageValue = 100; ///< Hit points whose loss ends a chase.
    float _teaseMaxDistance = 55;
    float _teaseMinDistance = 27.5f;
    Vec2 _teaseDurationRange{2.5f, 3.5f};
    float _staggeredThreshold = 1.5f; ///< Times the sum of their radii: how near two walkers come before one waits.
    Vec2 _staggeredDurationRange{0.5f, 3};
    float _batterySenseDistance = 100;      ///< At leisure it fetches batteries this near.
    float batteryAdvanceSenseDistance = 70; ///< And for those this near it breaks off a fight.
    int _batteryRetreatNumbers = 0;         ///< It takes this many batteries to safety.
    Vec2 _battleRetreatIdleDurationRange{0.5f, 1};
    Vec2 _avoidFightingDurationRange{10, 20};
    float _hpToFlee = 40; ///< Hit points, not percent.
    int _minEnemiesToStartFleeing = 3;
    int _maxEnemiesToStopFleeing = 3;
    int _agressionRatio = 50;  ///< The percentage of bots that attack on sight.
    int _killsToPacifyMin = 1; ///< The kills after which such a bot also seeks enemies out.
    int _killsToPacifyMax = 3;

    float TeaseMaxDistanceSqr() const { return _teaseMaxDistance * _teaseMaxDistance; }
    float TeaseMinDistanceSqr() const { return _teaseMinDistance * _teaseMinDistance; }
    float BatterySenseDistanceSqr() const { return _batterySenseDistance * _batterySenseDistance; }
    float BatteryAdvanceSenseDistanceSqr() const { return batteryAdvanceSenseDistance * batteryAdvanceSenseDistance; }
    int GetKillsToPacify() const;

    RECORD(ConfigRobotAISettings, (), _idleDurationRange, _moveDurationRange, _attackSwitchToMoveDurationRange,
           _fleeDurationRange, _chaseDurationRange, _chaseStopAfterRecievingDamageValue, _teaseMaxDistance,
           _teaseMinDistance, _teaseDurationRange, _staggeredThreshold, _staggeredDurationRange, _batterySenseDistance,
           batteryAdvanceSenseDistance, _batteryRetreatNumbers, _battleRetreatIdleDurationRange,
           _avoidFightingDurationRange, _hpToFlee, _minEnemiesToStartFleeing, _maxEnemiesToStopFleeing, _agressionRatio,
           _killsToPacifyMin, _killsToPacifyMax)
};

} // namespace QuorvexGames::Valdrune
