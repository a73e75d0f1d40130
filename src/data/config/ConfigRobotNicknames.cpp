/*
 * Hands out the configured nicknames in random order.
 */
#include "data/config/ConfigRobotNicknames.h"

#include "core/util/RandomExtensions.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotNicknames)

namespace QuorvexGames::Valdrune {

std::vector<std::string> ConfigRobotNicknames::Shuffled() const {
    // Shuffle works in place and this method is const, so it gets a copy; the configured list
    // keeps its order.
    std::vector<std::string> names = _nicknamesFromDoc;
    RandomExtensions::Shuffle(names);
    return names;
}

} // namespace QuorvexGames::Valdrune
