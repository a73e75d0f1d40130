/*
 * Runs the merge half of the first-run tutorial and tells whether that tutorial is still due.
 * TutorialStep1 clears the old grid and robot levels, sets up two cells and subscribes to the
 * events that move _tutorialStep from 1 to 3, 4, 5 and 6; 0 means that it is not running. The
 * numbered steps go through EnterTutorialStep, which sets what the player can press. TutorialEnd
 * hands over to the fight by an event, while SkipTutorial marks the whole tutorial as done.
 */
#include "hangar/merge/MergeManager.h"

#include "boosters/tutorial/BoostersTutorial.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManagerFiles.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Log.h"
#include "engine/canvas/Graphic.h"
#include "engine/storage/Preferences.h"
#include "hangar/backdrop/MergeMenuView.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeGridState.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/robot/RobotViewStats.h"
#include "hangar/tutorial/BuyPartTutorialState.h"
#include "hangar/tutorial/ConfigTutorialManager.h"
#include "hangar/tutorial/TutorialOverlays.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/TutorialAnalyticsExtensions.h"
#include "ui/navigation/NavigationService.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

// These numbers run from 1 to 5 and are not the values of _tutorialStep; TutorialManager goes on
// from 6 under the same tutorial type.
void SendStep(int step, const char* name) {
    TutorialAnalyticsExtensions::SendTutorialEvent(Common::Analytics::AnalyticsManager::Instance(), step, name,
                                                   TutorialType::MergeAndGameplay);
}

} // namespace

void MergeManager::SetupTutorialStates() {
    DataManager& data = DataManager::Instance();
    // If the record is already set at this point, OnApplicationPause leaves it alone for this run.
    _needToCheckAppQuit = data.TutorialMergeAndGameplayQuitted == 0;
    _buyPartTutorialState = std::make_unique<BuyPartTutorialState>(*this, data, UIManager::Instance());
    if (!ConfigTutorialManager::Instance()._useMergeOnRobotTutorial)
        Log::Info("Merge tutorial on robot is disabled");
}

// Looks for a record that the tutorial could not have made. One is enough, and missing data proves
// nothing.
bool MergeManager::HasPlayedPastTheFirstRun() {
    const DataManager& data = DataManager::Instance();
    // The first match is started only once the tutorial has ended.
    if (const auto* game = data.Get<GameDataContainer>(); game && (game->LevelCount() > 0 || game->PlayedMatches() > 1))
        return true;
    // The tutorial fits a gun of level 1 at most and upgrades nothing. Its free part raises the part level at each
    // start, so that says nothing.
    if (data.PlayerBottom > 1 || data.PlayerTop > 1 || data.PlayerGun > 1 || data.IncomeLevel > 1 ||
        data.BuyGridCellLevel > 1)
        return true;
    // Nor does it make parts but guns of levels 0 and 1.
    const std::optional<MergeGridState> grid = data.Read(MergeGridSavedState);
    // A gun of level 1 proves nothing, while a gun of level 2, or another kind of part at level 0,
    // does.
    return grid && std::ranges::any_of(grid->Data, [](const MergeCellData& cell) {
               return cell.HoldsPart() && (cell._partType != RobotPartType::Guns || cell._level > 1);
           });
}

void MergeManager::RestoreTheFirstRunFlag() {
    // The demonstration's loop empties the preferences at each start to play the tutorial again.
    if (ConfigSettings::Instance()._loopGameAfterTutorial || Preferences::Has("TutorialCompleted") ||
        !HasPlayedPastTheFirstRun())
        return;
    Log::Warning("The first-run tutorial is marked as done again, as the other records show");
    DataManager& data = DataManager::Instance();
    data.BaseTutorialState = 1;
    data.PlayerGun = std::max<int>(data.PlayerGun, 1);
}

bool MergeManager::IsTutorialInProgress() const {
    return DataManager::Instance().BaseTutorialState == 0 ||
           BattlePassManager::Instance().GetBattlePassTutorial().IsActive() ||
           BattlePassManager::Instance().GetBoostersTutorial().IsActive();
}

// Step 0 hides both buttons as well; its two callers follow it with Reset.
void MergeManager::EnterTutorialStep(int step) {
    _tutorialStep = step;
    UIManager::Instance().TutorialStep(step);
    Screen->_buttonBuyPart->GetObject().SetActive(step == 3);
    Screen->_buttleButton->GetObject().SetActive(step == 6);

    // They lead to the shop, and the tabs that lead back are hidden.
    const CurrencyGroup& header = *UIManager::Instance()._currencyGroup;
    for (const auto& counter : {header.CoinsButton, header.GemsButton})
        counter->TargetGraphic->RaycastTarget = step == 0;
}

