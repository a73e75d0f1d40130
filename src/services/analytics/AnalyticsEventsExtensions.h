/*
 * Gives the game's features one typed function per event, so that call sites pass plain values and
 * don't build event names or parameter lists. The sink comes first in each call as an IAnalytics
 * reference, which leaves the choice of service to the caller. The functions return nothing, so a
 * caller can't learn whether an event went out. AppRestartAnalyticsHelper and
 * TutorialAnalyticsExtensions are two callers that add their own conditions before coming here.
 */
#pragma once

#include "services/ads/AdStatuses.h"
#include "services/analytics/IAnalytics.h"

namespace QuorvexGames::Valdrune {

// A forward declaration is enough here, because the type is used by reference alone.
class GameDataContainer;
// Declared without its values, this fixes the underlying type as int; the full definition must
// agree or the build fails.
enum class GameMode;

using Common::Analytics::EventParameters;
using Common::Analytics::IAnalytics;

namespace ExtensionsMethods {

/// In lower snake case: "DeathMatch" and "Death Match" give "death_match".
std::string GetFormattedToAnalytics(std::string_view source);

} // namespace ExtensionsMethods

/// Every event that the game reports.
namespace AnalyticsEventsExtensions {

using Common::Ads::AdStatuses;
using Text = const std::string&;

// `adType` and `placement` are both texts, so swapping them would still compile.
void SendVideoAdsAvailableEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement);
void SendVideoAdsStartedEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement);
void SendVideoAdsWatchEvent(IAnalytics& analytics, Text adType, AdStatuses result, Text placement,
                            const GameDataContainer& dataContainer);

// The level, robot, skin and booster numbers convert into each other silently, so check their
// order at the call site.
void SendLevelStartEvent(IAnalytics& analytics, std::uint32_t levelNumber, int levelCount, int robotIndex,
                         GameMode gameMode, Text levelArena, int skin, int boostersAmount);
// Takes a finished parameter list instead of single values, which lets a record stored in an
// earlier run be sent at the next start.
void SendLevelFinishEvent(IAnalytics& analytics, const EventParameters& lastMatchData);
void SendMapUnlockedEvent(IAnalytics& analytics, Text name);
/// Counted from 1.
void SendLeaderboardEvent(IAnalytics& analytics, int league);

void SendUpgradeIncomeEvent(IAnalytics& analytics, int incomeLevel);
void SendBuyCellEvent(IAnalytics& analytics, int cellLevel);
void SendBuyPartEvent(IAnalytics& analytics, int partLevel);
/// `partType` is "bottom", "top", "gun" or empty; `previousLevel` counts the sales before this one.
void SendSellPartEvent(IAnalytics& analytics, Text partType, int level, int previousLevel);
void SendApplyPartEvent(IAnalytics& analytics, int level);
void SendSkinEquipEvent(IAnalytics& analytics, Text skinName, Text skinType);

/// `inAppType` is the name of the enumeration's value.
void SendPaymentSucceedEvent(IAnalytics& analytics, Text productId, Text currency, float price, Text inAppType,
                             std::uint32_t playedMatches, GameMode gameMode, Text levelArena, int battlePassLevel);
void SendStoreEvent(IAnalytics& analytics, Text actionName);
void SendBuyBoosterEvent(IAnalytics& analytics, Text buyItem, Text buyType, int battlePassLevel);
void SendBuyBoosterSlotEvent(IAnalytics& analytics);
void SendBoosterEquipEvent(IAnalytics& analytics, Text boosterName, std::uint32_t boosterAmount);
/// Counted from 1.
void SendOnlineRewardsEvent(IAnalytics& analytics, int rewardLevel);

void SendNewAchievementEvent(IAnalytics& analytics, Text parameter, Text value);
void SendBattlePassGetMoreEvent(IAnalytics& analytics, int level);
void SendBattlePassLevelEvent(IAnalytics& analytics, int level);
void SendTalentResearchedEvent(IAnalytics& analytics, Text talentEventName, Text talentType, int battlePassLevel);
void SendTalentResetEvent(IAnalytics& analytics, std::uint32_t returnTalentsAmount, int battlePassLevel);

// TutorialAnalyticsExtensions builds `stepName` with its number and skips quit tutorials; a direct
// call gets neither.
void SendTutorialEvent(IAnalytics& analytics, Text stepName);
/// 0 when the window was closed without a rating.
void SendRateUsEvent(IAnalytics& analytics, int rating);

} // namespace AnalyticsEventsExtensions

} // namespace QuorvexGames::Valdrune
