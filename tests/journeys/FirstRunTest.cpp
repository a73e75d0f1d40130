/*
 * Plays the tutorial as nine numbered steps and checks what the grid, the records and the
 * analytics journal hold after it is finished, broken off, skipped or stripped of its files.
 * PlayStep performs one step and PlaySteps a range of them, so that a test can stop between two
 * steps and look. The steps build on one another, so a run begins with Start and step 0. The steps
 * in the battle steer by the goal of the TutorialManager in the scene, and its disappearance is
 * what ends the last of them.
 */
#include "combat/robot/Robot.h"
#include "core/bus/EventManager.h"
#include "engine/base/Time.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeGridState.h"
#include "hangar/tutorial/TutorialManager.h"
#include "match/GameManager.h"
#include "support/game/MergeTest.h"

#include <regex>

namespace QuorvexGames::Testing {
namespace {

/// A new player, who only touches the screen.
class FirstRunTest : public MergeTest {
protected:
    static constexpr int Steps = 9; ///< Five on the desk and four in the scripted battle.

    // Restarting keeps what is saved, so a second call goes on with the same player. The tests of
    // leaving and of lost files depend on that.
    void Start() {
        Game.Restart();
        Game.AcceptConsent();
        Game.Wait(1);
    }

    // Looked up anew on each call and null once the battle is gone, which is how step 8 knows that
    // it is over.
    static TutorialManager* Battle() { return Scene::Instance().FindFirst<TutorialManager>(); }

    // Inactive robots are searched too, so one that is hidden but still marked as used is counted.
    static std::size_t RobotsInUse() {
        return std::ranges::count_if(Scene::Instance().FindAll<Robot>(Inactive::Include), &Robot::IsUsed);
    }

    /// Heads for the goal, and stands while an enemy is within reach.
    void FollowTheBattleUntil(const std::function<bool()>& isDone) {
        // The condition is asked before the goal is read: when step 8 is done, Battle() is null
        // and must not be dereferenced.
        const auto steer = [&] {
            if (isDone())
                return true;
            Game.SteerTowards(Battle()->Goal().Position());
            return false;
        };
        Game.Until(steer, 40, "the next step of the battle");
        // The stick would otherwise stay pushed towards the last goal while the next step begins.
        Game.ReleaseJoystick();
    }

    void PlayStep(int step) {
        // Makes a condition out of a text. The inner lambda keeps only the pointer, so pass string
        // literals, which outlive it.
        const auto shows = [this](const char* text) { return [this, text] { return Game.IsOnScreen(text); }; };
        switch (step) {
        case 0:
            // Stops at 20 taps even if the button never shows. The failure then surfaces in step
            // 1, which taps that button.
            for (int taps = 0; taps < 20 && !Game.IsOnScreen("BuyPart"); ++taps)
                Game.Tap("RobotArea");
            break;
        case 1: Game.Tap("BuyPart"); break;
        // The merged part ends up in cell 1, where step 3 picks it up.
        case 2: Game.Drag(Cell(0), Cell(1)); break;
        case 3: Game.Drag(Cell(1), OnRobot()); break;
        case 4: Game.Tap("LowerButtons/Battle"); break;
        case 5: FollowTheBattleUntil(shows("\"Stop near an enemy to shoot\"")); break;
        case 6: FollowTheBattleUntil(shows("\"Pick up the repair kit\"")); break;
        case 7: FollowTheBattleUntil(shows("\"Go through the gate\"")); break;
        case 8: FollowTheBattleUntil([] { return !Battle(); }); break;
        }
        Game.Wait(0.5f);
    }

    // The end is not included: (0, 2) plays steps 0 and 1, and (0, 0) plays nothing.
    void PlaySteps(int from, int until) {
        for (int step = from; step < until; ++step)
            PlayStep(step);
    }

    // Returns only when the desk's battle button is back, so the caller can read what the match
    // has changed.
    void FinishTheFirstMatch() {
        Game.Fight();
        Game.Wait(4);
        Game.Tap("NoThanks");
        Game.Until("LowerButtons/Battle");
    }

