/*
 * Drives the running game from a saved map file through matches and the mode selection, and checks
 * how region progress is counted, saved, presented and applied to the merge desk and the bots. A
 * test picks its starting point by quitting, writing the save and launching again, because the
 * save is taken in by a launch. It then acts through taps, drags and raised events, and compares
 * the live map service and the texts on the screen. The waits between actions give windows time to
 * settle before the next read.
 */
#include "combat/ai/RobotAI.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/UnlockedGameModes.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "data/config/MasterConfig.h"
#include "engine/canvas/controls/Button.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeManager.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "match/regions/MapData.h"
#include "match/regions/MapService.h"
#include "match/selection/GameModeIntroduceWindow.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "support/game/MatchTest.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {

using testing::ElementsAre;
using testing::HasSubstr;

class RegionsTest : public MatchTest {
protected:
    // Looked up on every call, so no test holds on to a service from before a relaunch.
    static MapService& Maps() { return *LevelManager::Instance().MapService; }
    // The region comes first and the games counted in it second: (2, 0) means region 2 with no
    // game counted yet.
    static std::pair<int, int> Progress() {
        return {Maps().PlayerStats().CurrentRegion(), Maps().PlayerStats().GamesPlayed()};
    }

    // The game has to quit before the file is written, or a save on its way out could overwrite
    // it. The numbers are not checked here, so a test may pass a level past the last region or
    // more games than a region takes.
    void RelaunchAt(int level, int games) {
        Game.Quit();
        // Doubled braces are how fmt writes a single one: level 1 with 2 games gives {"Level": 1,
        // "NumberOfGames": 2}.
        WriteFile("map_data.json", fmt::format(R"({{"Level": {}, "NumberOfGames": {}}})", level, games));
        Launch();
    }

    // Ends the match by a direct call, so neither the clock nor a score limit matters, and leaves
    // the result by NoThanks so that the caller goes on from the menu.
    void PlayOut(GameMode mode) {
        EnterQuietMatch(mode);
        Match().MatchEnd();
        AwaitResult();
        Play("tap NoThanks\nwait 1");
    }

    void OpenSelection() { Play("wait 0.5\ntap Battle\nwait 0.5"); }

    /// Positive is towards the next arena.
    void Swipe(const std::string& mode, float direction) {
        const Vec2 middle = Game.Require(mode + "/Stage/Arenas");
        // The subtraction turns the sign: direction 1 ends the drag 100 to the left of the middle,
        // which pulls the next arena in from the right.
        Game.Drag(middle, middle - Vec2(100 * direction, 0));
        Game.Wait(0.4f);
    }

    std::string ArenaShown(const std::string& mode) const { return TextOf(mode + "/Stage/ArenaName"); }
};

TEST_F(RegionsTest, TheLastDeathmatchOfARegionUnlocksAndPresentsTheNext) {
    // Two games are already counted, so the one played below is the third and completes region 1.
    // The count starts again from 0 in region 2.
    RelaunchAt(1, 2);
    int unlocked = 0;
    Maps().OnNewMapUnlocked.Subscribe(&Owner, [&] { ++unlocked; });
    PlayOut(GameMode::DeathMatch);

    EXPECT_EQ(Progress(), std::pair(2, 0));
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(TextOf("MapIntroduce/Frame/Body/Name"), "Windmill Meadow");
    // One event names both the finished map and the opened one. A second event would fail
    // ElementsAre.
    EXPECT_THAT(Events("map_unlocked"), ElementsAre(HasSubstr("dm_map_1"), HasSubstr("dm_map_2")));
    Play("tap Continue\nwait 0.5");
    // Coming home once more must not present the same map again.
    EventManager::Instance().Event(Message::Home);
    Game.Wait(0.5f);
    EXPECT_FALSE(Game.IsOnScreen("Continue"));

    // This launch writes no file first, so the region it finds is the one the game saved by
    // itself.
    Launch();
    EXPECT_EQ(Progress(), std::pair(2, 0));
    EXPECT_EQ(MergeManager::Instance().Desk->MergeCellActiveMaterial->Tint,
              Maps().Regions.GetRegion(2)._deskMaterialColors.MergeCellActive);
    // Only deathmatches move a region on, so the count stays at 0 after a team deathmatch.
    PlayOut(GameMode::TeamDeathMatch);
    EXPECT_EQ(Progress(), std::pair(2, 0));
}

TEST_F(RegionsTest, AnySavedProgressGoesOnSensibly) {
    using Stats = std::pair<int, int>;
    // Each pair holds the saved state and the one after a single counted game. Of 50 games in
    // region 1 the surplus is dropped and region 2 starts at 0. Region 8 is the last and just
    // keeps counting. Level 99 is brought back to region 8, where its 4 games are forgotten and
    // the new one counts as the first.
    for (const auto& [saved, next] :
         {std::pair<Stats, Stats>{{1, 0}, {1, 1}}, {{1, 50}, {2, 0}}, {{8, 9}, {8, 10}}, {{99, 4}, {8, 1}}}) {
        RelaunchAt(saved.first, saved.second);
        LevelManager::Instance().UpdateMapData();
        EXPECT_EQ(Progress(), next);
    }
}

