#include "stress/Trials.h"

#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/storage/TempFolder.h"
#include "stress/Child.h"
#include "stress/FileCalls.h"
#include "stress/Saves.h"

#include <fmt/ranges.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

/// Four parts bought and two of them merged.
constexpr std::string_view BuyAndMerge = R"(tap BuyPart
wait 0.5
tap BuyPart
wait 0.5
tap BuyPart
wait 0.5
tap BuyPart
wait 1
merge
wait 0.5
)";

/// Real play from the merge screen: merges and purchases, a shop purchase, the battle pass, a match, focus changes.
constexpr std::array<std::string_view, 5> Script = {R"(home
)",
                                                    BuyAndMerge, R"(monkey 20
home
away 30
tap OpenBattlePass
until ClaimAll 60
wait 1
tap ClaimAll
wait 2
home
tap BuyPart
wait 0.5
tap ShopTab/Open
wait 1
tap starterpack/Buy
until ConfirmPurchase
tap ConfirmPurchase
wait 2
home
away 600
)",
                                                    BuyAndMerge, R"(merge
wait 0.5
monkey 20
home
tap LowerButtons/Battle
wait 0.5
tap Foot/Start
fight 5
away 20
fight
home
tap BuyPart
wait 1
)"};

constexpr int MostLines = 128;
constexpr int LeastFullLines = 4, MostFullLines = 16;
/// From the disk being freed to the kill: the frame that frees it, and the one whose save catches up.
constexpr int LeastFramesToCatchUp = 2;
constexpr int MostFramesAfter = 240;

/// What a run does and where it has got, in memory that outlives it.
struct Course {
    int FullFrom = -1, FullUntil = -1; ///< The frames in between refuse writes.
    int KillFrame = -1;                ///< When it is not given, the frame after `KillOffset` from line `KillLine`.
    int KillLine = 0, KillOffset = 0;

    int LineFrames[MostLines] = {}; ///< The frame at whose end each line began.
    std::atomic<int> Frames = 0;
    std::atomic<bool> Halted = false;
    std::atomic<int> Refused = 0;
    int Merges = 0;
};

std::vector<std::string> ScriptLines() {
    std::vector<std::string> lines;
    std::string whole;
    for (const std::string_view piece : Script)
        whole += piece;
    std::istringstream script{whole};
    for (std::string line; std::getline(script, line);)
        lines.push_back(line);
    return lines;
}

void Play(const std::filesystem::path& folder, std::uint64_t seed, Course& course) {
    const std::vector<std::string> lines = ScriptLines();
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    FileCalls disk;
    int line = -1, frame = 0;
    // A full disk takes no more bytes, but still makes files and renames them.
    disk.Allow = [&](std::string_view call) {
        const bool isFull = course.FullFrom <= frame && frame < course.FullUntil && call == "write";
        course.Refused += isFull;
        return !isFull;
    };
    game.AfterFrame = [&] {
        frame = ++course.Frames;
        disk.Install(); // Anew after each frame, since the game may have started again.
        const int kill = course.KillFrame >= 0 ? course.KillFrame
                         : line >= course.KillLine && course.KillLine >= 0
                             ? course.LineFrames[course.KillLine] + course.KillOffset
                             : INT_MAX;
        if (frame >= kill) {
            course.KillFrame = frame;
            course.Halted = true;
            for (;;)
                pause();
        }
    };
    game.Start();
    std::ostringstream ignored;
    for (line = 0; line < int(lines.size()); ++line) {
        course.LineFrames[line] = course.Frames;
        std::istringstream step(std::string(line, '\n') + lines[line]); // So that a failure names its line.
        if (lines[line] == "merge")
            course.Merges += game.Merge(); // Counted, to show that the script merges.
        else
            Drive::RunScript(game, step, ignored);
    }
    course.LineFrames[line] = course.Frames;
    for (;;)
        game.Step();
}

/// Runs until the course halts it, then kills it.
void RunUntilKilled(const std::filesystem::path& folder, std::uint64_t seed, Course& course, std::string_view name) {
    Child player([&] { Play(folder, seed, course); });
    while (!course.Halted && player.IsRunning())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!course.Halted)
        Fail("the {} ended in frame {} before its kill", name, course.Frames.load());
    player.Kill();
}

bool IsAnalytics(const std::filesystem::path& name) {
    return name.string().find("analytics") != std::string::npos;
}

