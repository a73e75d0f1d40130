/*
 * Runs the home screen's life cycle: one-time setup, the choice between tutorial and saved grid,
 * showing and hiding, and the per-frame input checks. Init subscribes to the message bus and the
 * saved data, then either resets the screen or sends the message that starts the tutorial. From
 * then on messages drive it: Reaction maps them to Show, Hide and the tutorial steps. The buttons
 * are bound once and look at _tutorialStep on each click to decide what they do.
 */
#include "hangar/merge/MergeManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartsBuilder.h"
#include "core/bus/EventManager.h"
#include "core/pools/ObjectsPool.h"
#include "core/pools/ParticleEffects.h"
#include "data/DataManagerFiles.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "data/config/MergeScreenConfigs.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "engine/storage/Preferences.h"
#include "hangar/backdrop/MergeMenuView.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/income/EarnMarker.h"
#include "hangar/income/TapBoost.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridState.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/merge/RobotPartRandomSpawner.h"
#include "hangar/offers/ConfigMoneyOffer.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/robot/RobotViewStats.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/tutorial/BuyPartTutorialState.h"
#include "match/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr int MergeParticlesCount = 1, SellParticleCount = 1, CoinsCount = 14;

} // namespace

MergeManager::MergeManager() : _partPriceCache(std::make_unique<PartPriceCache>()) {}

// Defined here because the header only forward-declares the types its unique_ptr members own, and
// destroying them needs the complete types.
MergeManager::~MergeManager() = default;

void MergeManager::Init(GameManager& gameManager) {
    // A second call does nothing, so neither the pools nor the subscriptions are doubled.
    if (std::exchange(_isInit, true))
        return;
    _gameManager = gameManager;
    EventManager::Instance().AddSubscriber(this);

    const ConfigReferences& references = ConfigReferences::Instance();
    _mergeParticles = ObjectsPoolHelper::CreatePool(references._mergeVfxTemplate, MergeParticlesCount);
    _sellParticles = ObjectsPoolHelper::CreatePool(references._sellVfxTemplate, SellParticleCount);
    _coinsPool = ObjectsPoolHelper::CreatePool(references._earnMarkerTemplate, CoinsCount);
    _robotPartRandomSpawner = std::make_unique<Parts::RobotPartRandomSpawner>(ConfigMergeSettings::Instance());
    // Creates the two tap boosts as well, so it must run before Reset and before the first full
    // OnUpdate, which both use them.
    BindButtons();

    DataManager& data = DataManager::Instance();
    data.OnIncomeLevelChange.Subscribe(this, &MergeManager::UpdateUpgradeIncomeButton);
    data.OnBuyPartLevelChange.Subscribe(this, &MergeManager::UpdateBuyPartButton);
    // Puts the starting grid back as soon as the saved one is deleted. The subscription stands
    // before ApplyDeveloperSettings, which may delete the data.
    data.GridStateDeleted.Subscribe(this, [&data] { data.Write(MergeGridSavedState, GetDefaultSaveData()); });
    data.GetTreasury().Changed.Subscribe(this, &MergeManager::UpdatePrices);
    Common::Ads::AdManager::Instance().OnInterstitialStarted.Subscribe(
        this, &MergeManager::ResetCurrentDraggableItemToDefault);
    UpdateUpgradeIncomeButton();
    ShowDragControls(false);

    // The order matters. The developer settings may delete or raise saved values, the first-run
    // flag is then restored from such records, and only after that is the key read to choose the
    // screen.
    ApplyDeveloperSettings();
    RestoreTheFirstRunFlag();
    if (Preferences::Has("TutorialCompleted"))
        Reset();
    else
        EventManager::Instance().Event(Message::TutorialMergeStart);

    MergeInProgress = true;
    ExecuteInOneFrame([] { FeelManager::Instance().Play(FeelEvent::MergeMenuStart); });
    _currentInterstitialDelay = DelayForTryingToShowInterstitial;
    SetupTutorialStates();
}

