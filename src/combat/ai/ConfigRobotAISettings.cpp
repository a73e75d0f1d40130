/*
 * Draws how many kills an aggressive bot needs, anew on each call.
 */
#include "combat/ai/ConfigRobotAISettings.h"

#include "engine/base/Random.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

int ConfigRobotAISettings::GetKillsToPacify() const {
    // The added 1 lets the maximum itself come up: 1 to 3 by default.
    return Random::Range(_killsToPacifyMin, _killsToPacifyMax + 1);
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotAISettings)
