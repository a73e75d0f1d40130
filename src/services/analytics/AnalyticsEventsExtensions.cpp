/*
 * Gives each game event its name and parameters and hands it to IAnalytics. The functions keep no
 * state: they build the list from their arguments, and the ad events share CreateAdsData so that
 * their common part stays the same. Enum values and a few texts go through
 * GetFormattedToAnalytics; the other texts are sent just as the caller gave them.
 */
#include "services/analytics/AnalyticsEventsExtensions.h"

#include "core/text/Trim.h"
#include "data/GameDataContainer.h"
#include "engine/storage/EnumNames.h"
#include "platform/OutsideServices.h"
#include "platform/device/Device.h"

namespace QuorvexGames::Valdrune {

// Walks the trimmed text once and compares each capital with the source character before it.
// "NotAvailable" becomes "not_available", and "Buy Part" becomes "buy_part", because the space has
// already given the underscore. Empty text stays empty.
std::string ExtensionsMethods::GetFormattedToAnalytics(std::string_view source) {
    std::string formatted;
    // Stands in for a character before the first, so that a leading capital gets no underscore.
    char previous = '_';
    for (const char c : Trim(source)) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        // Capitals in a run are split too: "IPhone" gives "i_phone".
        if (isUpper && previous != '_' && previous != ' ')
            formatted += '_';
        // Changes ASCII capitals and spaces only; digits, punctuation and the bytes of other
        // letters pass unchanged.
        formatted += isUpper ? char(c - 'A' + 'a') : c == ' ' ? '_' : c;
        previous = c;
    }
    return formatted;
}

namespace AnalyticsEventsExtensions {
namespace {

using ExtensionsMethods::GetFormattedToAnalytics;

template <class Enum>
std::string NameOf(Enum value) {
    // Renaming an enumerator therefore changes the value that is sent.
    return GetFormattedToAnalytics(EnumName(value));
}

// The connection is 1 or 0, read at the moment of sending. An empty placement is left out rather
// than sent as empty text.
EventParameters CreateAdsData(Text adType, AdStatuses result, Text placement) {
    EventParameters parameters{{"ad_type", adType},
                               {"result", NameOf(result)},
                               {"connection", int(Platform::Outside().Device.IsNetworkReachable())}};
    if (!placement.empty())
        parameters.push_back({"placement", placement});
    return parameters;
}

} // namespace

// `result` says whether an ad was ready: AdToAnalyticsDataProvider passes Success or NotAvailable,
// sent as "success" or "not_available".
void SendVideoAdsAvailableEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement) {
    analytics.SendEvent("video_ads_available", CreateAdsData(adType, result, placement));
}

void SendVideoAdsStartedEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement) {
    analytics.SendEvent("video_ads_started", CreateAdsData(adType, result, placement));
}

void SendVideoAdsWatchEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement,
                            const GameDataContainer& dataContainer) {
    EventParameters parameters = CreateAdsData(adType, result, placement);
    // Adds the player's state as it is at this call, not as it was when the ad started.
    parameters.insert(parameters.end(), {{"level_number", dataContainer.PlayedMatches()},
                                         {"game_mode", NameOf(dataContainer.GameMode())},
                                         {"level_arena", dataContainer.LevelArena()},
                                         {"boosters", dataContainer.BoostersAmount()},
                                         {"skin", dataContainer.Skin()},
                                         {"bp_level", dataContainer.BattlePassLevel()}});
    analytics.SendEvent("video_ads_watch", parameters);
}

void SendLevelStartEvent(IAnalytics& analytics, std::uint32_t levelNumber, int levelCount, int robotIndex,
                         GameMode gameMode, Text levelArena, int skin, int boostersAmount) {
    // Like level_finish, this passes true as the third argument of SendEvent; the other events
    // here leave it out.
    analytics.SendEvent("level_start",
                        {{"level_number", levelNumber},
                         {"level_count", levelCount},
                         {"robot_index", robotIndex},
                         {"game_mode", NameOf(gameMode)},
                         {"level_arena", levelArena},
                         {"skin", skin},
                         {"boosters", boostersAmount}},
                        true);
}

// The caller supplies the whole list; nothing is added or formatted here.
void SendLevelFinishEvent(IAnalytics& analytics, const EventParameters& lastMatchData) {
    analytics.SendEvent("level_finish", lastMatchData, true);
}

void SendMapUnlockedEvent(IAnalytics& analytics, Text name) {
    analytics.SendEvent("map_unlocked", {{"name", name}});
}

void SendLeaderboardEvent(IAnalytics& analytics, int league) {
    analytics.SendEvent("leaderboard", {{"league", league}});
}

void SendUpgradeIncomeEvent(IAnalytics& analytics, int incomeLevel) {
    analytics.SendEvent("upgrade_income", {{"income_level", incomeLevel}});
}

