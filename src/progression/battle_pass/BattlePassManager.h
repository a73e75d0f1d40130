#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "data/rewards/Reward.h"

namespace QuorvexGames::Valdrune {

class BattlePassButton;
class BattlePassItem;
class BattlePassState;
class BattlePassWindow;
class ConfigBattlePassManager;
class DataManager;
class MenuStarParticle;
class UIManager;
struct RobotRatingInfo;
namespace BattlePass {
class BattlePassTutorial;
}
namespace Boosters {
class BoostersTutorial;
}

/// The track of rewards that match experience opens, and the one place where a reward of any origin is granted.
class BattlePassManager final : public SceneSingleton<BattlePassManager>, public ISubscriber, public IRewardClaimer {
public:
    /// Raised at the end of a claim, with the items' rewards as they are configured. A quit on the popup skips it, so
    /// whatever it unlocks must also be looked for in `AlreadyClaimed` at the start.
    Event<const std::vector<Reward>&> RewardClaimed;
    Event<> LerpExperienceValueChanged;
    /// Raised on `Home` when that tutorial should be entered; at most one is, and none during the pass's own.
    Event<> BoostersTutorialDue, TalentsTutorialDue;

    const ConfigBattlePassManager* Config = nullptr;
    /// One for each item: level N is reached with the experience at N - 1.
    std::vector<int> TargetExperienceLevels;
    int AddedExperience = 0; ///< By the last `AddPlayerExperience`, after its limits.

    /// Once, by the composition, before anything else.
    void Init(const ConfigBattlePassManager& config, DataManager& dataManager, UIManager& guiManager);
    void Reaction(Message message, const Parameters& parameters) override;
    BattlePass::BattlePassTutorial& GetBattlePassTutorial() const { return *_battlePassTutorial; }
    Boosters::BoostersTutorial& GetBoostersTutorial() const { return *_boostersTutorial; }

    // Experience. A gain unlocks nothing by itself: items unlock as the displayed value passes their targets.
    void AddPlayerExperience(int experienceValue);
    static int CalculateDMExp(const RobotRatingInfo& playerRating);
    void SetExpPerKill(int value) { _expPerKill = float(value); }
    int LerpExperienceValue() const { return _lerpExperienceValue; }
    void SetLerpExperienceValue(int value);

    // Rewards.
    IRewardClaimer& Claimer() { return *this; }
    /// Grants it, silently. A pack of boosters has to be opened by `Reconvert` first.
    void ClaimReward(const Reward& reward) override;
    /// Grants the rewards and shows them in the claim popup, which offers `multiplier` for an ad. Answers what they
    /// came to, before the multiplier, once the popup has closed.
    Task<std::vector<Reward>> PreviewRewardsAsync(std::vector<Reward> rewards, std::optional<float> multiplier = {});
    /// Opens packs and turns part prices into amounts.
    static std::vector<Reward> Reconvert(std::span<const Reward> rewards);
    static BigInteger GetCurrencyValue(const Reward& reward);
    /// The rewards of every item claimed so far.
    const std::vector<Reward>& AlreadyClaimed() const { return _alreadyClaimed; }

    // The track.
    const std::vector<Ref<BattlePassItem>>& Items() const { return _battlePassItems; }
    void BattlePassItemPressed(BattlePassItem& item);
    void ClaimSingleBattlePassItem(BattlePassItem& item);
    void ClaimAllAvailableBattlePassItems();

private:
    void OnCreated() override;
    void CheckBattlePassSave();
    /// Raises an experience that falls short of the items that the record shows reached.
    void RestoreReachedExperience();
    void BattlePassEnter();
    void BattlePassExit();
    void ContinueTutorials();
    int MaxExperience() const { return std::ranges::max(TargetExperienceLevels); }

    // Experience.
    void StartLerpExperienceValue();
    void StopLerpExperienceValue();
    Task<> LerpExperience();
    void TryToUnlockBattlePassItem();
    void RaiseLevel(int itemIndex);
    void SetupNewBattlePassLevel(int level);

    // Claiming.
    Task<> ClaimBattlePassItemsAsync(std::vector<Ref<BattlePassItem>> items);
    Task<> ShowMechanismAsync(Reward reward);
    void GrantRobotParts(std::uint32_t amount);

    // Display.
    void FillBattlePassUI();
    void RecalculateProgress();
    void UpdateBattlePassItemsStates();
    void UpdateBounce(bool forceRestart);

    Ref<UIManager> _guiManager;
    DataManager* _dataManager = nullptr;
    Ref<BattlePassState> _state;

    Ref<BattlePassWindow> _battlePassWindow;
    Ref<BattlePassButton> _battlePassButton;
    Ref<BattlePass::BattlePassTutorial> _battlePassTutorial;
    Ref<Boosters::BoostersTutorial> _boostersTutorial;
    Ref<MenuStarParticle> _menuStarParticle;
    std::vector<Ref<BattlePassItem>> _battlePassItems;

    int _previousExperience = 0;  ///< Before the last gain: where the counting starts.
    int _lerpExperienceValue = 0; ///< The displayed experience.
    TaskHandle _lerp;
    bool _showMainMenuButtonTween = false, _showBattlePassTween = false; ///< A gain is still to be shown there.
    int _currentTargetExperienceID = 0;                                  ///< The item after the last unlocked one.
    int _lastUnlockingItem = -1;                                         ///< The last item that raised the level.
    int _unclaimedItemsCount = 0;
    float _expPerKill = 0;
    std::vector<Reward> _alreadyClaimed;
};

} // namespace QuorvexGames::Valdrune
