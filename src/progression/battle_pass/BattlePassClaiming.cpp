/*
 * Pays out the rewards of unlocked battle pass items and shows them to the player. Both public
 * claim methods run ClaimBattlePassItemsAsync, which marks the items, grants content unlockers
 * directly and sends the other rewards through PreviewRewardsAsync. That method converts them to
 * what is really paid, grants them and then opens the popup. Each grant ends in ClaimReward, which
 * passes it to the manager or the player data that owns it. RewardClaimed is raised last, after
 * the windows are done.
 */
#include "progression/battle_pass/BattlePassManager.h"

#include "boosters/BoosterManager.h"
#include "boosters/packs/RewardConverter.h"
#include "data/DataManager.h"
#include "data/UnlockedGameModes.h"
#include "data/currencies/Treasury.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "match/selection/GameModeIntroduceWindow.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "progression/leaderboard/LeaderboardIntroduceWindow.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void BattlePassManager::ClaimSingleBattlePassItem(BattlePassItem& item) {
    Run(ClaimBattlePassItemsAsync({item}));
}

void BattlePassManager::ClaimAllAvailableBattlePassItems() {
    // The whole track can be passed, since items that are not Unlocked are skipped.
    Run(ClaimBattlePassItemsAsync(_battlePassItems));
}

// Everything is marked and granted before the first wait, so neither another press nor a quit can repeat or lose it.
Task<> BattlePassManager::ClaimBattlePassItemsAsync(std::vector<Ref<BattlePassItem>> items) {
    std::vector<Reward> rewards, unlockers, others;
    // The index is shared: state i, item i and config entry i must describe the same place on the
    // track. Rewards are collected in track order, whatever the order of `items`.
    for (int i = 0; i < _state->Count(); ++i) {
        if (_state->Get(i) != BattlePassItemState::Unlocked || std::ranges::count(items, _battlePassItems[i]) == 0)
            continue;
        _state->Set(i, BattlePassItemState::Claimed);
        for (const Reward& reward : Config->_items[i]->_battlePassRewards) {
            rewards.push_back(reward);
            (reward.IsContentUnlocker() ? unlockers : others).push_back(reward);
        }
    }
    UpdateBattlePassItemsStates();
    // A second press on the same item ends here, as the item is already Claimed; no window opens
    // and no event is raised.
    if (rewards.empty())
        co_return;

    ClaimRewards(unlockers);
    if (!others.empty()) {
        std::optional<float> multiplier;
        // No multiplier is offered during the tutorial, nor when the factor would add nothing.
        if (!_battlePassTutorial->IsActive() && Config->_rewardMultiplier > 1)
            multiplier = float(Config->_rewardMultiplier);
        co_await PreviewRewardsAsync(others, multiplier);
    }
    // The unlockers were granted above; this only introduces them, one window after another.
    for (const Reward& unlocker : unlockers)
        co_await ShowMechanismAsync(unlocker);

    std::ranges::copy(rewards, std::back_inserter(_alreadyClaimed));
    // Listeners get the rewards as configured: a random booster pack is still a pack here, not the
    // boosters that came out of it.
    RewardClaimed.Raise(rewards);
}

Task<std::vector<Reward>> BattlePassManager::PreviewRewardsAsync(std::vector<Reward> rewards,
                                                                 std::optional<float> multiplier) {
    // Convert once and use the result for granting, showing and multiplying. Opening a pack a
    // second time could give other boosters than those the player was shown.
    const std::vector<Reward> actual = Reconvert(rewards);
    ClaimRewards(actual);
    if (std::ranges::none_of(actual, &Reward::CanMultiply))
        multiplier.reset(); // The ad would pay nothing.
    // The single amount is already paid, so only the difference follows: 200 at a multiplier of 3
    // adds 400, for 600 in all. The multiplier is read here, so the popup may return true only if
    // it was given one.
    if (co_await _guiManager->Get<BattlePassRewardClaimPopup>()->ShowRewardsAsync(actual, multiplier))
        for (const Reward& reward : actual)
            if (reward.CanMultiply())
                ClaimReward(reward * (*multiplier - 1));
    co_return actual;
}

