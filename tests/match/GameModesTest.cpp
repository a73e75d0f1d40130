/*
 * Stages single moments of a match and checks what the rules, the screen, the sound and the saved
 * files make of them. Each test enters a quiet match of one mode, then brings about its situation
 * directly, by kills, damage or warps, and lets game time pass in frames or seconds before it
 * looks. The waits are chosen around the durations of the feature under test, so a change to those
 * durations moves the moments at which the checks hold.
 */
#include "combat/scenery/Destructible.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "match/announcers/AnnouncersService.h"
#include "match/announcers/ConfigKillStreakAnnouncer.h"
#include "match/arenas/Arena.h"
#include "match/arenas/LevelManager.h"
#include "match/gems/Gem.h"
#include "match/gems/GemsService.h"
#include "match/hud/KillInfo.h"
#include "match/pickups/Battery.h"
#include "match/pickups/HealthPack.h"
#include "match/team/TeamMatchConfigManager.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST_F(MatchTest, ADeathmatchRanksThePlayerAndThenTheLatestScorerFirstOnATie) {
    // The name contains markup, which the kill feed must show as plain characters and not obey.
    DataManager::Instance().PlayerNickname = "<color=red>Me";
    EnterQuietMatch(GameMode::DeathMatch);
    // Kill takes the victim first and then the one who gets the kill.
    Kill(Foe(4), Me());
    Game.Wait(0.5f);
    EXPECT_THAT(Game.Dump(), testing::ContainsRegex("Killers.*<color=red>Me"));
    // Foe(0) and Foe(1) now have one kill each, as the player does. The player leads the tie, and
    // Foe(1) comes before Foe(0) because it scored later.
    for (const int bot : {0, 1}) {
        // Puts a frame between the two kills, so that one of them is the later.
        Game.Step();
        Kill(Foe(5 + bot), Foe(bot));
    }
    const auto& ranking = Rules().Ratings();
    EXPECT_TRUE(ranking[0].IsPlayer);
    EXPECT_EQ(ranking[1].Robot, &Foe(1));
    EXPECT_EQ(ranking[2].Robot, &Foe(0));

    // Every point but one has a robot on it.
    const Vec3 free = Foe(4).Position();
    // These two were wrecked above. Bringing them back where they stand fills their points again,
    // and leaves the one of Foe(4) as the only free one.
    for (const int bot : {5, 6})
        Foe(bot).Respawn(Foe(bot).GetTransform());
    // Widened so that robots near the other points rule these out.
    ConfigManager::Master()._configSettings.Edit()._respawnClearRadius = 30;
    Game.Until([] { return !Foe(4).IsDead; }, 5, "the respawn");
    EXPECT_LT(glm::distance(Foe(4).Position(), free), 1);
}

TEST_F(MatchTest, AKillFeedRowSlidesInAndOutReadableAtItsFullSize) {
    EnterQuietMatch(GameMode::DeathMatch);
    struct Seen {
        Rect Area;
        float Alpha;
    };
    // Set by the first row and kept for the second, so a row that comes back from the pool at
    // another size fails.
    float height = 0;
    // The second row is the first one again, given back to its pool.
    for (int kill = 0; kill < 2; ++kill) {
        Kill(Foe(4 + kill), Me());
        std::vector<Seen> frames;
        // Three seconds at 60 frames each, longer than a row lives, so the first row is gone
        // before the second kill.
        for (int frame = 0; frame < 180; ++frame) {
            Game.Wait(1.0f / 60);
            // Frames in which the row can hardly be seen are left out, so the first and last ones
            // kept are the edges of the fade.
            for (const ShownGraphic& item : Canvases::Instance().Shown(false))
                if (item.Target->GetObject().Name == "Killers" && item.Alpha > 0.02f)
                    frames.push_back({static_cast<Label*>(item.Target)->GetRect().WorldRect(), item.Alpha});
        }
        // Also guards the peak, the front and the back read below, which need at least one frame.
        ASSERT_GT(frames.size(), 60u) << "the row showed";
        const auto peak = std::ranges::max_element(frames, {}, &Seen::Alpha);
        EXPECT_GT(peak->Alpha, 0.95f);
        height = kill == 0 ? peak->Area.Height() : height;
        for (const Seen& seen : frames)
            EXPECT_NEAR(seen.Area.Height(), height, 0.5f) << "row " << kill << " at alpha " << seen.Alpha;
        for (const Seen* edge : {&frames.front(), &frames.back()}) {
            EXPECT_LT(edge->Alpha, 0.6f) << "it fades in and out";
            EXPECT_LT(edge->Area.Min.x, peak->Area.Min.x - 10) << "it slides in from the left and back out";
        }
        // A row lasts 2.25 seconds, which is 135 frames, so 150 leaves a little room.
        EXPECT_LT(frames.size(), 150u) << "it is gone within its time";
    }
}