void SendBuyCellEvent(IAnalytics& analytics, int cellLevel) {
    analytics.SendEvent("buy_cell", {{"buy_grid_cell_level", cellLevel}});
}

void SendBuyPartEvent(IAnalytics& analytics, int partLevel) {
    analytics.SendEvent("buy_part", {{"buy_part_level", partLevel}});
}

// `level` goes out as "level" and `previousLevel` as "sell_part_level"; both are plain ints, so
// swapped arguments would still compile.
void SendSellPartEvent(IAnalytics& analytics, Text partType, int level, int previousLevel) {
    analytics.SendEvent("sell_part", {{"part_type", partType}, {"level", level}, {"sell_part_level", previousLevel}});
}

void SendApplyPartEvent(IAnalytics& analytics, int level) {
    analytics.SendEvent("apply_part", {{"level", level}});
}

void SendSkinEquipEvent(IAnalytics& analytics, Text skinName, Text skinType) {
    analytics.SendEvent("skin_equip", {{"name", skinName}, {"type", skinType}});
}

void SendPaymentSucceedEvent(IAnalytics& analytics, Text productId, Text currency, float price, Text inAppType,
                             std::uint32_t playedMatches, GameMode gameMode, Text levelArena, int battlePassLevel) {
    // Only the purchase type and the game mode are reformatted; product id, currency and arena go
    // out as given.
    analytics.SendEvent("payment_succeed", {{"in_app_id", productId},
                                            {"currency", currency},
                                            {"price", price},
                                            {"in_app_type", GetFormattedToAnalytics(inAppType)},
                                            {"level_number", playedMatches},
                                            {"game_mode", NameOf(gameMode)},
                                            {"level_arena", levelArena},
                                            {"bp_level", battlePassLevel}});
}

void SendStoreEvent(IAnalytics& analytics, Text actionName) {
    analytics.SendEvent("store", {{"action", actionName}});
}

void SendBuyBoosterEvent(IAnalytics& analytics, Text buyItem, Text buyType, int battlePassLevel) {
    analytics.SendEvent("booster_shop", {{"buy_item", buyItem}, {"buy_type", buyType}, {"bp_level", battlePassLevel}});
}

// Shares "booster_shop" with SendBuyBoosterEvent; the "name" parameter, which that one lacks,
// tells them apart.
void SendBuyBoosterSlotEvent(IAnalytics& analytics) {
    analytics.SendEvent("booster_shop", {{"name", "buy_booster_slot"}});
}

void SendBoosterEquipEvent(IAnalytics& analytics, Text boosterName, std::uint32_t boosterAmount) {
    // A name such as "SpeedUp" is sent as "speed_up"; SendSkinEquipEvent, by contrast, leaves its
    // texts alone.
    analytics.SendEvent("booster_equip", {{"name", GetFormattedToAnalytics(boosterName)}, {"amount", boosterAmount}});
}

void SendOnlineRewardsEvent(IAnalytics& analytics, int rewardLevel) {
    analytics.SendEvent("online_rewards", {{"level", rewardLevel}});
}

// `parameter` becomes the key itself, so the caller has to pass it in its final form.
void SendNewAchievementEvent(IAnalytics& analytics, Text parameter, Text value) {
    analytics.SendEvent("achievements", {{parameter, value}});
}

void SendBattlePassGetMoreEvent(IAnalytics& analytics, int level) {
    analytics.SendEvent("battlepass", {{"bp_get_more", level}});
}

// Same event name as SendBattlePassGetMoreEvent, under another key. Here "bp_level" is the
// subject; in the shop, talent and payment events it only gives context.
void SendBattlePassLevelEvent(IAnalytics& analytics, int level) {
    analytics.SendEvent("battlepass", {{"bp_level", level}});
}

void SendTalentResearchedEvent(IAnalytics& analytics, Text talentEventName, Text talentType, int battlePassLevel) {
    analytics.SendEvent(
        "talent",
        {{"talent_researched", talentEventName}, {"type_researched", talentType}, {"bp_level", battlePassLevel}});
}

// Told apart from a researched talent by "return_all", the amount returned.
void SendTalentResetEvent(IAnalytics& analytics, std::uint32_t returnTalentsAmount, int battlePassLevel) {
    analytics.SendEvent("talent", {{"return_all", returnTalentsAmount}, {"bp_level", battlePassLevel}});
}

void SendTutorialEvent(IAnalytics& analytics, Text stepName) {
    analytics.SendEvent("tutorial", {{"step_name", stepName}});
}

// The rating is sent as it comes, with no range imposed here.
void SendRateUsEvent(IAnalytics& analytics, int rating) {
    analytics.SendEvent("rate_us", {{"rate_result", rating}});
}

} // namespace AnalyticsEventsExtensions

} // namespace QuorvexGames::Valdrune
