/*
 * Presents granted rewards one showing at a time, as a coroutine that lasts until the window is
 * hidden. Each showing fills the tiles, picks the buttons and plays the opening; then Claim fades
 * the popup out, and hiding it ends the wait. A watched ad multiplies the tiles in place and swaps
 * the offer for the plain claim button. The opening, the button's bounce and the closing fade
 * share one animation handle, so killing it stops whichever is running.
 */
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"

#include "core/text/LocalizationExtensions.h"
#include "core/util/ScopeExit.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigSettings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "progression/battle_pass/RewardLook.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/ThemedButton.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

Task<bool> BattlePassRewardClaimPopup::ShowRewardsAsync(std::vector<Reward> rewards, std::optional<float> multiplier) {
    const Ref popup(this);
    // A second caller waits here until the first showing has ended. The flag is set with no
    // suspension after the wait, so two waiting callers can't both go on.
    co_await WaitWhile([popup] { return popup->_isShowing; });
    _isShowing = true;
    // Frees the turn however the coroutine ends. The reference is tested because the popup itself
    // may be gone by then.
    const ScopeExit leave([popup] {
        if (popup)
            popup->_isShowing = false;
    });

    _multiplier = multiplier;
    _isAdWatched = false;
    _rewardButton->Caption->SetText(Localize("pass.claimTimes", {fmt::format("{}", multiplier.value_or(1))}));
    SetVisible(true);
    Fill(SumUp(rewards));
    ShowButtons();
    PlayOpening();

    co_await WaitWhile([popup] { return popup->IsVisible(); });
    // The bounce of the claim button loops endlessly, so it has to be stopped if the window was
    // hidden while it ran.
    _animation.Kill();
    co_return _isAdWatched;
}

// Boosters and skins lead, with the plain amounts in small tiles under them.
void BattlePassRewardClaimPopup::Fill(std::vector<Reward> rewards) {
    _currentClaimItems.clear();
    // Both containers are emptied here, before any tiles are added, because three or more leading
    // tiles go into the tiny container too, together with the rest.
    _tinyIconsContainer->Provider().Clear();
    _hugeIconsContainer->Provider().Clear();
    const auto amounts = std::ranges::stable_partition(rewards, [](const Reward& reward) {
        return reward._rewardType == RewardType::Booster || reward._rewardType == RewardType::Skin;
    });
    // With plain amounts alone, they all count as leading and nothing is left for the second
    // group. Two amounts then get huge tiles, while one skin and two amounts give a huge tile over
    // two tiny ones. The partition is stable, so each group keeps its given order.
    const auto split = amounts.size() == rewards.size() ? rewards.end() : amounts.begin();
    const std::span<const Reward> leading(rewards.begin(), split), rest(split, rewards.end());
    const float leadingHeight = AddTiles(SelectContainer(int(leading.size())), leading, 0);
    FitTiles(AddTiles(*_tinyIconsContainer, rest, leadingHeight));
}

RewardPreviewContainer& BattlePassRewardClaimPopup::SelectContainer(int tileCount) const {
    return tileCount >= _tinyItemsThreshold ? *_tinyIconsContainer : *_hugeIconsContainer;
}

void BattlePassRewardClaimPopup::ShowButtons() {
    // Called again after the ad: a watched one brings the plain claim button, a cancelled one
    // brings the same offer back. Both make the buttons respond again.
    const bool offersAd = _multiplier && !_isAdWatched;
    ClaimButton->GetObject().SetActive(!offersAd);
    _rewardButton->GetObject().SetActive(offersAd);
    _claimButtonWithoutUi->GetObject().SetActive(offersAd);
    SetButtonsInteractable(true);
}

void BattlePassRewardClaimPopup::SetButtonsInteractable(bool areInteractable) {
    _popupCanvasGroup->Interactable = areInteractable;
}

