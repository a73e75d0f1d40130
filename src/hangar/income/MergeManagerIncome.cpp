/*
 * Pays the player for taps on the merge screen and sells upgrades of the income level. Touches,
 * the auto tap and the auto click all end in TapToEarn, which applies the boosts, credits the
 * treasury and shows a marker. ManualTap starts the cooldown and, while the auto tap runs, is
 * called again when that cooldown ends. ShowTapResultOnDevice reads the touches itself and stands
 * back during a cooldown or an auto tap.
 */
#include "hangar/merge/MergeManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "core/services/ServicesProcessor.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "hangar/backdrop/MergeMenuView.h"
#include "hangar/boost/IncreaseRevenueService.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/income/EarnMarker.h"
#include "hangar/income/TapBoost.h"
#include "hangar/merge/MergeScreenView.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/ThemedButton.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using Common::Ads::AdManager;

namespace {

constexpr const char* IncomeTapPlacement = "income_in_merge_menu";

BigInteger NextIncomePrice() {
    return ConfigIncomeLevels::Instance().GetIncomeData(DataManager::Instance().IncomeLevel + 1).Price;
}

} // namespace

BigInteger MergeManager::CurrentIncome() const {
    // GetIncomeData throws below level 1, so an income level of 0 earns as level 1.
    // NextIncomePrice has no such floor, as it asks for the level above.
    return ConfigIncomeLevels::Instance().GetIncomeData(std::max<int>(DataManager::Instance().IncomeLevel, 1)).Income;
}

void MergeManager::UpgradeIncomeLevel(bool free) {
    DataManager& data = DataManager::Instance();
    // The level rises only once the price is paid. A free upgrade skips the payment and the
    // feedback, but is still reported and raised.
    if (!free && !data.GetTreasury().TrySpend(MoneyType::Cash, NextIncomePrice()))
        return;
    // Comes before the feedback, which shows the income of the new level.
    data.IncomeLevel += 1;
    if (!free)
        FeelManager::Instance().Play(FeelEvent::IncomeUpgrade, Screen->_buttonUpgradeIncome->GetTransform().Position(),
                                     FormatForIncome(CurrentIncome()));
    AnalyticsEventsExtensions::SendUpgradeIncomeEvent(Common::Analytics::AnalyticsManager::Instance(),
                                                      data.IncomeLevel);
    OnIncomeUpgrade.Raise();
}

void MergeManager::UpdateUpgradeIncomeButton() {
    const BigInteger price = NextIncomePrice();
    const bool canPay = DataManager::Instance().GetTreasury().CanSpend(MoneyType::Cash, price);
    Screen->_buttonUpgradeIncome->Value->SetText(FormatToK(price));
    Screen->_buttonUpgradeIncome->SetInteractable(canPay);
    Screen->_buttonMoneyOfferForIncome->GetObject().SetActive(!canPay);
}

void MergeManager::TapToEarn(Vec2 position, BigInteger amount, bool isFromTap) {
    const ConfigMergeSettings& settings = ConfigMergeSettings::Instance();
    // The tap multiplier comes first and the revenue service works on its result: 50 with a
    // multiplier of 3 enters the service as 150.
    if (IsTapMultiplierInProgress())
        amount *= settings._tapMultiplier;
    amount = ServicesProcessor::Instance().Get<IncreaseRevenueService>().GetIncreasedMoney(amount);
    DataManager::Instance().GetTreasury().Add(MoneyType::Cash, amount);

    // The money is paid on any screen; only the marker and its feedback need the merge screen.
    if (IsOnMergeScreen()) {
        if (isFromTap) {
            // A random shift by whole cells spreads the markers of quick taps on one spot.
            // Automatic taps come with a random position already.
            const TapToEarnMatrix& matrix = settings.TapToEarnMatrix;
            position.x += matrix.CellSize * float(_markerScatter.Range(-matrix.Row / 2, matrix.Row / 2 + 1));
            position.y += matrix.CellSize * float(_markerScatter.Range(-matrix.Column / 2, matrix.Column / 2 + 1)) +
                          matrix.HeightOffset;
        }
        EarnMarker& marker = _coinsPool->Take();
        marker.GetTransform().SetParent(&Screen->_earnMarkersArea->GetTransform(), Keep::Local);
        // A pooled marker may still hold its last pose. The reset has to come before the position,
        // which it would wipe.
        marker.GetTransform().ResetLocal();
        marker.GetTransform().SetLocalPosition(Vec3(position, 0));
        marker.PlayFeedbacks(amount);
        FeelManager::Instance().Play(FeelEvent::MoneySpawned);
    }
    OnEarnTap.Raise();
}

