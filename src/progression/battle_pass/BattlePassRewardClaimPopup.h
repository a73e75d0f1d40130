#pragma once

#include "core/pools/ElementsController.h"
#include "data/rewards/Reward.h"
#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class ThemedButton;

/// One reward in the claim popup: its picture and amount on a card, over its name.
class BattlePassRewardClaimItem final : public Component {
public:
    static BattlePassRewardClaimItem& Build(GameObject& root, float cardSize);

    void Setup(const Reward& reward);
    /// Counts the shown amount up to that multiple of it.
    void Multiply(float multiplier);

private:
    Ref<Image> _card, _image;
    Ref<Label> _textAmount, _textDescription;
    Reward _reward;
};

using RewardPreviewContainer = Common::Pools::ContainerWrapper<BattlePassRewardClaimItem>;

/// Shows rewards that have been granted already, and offers more of them for an ad. It grants nothing itself.
class BattlePassRewardClaimPopup final : public Window {
public:
    static constexpr const char* RewardPlacement = "bp_reward_multiplier";

    Ref<Button> ClaimButton; ///< Shown when there is no ad on offer, or no longer.

    BattlePassRewardClaimPopup() : Window(WindowType::BattlePassRewardClaimPopup) {}
    static BattlePassRewardClaimPopup& Build(GameObject& root);

    /// Waits for its turn, and ends when the popup has closed. Answers whether the ad was watched.
    Task<bool> ShowRewardsAsync(std::vector<Reward> rewards, std::optional<float> multiplier);

private:
    void Fill(std::vector<Reward> rewards);
    /// In centred rows from `top` downwards; answers how far down they reach.
    float AddTiles(RewardPreviewContainer& container, std::span<const Reward> rewards, float top);
    void FitTiles(float height);
    RewardPreviewContainer& SelectContainer(int tileCount) const;
    void ShowButtons();
    void SetButtonsInteractable(bool areInteractable);
    void PlayOpening();
    void Claim();
    void TryClaimWithMultiplier();
    void IncreaseBattlePassReward();

    int _tinyItemsThreshold = 3;
    Ref<RewardPreviewContainer> _tinyIconsContainer, _hugeIconsContainer;
    Ref<RectTransform> _tiles;
    Ref<CanvasGroup> _popupCanvasGroup;
    Ref<Image> _backgroundImage;
    Ref<Transform> _stage, _buttons; ///< The stage is the title and the lights.
    Ref<ThemedButton> _rewardButton;
    Ref<Button> _claimButtonWithoutUi;
    Ref<CanvasParticles> _confetti;
    Ref<FeedbackPlayer> _fanfare;

    // Of the present showing.
    std::vector<Ref<BattlePassRewardClaimItem>> _currentClaimItems;
    std::optional<float> _multiplier;
    bool _isShowing = false, _isAdWatched = false;
    Tween _animation;
};

} // namespace QuorvexGames::Valdrune
