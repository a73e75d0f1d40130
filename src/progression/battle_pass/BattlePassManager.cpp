/*
 * Runs the reward track: it joins the configured items, the saved item states and the player's
 * experience, and shows them in the pass window and on the menu button. Init has to come first,
 * and messages are ignored until it has. Entering the pass or returning home either counts the
 * displayed experience up to the real one, when a gain is waiting to be shown there, or sets it at
 * once. Item views, targets, configuration and saved states share one index, so their order and
 * number must agree.
 */
#include "progression/battle_pass/BattlePassManager.h"

#include "boosters/tutorial/BoostersTutorial.h"
#include "combat/PoolsService.h"
#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManagerFiles.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "match/GameManager.h"
#include "progression/MenuStarParticle.h"
#include "progression/battle_pass/BattlePassButton.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassItemInfoPanel.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/BattlePassWindow.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using namespace BattlePassFormatter;

void BattlePassManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
}

void BattlePassManager::Init(const ConfigBattlePassManager& config, DataManager& dataManager, UIManager& guiManager) {
    Config = &config;
    _dataManager = &dataManager;
    _guiManager = guiManager;
    _state = dataManager.Register<BattlePassState>("BattlePassSave");
    _lastUnlockingItem = dataManager.BattlePassLastUnlockingItemIndex;
    _expPerKill = float(config._experiencePerKill);
    TargetExperienceLevels = config._targetExperienceLevels;
    // Surplus targets are dropped and lacking ones become 0, which any experience from 0 up
    // reaches. The track needs at least one item, as the first target is read below.
    TargetExperienceLevels.resize(config._items.size());

    _battlePassWindow = guiManager.GetView<BattlePassWindow>();
    _battlePassButton = guiManager.GetView<BattlePassButton>();
    _battlePassTutorial = guiManager.GetView<BattlePass::BattlePassTutorial>();
    _boostersTutorial = guiManager.GetView<Boosters::BoostersTutorial>();
    _menuStarParticle = MenuStarParticle::Add("star", *_battlePassButton->StarIcon);
    _battlePassButton->Init(TargetExperienceLevels.front());
    _battlePassWindow->ClaimButtonGeneral->Clicked.Subscribe(this,
                                                             &BattlePassManager::ClaimAllAvailableBattlePassItems);

    // The record is brought to the configured length first, since the next call uses its indices
    // on the targets: a save of 12 items against 10 targets would read past the end. The displayed
    // value is then taken from the corrected experience.
    CheckBattlePassSave();
    RestoreReachedExperience();
    _lerpExperienceValue = dataManager.Experience;
    for (int i = 0; i < _state->Count(); ++i) {
        // This ends one past the last item that isn't locked, but stays on the track: with 10
        // items, items 0 to 3 open give 4, and all of them open give 9.
        if (_state->Get(i) != BattlePassItemState::Locked && i + 1 < _state->Count())
            _currentTargetExperienceID = i + 1;
        if (_state->Get(i) == BattlePassItemState::Claimed)
            std::ranges::copy(config._items[i]->_battlePassRewards, std::back_inserter(_alreadyClaimed));
    }
    // The rows must exist before the states are pushed to them by index.
    FillBattlePassUI();
    UpdateBattlePassItemsStates();

    // The unlocked modes are another file, which may have been lost without this one.
    for (const Reward& reward : _alreadyClaimed)
        if (reward.IsContentUnlocker())
            ClaimReward(reward);
}

// The experience lives in the preferences, which may be lost without this record; items that it shows reached would
// then lock again, to be claimed and paid once more.
void BattlePassManager::RestoreReachedExperience() {
    // The highest target among the opened items is the least experience that explains them. With
    // targets 0, 50 and 120 all opened and a stored 30, it is raised to 120; a stored 200 stays.
    int reached = 0;
    for (int i = 0; i < _state->Count(); ++i)
        if (_state->Get(i) != BattlePassItemState::Locked)
            reached = std::max(reached, TargetExperienceLevels[i]);
    if (_dataManager->Experience < reached) {
        Log::Warning("The experience of the battle pass is raised to {}, as far as its items show it reached", reached);
        _dataManager->Experience = reached;
    }
}

void BattlePassManager::CheckBattlePassSave() {
    const int items = int(Config->_items.size()), saved = _state->Count();
    if (saved != items)
        _state->Resize(items);
    // The track has become shorter, so the experience is set to its highest target, whatever it
    // was. A longer track leaves the experience as it is.
    if (saved > items)
        _dataManager->Experience = MaxExperience();
}

void BattlePassManager::Reaction(Message message, const Parameters&) {
    if (!Config)
        return;
    if (message == Message::BattlePass)
        BattlePassEnter();
    else if (message == Message::Home)
        BattlePassExit();
}

void BattlePassManager::BattlePassEnter() {
    for (const auto& item : _battlePassItems)
        item->RefreshAmounts();
    // The exchange clears the flag as it reads it, so one gain is counted up once on this screen.
    // The main menu has a flag of its own and shows the same gain separately.
    if (std::exchange(_showBattlePassTween, false)) {
        StartLerpExperienceValue();
    } else {
        // A count still running is stopped before the value is set, or it could go on changing it.
        StopLerpExperienceValue();
        SetLerpExperienceValue(_dataManager->Experience);
    }
    _battlePassWindow->ScrollTo(_currentTargetExperienceID -
                                ConfigSettings::Instance()._battlePassOnEnterNumOfItemsOffset);
    GameManager::Instance().PoolsService->RewardAttractionViewByTypePool->Clear();
}

