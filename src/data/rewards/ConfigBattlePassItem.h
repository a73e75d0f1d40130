#pragma once

#include "data/rewards/Reward.h"

namespace QuorvexGames::Valdrune {

/// What one level of the battle pass grants.
class ConfigBattlePassItem final : public ConfigAsset {
public:
    std::vector<Reward> _battlePassRewards;

    RECORD(ConfigBattlePassItem, (), _battlePassRewards)
};

} // namespace QuorvexGames::Valdrune
