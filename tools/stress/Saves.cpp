/*
 * Moves save files between a folder and memory, makes up the saves of advanced players, and drives
 * a running game through its screens by touch. Saves from AdvancedSaves are plain texts until
 * WriteSaves puts them in a folder. The driving functions work on the Driver they are given and
 * expect the merge screen; TakeTheTour ends with StartAMatch and then goes home.
 */
#include "stress/Saves.h"

#include "drive/Driver.h"
#include "engine/canvas/Canvases.h"
#include "match/GameManager.h"

#include <fstream>
#include <sstream>

namespace QuorvexGames::Stress {

Saves ReadSaves(const std::filesystem::path& folder) {
    Saves saves;
    // Looks at the folder's top level alone: subfolders and files with other extensions are left
    // out.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            saves[entry.path().filename()] = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    return saves;
}

void WriteSaves(const std::filesystem::path& folder, const Saves& saves) {
    // Replaces files of the same name and leaves the rest alone, so older saves under other names
    // remain. The folder must exist.
    for (const auto& [name, content] : saves)
        std::ofstream(folder / name) << content;
}

Saves AdvancedSaves(std::uint64_t seed) {
    // Cash and gems are texts because the largest amount, of 24 digits, fits no 64-bit integer.
    struct Stage {
        int Experience, PartLevel, PartsBought, IncomeLevel, Cups;
        const char *Cash, *Gems;
    };
    // The second has spent its cash, and its parts and income now cost more than the battle pass pays, so that the
    // offers of cash show.
    constexpr Stage Stages[] = {{100'000, 19, 228, 1, 2'500, "900000000000000000000000", "50000"},
                                {6'000, 16, 390, 70, 1'500, "0", "40"},
                                {5'000, 8, 96, 1, 700, "5000000", "3000"},
                                {2'900, 3, 36, 1, 90, "20000", "200"}};
    // Neighbouring seeds share a stage, as the lowest bit is dropped: 4 and 5 both give 2, the
    // third stage, and 8 gives 4 % 4 = 0, the first again.
    const Stage& stage = Stages[seed / 2 % std::size(Stages)];
    // Doubled braces come out as single ones. The index {1} repeats, so gun, top and bottom all
    // get PartLevel: 16 each in the second stage.
    return {
        {"preferences.json",
         fmt::format(R"({{"cons":1,"TutorialCompleted":1,"BattlePassTutorialState":2,"Experience":{0},)"
                     R"("PlayerGun":{1},"PlayerTop":{1},"PlayerBottom":{1},"BuyPartLevel":{2},"IncomeLevel":{3}}})",
                     stage.Experience, stage.PartLevel, stage.PartsBought, stage.IncomeLevel)},
        {"player_currency.json",
         fmt::format(R"({{"_entries":[{{"_id":0,"_rawValue":"{}"}},{{"_id":1,"_rawValue":"{}"}}]}})", stage.Cash,
                     stage.Gems)},
        {"league_data.json", fmt::format(R"({{"_score":{}}})", stage.Cups)},
        // Left on the last two of the desk's first cells, which hold nothing yet: one of cash, one of gems.
        {"offers_on_merge_deck_data.json", R"([{"CellIndex":6,"MoneyType":0},{"CellIndex":7,"MoneyType":1}])"},
    };
}

void ClaimTheBattlePass(Drive::Driver& game) {
    game.Tap("OpenBattlePass");
    game.Until("ClaimAll", 60);
    game.Wait(1);
    game.Tap("ClaimAll");
    game.GoHome();
}

void StartAMatch(Drive::Driver& game) {
    // Set before the first touch, so that it is in place when the match begins.
    Valdrune::GameManager::Instance().DebugMatchTime = 8;
    // An ad or a popup may take the touch.
    for (int attempt = 0; attempt < 5 && !game.IsOnScreen("Foot/Start"); ++attempt) {
        // Each try starts over from home, so a touch that went astray does not leave the next one
        // on the wrong screen.
        game.GoHome();
        game.Tap("LowerButtons/Battle");
        game.Wait(0.5f);
    }
    game.Tap("Foot/Start");
    game.Until([] { return Valdrune::GameManager::Instance().IsGameplay; }, 30, "a battle");
}

void TakeTheTour(Drive::Driver& game) {
    // The paths are gathered before anything is opened, since opening windows changes what the
    // canvases describe.
    std::vector<std::string> doors;
    for (const ScreenItem& item : Canvases::Instance().Describe())
        if (item.IsPressable && item.Object->Name.starts_with("Open"))
            doors.push_back(item.Object->Path());
    for (const std::string& door : doors) {
        // Located afresh by its path; a door that is no longer found is passed over.
        if (const auto point = game.Locate(door))
            game.Tap(*point);
        game.Wait(0.6f);
        game.GoHome();
    }

    StartAMatch(game);
    game.GoHome();
}

} // namespace QuorvexGames::Stress
