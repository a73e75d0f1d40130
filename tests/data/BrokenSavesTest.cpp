/*
 * Damages the save files one at a time, each in several ways, and starts the full game on them.
 * Sound contents are collected first from a real run, and for every case the whole set is written
 * out again with just one file broken. The game must then start, log the file's name, keep the
 * damaged text aside and still show the balance of 77.
 */
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "support/game/GameTest.h"

#include <regex>

namespace QuorvexGames::Testing {

using BrokenSavesTest = GameTest;

// It takes whatever files a run leaves behind, so records that are added later are covered too.
TEST_F(BrokenSavesTest, TheGameStartsSaysSoReadsTheLastGoodCopyAndLeavesTheOtherFilesAlone) {
    Launch();
    DataManager::Instance().GetTreasury().Add(MoneyType::TalentPoints, 77);
    DataManager::Instance().BaseTutorialState = 1;
    Launch();
    Game.Quit();

    // These entries win over the files of the run, because emplace further down does not replace a
    // key that exists.
    std::map<std::string, std::string> sound{{"UnlockedGameModesSave.json", R"({"Data":[0,10]})"},
                                             {"gameplay_data.json", R"({"_playedMatches":4,"_levelCount":3})"},
                                             {"map_data.json", R"({"Level":1,"NumberOfGames":2})"}};
    // Not recursive, so the good copies under backup/ are neither collected nor overwritten by the
    // cases.
    for (const auto& entry : std::filesystem::directory_iterator(Folder.Path))
        if (entry.path().extension() == ".json")
            sound.emplace(entry.path().filename(), ReadFile(entry.path().filename()));
    const std::string witness = "UnlockedGameModesSave.json";

    for (const auto& [name, content] : sound) {
        // Replaces each number after a colon, bracket or comma with 1e999, more than a double can
        // hold. The two digits in $01 are needed, since $11 would be read as group 11. For
        // example, "Level":1 becomes "Level":1e999.
        const std::string huge = std::regex_replace(content, std::regex(R"(([:\[,]\s*)-?\d[\d.]*)"), "$011e999");
        // Four kinds of damage: an empty file, one cut in half, valid JSON of the wrong shape, and
        // numbers out of range.
        for (const std::string& broken :
             {std::string(), content.substr(0, content.size() / 2), std::string("7"), huge}) {
            // A file without numbers is not changed by the last kind, so there is no damage to
            // test.
            if (broken == content)
                continue;
            SCOPED_TRACE(name + " holding " + broken);
            for (const auto& [other, text] : sound)
                WriteFile(other, other == name ? broken : text);
            // Left over from the case before, it could satisfy the check below in place of a new
            // one.
            std::filesystem::remove(Folder.Path / (name + ".unreadable"));
            Logged.Lines.clear();

            Launch();
            EXPECT_GT(Logged.Count(name), 0);
            // Holds even when the file with the balance is the broken one, thanks to its last good
            // copy.
            EXPECT_EQ(DataManager::Instance().GetTreasury().Get(MoneyType::TalentPoints), 77);
            Game.Quit();
            EXPECT_EQ(ReadFile(name + ".unreadable"), broken);
            if (name != witness)
                EXPECT_EQ(ReadFile(witness), sound[witness]);
        }
    }
}

} // namespace QuorvexGames::Testing
