#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "data/rewards/ConfigBattlePassItem.h"

#include <functional>
#include <optional>

namespace QuorvexGames::Valdrune {

/// The track of the battle pass.
class ConfigBattlePassManager final : public SingletonAsset<ConfigBattlePassManager> {
public:
    std::string StarsMarker = "'stars_value'"; ///< Stands for a number of stars in a translated text.
    std::vector<Asset<ConfigBattlePassItem>> _items;
    std::vector<int> _targetExperienceLevels; ///< The total experience at which each item unlocks.
    int _experiencePerKill = 0;
    float _battlePassWindowProgressLerpTime = 1; ///< Seconds for which gained experience is counted up.
    int _rewardMultiplier = 0;                   ///< What the claim popup's ad offers.

    /// The target experience of the first item that meets the condition.
    std::optional<int> GetBpStarsAmountByType(const std::function<bool(const ConfigBattlePassItem&)>& condition) const;
    /// The same for the first item that holds such a reward.
    std::optional<int> GetTargetOfReward(const std::function<bool(const Reward&)>& condition) const;
    /// `text` with every `StarsMarker` replaced by the stars that `experience` makes.
    std::string FillInStars(std::string text, int experience) const;

    void Validate() const;

    RECORD(ConfigBattlePassManager, (), StarsMarker, _items, _targetExperienceLevels, _experiencePerKill,
           _battlePassWindowProgressLerpTime, _rewardMultiplier)
};

} // namespace QuorvexGames::Valdrune
