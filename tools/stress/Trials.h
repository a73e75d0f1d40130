#pragma once

#include <cstdint>
#include <string_view>

/// Long, rough treatment of the whole game. Each trial prints its figures, and throws when the game did not stand it.
/// The same seed and count repeat a trial touch for touch; only the moment of a kill is left to the machine.
namespace QuorvexGames::Stress {

/// Random touches, with focus changes, resizes and restarts: no error may be logged, no balance go below 0, and there
/// must always be a way to the merge screen. An odd seed starts as a new player, an even one from an advanced save. It
/// prints how often each window came into view.
void RunMonkey(std::uint64_t seed, int touches);

/// Kills a playing process that many times. Each time the files must be whole and hold the state of one of the last
/// frames, and the game must start from them.
void RunKills(std::uint64_t seed, int kills);

/// Damages every file that an advanced player has, as a whole and field by field; the game must start, open each tab
/// and play a match. Of the cases whose name holds `filter`, it takes one in `stride`, from the one that the seed
/// gives.
void RunDamage(std::uint64_t seed, int stride, std::string_view filter);

} // namespace QuorvexGames::Stress