void MergeManager::TutorialStep1() {
    DataManager& data = DataManager::Instance();
    data.DeleteGridState();
    data.DeletePlayerRobotLevels();
    ServicesProcessor::Instance().Get<NavigationService>().SetNavigationTabsVisibleStatus(false);

    EnterTutorialStep(1);
    Screen->_buttonUpgradeIncome->GetObject().SetActive(false);
    Screen->_buttonAutoTap->GetObject().SetActive(false);
    Show();
    SetCameraPosition();
    Grid().SetConstraint(MergeGridLayout::Constraint::FixedColumnCount);
    // One gun of level 0 in two cells leaves a free cell for the part to be bought, and the two
    // can then be merged.
    ReplaceGrid({std::vector<MergeCellData>(2)});
    SpawnPart(*GetFreeCell(), RobotPartType::Guns, 0);

    // The subscriptions outlast their step, so each handler checks it first: a part spawned in
    // step 1 is ignored, because OnSpawnPart counts only in step 3.
    const auto advance = [this](Event<>& event, int from, void (MergeManager::*next)()) {
        event.Subscribe(this, [this, from, next] {
            if (_tutorialStep == from)
                (this->*next)();
        });
    };
    advance(OnEarnTap, 1, &MergeManager::CheckTutorialStepEarn);
    advance(OnSpawnPart, 3, &MergeManager::TutorialStep4);
    advance(OnMergeParts, 4, &MergeManager::TutorialStep5);
    advance(OnApply, 5, &MergeManager::TutorialStep6);
}

void MergeManager::CheckTutorialStepEarn() {
    DataManager& data = DataManager::Instance();
    Log::Info("Income level: {}", data.IncomeLevel.Get());
    // Step 1 goes on until a tap finds enough cash; there is no step 2.
    if (data.GetTreasury().CanSpend(MoneyType::Cash, GetCurrentPartPrice()))
        TutorialStep3();
}

void MergeManager::TutorialStep3() {
    SendStep(1, "earn");
    EnterTutorialStep(3);
}

void MergeManager::BuyTutorialPart() {
    // With no free cell, the part level stays as it was.
    if (MergeGridCell* cell = GetFreeCell()) {
        SpawnPart(*cell, RobotPartType::Guns, 0);
        DataManager::Instance().BuyPartLevel += 1;
    }
}

void MergeManager::TutorialStep4() {
    SendStep(2, "buy_part");
    EnterTutorialStep(4);
    // Both indexes rely on the two cells set up in TutorialStep1.
    Screen->MergeHint->Show(*Desk, _currentCells[0]->GetTransform(), _currentCells[1]->GetTransform());
}

void MergeManager::TutorialStep5() {
    SendStep(3, "merge");
    EnterTutorialStep(5);
    // The merge leaves its part in one of the two cells. If cell 0 is empty, holder is 1 and cell
    // 0 is the one locked.
    const int holder = _currentCells[0]->Item() ? 0 : 1;
    // A part that is dropped beside the robot then stays where the hand points.
    _currentCells[1 - holder]->_lockedMouseEnter = true;
    Screen->FitHint->Show(*Desk, _currentCells[holder]->GetTransform(), *Screen->_downgradeInfoAnchor);
}

void MergeManager::TutorialStep6() {
    SendStep(4, "apply_part");
    EnterTutorialStep(6);
    // Unlocks both, so it need not know which one TutorialStep5 chose.
    for (const auto& cell : _currentCells)
        cell->_lockedMouseEnter = false;
}

void MergeManager::TutorialEnd() {
    SendStep(5, "start_battle");
    EnterTutorialStep(0);
    DataManager::Instance().DeleteGridState();
    Reset();
    // The first-run flag is not set here: TutorialManager sets it when the fight is over. Waiting
    // for the end of the frame lets the reset above finish first.
    ExecuteAtEndOfFrame([] { EventManager::Instance().Event(Message::TutorialDeathmatchStart); });
}

void MergeManager::SkipTutorial() {
    if (_tutorialStep == 0)
        return;
    EnterTutorialStep(0);
    DataManager& data = DataManager::Instance();
    data.DeleteGridState();
    data.BaseTutorialState = 1;
    // A player who skips before fitting the gun goes from level 0 to 1; a higher level is kept.
    data.PlayerGun = std::max<int>(data.PlayerGun, 1);
    Reset();
}

void MergeManager::OnApplicationPause(bool isPaused) {
    // Pausing writes 1 and coming back writes 0, so a 1 remains if the app is closed while paused.
    if (_tutorialStep != 0 && _needToCheckAppQuit)
        DataManager::Instance().TutorialMergeAndGameplayQuitted = isPaused ? 1 : 0;
}

} // namespace QuorvexGames::Valdrune
