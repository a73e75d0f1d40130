/*
 * Boils a running game down to a map of named texts and compares two such maps. CurrentProgress
 * collects the facts from the game's data store and managers, so it needs a game that has started.
 * ProgressAfterRestart has a child process play on a copy of a folder and collect them there; the
 * map comes back through a text file, one fact a line, with a tab between name and value.
 * Differences then sets two maps side by side, whichever way they were obtained.
 */
#include "stress/Progress.h"

#include "boosters/inventory/BoostersCache.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "data/DataManagerFiles.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "drive/Driver.h"
#include "engine/storage/EnumNames.h"
#include "engine/storage/Serialize.h"
#include "engine/storage/TempFolder.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "progression/battle_pass/BattlePassState.h"
#include "stress/Child.h"

#include <fstream>

#include <fmt/ranges.h>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

/// As the grid shows it once the merge screen has loaded, or else as its file holds it.
std::string Grid(const DataManager& data) {
    MergeGridState grid;
    // A manager that exists but has no cells yet counts as not loaded, so the save is read
    // instead. With neither, the grid stays empty and so does its text.
    if (const MergeManager* merge = MergeManager::TryInstance(); merge && !merge->Cells().empty()) {
        for (const auto& cell : merge->Cells())
            grid.Data.push_back(cell->Data());
    } else if (auto saved = data.Read(MergeGridSavedState)) {
        grid = std::move(*saved);
    }
    std::vector<std::string> cells;
    // A cell's position in the list is all that identifies it, so a part that moves to another
    // cell shows as a difference even if nothing else changed.
    for (const MergeCellData& cell : grid.Data)
        cells.push_back(cell._state == MergeCellState::AvailableForPurchase
                            ? fmt::format("sale {}", cell._purchasePrice)
                            : fmt::format("{} {}", EnumName(cell._partType), cell._level));
    return fmt::format("{}", fmt::join(cells, ", "));
}

std::string Skins(const DataManager& data) {
    if (const SkinManager* skins = SkinManager::TryInstance())
        return fmt::format("{}", fmt::join(skins->UnlockedSkins(), ", "));
    // Nothing saved yet gives an empty text. The temporary list lives to the end of this
    // statement, which is as long as the join needs it.
    return fmt::format("{}", fmt::join(data.Read(UnlockedSkinsSave).value_or(StringList()).Data, ", "));
}

} // namespace

Progress CurrentProgress() {
    DataManager& data = DataManager::Instance();
    Progress progress;
    for (const MoneyType currency : {MoneyType::Cash, MoneyType::Gems, MoneyType::TalentPoints})
        progress["balance of " + EnumName(currency)] = data.GetTreasury().Get(currency).ToString();
    // Named by their keys in the preference store.
    const auto number = [&](const char* key, int value) { progress[key] = std::to_string(value); };
    number("Experience", data.Experience);
    number("BuyPartLevel", data.BuyPartLevel);
    number("IncomeLevel", data.IncomeLevel);
    number("BuyGridCellLevel", data.BuyGridCellLevel);
    number("PlayerGun", data.PlayerGun);
    number("PlayerTop", data.PlayerTop);
    number("PlayerBottom", data.PlayerBottom);
    number("ExtraRobotPartsAmount", data.ExtraRobotPartsAmount);
    number("TutorialCompleted", data.BaseTutorialState);
    number("BattlePassTutorialState", data.BattlePassTutorialState);
    number("BoostersTutorialState", int(BoostersTutorialStep(data.BoostersTutorialState)));
    number("SkinsTutorialState", data.SkinsTutorialState);
    number("HangarIntroduceState", data.HangarIntroduceState);
    progress["CurrentSkinID"] = data.CurrentSkinID;
    number("matches", int(data.Get<GameDataContainer>()->PlayedMatches()));
    progress["skins"] = Skins(data);
    progress["grid"] = Grid(data);
    // Without a pass the key is left out rather than left empty, so a comparison with a game that
    // has one shows "(none)" on this side.
    if (const BattlePassState* pass = data.Get<BattlePassState>()) {
        std::vector<std::string> states;
        for (int item = 0; item < pass->Count(); ++item)
            states.push_back(EnumName(pass->Get(item)));
        progress["battle pass"] = fmt::format("{}", fmt::join(states, " "));
    }
    std::vector<std::string> boosters;
    std::uint64_t boostersInAll = 0;
    auto& cache = *data.Get<BoostersCache>();
    // Locked types are skipped. With two unlocked types holding 2 and 3, "boosters" reads 5, while
    // "booster types" lists both; unlocking a third that holds 0 changes the list but not the sum.
    for (const Enumerator& type : Enumerators<BoosterType>())
        if (cache.IsUnlocked(BoosterType(type.Value))) {
            boosters.push_back(fmt::format("{} {}", type.Name, cache.GetAmount(BoosterType(type.Value))));
            boostersInAll += cache.GetAmount(BoosterType(type.Value));
        }
    progress["boosters"] = std::to_string(boostersInAll);
    progress["booster types"] = fmt::format("{}", fmt::join(boosters, ", "));
    return progress;
}

