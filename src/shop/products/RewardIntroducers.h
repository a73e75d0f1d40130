#pragma once

#include "core/pools/IPool.h"
#include "data/rewards/Reward.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

namespace QuorvexGames::Valdrune {
class BattlePassManager;
class RewardAttractionView;
class UIManager;
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Shops {

/// Grants what was bought, and shows it in the way that suits its kind.
class RewardIntroducerFactory {
public:
    RewardIntroducerFactory(ICompositePool<MoneyType, RewardAttractionView>& attractionViews, UIManager& uiManager,
                            BattlePassManager& battlePassManager);

    /// False for a list of which nothing, or only a part, would be granted.
    static bool GrantsAll(std::span<const Reward> rewards);

    /// The task grants before its first wait, and answers what the rewards came to. `position` is the point of the
    /// screen that currency flies from.
    Task<std::vector<Reward>> GetIntroducerByProductData(std::vector<Reward> rewards, Vec3 position) const;

private:
    Task<std::vector<Reward>> CurrencyIntroducer(Reward reward, Vec3 position) const;
    Task<std::vector<Reward>> NoAdsIntroducer(Reward reward) const;
    Task<std::vector<Reward>> MultiEntitiesIntroducer(std::vector<Reward> rewards) const;

    ICompositePool<MoneyType, RewardAttractionView>& _rewardAttractionViewByTypePool;
    Ref<UIManager> _uiManager;
    Ref<BattlePassManager> _battlePassManager;
};

} // namespace QuorvexGames::Valdrune::Shops
