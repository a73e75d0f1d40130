/*
 * Leads the player through equipping a first booster and starting a battle. Init reads the saved
 * step and either hides some controls, completes a half-finished run or does nothing. Enter then
 * starts RunAsync, which awaits one stage after another: open the shop tab, equip a card, leave
 * the window, press the battle button. Each stage points at a control until a condition on the
 * interface holds, then saves or reports its progress.
 */
#include "boosters/tutorial/BoostersTutorial.h"

#include "boosters/BoosterManager.h"
#include "boosters/BoostersContainer.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/views/BoosterItemView.h"
#include "boosters/views/BoostersContainerView.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/ScrollView.h"
#include "match/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/NavigationView.h"
#include "ui/windows/CurrencyGroup.h"

namespace QuorvexGames::Valdrune::Boosters {

using UIManagerExtensions::PointAtAsync;

namespace {

void SendEvent(int step, const std::string& name) {
    TutorialAnalyticsExtensions::SendTutorialEvent(Common::Analytics::AnalyticsManager::Instance(), step, name,
                                                   TutorialType::Booster);
}

NavigationService& Navigation() {
    return ServicesProcessor::Instance().Get<NavigationService>();
}

bool IsShopOpen() {
    return UIManager::Instance().GetWindow(WindowType::BoostersShop)->IsVisible();
}

} // namespace

// Has to run before Enter, as the stages use the container stored here. A player who has not
// equipped a booster yet gets the gated controls hidden. One who has, but did not reach the
// battle, is not led through the rest again: the tutorial is completed at once. After
// BattleStarted nothing is left to do.
void BoostersTutorial::Init(Shops::BoostersContainer& container) {
    DataManager& data = DataManager::Instance();
    _boostersContainer = container;
    // Decided once at the start: if a quit is already on record, later pauses leave that record
    // alone.
    _needToCheckAppQuit = data.TutorialBoosterQuitted == 0;

    const BoostersTutorialStep step = data.BoostersTutorialState;
    if (step < BoostersTutorialStep::BoosterEquipped)
        ShowGatedControls(false);
    else if (step < BoostersTutorialStep::BattleStarted)
        Complete();
}

void BoostersTutorial::Enter() {
    // A second call during a run is ignored, so two walks never compete for the same controls.
    if (std::exchange(_isActive, true))
        return;
    Entered.Raise();
    GameManager::Instance().IsTutorialMaskActive = true;
    Run(RunAsync());
}

void BoostersTutorial::OnApplicationPause(bool isPaused) {
    // Pausing writes 1 and coming back writes 0, so the 1 stays only if the game never resumes.
    if (_isActive && _needToCheckAppQuit)
        DataManager::Instance().TutorialBoosterQuitted = isPaused ? 1 : 0;
}

Task<> BoostersTutorial::RunAsync() {
    const auto elements = UIManagerExtensions::GetTutorialElements<BoostersTutorialStep>(UIManager::Instance());
    DataManager& data = DataManager::Instance();

    // Should anything close the window early, the walk starts again.
    do {
        co_await OpenBoostersTabAsync();
        // Without an owned booster there is no card to point at, and the walk goes on as long as
        // the shop is open.
        if (BoosterItemView* card = FindTargetCard())
            co_await EquipBoosterAsync(card);
    } while (!IsShopOpen());
    data.HangarIntroduceState = 1;
    // Saved only once the loop is over. A player who quits before this starts from the beginning
    // next time, while after it Init completes the tutorial.
    data.BoostersTutorialState = BoostersTutorialStep::BoosterEquipped;
    SendEvent(14, "boosters_booster_equipped");

    co_await LeaveWindowAsync(elements.at(BoostersTutorialStep::WindowClosed));
    co_await StartBattleAsync(elements.at(BoostersTutorialStep::BattleStarted));
    _isActive = false;
}

Task<> BoostersTutorial::OpenBoostersTabAsync() {
    Navigation().UnlockTabByWindowType(WindowType::BoostersShop);
    // All tabs are switched off first and the shop's is switched on again after, which leaves it
    // as the only way on.
    Navigation().SetNavigationTabsActiveStatus(false);
    Navigation().SetNavigationTabActiveStatusByWindowType(WindowType::BoostersShop, true);
    const NavigationItemView& tab = Navigation().GetTabDataByWindowType(WindowType::BoostersShop);
    co_await PointAtAsync(RectTransform::Of(tab), tab.TutorialAnchor, IsShopOpen);
    SendEvent(13, "_boosters_hangar_button_pressed");
}

// Keeps the player on one card. Its info button, the scrolling and the tabs are off while the hand
// points at it, and input is blocked for the first quarter of a second.
Task<> BoostersTutorial::EquipBoosterAsync(Ref<BoosterItemView> card) {
    UIManager& ui = UIManager::Instance();
    ScrollView& cards = *_boostersContainer->ContainerView().ScrollRect;
    card->_buttonInfo->SetEnabled(false);
    cards.SetEnabled(false);
    Navigation().SetNavigationTabsActiveStatus(false);
    ui.SetInputBlocked(true);
    co_await Delay(0.25f);
    ui.SetInputBlocked(false);

    co_await PointAtAsync(RectTransform::Of(*card), card->_tutorialHandAnchor,
                          [card] { return card->State() != BoosterItemState::CanEquip || !IsShopOpen(); });
    // Restored however the wait ended, so the window is usable on the next try too.
    card->_buttonInfo->SetEnabled(true);
    cards.SetEnabled(true);
}

Task<> BoostersTutorial::LeaveWindowAsync(Ref<TutorialButton> element) {
    // The tabs were off while the card was equipped, and the player needs them again to move on.
    Navigation().SetNavigationTabsActiveStatus(true);
    co_await PointAtAsync(element->Highlight, element->Anchor->GetTransform(), [] { return !IsShopOpen(); });
    DataManager::Instance().BoostersTutorialState = BoostersTutorialStep::WindowClosed;
    SendEvent(15, "boosters_hangar_window_closed");
}

Task<> BoostersTutorial::StartBattleAsync(Ref<TutorialButton> element) {
    UIManager& ui = UIManager::Instance();
    ui._battleTutorialArrow->SetEnabled(true);
    // The controls hidden by Init come back before the last stage, whose wait ends when the game
    // mode window is visible.
    ShowGatedControls(true);
    co_await PointAtAsync(element->Highlight, element->Anchor->GetTransform(),
                          [&ui] { return ui.GetWindow(WindowType::SelectGameMode)->IsVisible(); });
    SendEvent(16, "boosters_battle_button_pressed");
    ui._battleTutorialArrow->SetEnabled(false);
    Complete();
}

// Also called by Init for a half-finished run, so it must not rely on anything that Enter or the
// stages set up.
void BoostersTutorial::Complete() {
    DataManager& data = DataManager::Instance();
    data.BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    // Lifts a negative value to 0 and keeps a higher one: -1 becomes 0, while 3 stays 3.
    data.FirstMatchAfterTutorial = std::max(data.FirstMatchAfterTutorial.Get(), 0);
    GameManager::Instance().IsTutorialMaskActive = false;
}

// Takes the first owned type in the order of the configuration, or null when the player owns none.
// Locked types count as zero and are passed over.
BoosterItemView* BoostersTutorial::FindTargetCard() const {
    const BoosterManager& manager = BoosterManager::Instance();
    for (const Asset<ConfigBooster>& booster : manager.Config()._boosters)
        if (manager.BoostersSaveDataContainer().GetAmount(booster->_boosterType) > 0)
            return _boostersContainer->GetBoosterItem(booster->_boosterType);
    return nullptr;
}

void BoostersTutorial::ShowGatedControls(bool areShown) {
    _boostersContainer->ContainerView().SlotInMergeAnchor->GetObject().SetActive(areShown);
    _boostersContainer->GameplayView().ParentContainer->SetActive(areShown);
    // Comes after the switches above, so the view is updated with the controls in their new state.
    _boostersContainer->UpdateViewStatus();
    UIManager::Instance()._currencyGroup->ShowShopButtons(areShown);
}

} // namespace QuorvexGames::Valdrune::Boosters
