/*
 * Runs the popup that pays out a completed league. Open copies the rewards and resets the claim;
 * the player then either takes them as they are or watches an ad to have them multiplied. Both
 * ways end in GrantRewards, which pays once per opening, and ShowButtons derives the buttons from
 * the claimed and waiting flags. Init has to come before the first claim, as it supplies the
 * claimer and the ads.
 */
#include "progression/leaderboard/LeaderboardReward.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "progression/leaderboard/LeaderboardConfig.h"
#include "progression/leaderboard/LeagueView.h"
#include "services/ads/AdManager.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

void LeaderboardReward::Init(IRewardClaimer& claimer, Common::Ads::AdManager& adManager) {
    _claimer = &claimer;
    _adManager = adManager;
    _rewardButton->Clicked.Subscribe(this, &LeaderboardReward::TryClaimWithMultiplier);
    // Continue has nothing to pay: it is active only after the claim.
    _claimButton->Clicked.Subscribe(this, [this] { SetVisible(false); });
    _claimButtonWithoutUi->Clicked.Subscribe(this, [this] {
        GrantRewards();
        SetVisible(false);
    });
}

void LeaderboardReward::Open(const LeagueInfo& leagueInfo, float multiplier) {
    // The popup works on its own list, so multiplying it leaves the league's configured rewards as
    // they were.
    _rewards = leagueInfo._rewards;
    _multiplier = multiplier;
    _isRewardClaimed = false;
    _leagueView->UpdateView(leagueInfo);
    _leagueView->ScoreLabel->SetText(std::to_string(leagueInfo.MaxRndCupsForBots));
    _multiplierText->SetText(Localize("leaderboard.claimTimes", {fmt::format("{}", multiplier)}));
    ShowRewards();
    ShowButtons();
    Toggle(true);
    _confetti->Play();
}

void LeaderboardReward::TryClaimWithMultiplier() {
    Log::Info("TryClaimWithMultiplier");
    // Set before ShowButtons, so that neither choice can be pressed while the ad is up.
    _isWaitingForAd = true;
    ShowButtons();
    _adManager->ShowRewarded(RewardPlacement, std::function<void(bool)>([this](bool isWatched) {
                                 _isWaitingForAd = false;
                                 if (isWatched) {
                                     // An amount of 50 with a multiplier of 2 is shown and paid as
                                     // 100. An ad that was not watched skips this, and both
                                     // choices become usable again.
                                     for (Reward& reward : _rewards)
                                         reward = reward * _multiplier;
                                     ShowRewards();
                                     GrantRewards();
                                 }
                                 ShowButtons();
                             }));
}

void LeaderboardReward::ShowRewards() {
    _talentRewardText->SetText(std::to_string(AmountOf(MoneyType::TalentPoints, _rewards)));
    _gemsRewardText->SetText(std::to_string(AmountOf(MoneyType::Gems, _rewards)));
}

void LeaderboardReward::ShowButtons() {
    _claimButton->GetObject().SetActive(_isRewardClaimed);
    for (const auto& choice : {_rewardButton, _claimButtonWithoutUi}) {
        choice->GetObject().SetActive(!_isRewardClaimed);
        choice->SetInteractable(!_isWaitingForAd);
    }
}

void LeaderboardReward::GrantRewards() {
    // The flag is set before paying, so handlers of Claimed already see IsRewardClaimed() as true
    // and a repeated call pays nothing.
    if (std::exchange(_isRewardClaimed, true))
        return;
    _claimer->ClaimRewards(_rewards);
    Claimed.Raise();
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
