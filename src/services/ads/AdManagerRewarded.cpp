/*
 * Shows rewarded ads and gives the caller one answer. ShowRewarded replies at once when there is
 * no ad to show; otherwise it leaves a one-time listener on RewardedShown and waits for the
 * service's reports. OnRewardedShown keeps the highest status reported, and a few frames after the
 * last accepted one the result is raised. Interstitials are held off from the start of the ad and
 * again from its result.
 */
#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "platform/ads/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "services/ads/ConfigAdSettings.h"

namespace QuorvexGames::Common::Ads {

using Platform::AdFormat;

void AdManager::SetUpRewarded() {
    Platform::AdEvents& events = _mediation.Rewarded;
    events.RewardEarned.Subscribe(this, [this] { OnRewardedShown(WatchedStatus()); });
    events.Hidden.Subscribe(this, [this] { OnRewardedShown(AdStatuses::Canceled); });
    events.DisplayFailed.Subscribe(this, [this] { OnRewardedShown(AdStatuses::Failed); });
    KeepLoaded(AdFormat::Rewarded, _adIds->RewardedAdUnitId, _rewardedLoadRetryAttempt);
    events.Loaded.Subscribe(this, [this] { RewardedAvailabilityChanged.Raise(true); });
    events.LoadFailed.Subscribe(this, [this] { RewardedAvailabilityChanged.Raise(IsRewardedAvailable()); });
}

bool AdManager::IsRewardedAvailable() const {
    return _active && _adIds && !_adIds->RewardedAdUnitId.empty() &&
           _mediation.IsReady(AdFormat::Rewarded, _adIds->RewardedAdUnitId);
}

void AdManager::ShowRewarded(Placement placement, std::function<void(AdStatuses)> callback) {
    _isClickedLastAd = false;
    // Counts as watched, so that the caller can grant the reward without an ad; no event is
    // raised.
    if (!Parameters.EnableRewarded())
        return callback(AdStatuses::Watched);
    (IsRewardedAvailable() ? OnRewardedSuccess : OnRewardedNotAvailable).Raise(placement);
    if (!IsRewardedAvailable())
        return callback(AdStatuses::NotAvailable);

    // Has to precede Show: OnRewardedShown discards reports while this is false.
    _isShowingRewardAd = true;
    // The block that starts with an ad always runs out; only the one that starts with its result gives way to the next.
    _blockCts.Cancel();
    Run(SetupIgnoreInterstitialAfterRewardAsync({}));
    _currentRewardedPlacementName = placement;
    OnRewardedStarted.Raise(placement);

    // The listener must know its own subscription to remove it, and that exists only once
    // Subscribe has returned; hence the shared holder.
    const auto listener = std::make_shared<Subscription>();
    *listener = RewardedShown.Subscribe(this, [=, this](Placement shown, AdStatuses status) {
        if (shown != placement)
            return;
        // Removed before the callback runs, since the callback may show another ad under the same
        // placement, whose result would otherwise come here too.
        RewardedShown.Unsubscribe(*listener);
        callback(status);
    });
    _mediation.Show(AdFormat::Rewarded, _adIds->RewardedAdUnitId);
}

void AdManager::ShowRewarded(Placement placement, std::function<void(bool)> callback) {
    // Watched and Clicked give true; Canceled, Failed and NotAvailable give false.
    ShowRewarded(placement, [callback](AdStatuses status) { callback(HasWatched(status)); });
}

void AdManager::ShowRewarded(Placement rewardedPlacementName, Action actionSuccess, Action actionFail) {
    ShowRewarded(rewardedPlacementName, [actionSuccess, actionFail](bool hasWatched) {
        if (const Action& action = hasWatched ? actionSuccess : actionFail)
            action();
    });
}

Task<bool> AdManager::TryShowRewardedAsync(std::string placement) {
    // Shared with the callback, which outlives this task when the task's owner is destroyed during the ad.
    const auto result = std::make_shared<std::optional<bool>>();
    ShowRewarded(placement, [result](bool hasWatched) { *result = hasWatched; });
    // The callback may already have run inside ShowRewarded, in which case the value is there from
    // the start.
    co_await WaitUntil([result] { return result->has_value(); });
    co_return **result;
}

void AdManager::OnRewardedShown(AdStatuses status) {
    Log::Info("OnRewardedShown({}):\n!{} || {} >= {}", _currentRewardedPlacementName,
              _isShowingRewardAd ? "True" : "False", _rewardedStatus ? EnumName(*_rewardedStatus) : "NULL",
              EnumName(status));
    // An empty status ranks below every value, so the first report is accepted. RewardEarned (60)
    // followed by Hidden (50) leaves 60, as 60 >= 50 returns here; in the reverse order 50 gives
    // way to 60 and the wait starts again.
    if (!_isShowingRewardAd || _rewardedStatus >= status)
        return Log::Info("Already called OnRewardedShown for {}", _currentRewardedPlacementName);
    _rewardedStatus = status;
    Run(OnRewardShownAsync(_currentRewardedPlacementName, _rewardedCts.Renew()));
}

Task<> AdManager::OnRewardShownAsync(std::string placement, CancellationToken token) {
    try {
        co_await Frames(ResultFrames, token);
    } catch (const OperationCancelled&) {
        Log::Info("OnRewardShownAsync was canceled.");
        throw;
    }
    _isShowingRewardAd = false;
    // Emptied first: were a listener to throw, a status left behind would swallow the result of every later ad.
    const AdStatuses status = std::exchange(_rewardedStatus, std::nullopt).value();
    RewardedShown.Raise(placement, status);
    RewardedAvailabilityChanged.Raise(IsRewardedAvailable());
    Run(SetupIgnoreInterstitialAfterRewardAsync(_blockCts.Renew()));
}

Task<> AdManager::SetupIgnoreInterstitialAfterRewardAsync(CancellationToken token) {
    _interstitialBlockedAfterRewarded = true;
    try {
        co_await Delay(_configAdSettings.ignoreInterstitialAfterRewarded, token);
    } catch (const OperationCancelled&) {
        Log::Info("SetupIgnoreInterstitialAfterRewardAsync was canceled.");
        // The flag stays set: ShowRewarded and OnRewardShownAsync each start another block right
        // after cancelling one, and that block clears it.
        throw;
    }
    _interstitialBlockedAfterRewarded = false;
}

} // namespace QuorvexGames::Common::Ads
