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
/// frames, and the game must start from them. Then it plays a Claim All of the battle pass, a part bought and a shop
/// purchase (those whose name holds `actions`) from an advanced save, killed once at each system call that changes a
/// file, from the first to the last: after each kill, a restart must show all of the progress from before the action
/// or all of that from after it.
void RunKills(std::uint64_t seed, int kills, std::string_view actions);

/// For that many seeds from this one: plays one script twice from an advanced save, killing both runs in the same
/// frame, the second with a disk that is full for a stretch of lines in the middle and freed before the kill. The two
/// folders must be the same byte for byte, analytics aside.
void RunDisk(std::uint64_t seed, int seeds);

/// For that many seeds from this one, on a small tmpfs: buys parts, takes an income step and merges from an advanced
/// save, on a disk that has filled since the start (no page free, and a few), and quits; once space is freed, a
/// restart must show what it shows after the same on a free disk, and the records, their journal applied, must be the
/// same. It needs root, and says it is skipped without.
void RunFullDiskQuit(std::uint64_t seed, int seeds);

/// On a small tmpfs that fills after the start, a plain player plays that many minutes, quitting at each break: each
/// start after a break must bring back what it does on a free disk, and so must the restart once space is freed,
/// records too. It needs root, and says it is skipped without.
void RunFullDiskPlay(std::uint64_t seed, int minutes);

/// Damages every file that an advanced player has, as a whole and field by field; the game must start, open each tab
/// and play a match. Besides, it cuts or deletes the files that hold the most progress, makes the preferences
/// unreadable or cuts both their copies, gives each preference and each field of a record that has a copy a value of
/// another kind, and cuts those files in a folder as the release before backup/ left it after one start of this one,
/// in a copy of the whole folder: a restart must then show what an undamaged one shows, but for the damaged preference
/// itself, or all that the preferences hold when both their copies are cut. On a btrfs disk, it makes every read of
/// a record, its copy, the preferences or the journal fail with EIO: the start must end with exit 1 and a line that
/// names the file, every file left as it was; without root, a loop device or btrfs, it says that it is skipped. Of the
/// cases whose name holds `filter`, it takes one in `stride`, from the one that the seed gives.
void RunDamage(std::uint64_t seed, int stride, std::string_view filter);

/// Sets the wall clock a day back, an hour back or a year ahead and then right again, between runs or while the game
/// is away, with a research, a cooldown, an income boost, online rewards and offline income under way: after each
/// step every one of them must lie within its own length, and once the clock is right again nothing may have been
/// paid or offered that an honest clock would not give. It plays that many of the six cases, from the seed's on.
void RunClock(std::uint64_t seed, int cases);

/// Puts the data folder on an ext4 file system of its own, mounted without the allocation that a rename over a file
/// forces, and cuts the power under it that many times at a random moment of play: the game's writes that the device
/// has not taken yet are held where they stand, the file system is shut down, and what the device then holds is what
/// the next start finds, so no write still queued at the cut lands. After each cut it mounts it again and restarts:
/// every record must be readable in its file or its copy, the records must be those of one state that the run had
/// reached, never a mix, and no more than two seconds older than the cut, and the restart must show the progress of
/// that state. It prints how far back that state lay, and how long before its cut the oldest change lost was made. It
/// needs root, a loop device and a control group that can hold the writes to it, and says it is skipped without them.
/// Given `writesPerSecond`, the game may make only that many synced writes a second to the disk, as a slow one allows,
/// and no change made a second or more before a cut may be lost.
void RunPowercut(std::uint64_t seed, int cuts, bool inBackground, int writesPerSecond = 0);

/// The same power cut, that many times, after a kill and a start: a playing game is killed where it has renamed a
/// record over its file and not yet synced the folder's entries, the game starts again on the same file system, and
/// that start is killed before its first sync, or, where a record was damaged before it, before its first sync once it
/// has moved that record aside for its copy. Then the power is cut. A restart must then find every record readable,
/// none that the journal's latest slot does not account for, one state that the run had reached and no batch lost
/// that had landed.
void RunPowercutAfterAKill(std::uint64_t seed, int cuts);

} // namespace QuorvexGames::Stress