void MergeManager::PayTap(Vec2 screenPoint) {
    FeelManager::Instance().Play(FeelEvent::MergeMenuTap, Vec3(screenPoint, 0), 1);
    TapToEarn(Screen->_earnMarkersArea->ScreenToLocal(screenPoint), CurrentIncome(), true);
}

void MergeManager::ShowTapResultOnDevice() {
    if (!MergeInProgress || _tapCooldown.IsRunning() || IsAutoTapInProgress() || !IsOnMergeScreen() ||
        UIManager::Instance()._highlightMask->IsActive() || _currentDraggedItem)
        return;
    // Each touch that began in this frame pays on its own, so two fingers landing together pay
    // twice.
    for (const InputEvent& event : Input::Instance().FrameEvents()) {
        const auto* touch = std::get_if<TouchInput>(&event);
        if (!touch || touch->Phase != TouchPhase::Began)
            continue;
        if (const Graphic* touched = Canvases::Instance().Raycast(touch->Position);
            touched && Screen->IsTapArea(touched->GetObject())) {
            PayTap(touch->Position);
            _container->SpeedUp();
        }
    }
}

void MergeManager::ManualTap() {
    if (_tapCooldown.IsRunning())
        return;
    // The auto tap pays nothing while an ad shows, but the cooldown below still starts, which
    // keeps the chain of taps going.
    if (!IsAutoTapInProgress()) {
        if (_tapBlockedByMergeDeckInteraction.IsRunning())
            return;
        PayTap(Input::PointerPosition());
    } else if (!AdManager::Instance().IsShowingAd()) {
        TapToEarn(GetRandomTapPosition(), CurrentIncome(), false);
    }

    const auto tapAgain = [this] {
        // Cleared first, or ManualTap could take the delay that is calling it for a running
        // cooldown and end the chain.
        _tapCooldown = {};
        if (IsAutoTapInProgress())
            ManualTap();
    };
    _tapCooldown = ExecuteWithDelay(tapAgain, ConfigMergeSettings::Instance()._tapToEarnCooldown);
    if (MergeInProgress)
        _container->SpeedUp();
}

Vec2 MergeManager::GetRandomTapPosition() {
    const Rect& area = Screen->_earnMarkersArea->LocalRect();
    return {_markerScatter.Range(area.Min.x, area.Max.x), _markerScatter.Range(area.Min.y, area.Max.y)};
}

Task<> MergeManager::AutoClick() {
    // Does not end by itself, and pays without regard to the tap cooldown.
    while (true) {
        co_await Delay(ConfigMergeSettings::Instance()._autoclickDelay);
        Guarded([this] { TapToEarn(GetRandomTapPosition(), CurrentIncome(), false); });
    }
}

void MergeManager::AutoTapStart() {
    // A cooldown left from an earlier tap would make ManualTap return without paying.
    _tapCooldown.Stop();
    ManualTap();
}

bool MergeManager::IsAutoTapInProgress() const {
    return _autoTap && _autoTap->InProgress();
}

bool MergeManager::IsTapMultiplierInProgress() const {
    return _tapMultiplier && _tapMultiplier->InProgress();
}

void MergeManager::TryShowInterstitial() {
    // Once the delay has run out, each call tries the conditions again until they hold. The delay
    // then restarts whatever comes of the attempt.
    if (_currentInterstitialDelay > 0) {
        _currentInterstitialDelay -= Time::Delta();
    } else if (UIManager::Instance().CurrentWindow() == WindowType::MergeScreen &&
               UIManager::Instance().ShowsOnly(WindowType::MergeScreen) && !_currentDraggedItem &&
               !AdManager::Instance().IsShowingAd() && !IsTutorialInProgress()) {
        AdManager::Instance().TryShowInterstitial(IncomeTapPlacement);
        _currentInterstitialDelay = DelayForTryingToShowInterstitial;
    }
}

} // namespace QuorvexGames::Valdrune
