/*
 * Carries a match from the chosen arena to its result. StartMatch stores the rules, mode and
 * arena, then sends `GameStart`, which comes back to SetupMatch through the message handler. That
 * makes the controller and runs StartAsync, which prepares the arena, waits out the countdown and
 * opens play. MatchEnd closes play at once and shows the result after a delay. Both waits hang on
 * the match's token, so Reset can call them off.
 */
#include "match/GameManager.h"

#include "combat/PoolsService.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/robot/Robot.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "core/text/LocalizationExtensions.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"
#include "match/announcers/AnnouncersService.h"
#include "match/announcers/KillsInMatchDataProvider.h"
#include "match/arenas/Arena.h"
#include "match/arenas/GameModeInfo.h"
#include "match/arenas/LevelManager.h"
#include "match/deathmatch/ConfigDeathMatch.h"
#include "match/deathmatch/DeathMatchController.h"
#include "match/gems/GemsService.h"
#include "match/hud/GameplayWindow.h"
#include "match/modes/ConfigGameModes.h"
#include "match/team/TeamDeathMatchController.h"
#include "match/team/TeamMatchConfigManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/navigation/NavigationService.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

// Null stands for a match without teams. A team mode that has no rules fails here, rather than
// being played as a deathmatch.
const ConfigTeamDeathMatch* TeamRulesOf(GameMode mode) {
    if (mode == GameMode::DeathMatch)
        return nullptr;
    for (const auto& config : ConfigManager::Master()._configsTeamDeathMatch)
        if (config->_gameMode == mode)
            return config.Get();
    Fail("There are no rules for {}", EnumName(mode));
}

/// How many a pull of the trigger puts in the air.
int ProjectileCount(const ConfigGun& gun) {
    // Barrels multiply the shot: a double layout with 4 projectiles each needs 8. For a single
    // projectile gun the configured amount is ignored.
    const int barrels = gun._gunsLayout == GunsLayoutType::Triple   ? 3
                        : gun._gunsLayout == GunsLayoutType::Double ? 2
                                                                    : 1;
    return barrels * (gun._gunAttackType == GunAttackType::SingleProjectile ? 1 : gun._amountOfProjectiles);
}

} // namespace

void GameManager::SetGameMode(GameMode mode, const Template<Arena>& arena) {
    // Arenas are compared by template name, and nothing of the match is changed until one fits. A
    // refused arena thus leaves the earlier state as it was.
    for (const auto& offer : LevelManager::Instance().GetData(mode).Arenas)
        if (offer->Arena().Name == arena.Name)
            return StartMatch(mode, arena, offer->ArenaName());
    Fail("{} is not an arena of {}", arena.Name, EnumName(mode));
}

void GameManager::StartMatch(GameMode mode, const Template<Arena>& arena, const std::string& arenaName) {
    // Before the arena, whose bushes read them.
    _teamRules->CurrentConfig = TeamRulesOf(mode);
    _gameMode = mode;
    GameDataContainer->SetGameMode(mode);
    GameDataContainer->SetLevelArena(ExtensionsMethods::GetFormattedToAnalytics(arenaName));
    LevelManager::Instance().SetupArena(arena);
    // Sent last, as SetupMatch answers it and reads the rules, the mode and the arena set above.
    EventManager::Instance().Event(Message::GameStart);
}

float GameManager::GetMatchDuration() const {
    // The debug time wins over everything, then the team rules, then the general setting.
    if (DebugMatchTime > 0)
        return DebugMatchTime;
    const ConfigTeamDeathMatch* teamRules = _teamRules->CurrentConfig;
    return teamRules ? float(teamRules->_matchDuration) : ConfigSettings::Instance()._matchDuration;
}

void GameManager::SetupMatch() {
    // Within what a save can hold.
    const int started = GameDataContainer->LevelCount();
    // At INT_MAX the comparison adds 0, so the count stays put instead of overflowing.
    GameDataContainer->SetLevelCount(started + int(started < INT_MAX));
    ServicesProcessor::Instance().Get<GemsService>().FadeOutGemsView();

    // The context dereferences the arena and the composition's pointers, so all of them must be
    // set by now.
    const MatchContext context{*LevelManager::Instance().Arena, *_robotFactory, *_healthPacksPool, *_batteriesPacksPool,
                               GetMatchDuration()};
    // The previous controller lives until it is replaced here, which is why the last match can
    // still be asked about after its end.
    if (const ConfigTeamDeathMatch* teamRules = _teamRules->CurrentConfig)
        _currentGameModeController = std::make_unique<TeamDeathMatchController>(*teamRules, context);
    else
        _currentGameModeController =
            std::make_unique<DeathMatchController>(*ConfigManager::Master()._configDeathMatch, context);
    Common::Ads::AdManager::Instance().SetBanner(true);
    // A renewed token is needed because Reset has cancelled the one before, and a cancelled token
    // would end this match at its countdown.
    Run(StartAsync(_matchCanceller.Renew()));
}

