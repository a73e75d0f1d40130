#include "data/config/ConfigRobotNicknames.h"

#include "engine/base/Random.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigRobotNicknames)

namespace QuorvexGames::Valdrune {

std::vector<std::string> ConfigRobotNicknames::Shuffled() const {
    std::vector<std::string> names = _nicknamesFromDoc;
    for (int left = int(names.size()); left > 1; --left)
        std::swap(names[left - 1], names[Random::Range(0, left)]);
    return names;
}

} // namespace QuorvexGames::Valdrune