void BattlePassRewardClaimPopup::PlayOpening() {
    constexpr float TileStagger = 0.08f; // Seconds.
    const ConfigSettings& settings = ConfigSettings::Instance();
    const float fadeIn = settings._claimPopupTweenDurationFadeIn;
    // The scale drops to 0 as soon as the tween is built, so each part stays hidden until its
    // turn.
    const auto popIn = [](Transform& target, float duration, Ease ease) {
        target.SetLocalScale(0);
        return Tweens::Scale(target, 1, duration).SetEase(ease);
    };

    // The last Claim left the group faded to 0.
    _popupCanvasGroup->Alpha = 1;
    _backgroundImage->SetAlpha(0);
    const Sequence opening(*this);
    opening.Append(Tweens::Fade(*_backgroundImage, settings._claimPopupBackgroundTargetAlpha, fadeIn))
        .Join(popIn(*_stage, fadeIn, Ease::OutBack))
        .AppendCallback([this] { _confetti->Play(); });
    // Tiles start 0.08 s apart once the fade is over: with a fade of 0.3 s, the third starts at
    // 0.46 s.
    for (std::size_t i = 0; i < _currentClaimItems.size(); ++i)
        opening.Insert(fadeIn + TileStagger * float(i),
                       popIn(_currentClaimItems[i]->GetTransform(), settings._claimPopupTweenDurationScaleItems,
                             settings._claimPopupScaleItemsEase));
    opening.Append(
        popIn(*_buttons, settings._claimPopupTweenDurationScaleClaimButton, settings._claimPopupScaleClaimButtonEase));

    // A bounce killed midway leaves the button at an odd size.
    ClaimButton->GetTransform().SetLocalScale(1);
    _animation = opening.SetRealTime().OnComplete([this, &settings] {
        _animation = Tweens::Scale(ClaimButton->GetTransform(), settings._claimPopupTweenSizeBounceClaimButton,
                                   settings._claimPopupTweenDurationBounceClaimButton)
                         .SetEase(settings._claimPopupBounceClaimButtonEase)
                         .SetLoops(Tween::Endless, LoopType::Yoyo);
    });
    _fanfare->Play();
}

void BattlePassRewardClaimPopup::Claim() {
    // Input is shut off first, so a second tap can't claim again during the fade. The window is
    // hidden when the fade ends, and that lets ShowRewardsAsync finish.
    SetButtonsInteractable(false);
    FeelManager::Instance().Play(FeelEvent::BpHaptic);
    _animation.Kill();
    _animation = Tweens::Fade(*_popupCanvasGroup, 0, ConfigSettings::Instance()._claimPopupTweenDurationFadeOut)
                     .SetRealTime()
                     .OnComplete([this] { SetVisible(false); });
}

void BattlePassRewardClaimPopup::TryClaimWithMultiplier() {
    Log::Info("TryClaimWithMultiplier");
    SetButtonsInteractable(false);
    const auto onWatched = [this] {
        // The flag must be set before ShowButtons, which reads it to withdraw the offer.
        _isAdWatched = true;
        IncreaseBattlePassReward();
        ShowButtons();
        AnalyticsEventsExtensions::SendBattlePassGetMoreEvent(
            Common::Analytics::AnalyticsManager::Instance(),
            DataManager::Instance().Get<GameDataContainer>()->BattlePassLevel());
    };
    Common::Ads::AdManager::Instance().ShowRewarded(RewardPlacement, onWatched, [this] {
        Log::Info("Increase battle pass rewards is cancelled");
        ShowButtons();
    });
}

void BattlePassRewardClaimPopup::IncreaseBattlePassReward() {
    const ConfigSettings& settings = ConfigSettings::Instance();
    for (const auto& tile : _currentClaimItems) {
        // This changes the tiles alone; the caller learns of the ad from the answer of
        // ShowRewardsAsync.
        tile->Multiply(_multiplier.value_or(1));
        TweenManager::SimpleBounceSequence(tile->GetTransform(), settings._claimItemsForRewardBounceScaleMultiplier,
                                           settings._claimItemsForRewardBounceDuration,
                                           settings._claimItemsForRewardBounceEase);
    }
    _confetti->Play();
    _fanfare->Play();
}

} // namespace QuorvexGames::Valdrune
