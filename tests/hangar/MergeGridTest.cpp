/*
 * Plays the merge desk by dragging and tapping, then compares the grid as text: a letter and a
 * level for a part, "-" for an empty cell and "$" with a price for a cell on sale. Many tests
 * start from a grid in the same notation, and a second launch shows whether the save agrees with
 * the screen. A part on its way under a finger belongs to no cell in that text, though its cell
 * stays reserved, and several tests depend on that.
 */
#include "combat/parts/ConfigMergeSettings.h"
#include "core/bus/EventManager.h"
#include "engine/input/Input.h"
#include "hangar/income/ConfigPrices.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "hangar/robot/PlayerRobotView.h"
#include "services/ads/AdManager.h"
#include "support/game/MergeTest.h"

namespace QuorvexGames::Testing {
namespace {

using MergeGridTest = MergeTest;

TEST_F(MergeGridTest, ANewGridIsWrittenAtItsFirstChange) {
    Launch();
    EXPECT_EQ(Grid(), "- - - - - - - - $300");
    // Showing the default grid is not a change, so no file exists yet.
    EXPECT_EQ(ReadFile("MergeGridStateData.json"), "");

    Merge().SpawnPart(*Merge().GetFreeCell(), RobotPartType::Top, 3);
    // The save is written shortly after the change, so a moment has to pass before the file is
    // read.
    Play("wait 0.02");
    EXPECT_THAT(ReadFile("MergeGridStateData.json"),
                testing::StartsWith(R"({"Data":[{"_state":0,"_purchasePrice":0,"_partType":20,"_level":3},)"));
}

TEST_F(MergeGridTest, ADropMergesTwinsMovesToEmptyCellsAndElseGoesBack) {
    // Twins at level 100 still merge, but the level stops there: one part is used up and a b100
    // remains. Different levels, different types and a cell on sale send the part back.
    const struct {
        const char* Before;
        const char* After;
    } cases[] = {
        {"g1 g1", "- g2"},  {"t20 t20", "- t21"}, {"b100 b100", "- b100"}, {"g1 -", "- g1"},
        {"g1 g2", "g1 g2"}, {"g1 t1", "g1 t1"},   {"g1 $5", "g1 $5"},
    };
    for (const auto& [before, after] : cases) {
        LaunchWithGrid(before);
        Game.Drag(Cell(0), Cell(1));
        EXPECT_EQ(Grid(), after) << before;
        Launch();
        EXPECT_EQ(Grid(), after) << before << ", after a restart";
    }
}

TEST_F(MergeGridTest, TheRobotMergesItsOwnLevelAndSwapsAnyOther) {
    WriteFile("preferences.json", R"({"PlayerBottom": 100, "PlayerTop": 4, "PlayerGun": 4})");
    LaunchWithGrid("b100 t7 g2 g0 b7 g7");
    std::vector<int> sets;
    Merge().OnRobotSetup.Subscribe(&Owner, [&](int level) { sets.push_back(level); });

    // Cell 0 holds level 100 like the robot and merges to 101, emptying the cell. Cells 1 and 2
    // swap, leaving t4 and g4 behind. The g0 is refused and lands in cell 0, free since the merge.
    for (const int cell : {0, 1, 2, 3})
        Game.Drag(Cell(cell), OnRobot());
    EXPECT_EQ(Grid(), "g0 t4 g4 - b7 g7") << "a part of level 0 falls on the last cell that it passed";
    EXPECT_EQ(Data().PlayerBottom, 101);
    EXPECT_EQ(Data().PlayerTop, 7);
    EXPECT_EQ(Data().PlayerGun, 2);
    EXPECT_TRUE(Game.IsOnScreen("Battle"));

    Game.Drag(Cell(4), OnRobot());
    Game.Drag(Cell(5), OnRobot());
    // The first of these two drags leaves the gun at 2, so no full set exists yet. The second
    // brings bottom, top and gun to 7, and the event comes once.
    EXPECT_EQ(sets, std::vector{7});
}

TEST_F(MergeGridTest, APartAtTheHighestLevelThatASaveCanHoldStaysThereOnTheRobot) {
    // One level more would overflow an int, so the merge uses up the part but keeps the level.
    WriteFile("preferences.json", R"({"PlayerTop": 2147483647})");
    LaunchWithGrid("t2147483647");
    Game.Drag(Cell(0), OnRobot());
    EXPECT_EQ(Data().PlayerTop, INT_MAX);
    EXPECT_EQ(Grid()[0], '-') << "the part went onto the robot";
}

TEST_F(MergeGridTest, BuyingNeedsTheCashAndACell) {
    LaunchWithGrid("t9 -");
    const BigInteger price = Merge().GetCurrentPartPrice();
    SetCash(price - 1);
    Game.Tap("BuyPart");
    EXPECT_EQ(Grid(), "t9 -");
    EXPECT_TRUE(Game.IsOnScreen("PartOffer"));

    SetCash(1000);
    Game.Tap("BuyPart");
    // The first tap fills the last free cell; the second finds none and must cost nothing. The
    // regular expression leaves the type open because it is drawn at random.
    Game.Tap("BuyPart");
    EXPECT_THAT(Grid(), testing::MatchesRegex("t9 [btg]1"));
    EXPECT_EQ(Cash(), 1000 - price);
    EXPECT_EQ(Data().BuyPartLevel, 2);
    EXPECT_FALSE(Game.IsOnScreen("PartOffer"));
}

TEST_F(MergeGridTest, ASalePaysAndMakesRoomForOneOwedPart) {
    WriteFile("preferences.json", R"({"BuyPartLevel": 10, "ExtraRobotPartsAmount": 2})");
    LaunchWithGrid("t9 g9");
    // The sale frees a single cell, so one of the two owed parts arrives and the other stays owed.
    Game.Drag(Cell(0), SellArea());
    EXPECT_EQ(Cash(), 8);
    EXPECT_THAT(Grid(), testing::MatchesRegex("[btg]1 g9"));
    EXPECT_EQ(Data().ExtraRobotPartsAmount, 1);
    EXPECT_THAT(ReadFile("analytics/product.jsonl"), testing::HasSubstr(R"("part_type":"top","level":9)"));

    Game.Tap(Cell(1));
    EXPECT_EQ(Cash(), 8) << "the next part must not fall into the sell area too";
}

TEST_F(MergeGridTest, ATouchBesideTheOnlineRewardsClosesThemAndDoesNothingElse) {
    LaunchWithGrid("t9 g9");
    // A touch on the frame itself leaves the panel open.
    Play("wait 0.5\ntap OpenOnlineRewards\nwait 1\ntap OnlineRewards/Frame\nwait 0.5");
    EXPECT_TRUE(Game.IsOnScreen("OnlineRewards/Frame"));
    Play("tap 15 300\nwait 1");
    EXPECT_FALSE(Game.IsOnScreen("OnlineRewards/Frame"));
    // The closing touch must not also count as a tap on the robot; the last tap shows that such a
    // tap does pay.
    EXPECT_EQ(Cash(), 0);
    Play("tap RobotArea");
    EXPECT_GT(Cash(), 0);
}

TEST_F(MergeGridTest, CellsAreSoldUntilTheirTableEndsAndAllCanBeReached) {
    Launch();
    // Without cash the tap buys nothing.
    Game.Tap(Cell(8));
    EXPECT_EQ(Grid(), "- - - - - - - - $300");

    const std::vector<int>& prices = ConfigGridCellPrices::Instance()._gridCellPrices;
    for (const int price : prices) {
        SetCash(price);
        // Buying the last cell puts another on sale behind it, so the index is worked out anew
        // each time. Eight cells and seven prices end in 15 open cells, with nothing left to sell.
        Game.Tap(Cell(int(Merge().Cells().size()) - 1));
        EXPECT_EQ(Cash(), 0);
    }
    Launch();
    EXPECT_EQ(Grid(), "- - - - - - - - - - - - - - -");
    // Buying cells must not have grown the default save.
    EXPECT_EQ(MergeManager::GetDefaultSaveData().Data.size(), 8u);
}

TEST_F(MergeGridTest, AnInterruptedDragLosesNothing) {
    LaunchWithGrid("g3 g3");
    // Picks the part up and moves it without letting go. The steps in between let each touch be
    // handled before the next. A failed ASSERT leaves just this lambda, not the test.
    const auto carry = [&](Vec2 to) {
        Input::Queue(TouchInput{TouchPhase::Began, Cell(0)});
        Game.Step(2);
        Input::Queue(TouchInput{TouchPhase::Moved, to});
        Game.Step(2);
        ASSERT_EQ(Grid(), "- g3");
        ASSERT_FALSE(Merge().HasFreeCell());
    };

    carry(SellArea());
    // Going to the background ends the drag without a drop, so the part returns instead of being
    // sold.
    Game.Away(1);
    Game.Step(2);
    EXPECT_EQ(Grid(), "g3 g3");

    carry(Cell(1));
    Common::Ads::AdManager::Instance().OnInterstitialStarted.Raise("any");
    EXPECT_EQ(Grid(), "g3 g3");
    // Ends the touch left over from the cancelled drag, so that the next one can begin cleanly.
    Input::ReleaseAll();
    Game.Step(2);

    carry(OnRobot());
    // Launching in mid-drag shows that the save still has the carried part in its cell.
    Launch();
    EXPECT_EQ(Grid(), "g3 g3");
}

TEST_F(MergeGridTest, AnOfferTakesItsCellUntilItIsTouched) {
    LaunchWithGrid("g1 -");
    auto& offer = GameObject::Create("Offer").AddComponent<OfferOnMergeDeckItem>();
    offer.MoneyType = MoneyType::Gems;
    Merge().GetCellByIndex(1).InitWithOffer(offer);
    // Drops the game's own handlers, so that the touch reaches just the one added below.
    Merge().OnMergeDeckOfferTouched.Clear();
    std::optional<std::pair<MoneyType, int>> touched;
    Merge().OnMergeDeckOfferTouched.Subscribe(&Owner, [&](MoneyType type, int cell) { touched = {type, cell}; });

    // The offer counts as occupying the cell: the part goes back, and no cell is free until the
    // tap removes the offer.
    Game.Drag(Cell(0), Cell(1));
    EXPECT_EQ(Grid(), "g1 -");
    EXPECT_FALSE(Merge().HasFreeCell());
    Game.Tap(Cell(1));
    EXPECT_EQ(touched, std::pair(MoneyType::Gems, 1));
    EXPECT_TRUE(Merge().HasFreeCell());
}

TEST_F(MergeGridTest, EveryPartHasAnItemAndCanBeMergedOnTheRobot) {
    LaunchWithGrid("- -");
    for (int level = 1; level <= 21; ++level) {
        for (const RobotPartType type : {RobotPartType::Bottom, RobotPartType::Top, RobotPartType::Guns}) {
            // Each drag has to empty cell 0 for the next part. The spawned level equals the
            // robot's, so the parts merge instead of swapping: after level 1 the three parts stand
            // at 2 and their sum is 6.
            Merge().SpawnPartAtCell(Merge().GetCellByIndex(0), type, level);
            Game.Drag(Cell(0), OnRobot(), 1);
        }
        ASSERT_EQ(Data().GetPlayerRobotIndex(), 3 * (level + 1));
    }
}

TEST_F(MergeGridTest, OtherScreensPutTheDeskAway) {
    LaunchWithGrid("g1 g1");
    // The positions are taken while the desk is shown, so that the same drag can be tried with the
    // desk away and again after it is back.
    const Vec2 from = Cell(0), to = Cell(1);
    EventManager::Instance().Event(Message::LeaderBoard);
    Game.Drag(from, to);
    EXPECT_EQ(Grid(), "g1 g1");
    EXPECT_FALSE(Merge()._playerRobotView->Bottom);

    EventManager::Instance().Event(Message::Home);
    Game.Wait(1);
    Game.Drag(from, to);
    EXPECT_EQ(Grid(), "- g2");
    EXPECT_TRUE(Merge()._playerRobotView->Bottom);
}

} // namespace
} // namespace QuorvexGames::Testing
