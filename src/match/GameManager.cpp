/*
 * Steers the match by the messages of the event bus and clears it away afterwards. `GameStart`
 * leads to SetupMatch, while a restart and a victory both end in a `Home` that this class sends
 * itself. `Home` is where everything comes together: Reset cancels what is pending and empties the
 * lists, then the pools are cleared and memory is given back a frame later. The pointers set by
 * the composition must be in place before any of this runs.
 */
#include "match/GameManager.h"

#include "combat/PoolsService.h"
#include "combat/robot/Robot.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigReferences.h"
#include "engine/base/Time.h"
#include "engine/desktop/Application.h"
#include "hangar/tutorial/TutorialManager.h"
#include "match/announcers/AnnouncersService.h"
#include "match/announcers/KillsInMatchDataProvider.h"
#include "match/arenas/LevelManager.h"
#include "match/gems/GemsService.h"
#include "match/modes/GameModeController.h"
#include "match/team/TeamMatchConfigManager.h"
#include "services/ads/AdManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/navigation/NavigationService.h"

namespace QuorvexGames::Valdrune {

// Constructor and destructor are defined here because the header merely declares the types held by
// unique_ptr, and destroying those needs the full definitions.
GameManager::GameManager() : _teamRules(std::make_unique<TeamMatchConfigManager>()) {}

GameManager::~GameManager() = default;

void GameManager::OnCreated() {
    FallbackHost = this;
    EventManager::Instance().AddSubscriber(this);
    GetObject().AddComponent<ServicesProcessor>();
}

void GameManager::OnUpdate() {
    // The controller needs no null test: StartAsync sets IsGameplay after SetupMatch has made one.
    if (IsGameplay)
        _currentGameModeController->GameUpdate();
}

void GameManager::Reaction(Message message, const Parameters&) {
    // Stored before the switch, since some cases send a further message. After `GameRestart` the
    // state has to end as `Home`, not be set back.
    if (message != Message::ScreenOrientationChanged)
        CurrentGameState = message;
    switch (message) {
    case Message::Home:
        // Robots and objects are let go first, and the pools are cleared after that.
        Reset();
        ClearPools();
        Run(GiveBackMatchMemoryAsync());
        break;
    case Message::GameStart:
        SetupMatch();
        FeelManager::Instance().Stop(FeelEvent::MergeMenuStart);
        break;
    case Message::GameRestart:
        // The report reads the controller's ratings, so it has to go out before `Home` resets the
        // controller.
        SendLevelAnalyticsQuit();
        EventManager::Instance().Event(Message::Home);
        break;
    case Message::Victory:
        // Whoever hears of `Home` before the game manager finds the match gone already.
        IsGameplay = false;
        // `Home` will clear once more through Reset. That is harmless for the objects and robots,
        // whose lists are empty by then.
        ClearMatchObjects();
        ClearPools();
        EventManager::Instance().Event(Message::Home);
        break;
    case Message::PlayerFail: EventManager::Instance().Event(Message::GameOver); break;
    case Message::TutorialDeathmatchStart:
        // The tutorial battle takes a path of its own: no mode controller is made here and
        // IsGameplay stays as it is.
        ConfigReferences::Instance()._tutorialManager.Instantiate().Init(*_robotFactory, *_healthPacksPool);
        FeelManager::Instance().Stop(FeelEvent::MergeMenuStart);
        break;
    case Message::Pause: Time::SetScale(0); break;
    case Message::Unpause: Time::SetScale(1); break;
    default: break;
    }
}

void GameManager::Reset() {
    const ServicesProcessor& services = ServicesProcessor::Instance();
    // Comes first, because the countdown and the delay before the result both wait on this token
    // and must not carry on into a cleared match.
    _matchCanceller.Cancel();
    // There is no controller until the first match, yet `Home` can arrive earlier.
    if (_currentGameModeController)
        _currentGameModeController->Reset();
    Common::Ads::AdManager::Instance().SetBanner(false);
    IsGameplay = false;
    IsNotDamagedInMatch = IsNotDamageDealtInMatch = true;
    _numberOrDestroyedWallsInMatch = 0;
    ClearMatchObjects();
    _damagedEnemiesInMatch.clear();
    _liveBatteries.clear();
    // Without team rules, GetMatchDuration falls back to the general setting.
    _teamRules->CurrentConfig = nullptr;
    _killsInMatchDataProvider->Dispose();
    services.Get<AnnouncersService>().DisposeMatchData();
    // Raised after the clearing, so that listeners find the lists empty and the flags back at
    // their starting values.
    OnReset.Raise();
    if (auto* navigation = services.TryGet<NavigationService>();
        navigation && DataManager::Instance().BaseTutorialState == 1)
        navigation->SetNavigationTabsVisibleStatus(true);
}

void GameManager::ClearMatchObjects() {
    FeelManager::Instance().Stop(FeelEvent::MatchStart);
    ServicesProcessor::Instance().Get<GemsService>().Dispose();
    // Hidden at once, so that a match that starts in this very frame does not meet them.
    for (; !_clearOnReset.empty(); _clearOnReset.pop_back()) {
        // An object may have gone during the match, in which case its reference yields null and is
        // just dropped.
        if (GameObject* object = _clearOnReset.back().Get()) {
            object->SetActive(false);
            object->Destroy();
        }
    }
    LevelManager::Instance().CleanUpArena();
    // The exchange empties the member before the first release, so code that looks at the current
    // robots meanwhile meets none that is half released.
    for (const Ref<Robot>& robot : std::exchange(_currentRobots, {}))
        robot->Release();
}

Task<> GameManager::GiveBackMatchMemoryAsync() {
    co_await NextFrame(); // The match's objects are freed at the end of this one.
    Application::GiveBackFreeMemory();
}

void GameManager::ClearPools() {
    PoolsService->ClearPools();
    FeelManager::Instance().ClearPools();
}

} // namespace QuorvexGames::Valdrune