TEST_F(MatchTest, AKillFeedRowWritesSixDigitColoursAndIsGoneWithinItsTimes) {
    constexpr float Shown = 0.25f + 1.75f + 0.25f; // Showing, display and hiding, in seconds.
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Foe(4), Me());
    const Transform& feed = Ref(Scene::Instance().Find("KillFeed"))->GetTransform();
    ASSERT_EQ(feed.Children().size(), 1u);
    // The reference stays usable after the row has left, because the row is switched off and kept
    // for the next kill.
    const GameObject& row = feed.Children()[0]->GetObject();
    for (const char* name : {"Killers", "Victim"})
        EXPECT_THAT(Ref(row.FindChild(name))->RequireComponent<Label>().Text(),
                    testing::MatchesRegex("<color=#[0-9A-F]{6}>[^<]+</color>"))
            << name;

    // Looks at 2.15 seconds, just before the end at 2.25, and then two frames of 1/60 after it.
    Game.Wait(Shown - 0.1f);
    EXPECT_TRUE(row.IsActiveSelf()) << "it is still leaving";
    Game.Wait(0.1f + 1.0f / 30);
    EXPECT_FALSE(row.IsActiveSelf()) << "it has gone back to its pool";
}

TEST_F(MatchTest, WhenAKillFeedRowLeavesTheRowsAfterItSlideUp) {
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Foe(4), Me());
    Game.Wait(0.5f);
    Kill(Foe(5), Me());
    Game.Wait(0.5f);
    const Transform& feed = Ref(Scene::Instance().Find("KillFeed"))->GetTransform();
    ASSERT_EQ(feed.Children().size(), 2u);
    // Held by its component, because its place among the children may change when the first row
    // leaves.
    const Ref<KillInfo> second = feed.Children()[1]->GetObject().GetComponent<KillInfo>();
    ASSERT_TRUE(second);
    const float row = RectTransform::Of(feed.Children()[0]->GetObject()).WorldRect().Height();
    const float start = second->Plate().WorldRect().Max.y;
    // The loop runs for 1.5 seconds. The first row is then 2.5 seconds old and past its 2.25,
    // while the second is 2 seconds old and has its hiding still to come.
    float top = start, biggestStep = 0;
    // Until the first row has gone, and the second is about to go.
    for (int frame = 0; frame < 90; ++frame) {
        Game.Wait(1.0f / 60);
        const float now = second->Plate().WorldRect().Max.y;
        biggestStep = std::max(biggestStep, std::abs(now - top));
        top = now;
    }
    ASSERT_GT(row, 10);
    EXPECT_NEAR(top - start, row, 1) << "it took the place of the row that left";
    // A jump would cover the whole row height in one frame. Staying under a quarter in each frame
    // means that the slide takes more than four.
    EXPECT_LT(biggestStep, row / 4) << "it jumped up";
}

TEST_F(MatchTest, StreaksRevengeAndAnExactLeadAreAnnounced) {
    ServicesProcessor::Instance().Get<AnnouncersService>().IsHeldBack = {}; // By the achievements that these earn.
    using enum AnnouncerTypes;
    std::vector<AnnouncerTypes> shown;
    ServicesProcessor::Instance().Get<AnnouncersService>().OnKillStreak.Subscribe(
        &Owner, [&](auto type) { shown.push_back(type); });
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Me(), Foe(0));
    // Gives the player time to come back before it goes for its revenge.
    Game.Wait(10);
    for (int bot = 0; bot < 5; ++bot) {
        Kill(Foe(bot), Me());
        Game.Step(2);
    }
    // Five kills bring six announcements. The first is the revenge on Foe(0), and Dominating comes
    // a single time although the lead is still growing at the last kill.
    EXPECT_THAT(shown, ElementsAre(Revenge, DoubleKill, TripleKill, MultiKill, Dominating, MultiKill));
    EXPECT_EQ(Rules().PlayerRating().KillStreak, 5);
    EXPECT_THAT(AudioMixer::Instance().Playing(), Contains("announce"));
}

