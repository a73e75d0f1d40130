/*
 * Builds the tutorial enemy from three configured parts, each taken at the level that its own
 * config states and pointed to rather than copied.
 */
#include "hangar/tutorial/ConfigTutorialManager.h"

#include "combat/parts/ConfigRobotPart.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

RobotPartLevelsData ConfigTutorialManager::GetTutorialRobotData() const {
    return {{_tutorialEnemyBottom->_level, &*_tutorialEnemyBottom},
            {_tutorialEnemyTop->_level, &*_tutorialEnemyTop},
            {_tutorialEnemyGun->_level, &*_tutorialEnemyGun}};
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigTutorialManager)