// Kit buttons play the click themselves.
void MergeManager::BindButtons() {
    MergeScreenView& screen = *Screen;
    for (const auto& button :
         {screen._buttonUpgradeIncome, screen._buttonBuyPart, screen._buttonAutoTap, screen._tapMultiplier}) {
        button->Silent = true;
        button->Clicked.Subscribe(this, [] { FeelManager::Instance().Play(FeelEvent::MergeMenuButton); });
    }
    screen._buttonUpgradeIncome->Clicked.Subscribe(this, [this] { UpgradeIncomeLevel(); });
    // The step is read at the click, not at binding, so the same button serves the tutorial and
    // the normal game.
    screen._buttonBuyPart->Clicked.Subscribe(this, [this] { _tutorialStep == 0 ? BuyPart() : BuyTutorialPart(); });
    screen._buttleButton->Clicked.Subscribe(this, [this] {
        if (_tutorialStep == 0)
            UIManager::Instance().ToggleWindow(WindowType::SelectGameMode, true);
        else
            TutorialEnd();
    });
    screen._buttonDowngradeYes->Clicked.Subscribe(this, [this] { AnswerDowngrade(true); });
    screen._buttonDowngradeNo->Clicked.Subscribe(this, [this] { AnswerDowngrade(false); });

    const ConfigMoneyOffer& offer = *ConfigManager::Master()._configMoneyOffer;
    // The capture refers to the config object itself and not to the local name, so it outlives
    // this method. The config must last as long as the button can be clicked.
    screen._buttonMoneyOfferForIncome->Clicked.Subscribe(
        this, [this, &offer] { OfferRequested.Raise(offer.AdPlacementIncome); });
    screen._buttonMoneyOfferForPart->Clicked.Subscribe(
        this, [this, &offer] { OfferRequested.Raise(offer.AdPlacementBuyPart); });

    const ConfigMergeSettings& settings = ConfigMergeSettings::Instance();
    _autoTap = std::make_unique<TapBoost>(*screen._buttonAutoTap, "auto_tap_reward", settings._autoTapDuration);
    _autoTap->Started.Subscribe(this, &MergeManager::AutoTapStart);
    // This member is the boost; the one of the same name on the screen is its button.
    _tapMultiplier =
        std::make_unique<TapBoost>(*screen._tapMultiplier, "x2_tap_multiplier", settings._tapMultiplierDuration);
}

void MergeManager::ApplyDeveloperSettings() {
    DataManager& data = DataManager::Instance();
    const ConfigSettings& settings = ConfigSettings::Instance();
    // Looping wins when both settings are on, and nothing is raised then.
    if (settings._loopGameAfterTutorial) {
        data.DeleteData();
    } else if (settings._forceSkipTutorial) {
        // Levels are raised but never lowered: a BuyPartLevel of 0 becomes 2, while 5 stays 5.
        data.IncomeLevel = std::max<int>(data.IncomeLevel, 1);
        data.BuyPartLevel = std::max<int>(data.BuyPartLevel, 2);
        data.PlayerGun = std::max<int>(data.PlayerGun, 1);
        data.BaseTutorialState = 1;
    }
}

void MergeManager::Reset() {
    Log::Info("MergeManager.Reset");
    // The earlier loop is stopped first; otherwise each reset would add another one running beside
    // it.
    _autoClick.Stop();
    _autoClick = Run(AutoClick());
    _autoTap->Reset();
    _tapMultiplier->Reset();
    for (const auto& button :
         {Screen->_buttonBuyPart, Screen->_buttonUpgradeIncome, Screen->_buttonAutoTap, Screen->_buttleButton})
        button->GetObject().SetActive(true);

    // Set before the grid is built, since the place of a cell depends on the constraint.
    Grid().SetConstraint(MergeGridLayout::Constraint::FixedRowCount);
    RobotViewStats->SetVisibility(true);
    GenerateGridFromData();
    SetupRobotView();
    SetCameraPosition();
    UpdatePrices();

    // Waits for the end of the frame, when the robot and the camera are in place. The Home message
    // then comes back through Reaction to Show. OnApply below is raised before that, so its
    // listeners run ahead of Home.
    ExecuteAtEndOfFrame([this] {
        RobotViewStats->FitIntoCameraView();
        EventManager::Instance().Event(Message::Home);
    });
    OnApply.Raise();
}

// On entering the hangar the robot is rebuilt and kept, while the screens in the long list empty
// its view. Coming back is the same for both, because Show builds the robot again. Messages not
// listed change nothing here.
void MergeManager::Reaction(Message message, const Parameters&) {
    switch (message) {
    case Message::Home: Show(); break;
    case Message::TutorialMergeStart: TutorialStep1(); break;
    case Message::SkipTutorial: SkipTutorial(); break;
    case Message::ScreenOrientationChanged: SetCameraPosition(); break;
    case Message::HangarEnter:
        RefreshRobotView();
        Hide();
        break;
    case Message::GameStart:
    case Message::TutorialDeathmatchStart:
    case Message::AchievementsEnter:
    case Message::BattlePass:
    case Message::Shop:
    case Message::BoostersShop:
    case Message::LeaderBoard:
        _playerRobotView->CleanUp();
        Hide();
        break;
    default: break;
    }
}

