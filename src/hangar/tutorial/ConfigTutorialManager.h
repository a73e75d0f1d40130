#pragma once

#include "combat/ai/RobotAI.h"
#include "combat/parts/RobotPartLevelsData.h"
#include "core/behaviours/SingletonAsset.h"
#include "data/GameEnums.h"

namespace QuorvexGames::Valdrune {

/// The scripted battle, and the first real match that follows it.
class ConfigTutorialManager final : public SingletonAsset<ConfigTutorialManager> {
public:
    Asset<ConfigBottom> _tutorialEnemyBottom;
    Asset<ConfigTop> _tutorialEnemyTop;
    Asset<ConfigGun> _tutorialEnemyGun; ///< Of the default mechanic: the others look for the robots of a match.
    float _playerDetectRadius = 5;
    Vec3 _playerDetectSize{10};
    float _enemyDetectRadius = 5;
    Vec3 _enemyDetectSize{10};
    float _clearDebrisDelay = 2; ///< Seconds for which a wreck stays.
    GameMode _gameModeForTutorialMatch = GameMode::DeathMatch;
    int _arenaIndexForTutorialMatch = 0;
    Asset<ConfigRobotAISettings> _configRobotAISettingsForTutorialRobots;
    std::vector<RobotAI_State> _ignoredStatesForTutorialRobots;
    bool _useMergeOnRobotTutorial = false;

    RobotPartLevelsData GetTutorialRobotData() const;

    RECORD(ConfigTutorialManager, (), _tutorialEnemyBottom, _tutorialEnemyTop, _tutorialEnemyGun, _playerDetectRadius,
           _playerDetectSize, _enemyDetectRadius, _enemyDetectSize, _clearDebrisDelay, _gameModeForTutorialMatch,
           _arenaIndexForTutorialMatch, _configRobotAISettingsForTutorialRobots, _ignoredStatesForTutorialRobots,
           _useMergeOnRobotTutorial)
};

} // namespace QuorvexGames::Valdrune
