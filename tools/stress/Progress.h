#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

/// What a player would see of their progress, fact by fact, so that two games can be compared.
namespace QuorvexGames::Stress {

/// A text for each fact, by its name.
using Progress = std::map<std::string, std::string>;

/// Of the running game: balances, part levels, the merge grid, the battle pass, boosters, skins and tutorials. Facts
/// from the preference store are named by their keys there.
Progress CurrentProgress();

/// Stops the income that comes by itself each second, so that only what the player does changes the balances.
void StopTheIncomeByItself();

/// As a restart on a copy of the folder shows it once it is on the merge screen, at the same moment of the stepped
/// clock. In a process of its own, which first hands the copy to `before`; it fails, naming `what`, when the game
/// does not start, or moves a file aside unless it may.
Progress ProgressAfterRestart(const std::filesystem::path& folder, std::string_view what, bool mayRefuseFiles = false,
                              const std::function<void(const std::filesystem::path& copy)>& before = {});

/// A line for each fact that differs ("name: was -> is"), leaving out those named in `ignored`; empty when none does.
std::string Differences(const Progress& expected, const Progress& actual, const std::set<std::string>& ignored = {});

} // namespace QuorvexGames::Stress
