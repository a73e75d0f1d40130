/*
 * Turns a command line into one call of a stress trial. The operands are a trial's name, a number
 * above 0 and, for some trials, a further word or two that choose a variant. Run checks their
 * count and the number first, then picks the trial by name; the two helpers above it read only the
 * extra operands of a power cut. Whatever does not fit ends in Fail before a trial starts.
 */
#include "app/boot/CommandLine.h"
#include "engine/base/Log.h"
#include "stress/Trials.h"

#include <charconv>

using namespace QuorvexGames;

namespace {

// Only the help text: the trial names and the words "quit", "play", "waiting", "slow" and
// "killstart" are compared as literals in the functions below, so a renamed word must change in
// both places.
constexpr std::string_view Usage = R"([--seed N] TRIAL NUMBER [TEXT]
Treats the game roughly, without a window and in folders of its own, and fails when the game does not stand it:
  monkey TOUCHES   random touches, focus changes, resizes and restarts; an even seed starts from an advanced save
  kills COUNT      kills a playing process, checks its files and starts again from them; then kills a Claim All,
                   a part bought and a shop purchase at each of their writes (only those named with TEXT), and
                   checks that a restart shows all of each or nothing
  disk SEEDS       plays one script twice, once with a disk full for a while, kills both in the same frame and
                   compares their folders byte for byte; for SEEDS seeds from N on
  disk SEEDS quit  a quit on a full disk (none and a few pages free) after parts bought, an income step and a merge;
                   once space is freed, the restart must equal that after a free disk (needs root, for a tmpfs)
  disk MINUTES play
                   that long of plain play on a full disk, which quits at its breaks; each start and the restart
                   once space is freed must equal those after a free disk (needs root, for a tmpfs)
  damage STRIDE    plays from damaged saves: every STRIDEth case, from case N on; only those named with TEXT;
                   a case named "progress kept" must show the progress of an undamaged restart; reads that
                   fail with EIO on a btrfs disk must end the start, every file as it was (needs root, a loop device)
  clock CASES      sets the clock back or ahead and right again, between runs and while away: every timer stays
                   within its length, and nothing is paid twice; that many of the six cases, from case N on
  powercut CUTS    cuts the power under a playing game, so that no write still queued lands, restarts, and checks
                   that every record is readable and holds one state that the run had reached (needs root, a loop
                   device and a control group that can hold its writes);
                   the game saves in the background as it does when played, or with TEXT "waiting" each commit
                   waits for the disk, as in the other trials
  powercut CUTS killstart
                   the same after a kill where a record had been renamed but not its folder synced, and a start
                   killed before its first sync (a damaged record moved aside first, every other cut): nothing that
                   the start read may be trusted before it is on the disk
  powercut CUTS slow RATE
                   the same with the game's writes throttled to RATE synced writes a second, as on a slow disk; no
                   change made 1 s before a cut may be lost)";

/// Whether the power is cut under a game that saves in the background: unless the trial is given "waiting".
bool SavesInBackground(const Valdrune::CommandLine& line) {
    // "slow" counts as background saving too: the rate limits the disk, not the way the game
    // commits. The size is tested first because the third operand may be absent.
    if (line.Operands.size() < 3 || line.Operands[2] == "slow")
        return true;
    // "killstart" does not get here when it is the last of three operands, as Run has sent it to
    // its own trial before.
    if (line.Operands[2] != "waiting")
        Fail("powercut takes no {} (only \"waiting\", \"slow\" or \"killstart\")", line.Operands[2]);
    return false;
}

/// The synced writes a second that "slow RATE" allows, or 0 for a disk as fast as it is.
int WritesPerSecond(const Valdrune::CommandLine& line) {
    // 0 means no limit, which is also the default of RunPowercut, so "powercut 5" and "powercut 5
    // waiting" both run at the disk's own speed.
    if (line.Operands.size() < 3 || line.Operands[2] != "slow")
        return 0;
    int rate = 0;
    // A missing rate becomes an empty text, from which no digit is read, so rate stays 0 and the
    // check below refuses it like a rate of 0.
    const std::string_view text = line.Operands.size() == 4 ? std::string_view(line.Operands[3]) : "";
    if (std::from_chars(text.begin(), text.end(), rate).ptr != text.end() || rate < 1)
        Fail("slow takes a number of synced writes a second above 0");
    return rate;
}

// The order of the tests matters: "disk" with two operands is taken first, so the later "disk"
// branches can read the third one, and "killstart" is taken before the general "powercut".
void Run(const Valdrune::CommandLine& line) {
    // Only "powercut" may have a fourth operand, the RATE in "powercut 5 slow 20"; the word before
    // it is not looked at here.
    const bool isSlow = line.Operands.size() == 4 && line.Operands[0] == "powercut";
    // Must come before the operands are indexed below, which relies on at least two being there.
    if (line.Operands.size() < 2 || line.Operands.size() > (isSlow ? 4 : 3))
        Fail("give a trial and a number (try --help)");
    const std::string_view trial = line.Operands[0], text = line.Operands[1];
    int number = 0;
    // Needs no look at the error code: "12x" stops before the end, while an empty text or a number
    // too large for an int leaves the 0 from above, which is below 1.
    if (std::from_chars(text.begin(), text.end(), number).ptr != text.end() || number < 1)
        Fail("{} is no number above 0", text);

    // Without --seed each run uses seed 1, so repeating the same command repeats the same touches;
    // for "monkey" that odd seed means a new player.
    const std::uint64_t seed = line.Seed.value_or(1);
    if (trial == "monkey")
        Stress::RunMonkey(seed, number);
    else if (trial == "kills")
        Stress::RunKills(seed, number, line.Operands.size() == 3 ? line.Operands[2] : "");
    else if (trial == "disk" && line.Operands.size() == 2)
        Stress::RunDisk(seed, number);
    else if (trial == "disk" && line.Operands[2] == "quit")
        Stress::RunFullDiskQuit(seed, number);
    else if (trial == "disk" && line.Operands[2] == "play")
        Stress::RunFullDiskPlay(seed, number);
    else if (trial == "disk")
        Fail("disk takes no {} (only \"quit\" or \"play\")", line.Operands[2]);
    else if (trial == "damage")
        Stress::RunDamage(seed, number, line.Operands.size() == 3 ? line.Operands[2] : "");
    else if (trial == "clock")
        Stress::RunClock(seed, number);
    else if (trial == "powercut" && line.Operands.size() == 3 && line.Operands[2] == "killstart")
        Stress::RunPowercutAfterAKill(seed, number);
    else if (trial == "powercut")
        Stress::RunPowercut(seed, number, SavesInBackground(line), WritesPerSecond(line));
    else
        Fail("unknown trial {} (try --help)", trial);
}

} // namespace

int main(int argc, char** argv) {
    return Valdrune::RunProgram("valdrune-stress", Usage, argc, argv, Run);
}