void BattlePassManager::BattlePassExit() {
    if (_dataManager->Get<GameDataContainer>()->LevelCount() >= 1)
        _dataManager->BaseTutorialState = 1;
    _battlePassWindow->HideInformation();
    if (std::exchange(_showMainMenuButtonTween, false)) {
        StartLerpExperienceValue();
        _menuStarParticle->PlayStarParticles(ConvertExpToStars(AddedExperience));
    } else {
        StopLerpExperienceValue();
        SetLerpExperienceValue(_dataManager->Experience);
    }
    _guiManager->EditCanvasSettingsForBPWindow(false);
    UpdateBounce(true);
    ContinueTutorials();
}

// The order of the branches is their priority: the pass's own tutorial, then boosters, then
// talents. The comparison with BattleStarted relies on the order of the steps, and talents also
// need a point to spend.
void BattlePassManager::ContinueTutorials() {
    const BoostersTutorialStep boostersStep = _dataManager->BoostersTutorialState;
    if (_battlePassTutorial->IsDue()) {
        _battlePassTutorial->StartTutorial();
        _battlePassButton->BounceFirstUnlock();
    } else if (boostersStep == BoostersTutorialStep::Started) {
        BoostersTutorialDue.Raise();
    } else if (boostersStep >= BoostersTutorialStep::BattleStarted &&
               _dataManager->GetTreasury().Get(MoneyType::TalentPoints) > 0) {
        TalentsTutorialDue.Raise();
    }
}

void BattlePassManager::BattlePassItemPressed(BattlePassItem& item) {
    // Locked and claimed items both fall through to the explanation.
    if (item.State() == BattlePassItemState::Unlocked)
        ClaimSingleBattlePassItem(item);
    else
        _battlePassWindow->ItemInfoPanel->Show(item);
}

void BattlePassManager::FillBattlePassUI() {
    for (std::size_t i = 0; i < Config->_items.size(); ++i) {
        BattlePassItem& item = _battlePassWindow->AddItem(ConfigReferences::Instance()._battlePassItemTemplate);
        item.Init(TargetExperienceLevels[i], *Config->_items[i]);
        // The handler keeps a reference to this very item, so the item has to live as long as its
        // button can be clicked.
        item.ButtonShowInfo->Clicked.Subscribe(this, [this, &item] { BattlePassItemPressed(item); });
        _battlePassItems.emplace_back(item);
    }
}

void BattlePassManager::RecalculateProgress() {
    const std::vector<int>& targets = TargetExperienceLevels;
    const int value = _lerpExperienceValue, count = int(targets.size());
    for (int i = 0; i < count; ++i)
        _battlePassItems[i]->SetReached(value >= targets[i]);

    // Finds the first target still above the value, which relies on ascending targets. With 0, 50
    // and 120, a value of 85 gives next = 2 and progress 35 / 70 = 0.5, so the window gets 1.5,
    // halfway from row 1 to row 2. Before the first target the position is negative, and past the
    // last one it rests on the last row.
    const int next = int(std::ranges::find_if(targets, [&](int target) { return value < target; }) - targets.begin());
    const bool isAtEnd = next == count;
    const float progress = isAtEnd ? 0 : InverseLerp(next > 0 ? targets[next - 1] : 0, targets[next], value);
    _battlePassWindow->ShowProgress(float(next - 1) + progress, FormatValueForBattlePass(value));

    const ConfigSettings& settings = ConfigSettings::Instance();
    // New content takes the button's caption even when the track is complete. Otherwise the stars
    // shown are totals, not counted from the previous target.
    if (_battlePassButton->HasNewContent())
        _battlePassButton->SetProgress(1, Localize(settings._battlePassButtonNewContentText));
    else if (isAtEnd)
        _battlePassButton->SetProgress(1, Localize(settings._battlePassButtonMaxExperienceText));
    else
        _battlePassButton->SetProgress(
            progress, fmt::format("{}/{}", ConvertExpToStars(value), ConvertExpToStars(targets[next])));
}

void BattlePassManager::UpdateBattlePassItemsStates() {
    // The count is rebuilt from the record each time, and has to be ready before the badge, the
    // claim button and the bounce that read it.
    _unclaimedItemsCount = 0;
    for (int i = 0; i < _state->Count(); ++i) {
        _battlePassItems[i]->SetState(_state->Get(i));
        _unclaimedItemsCount += _state->Get(i) == BattlePassItemState::Unlocked;
    }
    _battlePassButton->SetNewItemsAmount(_unclaimedItemsCount);
    _battlePassWindow->UpdateClaimButton(_unclaimedItemsCount > 0);
    UpdateBounce(false);
    RecalculateProgress();
}

// The first reward has its tutorial to point at it.
void BattlePassManager::UpdateBounce(bool forceRestart) {
    // With nothing but item 0 opened the ID is 1, so the button stays still; opening item 1 makes
    // it 2 and the bounce may start.
    _battlePassButton->SetBounceAnimation(_unclaimedItemsCount > 0 && _currentTargetExperienceID > 1, forceRestart);
}

} // namespace QuorvexGames::Valdrune
