#pragma once

#include "data/rewards/Reward.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "progression/battle_pass/BattlePassState.h"

namespace QuorvexGames::Valdrune {

class ConfigBattlePassItem;
class FeedbackPlayer;
class ThemedButton;

/// One row of the track: a milestone with its stars, and a card with the rewards.
class BattlePassItem final : public Component {
public:
    static constexpr float Height = 262;
    static constexpr float TrackX = 206; ///< From the row's left edge to the middle of the track.

    Ref<ThemedButton> ButtonShowInfo; ///< The whole card; it also claims.

    static BattlePassItem& Build(GameObject& root);

    void Init(int targetExperience, const ConfigBattlePassItem& config);
    /// What opens content comes first, and plain amounts last.
    const std::vector<Reward>& Rewards() const { return _rewards; }
    /// Cash may be tied to the price of a part, which moves.
    void RefreshAmounts();

    BattlePassItemState State() const { return _state; }
    void SetState(BattlePassItemState state);
    void SetReached(bool value);

private:
    void AddSlots();
    void ShowState();

    Ref<Image> _milestone;
    Ref<Label> _targetExperienceText, _title;
    Ref<CanvasGroup> _rewardContainer;
    Ref<GameObject> _lockedMarker, _claimedMarker, _newClaimableItemMarker;
    Ref<FeedbackPlayer> _unlockFeedback;
    std::vector<Ref<Label>> _amounts; ///< One for each reward.

    std::vector<Reward> _rewards;
    BattlePassItemState _state = BattlePassItemState::Locked;
};

} // namespace QuorvexGames::Valdrune