TEST_F(MatchTest, AVictoryAndADefeatEachHaveTheirOwnTuneInPlaceOfTheBattles) {
    for (const bool wins : {true, false}) {
        EnterQuietMatch(GameMode::TeamDeathMatch);
        // A single kill decides the match: the player's in the first round, the enemy's in the
        // second.
        wins ? Kill(Foe(0), Me()) : Kill(Me(), Foe(0));
        Match().MatchEnd();
        Game.Wait(ConfigSettings::Instance()._endMatchDelay + 1);
        // The right tune alone is not enough: the other one and the battle music must both be
        // silent.
        EXPECT_THAT(AudioMixer::Instance().Playing(),
                    AllOf(Contains(wins ? "fanfare" : "game_over"), Not(Contains(wins ? "game_over" : "fanfare")),
                          Not(Contains("music_battle"))));
        AwaitResult();
        Play("tap NoThanks\nwait 5");
    }
}

TEST_F(MatchTest, ATiedTeamMatchGoesIntoOvertimeWhichTheFirstKillEnds) {
    int assists = 0;
    std::vector<int> places;
    Match().OnPlayerAssist.Subscribe(&Owner, [&] { ++assists; });
    Match().OnMatchEnd.Subscribe(&Owner, [&](int place) { places.push_back(place); });
    // Set before entering, so that the match runs out within the waits below.
    Match().DebugMatchTime = 5;
    EnterQuietMatch(GameMode::TeamDeathMatch);
    // A robot fresh from its spawn takes no damage, and the scratch on the next line has to count
    // for the assist.
    Foe(0).DisableInvincibility();
    Foe(0).TakeDamage(1, Me(), false, false);
    Kill(Foe(0), Mate(0));
    EXPECT_EQ(assists, 1);
    EXPECT_EQ(Rules().PlayerRating()._assists, 1);
    // Makes it one kill for each team, so the time runs out on a tie.
    Kill(Me(), Foe(1));
    Game.Wait(1);
    EXPECT_EQ(TextOf("Killer"), Foe(1)._nickname);

    // Past the five seconds of the match, which must still be going on, and long enough for the
    // player to be back.
    Game.Wait(6);
    EXPECT_FALSE(Game.IsOnScreen("Killer"));
    ASSERT_TRUE(Match().IsGameplay);
    // The first of these kills ends the overtime. The second comes after the end and must not
    // report another place, so the list holds just one 2.
    Kill(Mate(1), Foe(1));
    Kill(Mate(2), Foe(1));
    EXPECT_THAT(places, ElementsAre(2));
}

TEST_F(MatchTest, InABrawlAWreckDropsItsBatteriesAndBothTeamsShareTheHoldTime) {
    EnterQuietMatch(GameMode::ResourceBrawl);
    // The amounts and times below come from the mode's own settings, so the test follows when
    // these are changed.
    const ConfigTeamDeathMatch& rules = *TeamMatchConfigManager::Instance().CurrentConfig;
    const float holdTime = rules._configBatteryPickups->_batteryHoldDurationForWin;
    const auto give = [&](Robot& robot) {
        for (int i = 0; i < rules._amountForVictory; ++i)
            robot.BatteryUp();
    };
    give(Mate(0));
    // Uses up all but 4 seconds of the hold time.
    Game.Wait(holdTime - 4);
    EXPECT_EQ(TextOf("ResourceBrawl/Row/TeamA/Shape/Score"), std::to_string(rules._amountForVictory));

    // Batteries may already lie about, so only the increase is compared.
    const std::size_t lying = Match().LiveBatteries().size();
    Kill(Mate(0), Foe(0));
    EXPECT_EQ(Match().LiveBatteries().size(), lying + rules._amountForVictory);
    EXPECT_EQ(TextOf("ResourceBrawl/Row/TeamA/Shape/Score"), "0");
    Game.Step(2);
    EXPECT_FALSE(Game.IsOnScreen("HoldTimer"));

    give(Foe(0));
    // The other team goes on from the 4 seconds left: after 3.5 the match still runs, after 4.5 it
    // is over. A hold time of its own would have started again from the full length.
    Game.Wait(3.5f);
    EXPECT_TRUE(Match().IsGameplay);
    Game.Wait(1);
    EXPECT_FALSE(Match().IsGameplay);
}