// Raises the delay so far that it does not run out within a trial. The settings live in the memory
// of one process, so a game started in another needs this call again.
void StopTheIncomeByItself() {
    // The trials alone change the settings that the game has loaded.
    const_cast<ConfigMergeSettings&>(ConfigMergeSettings::Instance())._autoclickDelay = 1e9f;
}

Progress ProgressAfterRestart(const std::filesystem::path& folder, std::string_view what, bool mayRefuseFiles,
                              const std::function<void(const std::filesystem::path& copy)>& before) {
    // The results have a folder of their own, so that the notes never lie among the game's data
    // files. Both folders belong to the parent and outlast the child.
    const TempFolder copy, results;
    std::filesystem::copy(folder, copy.Path, std::filesystem::copy_options::recursive);
    const auto file = results.Path / "progress";
    // Runs in the child, whose memory the parent does not see, hence the file. `before` comes
    // ahead of the driver, so that the game starts on the files as `before` left them.
    const auto look = [&] {
        if (before)
            before(copy.Path);
        Drive::Driver game({.DataFolder = copy.Path});
        game.Start();
        // Needs the settings that Start has loaded, and comes before the way home so that no
        // income slips into the balances.
        StopTheIncomeByItself();
        game.GoHome();
        std::ofstream lines(file);
        for (const auto& [name, value] : CurrentProgress())
            lines << name << '\t' << value << '\n';
        // The facts are already taken here. The folder is searched after the quit, so that a file
        // set aside while the game closes counts too.
        game.Quit();
        for (const auto& entry : std::filesystem::directory_iterator(copy.Path))
            if (!mayRefuseFiles && entry.path().string().find(".unreadable") != std::string::npos)
                Fail("the game refused {}", entry.path().filename().string());
    };
    if (!Child(look).Succeeded())
        Fail("the game did not stand a restart after {}", what);
    Progress progress;
    std::ifstream lines(file);
    // The name ends at the first tab and the value at the line's end, so names must hold no tab or
    // line break, and values no line break. An empty value, such as no skins, is still read as a
    // fact.
    for (std::string name, value; std::getline(lines, name, '\t') && std::getline(lines, value);)
        progress[name] = value;
    return progress;
}

std::string Differences(const Progress& expected, const Progress& actual, const std::set<std::string>& ignored) {
    std::string lines;
    // Names from both sides, so that a fact which just one of them has is reported as well; the
    // set also sorts the lines by name.
    std::set<std::string> names;
    for (const auto& facts : {expected, actual})
        for (const auto& [name, value] : facts)
            names.insert(name);
    const auto valueOf = [](const Progress& facts, const std::string& name) {
        const auto found = facts.find(name);
        return found == facts.end() ? std::string("(none)") : found->second;
    };
    // An Experience of 100 expected and 120 found gives "  Experience: 100 -> 120". A missing fact
    // differs from an empty one, since it reads "(none)".
    for (const std::string& name : names)
        if (!ignored.contains(name) && valueOf(expected, name) != valueOf(actual, name))
            lines += fmt::format("  {}: {} -> {}\n", name, valueOf(expected, name), valueOf(actual, name));
    return lines;
}

} // namespace QuorvexGames::Stress