Task<> GameManager::StartAsync(CancellationToken token) {
    const ServicesProcessor& services = ServicesProcessor::Instance();
    GameModeController& controller = *_currentGameModeController;
    GameplayWindow::Current().Setup(_gameMode);
    // Setup has to come before the steps below: the analytics, the listeners of OnMatchStart and
    // Preinit count on robots that are already there.
    controller.Reset();
    controller.GameSetup();
    GameplayWindow::Current().UpdateMatchTime(GetMatchDuration());
    services.Get<NavigationService>().SetNavigationTabsVisibleStatus(false);
    PoolsService->RewardAttractionViewByTypePool->Clear();
    SendLevelAnalyticsStart();
    OnMatchStart.Raise();
    Preinit();

    // The token is tested before the wait as well, since a listener called above may have left the
    // match. With the countdown switched off, play opens without any wait.
    if (const ConfigSettings& settings = ConfigSettings::Instance();
        settings._useMatchCountdown && !token.IsCancelled()) {
        UIManager::Instance().Countdown(settings._matchCountdownDuration,
                                        Localize(ConfigGameModes::Instance().MatchBeginLocKey),
                                        MatchCountDownType::Start);
        co_await Delay(settings._matchCountdownDuration, token);
    }
    // The match may have been cleared during the wait, so neither the controller nor the arena may
    // be touched before this test.
    if (token.IsCancelled()) {
        Log::Warning("Player left during countdown!");
        co_return;
    }

    // Set before the controller starts and the listeners are told, so that they find the match in
    // play and a call to MatchEnd takes effect.
    IsGameplay = true;
    controller.GameStart();
    OnPlayStarted.Raise(*LevelManager::Instance().Arena);
    services.Get<AnnouncersService>().SetupMatchData(controller);
    _killsInMatchDataProvider->Initialize(controller);
}

void GameManager::Preinit() {
    // Needs are summed per pool first, so that each pool is initialised once with its full size.
    // One destruction effect is reckoned for each robot.
    OrderedMap<IPoolBase*, int> sizes{{PoolsService->RobotDestroyParticlesPool.get(), int(_currentRobots.size())}};
    for (const Ref<Robot>& robot : _currentRobots) {
        const ConfigGun* gun = robot->PartLevelsData.Gun.Config;
        if (gun->_shootingMechanicType != ShootingMechanicTypes::Default ||
            gun->_gunAttackType == GunAttackType::Hitscan)
            continue;
        // The base pool is shared by all guns, the visual pool belongs to one gun. Two robots with
        // the same double gun and a third with another, all firing single projectiles, ask for 6
        // base projectiles, and for 4 and 2 visuals.
        sizes[PoolsService->BaseProjectilesPool.get()] += ProjectileCount(*gun);
        sizes[&(*PoolsService->ProjectileVisualPool)[gun]] += ProjectileCount(*gun);
    }
    for (const auto& [pool, size] : sizes)
        pool->InitAsync(size);
}

void GameManager::MatchEnd() {
    if (!IsGameplay)
        return;
    const ConfigSettings& settings = ConfigSettings::Instance();
    // Listeners get the place while IsGameplay still holds.
    OnMatchEnd.Raise(_currentGameModeController->GetPlayerTeamPlace());
    Common::Ads::AdManager::Instance().SetBanner(false);
    // From here on OnUpdate no longer drives the controller, and a second call of MatchEnd returns
    // at its first test.
    IsGameplay = false;
    UIManager::Instance().StopCountdown();
    for (const Ref<Robot>& robot : _currentRobots)
        robot->FadeOutInternalUI(settings._gameplayUiFadeOutDuration);
    GameplayWindow::Current().FadeOut(settings._gameplayUiFadeOutDuration);
    // The rest of this method does not wait for the delay. Going home in the meantime cancels the
    // token, and the result belongs to that match alone.
    Run(After(Delay(settings._endMatchDelay, _matchCanceller.Token()), [this] { StopRobotsAndShowResult(); }));
    ReportMostDamage();
    SendLevelAnalyticsFinish();
    GameDataContainer->SetPlayedMatches(GameDataContainer->PlayedMatches() + 1);
}

void GameManager::ReportMostDamage() {
    const GameModeController& controller = *_currentGameModeController;
    // The ratings must not be empty, since the maximum of an empty range is undefined.
    const float most = std::ranges::max(controller.Ratings(), {}, &RobotRatingInfo::_damageDealt)._damageDealt;
    // A tie counts for the player: with 500 dealt by both the player and the best rival, the event
    // is raised with 500.
    if (controller.PlayerRating()._damageDealt >= most)
        OnMostDamageInMatch.Raise(most);
}

// Runs when the end delay is over. The robots are still in the list then, as it is Reset that
// releases them, and the controller ends the game after they have stopped.
void GameManager::StopRobotsAndShowResult() {
    for (const Ref<Robot>& robot : _currentRobots)
        robot->MatchStopped();
    FeelManager::Instance().Play(FeelEvent::MatchStop);
    _currentGameModeController->GameEnd();
}

} // namespace QuorvexGames::Valdrune
