/*
 * Turns a reward into what the player sees: an icon, a card colour, a translated name and detail,
 * and a short amount. Of picks the look by reward type and leaves currencies and boosters to
 * helpers of their own; a type without a look gives an empty one. SumUp condenses a list of
 * rewards by merging those of the same kind.
 */
#include "progression/battle_pass/RewardLook.h"

#include "boosters/config/BoosterPackIconsConfig.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "data/config/ConfigHangarManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigReferences.h"
#include "hangar/skins/ConfigSkin.h"
#include "match/modes/ConfigGameModes.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

namespace {

// The detail is looked up under the name's key with ".detail" added, so a key passed here needs
// two translations, such as reward.cash and reward.cash.detail.
RewardLook Named(Sprite icon, Color ground, const std::string& key) {
    return {std::move(icon), ground, Localize(key), Localize(key + ".detail")};
}

RewardLook OfCurrency(MoneyType currency) {
    Sprite icon = ConfigReferences::Instance().GetBattlePassIcon(currency);
    switch (currency) {
    case MoneyType::Cash: return Named(icon, Theme::Ad, "reward.cash");
    case MoneyType::Gems: return Named(icon, Theme::Plain, "reward.gems");
    case MoneyType::TalentPoints: return Named(icon, Theme::Premium, "reward.talentPoints");
    }
    return {};
}

RewardLook OfBooster(const Reward& reward) {
    // Random is handled before the lookup by type: it is shown as a pack, with an icon that
    // depends on the reward's value.
    if (reward._boosterType == BoosterType::Random)
        return Named(Resources::Load<BoosterPackIconsConfig>("BoosterPackIconsConfig").GetIcon(reward.Value()),
                     Theme::Main, "reward.boosterPack");
    const ConfigBooster& booster = ConfigBoosterManager::Instance().Get(reward._boosterType);
    // The frame lookup fills Ground, so its result serves as the card's colour in spite of its
    // name.
    return {booster._bonusIcon, ConfigHangarManager::Instance().GetBoosterFrameSpriteByType(booster._boosterActionType),
            booster.BonusName(), booster.BonusDescription()};
}

} // namespace

RewardLook RewardLook::Of(const Reward& reward) {
    const ConfigReferences& references = ConfigReferences::Instance();
    switch (reward._rewardType) {
    case RewardType::Booster: return OfBooster(reward);
    // The skin's own text is translated first and then put into the translated name. _skin has to
    // be set for this type.
    case RewardType::Skin:
        return {reward._skin->Icon(), Theme::Premium,
                Localize("reward.skin", {Localize(reward._skin->_skinDescription)}), Localize("reward.skin.detail")};
    case RewardType::Currency: return OfCurrency(reward._currency);
    case RewardType::RobotPart: return Named(references._battlePassIconRobotPart, Theme::Ad, "reward.parts");
    case RewardType::IncomeUpgrade: return Named(references._battlePassIconIncomeUpgrade, Theme::Ad, "reward.income");
    case RewardType::GameMode:
        // A mode without data ends in the empty look at the bottom.
        if (const GameModeData* mode = ConfigGameModes::Instance().GetData(reward._gameMode))
            return {mode->GameModeIcon, Theme::Danger, Localize(mode->GameModeName), Localize("reward.mode.detail")};
        break;
    case RewardType::NoAds: return Named("no_ads", Theme::Premium, "reward.noAds");
    case RewardType::Leaderboard: {
        const auto& leagues = *ConfigManager::Master()._leaderboardConfig;
        return {leagues.battlePassInfoIcon, Theme::Danger, leagues.BattlePassInfoName(),
                Localize("reward.leagues.detail")};
    }
    case RewardType::None: break;
    }
    return {};
}

std::string FormatAmount(const Reward& reward) {
    return reward.CanMultiply() ? FormatToK(BattlePassManager::GetCurrencyValue(reward), 1) : "";
}

std::vector<Reward> SumUp(std::span<const Reward> rewards) {
    std::vector<Reward> sums;
    for (const Reward& reward : rewards) {
        const RewardType type = reward._rewardType;
        if (type == RewardType::None || reward.IsContentUnlocker())
            continue;
        // Rewards merge when their type agrees and, for currencies and boosters, the subtype too.
        // A skin matches nothing, not even the same skin, so it gets an entry of its own. Cash,
        // gems and cash again give two entries, cash first.
        const auto sum = std::ranges::find_if(sums, [&](const Reward& other) {
            return other._rewardType == type && type != RewardType::Skin &&
                   (type != RewardType::Currency || other._currency == reward._currency) &&
                   (type != RewardType::Booster || other._boosterType == reward._boosterType);
        });
        // The first of a kind goes in whole, and later ones only add their FullValue to it.
        if (sum == sums.end())
            sums.push_back(reward);
        else
            *sum = *sum + reward.FullValue();
    }
    return sums;
}

} // namespace QuorvexGames::Valdrune