TEST_F(MatchTest, ABatteryTakenInFlightStopsFlyingAndFreesItsPoint) {
    EnterQuietMatch(GameMode::ResourceBrawl);
    Game.Until([] { return !Match().LiveBatteries().empty(); }, 10, "a battery");
    Battery& battery = *Match().LiveBatteries().front();
    // Applied directly, while the battery is still on its way, without the robot going there.
    battery.Apply(Me());
    // Long enough for a flight that had not been stopped to land and show up in the checks below.
    Game.Wait(2);
    EXPECT_FALSE(battery.IsAlive());
    EXPECT_EQ(Rules().PlayerRating()._score, 1);
    EXPECT_TRUE(std::ranges::all_of(LevelManager::Instance().Arena->_spawnPointsBatteriesDatas,
                                    &BatterySpawnPointData::IsFree));
}

TEST_F(MatchTest, AHealthPackWaitsForAHurtRobot) {
    EnterQuietMatch(GameMode::DeathMatch);
    const HealthPackSpawn& spawn = *LevelManager::Instance().Arena->_healthSpawns.front();
    Game.Until([&] { return !spawn.IsFree(); }, 15, "a health pack");
    // Goes 30 to the side first and then onto the spawn, so that each call arrives anew even if
    // the robot already stood there.
    const auto walkOver = [&] {
        for (const float x : {30.0f, 0.0f}) {
            Me().Agent().Warp(spawn.GetTransform().Position() + Axis::Right * x);
            Game.Step(4);
        }
    };
    walkOver();
    EXPECT_FALSE(spawn.IsFree());
    Me().SetCurrentHp(Me().MaxHp * 0.25f);
    walkOver();
    EXPECT_TRUE(spawn.IsFree());
    // From a quarter to three quarters: the pack gives back half of the full health.
    EXPECT_NEAR(Me().CurrentHp() / Me().MaxHp, 0.75f, 0.03f);
}

TEST_F(MatchTest, GemsAreThePlayersAloneComeBackAndFlyOutOfTheChest) {
    ConfigSettings& settings = ConfigManager::Master()._configSettings.Edit();
    // Opens gems and chests from the first map on, since the player here is new.
    settings.GemsOpeningMap = settings.ChestOpeningMap = 1;
    // With equal limits the chest holds exactly 4 gems, which the total of 5 below relies on.
    settings.MinGemsCountFromChest = settings.MaxGemsCountFromChest = 4;
    const GemsService& service = ServicesProcessor::Instance().Get<GemsService>();
    const auto lying = [] { return Scene::Instance().FindAll<Gem>(); };
    EnterQuietMatch(GameMode::DeathMatch);
    ASSERT_EQ(int(lying().size()), settings.MaxGems);

    const Vec3 place = lying().front()->GetTransform().Position();
    // The enemy goes first and must leave the gem lying, so that the player can then take the same
    // one.
    for (Robot* robot : {&Foe(0), &Me()}) {
        const Vec3 home = robot->Position();
        robot->Agent().Warp(place);
        Game.Step(4);
        EXPECT_EQ(service.CollectedCount(), robot->IsPlayerRobot ? 1 : 0);
        // Taken off the spot, so that nobody stands on the gem when it comes back.
        robot->Agent().Warp(home);
    }
    Game.Wait(float(settings.GemRespawnDuration) + 1);
    EXPECT_EQ(int(lying().size()), settings.MaxGems);

    Me().Agent().Warp({0, 0, -90});
    Destructible& chest = *Scene::Instance().FindFirst<Destructible>();
    chest.TakeDamage(chest.MaxHp, Me(), false, false);
    Game.Wait(4);
    // One gem picked up and four from the chest.
    EXPECT_EQ(service.CollectedCount(), 5);

    Match().MatchEnd();
    AwaitResult();
    EXPECT_EQ(TextOf("gems/Amount"), "5");
    Play("tap NoThanks\nwait 20");
    EXPECT_THAT(lying(), testing::IsEmpty());
    // The gems of the match have reached the saved currency, not just the result window.
    EXPECT_THAT(ReadFile("player_currency.json"), HasSubstr(R"({"_id":1,"_value":0,"_rawValue":"5"})"));
}

} // namespace QuorvexGames::Testing