TEST_F(RegionsTest, BotsOfEveryModeHesitateAsTheirRegionSaysOrElseAsTheGlobalSettings) {
    Configure = [] {
        // The list counts from 0 and levels from 1, so regions[0] is level 1, left without a
        // range, and regions[1] is level 2 with its own.
        std::vector<RegionSettings>& regions = ConfigManager::Master()._mapsRotationConfig.Edit()._regions;
        regions[0]._aiShootingBlockDurationRange.reset();
        regions[1]._aiShootingBlockDurationRange = Vec2(2, 3);
    };
    // Has to differ from (2, 3), or the cases below could not tell the two sources apart.
    const Vec2 global = ConfigSettings::Instance()._AiShootingBlockDurationRange;
    const Vec2 second(2, 3);
    for (const auto& [level, mode, expected] : {std::tuple{1, GameMode::DeathMatch, global},
                                                {2, GameMode::DeathMatch, second},
                                                {2, GameMode::TeamDeathMatch, second},
                                                {99, GameMode::ResourceBrawl, global}}) {
        RelaunchAt(level, 0);
        Enter(mode);
        for (Robot* bot : {&Foe(0), &Foe(2)}) {
            const RobotAI* mind = bot->GetObject().GetComponent<RobotAI>();
            ASSERT_TRUE(mind);
            EXPECT_EQ(mind->ShootingBlockDurationRange, expected) << level << " " << EnumName(mode);
        }
    }
}

TEST_F(RegionsTest, TheSelectionOpensOnTheFurthestMapAndStartsOnlyWhatIsUnlocked) {
    RelaunchAt(2, 1);
    OpenSelection();
    // One game of the four that region 2 takes.
    EXPECT_EQ(ArenaShown("DeathMatch"), "Windmill Meadow 1/4");

    Swipe("DeathMatch", 1);
    EXPECT_EQ(TextOf("DeathMatch/Foot/Hint/LockedText"), "Clear the previous map");
    EXPECT_FALSE(Game.IsOnScreen("Start"));
    // The hidden button cannot be tapped, so its click is raised directly. The handler itself has
    // to refuse a locked arena.
    UIManager::Instance()
        .GetWindow(WindowType::SelectGameMode)
        ->GetObject()
        .FindChild("Start")
        ->RequireComponent<Button>()
        .Clicked.Raise();
    EXPECT_FALSE(LevelManager::Instance().Arena);

    Play("tap SelectGameMode/Header/Close");
    OpenSelection();
    // From region 2 the first swipe reaches the first arena, and the second finds nothing before
    // it and must stay there.
    Swipe("DeathMatch", -1);
    Swipe("DeathMatch", -1);
    EXPECT_EQ(ArenaShown("DeathMatch"), "Scrapyard");
    Play("tap Start\nwait 0.5");
    EXPECT_EQ(LevelManager::Instance().Arena->GetObject().Name, "arenas/scrapyard");
    EXPECT_EQ(Match().GameDataContainer->LevelArena(), "scrapyard");
    EXPECT_FALSE(Game.IsOnScreen("Start"));
}

TEST_F(RegionsTest, ATeamArenaNeedsItsModeAndItsStars) {
    DataManager& data = DataManager::Instance();
    const std::vector<int>& targets = BattlePassManager::Instance().TargetExperienceLevels;
    data.Experience = targets[6];
    OpenSelection();
    Swipe("TeamDeathMatch", 1);
    EXPECT_EQ(ArenaShown("TeamDeathMatch"), "Castle Keep");
    EXPECT_FALSE(Game.IsOnScreen("TeamDeathMatch/Foot/Start"));
    Play("tap SelectGameMode/Header/Close");

    data.Get<UnlockedGameModes>()->Unlock(GameMode::TeamDeathMatch);
    // The task lasts as long as the window is open, so its handle shows that the tap on Continue
    // ends the introduction.
    const TaskHandle introduction = Owner.Run(
        UIManager::Instance().Get<GameModeIntroduceWindow>()->ShowUnlockGameModeAsync(GameMode::TeamDeathMatch));
    Game.Wait(1);
    EXPECT_EQ(TextOf("GameModeIntroduce/Frame/Body/Name"), "Team Deathmatch");
    EXPECT_TRUE(introduction.IsRunning());
    Play("tap Continue\nwait 0.2");
    EXPECT_FALSE(introduction.IsRunning());

    OpenSelection();
    Swipe("TeamDeathMatch", 1);
    // The hint counts in hundreds of experience. The division is one of integers, so a target of
    // 1250, say, would read 12.
    EXPECT_THAT(TextOf("TeamDeathMatch/Foot/Hint/LockedText"),
                HasSubstr(fmt::format("Unlocks at {}", targets[13] / 100)));
    Swipe("TeamDeathMatch", -1);
    Play("tap TeamDeathMatch/Foot/Start");
    EXPECT_EQ(LevelManager::Instance().Arena->GetObject().Name, "arenas/castle");
}

} // namespace QuorvexGames::Testing