    /// In the order they were reported.
    std::string ReportedSteps() const {
        std::string steps;
        const std::string journal = ReadFile("analytics/product.jsonl");
        // Takes names with a single digit before the underscore, so a step numbered 10 would be
        // passed over. Repeated reports are all kept, and a space follows each name, the last one
        // too.
        const std::regex pattern(R"re("step_name":"(\d_\w+)")re");
        for (std::sregex_iterator match(journal.begin(), journal.end(), pattern); match != std::sregex_iterator();
             ++match)
            steps += match->str(1) + " ";
        return steps;
    }
};

TEST_F(FirstRunTest, LeadsThroughTheTutorialAndTheFirstMatch) {
    Start();
    PlaySteps(0, Steps);
    EXPECT_LT(Time::Now(), 180) << "seconds of play before the first real match";
    EXPECT_EQ(ReportedSteps(), "1_earn 2_buy_part 3_merge 4_apply_part 5_start_battle 6_kill_first_enemy "
                               "7_kill_two_enemies 8_health_picked_up ");
    FinishTheFirstMatch();

    EXPECT_EQ(Data().PlayerGun, 1);
    EXPECT_EQ(Data().BuyPartLevel, 2);
    EXPECT_EQ(Grid(), "- - - - - - - - $300");
    // The player comes home able to pay for the next part at once.
    EXPECT_GT(Cash(), Merge().GetCurrentPartPrice());
}

TEST_F(FirstRunTest, ARestartAtAnyStepBeginsAgainAndStrandsNobody) {
    // Each round breaks off one step later: round 0 plays nothing, round 8 plays steps 0 to 7. The
    // check at the top of a round judges how the round before it was left.
    for (int step = 0; step < Steps; ++step) {
        Start();
        ASSERT_EQ(Grid(), "g0 -") << "after leaving at step " << step - 1;
        PlaySteps(0, step);
    }
    // Read before the complete run below, which must therefore add nothing to the journal.
    const std::string reported = ReportedSteps();
    Start();
    PlaySteps(0, Steps);
    EXPECT_EQ(ReportedSteps(), reported) << "whoever has left the tutorial is no longer followed";

    // Leaving the first match does not bring the tutorial back.
    Start();
    EXPECT_EQ(Merge().TutorialStep(), 0);
    EXPECT_EQ(Grid(), "- - - - - - - - $300");
    EXPECT_TRUE(Game.IsOnScreen("LowerButtons/Battle"));
}

TEST_F(FirstRunTest, ALostFirstRunFlagIsRestoredFromTheOtherRecordsAndNothingIsDeleted) {
    Start();
    PlaySteps(0, Steps);
    FinishTheFirstMatch();
    Game.Quit();
    // The text ends right after the colon, so neither the file nor its backup can be parsed, and
    // the flag has to come from elsewhere.
    for (const char* name : {"preferences.json", "backup/preferences.json"})
        WriteFile(name, R"({"TutorialCompleted": )");
    Start();
    EXPECT_EQ(Merge().TutorialStep(), 0);
    EXPECT_EQ(Data().BaseTutorialState, 1);
    EXPECT_EQ(Data().PlayerGun, 1) << "as the tutorial leaves it";
    EXPECT_EQ(Grid(), "- - - - - - - - $300");

    // With no match played, parts that the tutorial never makes show progress too.
    Game.Quit();
    // The backups go as well, or the lost records could be read from them. Only the grid is left
    // to show progress.
    for (const char* name : {"preferences.json", "gameplay_data.json"}) {
        std::filesystem::remove(Folder.Path / name);
        std::filesystem::remove(Folder.Path / "backup" / name);
    }
    // Type 10 at level 2 reads back as "b2", type 30 at level 1 as "g1", and the empty entry as a
    // dash.
    WriteFile(MergeGridSavedState.Name, R"({"Data":[{"_partType":10,"_level":2},{"_partType":30,"_level":1},{}]})");
    Start();
    EXPECT_EQ(Merge().TutorialStep(), 0);
    EXPECT_EQ(Grid(), "b2 g1 -");
}

TEST_F(FirstRunTest, DetoursOnTheDeskStrandNobody) {
    Start();
    for (int step = 0; step < 5; ++step) {
        // Heights run from 960 to 1120, so each step on the desk is played in a different layout.
        Game.Resize({540, 960 + 40 * step});
        Game.Away(5);
        Game.Tap("OpenSettings");
        Game.Wait(1);
        Game.Tap("Settings/Frame/Close");
        Game.Wait(1);
        Game.Tap("Header/Panel/Cash");
        Game.Wait(1);
        // Tries to sell the very part that the next step needs: the merged one in cell 1 before
        // step 3, otherwise the one in cell 0. Before step 4 it is already on the robot.
        if (step < 4)
            Game.Drag(Cell(step == 3 ? 1 : 0), SellArea());
        PlayStep(step);
    }
    EXPECT_TRUE(Battle());
    EXPECT_EQ(Data().TutorialMergeAndGameplayQuitted, 0);
}

TEST_F(FirstRunTest, SkippingLeavesNothingOfTheTutorialBehind) {
    Start();
    PlaySteps(0, 2);
    EventManager::Instance().Event(Message::SkipTutorial);
    Game.Wait(1);
    EXPECT_EQ(Grid(), "- - - - - - - - $300");
    EXPECT_EQ(Data().PlayerGun, 1);
    EXPECT_TRUE(Game.IsOnScreen("AutoTap"));

    // Makes a new player of the same profile, so that the skip can be tried again from inside the
    // battle.
    Data().DeleteData();
    Start();
    PlaySteps(0, 6);
    FollowTheBattleUntil([] { return Scene::Instance().Find("Enemy 2") != nullptr; });
    ASSERT_EQ(RobotsInUse(), 3u) << "the player, a wreck and an enemy";
    EventManager::Instance().Event(Message::SkipTutorial);
    Game.Wait(5);
    EXPECT_TRUE(GameManager::Instance().IsGameplay);
    // A robot of the tutorial that was still in use would make the first number larger than the
    // second.
    EXPECT_EQ(RobotsInUse(), GameManager::Instance().CurrentRobots().size());
}

} // namespace
} // namespace QuorvexGames::Testing
