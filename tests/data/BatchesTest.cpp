/*
 * Checks that everything one player action changes in the save files is written by a single
 * commit, so that no file can be ahead of another. A test first brings the game into position,
 * then calls Watch, performs the action, and asks BatchOf which files were written together with a
 * given one. Watch hooks into the storage layer: the start of a commit opens a new set, and every
 * file renamed into place joins the latest set.
 */
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/storage/DataFolder.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {

namespace {

using testing::IsSupersetOf;

/// What one action changes across files is written by one commit.
class BatchesTest : public MatchTest {
protected:
    static DataManager& Data() { return DataManager::Instance(); }

    /// Records the files that each commit writes, from now on.
    void Watch() {
        DataFolder& files = DataFolder::Instance();
        files.Staging.Subscribe(&Owner, [commits = _commits] { commits->emplace_back(); });
        // The game outlives the test's members, and writes again as it ends.
        files.System.Rename = [commits = _commits, rename = files.System.Rename](int at, const char* from,
                                                                                 const char* to) {
            // The name a file is renamed to is its final one. Copies under backup/ are left out,
            // as are renames that come before the first commit seen.
            if (const std::string_view name(to); !commits->empty() && !name.starts_with("backup/"))
                commits->back().emplace(name);
            // Calls the function that was captured before the hook replaced it, so the hook does
            // not call itself.
            return rename(at, from, to);
        };
    }

    /// The files written by the one commit that wrote `name`.
    std::set<std::string> BatchOf(const std::string& name) const {
        std::vector<std::set<std::string>> batches;
        std::ranges::copy_if(*_commits, std::back_inserter(batches),
                             [&](const auto& batch) { return batch.contains(name); });
        // Two commits that write the same file fail here just as none does: the file must be
        // written exactly once after Watch.
        EXPECT_EQ(batches.size(), 1u) << name;
        // With no match the check above has already failed, and calling front() on an empty vector
        // would be undefined.
        return batches.empty() ? std::set<std::string>{} : batches.front();
    }

private:
    std::shared_ptr<std::vector<std::set<std::string>>> _commits =
        std::make_shared<std::vector<std::set<std::string>>>();
};

} // namespace

TEST_F(BatchesTest, AClaimOfTheWholePassMarksAndGrantsInOneCommit) {
    Data().BoostersTutorialState = BoostersTutorialStep::WindowClosed;
    // Enough experience for the last level, so that the whole pass can be claimed with one tap.
    Data().Experience = BattlePassManager::Instance().TargetExperienceLevels.back();
    EventManager::Instance().Event(Message::Home);
    Play("wait 0.5\ntap OpenBattlePass\nwait 0.5");
    // Called after the screen is open, so writes caused by the preparation are not recorded.
    Watch();
    Play("tap ClaimAll\nwait 0.2");
    // A superset, because the commit may carry further files without harm to the rule being
    // tested.
    EXPECT_THAT(BatchOf("BattlePassSave.json"),
                IsSupersetOf({"player_currency.json", "UnlockedSkinsSave.json", "boosters_data.json",
                              "UnlockedGameModesSave.json", "MergeGridStateData.json", "preferences.json"}));
}

TEST_F(BatchesTest, APurchaseSpendsTheCashAndAddsThePartInOneCommit) {
    Data().GetTreasury().Add(MoneyType::Cash, 100'000);
    // Lets the added cash be written before watching starts, so that it cannot pass for part of
    // the purchase.
    Play("wait 0.2");
    Watch();
    Game.Tap("BuyPart");
    Play("wait 0.2");
    EXPECT_THAT(BatchOf("MergeGridStateData.json"), IsSupersetOf({"player_currency.json", "preferences.json"}));
}

} // namespace QuorvexGames::Testing
