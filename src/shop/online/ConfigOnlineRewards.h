/*
 * Holds the settings of the timed online rewards and works out how much each one pays.
 */
#pragma once

#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

struct OnlineRewardsItemData {
    std::string _nameLocKey;
    std::string _descriptionLocKey; ///< Its parameter is the minutes.
    MoneyType _moneyType = MoneyType::Cash;
    int _rewardAmount = 0; ///< Of cash, in part prices.
    int _timerInMinutes = 0;

    // Cash scales with the part price, other currencies are paid as written: an amount of 3 at a
    // part price of 200 gives 600 cash, but only 3 gems.
    BigInteger CalculateReward(const BigInteger& partPrice) const {
        return _moneyType == MoneyType::Cash ? partPrice * _rewardAmount : _rewardAmount;
    }

    RECORD(OnlineRewardsItemData, (), _nameLocKey, _descriptionLocKey, _moneyType, _rewardAmount, _timerInMinutes)
};

class ConfigOnlineRewards final : public ConfigAsset {
public:
    std::vector<OnlineRewardsItemData> _onlineRewardsItemsData;
    int _progressResetDelayInMinutes = 0; ///< The length of a period.

    RECORD(ConfigOnlineRewards, (), _onlineRewardsItemsData, _progressResetDelayInMinutes)
};

} // namespace QuorvexGames::Valdrune
