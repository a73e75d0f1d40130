#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace QuorvexGames::Drive {
class Driver;
}

namespace QuorvexGames::Stress {

/// The save files of a data folder: content by name.
using Saves = std::map<std::string, std::string>;

Saves ReadSaves(const std::filesystem::path& folder);
void WriteSaves(const std::filesystem::path& folder, const Saves& saves);

/// A player past the first run, rich or with no cash left, who has left offers on the desk, and with a battle pass that
/// has just been earned as far as the seed says.
Saves AdvancedSaves(std::uint64_t seed);

/// From the merge screen: takes whatever the battle pass holds, obeys the tutorials that follow, and comes back.
void ClaimTheBattlePass(Drive::Driver& game);

/// From the merge screen: starts a short match, and runs until it is in play.
void StartAMatch(Drive::Driver& game);

/// From the merge screen: opens each tab and each side window that is not locked, plays a short match, and comes back.
void TakeTheTour(Drive::Driver& game);

} // namespace QuorvexGames::Stress