// Unlockers of any other type have no window and finish at once.
Task<> BattlePassManager::ShowMechanismAsync(Reward reward) {
    if (reward._rewardType == RewardType::GameMode)
        co_await _guiManager->Get<GameModeIntroduceWindow>()->ShowUnlockGameModeAsync(reward._gameMode);
    else if (reward._rewardType == RewardType::Leaderboard)
        co_await _guiManager->Get<LeaderboardIntroduceWindow>()->ShowAsync();
}

// One random pack can become several rewards, so the result may be longer than the input and its
// indexes do not match. The part price is read once, so that all rewards are converted at the same
// price.
std::vector<Reward> BattlePassManager::Reconvert(std::span<const Reward> rewards) {
    const BigInteger partPrice = MergeManager::Instance().GetCurrentPartPrice();
    std::vector<Reward> actual;
    for (const Reward& reward : rewards) {
        if (reward._rewardType == RewardType::Booster && reward._boosterType == BoosterType::Random)
            for (const auto [type, count] :
                 BoosterManager::Instance().PacksConverter().OpenBoostersPack(reward.Value()))
                actual.push_back(Reward::CreateBooster(type, count));
        else
            actual.push_back(reward.Reconvert(partPrice));
    }
    return actual;
}

BigInteger BattlePassManager::GetCurrencyValue(const Reward& reward) {
    return reward.IsMultiplierVisible() ? reward.Reconvert(MergeManager::Instance().GetCurrentPartPrice()).FullValue()
                                        : reward.FullValue();
}

void BattlePassManager::ClaimReward(const Reward& reward) {
    Log::Info("<color=yellow>{}:{}</color>", EnumName(reward._rewardType), reward.Value());
    switch (reward._rewardType) {
    case RewardType::Booster:
        BoosterManager::Instance().UnlockBooster(reward._boosterType, reward.Value());
        // The first booster starts the booster tutorial. Any later step is left alone, so another
        // booster does not set the tutorial back.
        if (_dataManager->BoostersTutorialState.Get() == BoostersTutorialStep::None)
            _dataManager->BoostersTutorialState = BoostersTutorialStep::Started;
        break;
    // A reward without a skin passes null.
    case RewardType::Skin: SkinManager::Instance().UnlockSkin(reward._skin ? &*reward._skin : nullptr); break;
    case RewardType::Currency: _dataManager->GetTreasury().Add(reward._currency, GetCurrencyValue(reward)); break;
    case RewardType::RobotPart: GrantRobotParts(reward.Value()); break;
    case RewardType::IncomeUpgrade:
        for (std::uint32_t i = 0; i < reward.Value(); ++i)
            MergeManager::Instance().UpgradeIncomeLevel(true);
        break;
    case RewardType::GameMode:
        // A mode that is already open is not unlocked again.
        if (auto& modes = *_dataManager->Get<UnlockedGameModes>(); !modes.IsUnlocked(reward._gameMode))
            modes.Unlock(reward._gameMode);
        break;
    case RewardType::NoAds: Common::Ads::AdManager::Instance().Parameters.SetEnableInterstitials(false); break;
    case RewardType::Leaderboard: _dataManager->IsLeaderboardUnlocked = true; break;
    case RewardType::None: break;
    }
}

void BattlePassManager::GrantRobotParts(std::uint32_t amount) {
    MergeManager& merge = MergeManager::Instance();
    // The free cell is looked up anew for each part, because the part before may have taken the
    // last one. With 5 parts and 2 free cells, 2 are spawned and 3 are added to the extra amount.
    for (std::uint32_t i = 0; i < amount; ++i) {
        if (merge.HasFreeCell())
            merge.SpawnPartRandom();
        else
            _dataManager->ExtraRobotPartsAmount += 1;
    }
}

} // namespace QuorvexGames::Valdrune
