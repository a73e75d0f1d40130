/*
 * Declares the reward popup, which holds one opening's rewards, multiplier and claim state between
 * Open and the claim. Callers run Init once, then Open for each completed league, and learn of the
 * payment from Claimed or IsRewardClaimed.
 */
#pragma once

#include "data/rewards/Reward.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

class LeagueView;
struct LeagueInfo;

/// Pays a completed league's rewards, as they are or multiplied after an ad: once for each opening.
class LeaderboardReward final : public Window {
public:
    static constexpr const char* RewardPlacement = "leaderboard_reward_multiplier";

    Event<> Claimed;

    LeaderboardReward() : Window(WindowType::LeaderboardReward) {}
    static LeaderboardReward& Build(GameObject& root);

    // Keeps the claimer's address without owning it, so the claimer has to outlive the window's
    // use. Each call subscribes to the buttons.
    void Init(IRewardClaimer& claimer, Common::Ads::AdManager& adManager);
    void Open(const LeagueInfo& leagueInfo, float multiplier);
    bool IsRewardClaimed() const { return _isRewardClaimed; }

private:
    void TryClaimWithMultiplier();
    void ShowRewards();
    void ShowButtons();
    void GrantRewards();

    Ref<LeagueView> _leagueView;
    Ref<Button> _claimButton, _rewardButton, _claimButtonWithoutUi;
    Ref<Label> _talentRewardText, _gemsRewardText, _multiplierText;
    Ref<CanvasParticles> _confetti;

    IRewardClaimer* _claimer = nullptr;
    Ref<Common::Ads::AdManager> _adManager;
    // What will be paid: the league's amounts at first, the multiplied ones after a watched ad.
    std::vector<Reward> _rewards;
    float _multiplier = 1;
    bool _isRewardClaimed = false;
    bool _isWaitingForAd = false;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