/// Every file below the folder, by its relative name, analytics aside.
/// Of the journal, the state that it holds: the number of its writes differs on a full disk.
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (const auto name = entry.path().lexically_relative(folder); entry.is_regular_file() && !IsAnalytics(name))
            files[name.string()] = name == Engine::DataFolder::JournalName
                                       ? fmt::format("{}", Engine::DataFolder::ReadJournal(entry.path()))
                                       : (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
    return files;
}

/// Where two texts first part, with a little of each.
std::string FirstDifference(const std::string& one, const std::string& other) {
    const std::size_t at = std::ranges::mismatch(one, other).in1 - one.begin();
    const std::size_t from = at < 40 ? 0 : at - 40;
    return fmt::format("at byte {}: \"{:.80}\" / \"{:.80}\"", at, one.substr(from), other.substr(from));
}

void CompareFolders(const std::filesystem::path& plain, const std::filesystem::path& full, std::uint64_t seed) {
    const auto expected = Contents(plain), actual = Contents(full);
    std::vector<std::string> differences;
    for (const auto& [name, content] : expected)
        if (const auto found = actual.find(name); found == actual.end())
            differences.push_back(name + " is missing");
        else if (found->second != content)
            differences.push_back(fmt::format("{} differs {}", name, FirstDifference(content, found->second)));
    for (const auto& [name, content] : actual)
        if (!expected.contains(name))
            differences.push_back(name + " is one too many");
    if (!differences.empty())
        Fail("seed {}: the folders differ after the full disk:\n  {}", seed, fmt::join(differences, "\n  "));
}

} // namespace

void RunDisk(std::uint64_t firstSeed, int seeds) {
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const int lines = int(ScriptLines().size());
    if (lines >= MostLines)
        Fail("the script is longer than {} lines", MostLines - 1);
    void* shared = mmap(nullptr, sizeof(Course), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        Fail("cannot share memory");

    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        const auto started = std::chrono::steady_clock::now();
        RandomGenerator random(seed);
        const int fullFrom = random.Range(1, lines - LeastFullLines);
        const int fullUntil = random.Range(fullFrom + LeastFullLines, std::min(fullFrom + MostFullLines, lines) + 1);
        const TempFolder source, plain, full;
        WriteSaves(source.Path, AdvancedSaves(2 * seed));
        // One installation: else each run would make an id of its own.
        WriteSaves(source.Path, {{"installation_id.txt", "0f0e0d0c-0b0a-4908-8706-050403020100"}});
        std::filesystem::copy(source.Path, plain.Path, std::filesystem::copy_options::recursive);
        std::filesystem::copy(source.Path, full.Path, std::filesystem::copy_options::recursive);

        Course& course = *new (shared) Course{.KillLine = random.Range(fullUntil, lines + 1),
                                              .KillOffset = random.Range(LeastFramesToCatchUp, MostFramesAfter)};
        RunUntilKilled(plain.Path, seed, course, "run with a sound disk");
        const int merges = course.Merges;
        const Course first = {.FullFrom = course.LineFrames[fullFrom],
                              .FullUntil = course.LineFrames[fullUntil],
                              .KillFrame = course.KillFrame};
        if (first.KillFrame < first.FullUntil + LeastFramesToCatchUp)
            Fail("seed {}: the kill came too soon after the disk was freed", seed);

        Course& second = *new (shared) Course{
            .FullFrom = first.FullFrom, .FullUntil = first.FullUntil, .KillFrame = first.KillFrame};
        RunUntilKilled(full.Path, seed, second, "run with a full disk");
        const int refused = second.Refused;
        if (refused == 0)
            Fail("seed {}: no write was refused while the disk was full, from frame {} to {} (lines {} to {})", seed,
                 first.FullFrom, first.FullUntil, fullFrom + 1, fullUntil + 1);
        CompareFolders(plain.Path, full.Path, seed);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        fmt::print(
            "seed {}: the disk full from frame {} to {} (lines {} to {}), {} writes refused, both killed in frame "
            "{} after {} merges; the folders are the same ({} files), {:.1f} s\n",
            seed, first.FullFrom, first.FullUntil, fullFrom + 1, fullUntil + 1, refused, first.KillFrame, merges,
            Contents(full.Path).size(), seconds);
    }
    munmap(shared, sizeof(Course));
}

} // namespace QuorvexGames::Stress
