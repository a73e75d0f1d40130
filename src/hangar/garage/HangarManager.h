#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {

class ConfigSkin;
class GameManager;
class HangarView;
class HangarViewRotator;
class HangarWindow;
class PlayerRobotView;
class SkinItem;
class UIManager;

/// Opens and closes the garage with its screen, runs the list of skins, and counts what is new there.
class HangarManager final : public SceneSingleton<HangarManager>, public ISubscriber {
public:
    static constexpr const char* SkinsForRewardPlacement = "skins_for_reward";

    Event<int> NotificationChanged; ///< With the count for the hangar's tab.
    Event<int> OnBoostersEquip;     ///< Not raised by the hangar itself.
    Event<> Entered;                ///< The moment for the second tab to refresh itself.
    /// What that tab adds to the count: the talents that can be researched. May be empty.
    std::function<int()> CountResearchableTalents;

    /// With its garage.
    static HangarManager& Build(GameObject& root);

    /// Once, by the composition.
    void Init(UIManager& uiManager, Common::Ads::AdManager& adManager, GameManager& gameManager);
    void Reaction(Message message, const Parameters& parameters) override;
    /// Counts again, and raises `NotificationChanged` a moment later.
    void UpdateHangarNewContentMarker();

    /// In the order of the catalogue.
    const std::vector<Ref<SkinItem>>& SkinItems() const { return _skinItems; }
    const SkinItem& CurrentSkin() const { return *_currentSkinItem; }
    /// The entry that is being tried on, or null.
    const SkinItem* CurrentTempSkin() const { return _tempSkin.Get(); }

private:
    /// The order of the list.
    enum class SkinStatus : std::uint8_t { Default, RewardedVideo, Unlocked, Locked };

    void OnCreated() override;
    void HangarEnter();
    void HangarExit();
    void UpdatePlayerNickname(const std::string& text);
    PlayerRobotView& RobotView() const;

    // The list.
    void SetupSkins();
    void RefreshSkins();
    void UpdateSkinItems();
    void SortSkinItems();
    void CheckForNewSkins();

    // Wearing.
    void OnSkinItemPressed(SkinItem& entry, bool withFeedback);
    void SetDefaultSkin();
    /// Makes it the saved skin; the robot's look is left to `UpdateSkin`.
    void Wear(SkinItem& entry);
    void UpdateSkin(const ConfigSkin& config);
    void UpdateSkinInstant(const ConfigSkin& config);

    // Skins for ads.
    void ShowTempSkin(SkinItem& entry);
    void EndTryingOn();
    void WatchAdForSkinsProgress(SkinItem& entry);
    void IncreaseSkinProgress(SkinItem& entry);
    void SetupSkinsForRewardStatus(SkinItem& entry);
    void SetAdDelayForSkins();

    Ref<HangarView> _hangarView;
    Ref<HangarViewRotator> _hangarViewRotator;
    Ref<HangarWindow> _window;
    Ref<GameManager> _gameManager;
    Ref<Common::Ads::AdManager> _adManager;

    std::vector<Ref<SkinItem>> _skinItems;
    Ref<SkinItem> _currentSkinItem; ///< The saved one, also while another is tried on.
    Ref<SkinItem> _tempSkin;
    int _newSkinsAmount = 0;
    std::optional<CancellationSource> _skinChangeCanceller; ///< There for the length of a visit.
};

} // namespace QuorvexGames::Valdrune
