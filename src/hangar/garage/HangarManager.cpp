/*
 * Controls visits to the hangar and the badge that counts what is new in it. Messages from the bus
 * open and close it: HangarEnter sets up the robot, the surroundings and the list, and HangarExit
 * hides them and ends a try-on. The presence of _skinChangeCanceller marks a visit as running,
 * which also decides what the badge shows. Init must come before the first visit, as it supplies
 * the window and the skins.
 */
#include "hangar/garage/HangarManager.h"

#include "combat/PoolsService.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/TextField.h"
#include "hangar/garage/HangarView.h"
#include "hangar/garage/HangarWindow.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/skins/SkinItem.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "match/regions/RegionsConfig.h"
#include "services/ads/AdManager.h"
#include "ui/widgets/RewardAttractionView.h"
#include "ui/widgets/UITabsController.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

HangarManager& HangarManager::Build(GameObject& root) {
    constexpr Vec3 AwayFromArenas{-2000, 0, 0};
    root.GetTransform().SetPosition(AwayFromArenas);
    auto& manager = root.AddComponent<HangarManager>();
    manager._hangarView = HangarView::Build(root.CreateChild("Garage"));
    return manager;
}

void HangarManager::OnCreated() {
    _hangarViewRotator = _hangarView->GetComponent<HangarViewRotator>();
    EventManager::Instance().AddSubscriber(this);
}

void HangarManager::Init(UIManager& uiManager, Common::Ads::AdManager& adManager, GameManager& gameManager) {
    _window = uiManager.Get<HangarWindow>();
    _adManager = adManager;
    _gameManager = gameManager;

    _window->TabsController->Init();
    _window->_playerNicknameInputField->SetText(DataManager::Instance().PlayerNickname.Get());
    _window->_playerNicknameInputField->EditEnded.Subscribe(this, &HangarManager::UpdatePlayerNickname);
    _hangarViewRotator->ConnectTrigger(*_window->_robotViewRotatorTrigger);
    SetupSkins();
    // Puts the hangar into its closed state, so that the first HangarEnter starts from the same
    // point as later ones.
    HangarExit();
}

void HangarManager::Reaction(Message message, const Parameters&) {
    switch (message) {
    case Message::HangarEnter: return HangarEnter();
    case Message::Home:
    case Message::Shop:
    case Message::BoostersShop:
    case Message::BattlePass:
    // Leaving comes first, so that the delayed count finds the visit over. These messages may also
    // arrive with no visit running.
    case Message::LeaderBoard: HangarExit(); return UpdateHangarNewContentMarker();
    default:
        if (DataManager::Instance().BaseTutorialState == 1)
            UpdateHangarNewContentMarker();
    }
}

void HangarManager::HangarEnter() {
    // Must be there before the rest of the visit; from here on the hangar counts as open.
    _skinChangeCanceller.emplace();
    _hangarView->SetState(true);
    _hangarView->SetupPlayer(RobotView());
    const RegionsConfig& regions = *ConfigManager::Master()._mapsRotationConfig;
    _hangarView->SetupEnvironment(regions.GetRegion(LevelManager::Instance().CurrentMapLevel())._hangerEnvironment);
    _hangarViewRotator->Reset();
    for (const Ref<SkinItem>& entry : _skinItems)
        entry->ShowRobot(); // Its parts may have changed since the last visit.

    // Each visit starts alike: on the skins tab, with the list scrolled back and no skin being
    // tried on.
    _window->TabsController->SetTab(0);
    _window->_skinsScrollRect->SetNormalizedPosition({1, 1});
    EndTryingOn();

    NotificationChanged.Raise(0);
    _gameManager->PoolsService->RewardAttractionViewByTypePool->Clear();
    Entered.Raise();
}

void HangarManager::HangarExit() {
    _skinChangeCanceller.reset();
    _hangarView->SetState(false);
    // A skin that was tried on does not outlast the visit: the saved one is worn again.
    if (_tempSkin)
        Wear(*_currentSkinItem);
}

void HangarManager::UpdateHangarNewContentMarker() {
    constexpr float Delay = 0.05f;
    // Calling an empty std::function would throw, so without a counter the talents add nothing.
    const int talents = CountResearchableTalents ? CountResearchableTalents() : 0;
    ExecuteWithDelayUnscaled(
        [this, talents] {
            // Read after the delay, while the talents were counted before it, so a visit that
            // began meanwhile still shows 0. With two talents and one new skin, a closed hangar
            // raises 3.
            const bool isOpen = _skinChangeCanceller.has_value();
            NotificationChanged.Raise(isOpen ? 0 : talents + _newSkinsAmount);
        },
        Delay);
}

void HangarManager::UpdatePlayerNickname(const std::string& text) {
    DataManager& data = DataManager::Instance();
    // An empty entry is refused, and the field goes back to the saved name.
    if (text.empty())
        _window->_playerNicknameInputField->SetText(data.PlayerNickname.Get());
    else
        data.PlayerNickname = text;
}

// The robot belongs to the merge screen's manager, so the hangar shows that same object and has to
// ask for it through this method.
PlayerRobotView& HangarManager::RobotView() const {
    return *MergeManager::Instance()._playerRobotView;
}

} // namespace QuorvexGames::Valdrune