void MergeManager::Show() {
    _container->GetObject().SetActive(true);
    FeelManager::Instance().Stop(FeelEvent::MatchStop);
    FeelManager::Instance().Play(FeelEvent::MergeMenuStart);
    RobotViewStats->SetVisibility(_tutorialStep == 0);
    // The view is brought back under this screen's container, with its place and layer reset, so
    // it doesn't matter where another screen left it.
    _playerRobotView->GetTransform().SetParent(&*_playerRobotViewContainer, Keep::Local);
    _playerRobotView->GetTransform().ResetLocal();
    _playerRobotView->GetObject().SetLayer(_playerRobotViewContainer->GetObject().Layer());
    SetupRobotView();
    MergeInProgress = true;
    _currentInterstitialDelay = DelayForTryingToShowInterstitial;
    // Only makes the desk visible. The cells are not rebuilt and keep what they held while hidden.
    ShowGrid(true);
}

void MergeManager::Hide() {
    // The drag is ended first, while the desk is still active.
    ResetCurrentDraggableItemToDefault();
    _container->GetObject().SetActive(false);
    RobotViewStats->SetVisibility(false);
    MergeInProgress = false;
    _coinsPool->Clear();
    ShowGrid(false);
}

void MergeManager::ShowGrid(bool isVisible) {
    Desk->GetObject().SetActive(isVisible);
}

void MergeManager::RefreshRobotView() {
    _mergeParticles->Clear(); // Some hang on the parts that are about to go.
    // The old parts go before the new ones are set up, so this can be called again at any time
    // after Init.
    _playerRobotView->CleanUp();
    const BuiltParts parts =
        _gameManager->PartsBuilder->BuildParts(ConfigMergeSettings::Instance().GetPlayerRobotConfig(),
                                               ConfigSkinManager::Instance().GetCurrentPlayerSkin(), false);
    _playerRobotView->Setup(parts.Bottom, parts.Top, parts.Guns);
}

void MergeManager::SetupRobotView() {
    // Has to come first: the lines below read the new parts, and Bottom is dereferenced without a
    // check.
    RefreshRobotView();
    RobotViewStats->UpdateStatsData();
    _container->SetupBottomPartSpeedParameters(false);
    _container->SetupViewRobotPart(*_playerRobotView->Bottom);
    _playerRobotView->SetWalking(true);
}

void MergeManager::SetCameraPosition() {
    Desk->_mergeGridCamera->GetTransform().SetLocalPosition(
        _configMergeCameraPosition->GetCameraPosition(Display::ScreenSize()));
}

void MergeManager::OnUpdate() {
    // The boosts and pools don't exist before Init.
    if (!_isInit)
        return;
    ShowTapResultOnDevice();
    Screen->_playerViewEventTrigger->Track(bool(_currentDraggedItem));
    // Drop runs on every release, whether or not a part is held. If a press and a release fall in
    // the same frame, the release wins and no window is closed.
    if (Input::WasPointerReleased())
        Drop();
    else if (Input::WasPointerPressed())
        TryCloseCurrentWindow();
    _autoTap->Update();
    _tapMultiplier->Update();
    TryShowInterstitial();
}

void MergeManager::TryCloseCurrentWindow() {
    constexpr std::array BusyStates{Message::GameStart, Message::Victory, Message::TutorialMergeStart,
                                    Message::TutorialDeathmatchStart};
    UIManager& ui = UIManager::Instance();
    // Goes on only outside the busy states and with one of the two windows open. With Achievements
    // open the second comparison fails, so the method continues; with any third window both hold
    // and it returns.
    if (std::ranges::count(BusyStates, _gameManager->CurrentGameState) > 0 ||
        (ui.CurrentWindow() != WindowType::OnlineRewards && ui.CurrentWindow() != WindowType::Achievements))
        return;
    // The touch may hit no graphic at all, hence the null check before the tag is read.
    const Graphic* touched = Canvases::Instance().Raycast(Input::PointerPosition());
    if (touched && touched->GetObject().Tag == CloseWindowTag)
        ui.CloseCurrentWindow();
}

// Stricter than MergeInProgress, which stays true while another window lies over the home screen.
// Here both the game state and the current window must match.
bool MergeManager::IsOnMergeScreen() const {
    const Message state = _gameManager->CurrentGameState;
    return (state == Message::Home || state == Message::TutorialMergeStart) &&
           UIManager::Instance().CurrentWindow() == WindowType::MergeScreen;
}

} // namespace QuorvexGames::Valdrune
