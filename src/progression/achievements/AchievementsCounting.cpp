/*
 * Turns what happens in matches and menus into achievement counters. The two subscribing methods
 * attach handlers, which check the game mode where it matters and then add one with Increase or
 * report a figure with RaiseTo. League progress takes two events: the end of a death match adds to
 * the league's match count, and a newly unlocked map moves on to the next league and resets that
 * count. Merged robots instead set a ledger flag and queue their banner directly.
 */
#include "progression/achievements/AchievementsService.h"

#include "boosters/BoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "hangar/garage/HangarManager.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "match/GameManager.h"
#include "match/announcers/AnnouncersService.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "match/regions/MapService.h"
#include "progression/achievements/AchievementsIntroducer.h"
#include "progression/achievements/AchievementsViewModel.h"
#include "services/ads/AdManager.h"

namespace QuorvexGames::Valdrune {

using enum AchievementsTypes;

void AchievementsService::SubscribeToMatches() {
    GameManager& game = *_gameManager;
    game.OnMatchStart.Subscribe(this, &AchievementsService::SetupStartedMatchesData);
    game.OnPlayStarted.Subscribe(this, [this](const Arena& arena) {
        // The spawn points cap the setting: with 6 points and a setting of 8 there are 6 robots,
        // and the ledger gets 5.
        const int robots = std::min(int(arena._spawnPoints.size()), ConfigSettings::Instance()._amountOfRobotsForMatch);
        Ledger.SetNumberOfChangingEntities(robots - 1, arena._numberOfWalls);
    });
    game.OnMatchEnd.Subscribe(this, &AchievementsService::SetupPlayedMatchesData);
    game.OnEnemyKilled.Subscribe(this, &AchievementsService::SetupKillsData);
    game.OnWallDestroyed.Subscribe(this, &AchievementsService::SetupDestroyedWallsData);
    game.OnOneShotEnemy.Subscribe(this, [this] { RaiseTo(OneShotEnemyInMatch, 1); });
    game.OnDamagedAllEnemies.Subscribe(this, [this](int numberOfEnemies) {
        // Only a counter still at 0 is raised, so after the first non-zero figure later matches
        // leave it as it is.
        if (IsMode(GameMode::DeathMatch) && Ledger.Counter(DamageAllRobotsInDm) == 0)
            RaiseTo(DamageAllRobotsInDm, numberOfEnemies);
    });
    game.OnPlayerAssist.Subscribe(this, [this] {
        if (IsMode(GameMode::TeamDeathMatch))
            Increase(AssistsInTdm);
    });
    game.OnMostDamageInMatch.Subscribe(this, [this] {
        if (IsMode(GameMode::TeamDeathMatch))
            RaiseTo(DealMostDamageInTdm, 1);
    });
    ServicesProcessor::Instance().Get<AnnouncersService>().OnKillStreak.Subscribe(
        this, &AchievementsService::SetupAnnouncersData);
}

void AchievementsService::SubscribeToMenus() {
    auto& ads = Common::Ads::AdManager::Instance();
    for (auto* shown : {&ads.RewardedShown, &ads.InterstitialShown})
        shown->Subscribe(this, [this](auto, Common::Ads::AdStatuses status) {
            if (HasWatched(status))
                Increase(Ad);
        });
    BoosterManager::Instance().BoostersSaveDataContainer().ItemAdded.Subscribe(this, [this] { Increase(Booster); });
    SkinManager::Instance().OnSkinUnlock.Subscribe(this, [this] { Increase(Skin); });
    HangarManager::Instance().OnBoostersEquip.Subscribe(this,
                                                        [this](int count) { RaiseTo(EquipBoostersInMatch, count); });
    MergeManager::Instance().OnRobotSetup.Subscribe(this, &AchievementsService::SetupMergedRobotData);
    LevelManager::Instance().MapService->OnNewMapUnlocked.Subscribe(this, &AchievementsService::SetupLeagueData);
}

bool AchievementsService::IsMode(GameMode mode) const {
    return _gameManager->_gameMode == mode;
}

void AchievementsService::SetupStartedMatchesData() {
    Introducer.ClearAchievementsIntroduce();
    const std::vector<BoosterType> slots = BoosterManager::Instance().Slots().Types();
    // Empty slots hold None: four slots with one None give 4 - 1 = 3 equipped.
    const int equipped = int(std::ssize(slots) - std::ranges::count(slots, BoosterType::None));
    // A number of boosters for which the ledger finds no entry isn't reported at all.
    if (Ledger.GetAchievementInfoByTypeAndAmount(UseBoostersInMatch, equipped))
        RaiseTo(UseBoostersInMatch, equipped);
}

// Resource brawls count for nothing here.
void AchievementsService::SetupPlayedMatchesData(int playerTeamPlace) {
    const bool isWin = playerTeamPlace == 1;
    if (IsMode(GameMode::DeathMatch)) {
        CountLeagueMatch();
        if (_gameManager->IsNotDamagedInMatch)
            RaiseTo(GetNoDamageInDm, 1);
        if (_gameManager->IsNotDamageDealtInMatch)
            RaiseTo(DealNoDamageInDm, 1);
        Increase(PlayDm);
        Increase(isWin ? WinDm : LoseDm);
    } else if (IsMode(GameMode::TeamDeathMatch)) {
        Increase(PlayTdm);
        Increase(isWin ? WinTdm : LoseTdm);
    }
}

// The match number rises before Increase runs, so the League counter is handled with this match
// already included.
void AchievementsService::CountLeagueMatch() {
    ++Ledger.Data.NumberMatchesOnLeague;
    Increase(League);
}

// Runs when a new map is unlocked. Restarting the count at 0 keeps matches of the previous league
// out of the next one.
void AchievementsService::SetupLeagueData() {
    Ledger.Data.League = Leagues(int(Ledger.Data.League) + 1);
    Ledger.Data.NumberMatchesOnLeague = 0;
}

void AchievementsService::SetupKillsData(int killsInMatch) {
    Increase(Enemies);
    if (!IsMode(GameMode::ResourceBrawl))
        RaiseTo(IsMode(GameMode::DeathMatch) ? KillsInDm : KillsInTdm, killsInMatch);
}

void AchievementsService::SetupDestroyedWallsData(int destroyedWallsCount) {
    const AchievementsGeneralData* walls = Ledger.Find(TearDownWallsInDm);
    // Stops once the flag is set, and for a count that is no improvement: with the counter at 3, a
    // count of 3 returns and 4 goes on.
    if (!walls || Ledger.Data.IsTearDownAllWalls || destroyedWallsCount <= Ledger.Counter(TearDownWallsInDm))
        return;
    // Index 1 is the second tier; a count equal to its amount sets the flag tested above, so later
    // calls return early.
    const AchievementTier allWalls{walls, 1};
    if (Ledger.IsClaimed(allWalls))
        return;
    RaiseTo(TearDownWallsInDm, destroyedWallsCount);
    Ledger.Data.IsTearDownAllWalls = destroyedWallsCount == allWalls.Data().Amount;
}

void AchievementsService::SetupMergedRobotData(int robotLevel) {
    // A level equal to the highest so far passes here, and the progress test below stops it if its
    // tier already has progress.
    if (robotLevel < 2 || robotLevel < _dataManager.MaxMergedRobotLevel)
        return;
    _dataManager.MaxMergedRobotLevel = robotLevel;
    // Level 2 belongs to index 1, level 3 to index 2. A level past the last tier returns below,
    // but has already been stored as the highest.
    const AchievementTier tier{Ledger.Find(Merge), robotLevel - 1};
    if (!tier.Entry || tier.Index >= std::ssize(tier.Entry->RestrictedData) || Ledger.Progress(tier) > 0)
        return;
    Ledger.Data.RobotLevelSetupStatuses[tier.Index] = true;
    Introducer.CacheAchievement(tier, false);
    Introducer.ShowMenuAchievements();
}

void AchievementsService::SetupAnnouncersData(AnnouncerTypes announcer) {
    switch (announcer) {
    case AnnouncerTypes::DoubleKill: return Increase(DoubleKill);
    case AnnouncerTypes::TripleKill: return Increase(TripleKill);
    case AnnouncerTypes::MultiKill: return Increase(MultiKill);
    case AnnouncerTypes::Revenge: return Increase(Revenge);
    case AnnouncerTypes::Dominating: return Increase(Dominating);
    case AnnouncerTypes::None: return;
    }
}

// A PlayDm press also counts as a league match, as a real death match does, but adds no win or
// loss. The view is set up last, so that it takes in a league change made on the way.
void AchievementsService::Cheat(AchievementsTypes type) {
    Increase(type);
    if (type == PlayDm) {
        CountLeagueMatch();
        LevelManager::Instance().MapService->UpdateMapData(); // A new region comes back as `SetupLeagueData`.
    }
    _achievementsViewModel.SetupView();
}

} // namespace QuorvexGames::Valdrune
