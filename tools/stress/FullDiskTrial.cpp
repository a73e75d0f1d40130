#include "stress/Trials.h"

#include "drive/Driver.h"
#include "drive/player/PlainPlayer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "stress/Child.h"
#include "stress/Progress.h"
#include "stress/Saves.h"
#include "stress/SmallDisk.h"

#include <fstream>
#include <sstream>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

constexpr std::uintmax_t DiskBytes = 16 << 20;
/// The pages left free when the disk fills: none, and a few, which a record or two may still take.
constexpr std::uintmax_t PagesLeft[] = {0, 3};
/// One installation: else each run would make an id of its own.
constexpr std::string_view InstallationId = "0f0e0d0c-0b0a-4908-8706-050403020100";

/// Stands in the open data folder's calls, so that a start is seen: a restart opens a folder without it.
struct StartMark {
    std::function<int(int, const char*)> Real;
    int operator()(int at, const char* name) const { return Real(at, name); }

    /// Answers true the first time that it sees this folder.
    static bool IsNewStart() {
        auto& open = DataFolder::Instance().System.Open;
        if (open.target<StartMark>())
            return false;
        open = StartMark{std::move(open)};
        return true;
    }
};

Progress ReadProgress(std::istream& lines) {
    Progress progress;
    for (std::string name, value; std::getline(lines, name, '\t') && std::getline(lines, value);)
        progress[name] = value;
    return progress;
}

/// A new folder on the disk, with the saves of the seed's player: an advanced one for an even seed.
std::filesystem::path MakeFolder(const SmallDisk& disk, std::string_view name, std::uint64_t seed) {
    const auto folder = disk.Root() / name;
    std::filesystem::create_directory(folder);
    if (seed % 2 == 0)
        WriteSaves(folder, AdvancedSaves(seed));
    WriteSaves(folder, {{"installation_id.txt", std::string(InstallationId)}});
    return folder;
}

/// The records as a start leaves them, once it has applied a journal: in a copy of the folder.
Saves RecordsAfterStart(const std::filesystem::path& folder) {
    const TempFolder copy;
    std::filesystem::copy(folder, copy.Path, std::filesystem::copy_options::recursive);
    {
        const DataFolder started(copy.Path);
    }
    return ReadSaves(copy.Path);
}

/// A line for each record that differs, with where it first does.
std::string DifferingRecords(const Saves& expected, const Saves& actual) {
    std::string lines;
    std::set<std::string> names;
    for (const Saves* saves : {&expected, &actual})
        for (const auto& [name, content] : *saves)
            names.insert(name);
    for (const std::string& name : names) {
        const auto one = expected.find(name), other = actual.find(name);
        if (one == expected.end() || other == actual.end()) {
            lines += fmt::format("  {} is {}\n", name, one == expected.end() ? "one too many" : "missing");
        } else if (one->second != other->second) {
            const std::size_t at = std::ranges::mismatch(one->second, other->second).in1 - one->second.begin();
            const std::size_t from = at < 30 ? 0 : at - 30;
            const auto excerpt = [&](const std::string& content) {
                std::string text = content.substr(from, 60);
                std::ranges::replace(text, '\n', ' ');
                return text;
            };
            lines += fmt::format("  {} differs at byte {}: \"{}\" / \"{}\"\n", name, at, excerpt(one->second),
                                 excerpt(other->second));
        }
    }
    return lines;
}

/// What a run left, once the space was freed: what a restart shows, and the records.
struct Outcome {
    Progress Seen;
    Saves Records;
};

Outcome Look(const std::filesystem::path& folder, std::string_view what) {
    return {ProgressAfterRestart(folder, what, true), RecordsAfterStart(folder)};
}

/// Compares a run on a full disk with the same on a free one; answers whether they agree.
bool Agree(const Outcome& free, const Outcome& full, std::string_view what) {
    const std::string seen = Differences(free.Seen, full.Seen), records = DifferingRecords(free.Records, full.Records);
    if (seen.empty() && records.empty()) {
        fmt::print("{}: the restart equals that after a free disk ({} records)\n", what, full.Records.size());
        return true;
    }
    fmt::print("{}: the restart differs from that after a free disk\n", what);
    if (!seen.empty())
        fmt::print("  what the player sees, free disk -> full disk:\n{}", seen);
    if (!records.empty())
        fmt::print("  the records, free disk / full disk:\n{}", records);
    return false;
}

/// Bought beyond the first three when none of them are alike.
constexpr int MostPartsMore = 6;

/// Parts bought, an income step and a merge, then a quit, and when `startsAgain` a start and a quit more; on a disk
/// that fills after the first start when `pagesLeft` is given. Leaves in `notes` how the last commit before the first
/// quit went.
void PlayAndQuit(const std::filesystem::path& folder, std::uint64_t seed, const SmallDisk& disk,
                 std::optional<std::uintmax_t> pagesLeft, bool startsAgain, const std::filesystem::path& notes) {
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    game.Start();
    StopTheIncomeByItself();
    game.GoHome();
    std::uintmax_t pages = disk.FreePages();
    if (pagesLeft && (pages = disk.Fill(*pagesLeft)) != *pagesLeft)
        Fail("the disk has {} pages free, not {}", pages, *pagesLeft);
    for (int part = 0; part < 3; ++part) {
        game.Tap("BuyPart");
        game.Wait(0.5f);
    }
    game.Tap("UpgradeIncome");
    game.Wait(0.5f);
    // The parts come of random kinds: more are bought until two are alike, as the same seed does on either disk.
    for (int more = 0; !game.Merge(); ++more) {
        if (more == MostPartsMore)
            Fail("there were no two parts alike to merge");
        game.Tap("BuyPart");
        game.Wait(0.5f);
    }
    game.Wait(0.5f);
    const bool saved = DataFolder::Instance().CommitAndWait();
    std::ofstream(notes) << "saved\t" << (saved ? "yes" : DataFolder::Instance().FailureReason()) << '\n';
    game.Quit();
    if (startsAgain) {
        game.Start();
        StopTheIncomeByItself();
        game.GoHome();
        game.Quit();
    }
}

/// Plays as a plain player for that long, who quits at each break and starts again; on a disk that fills after the
/// start when `fill`. Leaves in `notes` what each start brought back, a block of lines each.
void PlayPlainly(const std::filesystem::path& folder, std::uint64_t seed, float minutes, const SmallDisk& disk,
                 bool fill, const std::filesystem::path& notes) {
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    std::ofstream starts(notes);
    game.AfterFrame = [&] {
        if (!StartMark::IsNewStart())
            return;
        for (const auto& [name, value] : CurrentProgress())
            starts << name << '\t' << value << '\n';
        starts << "\t\n" << std::flush;
    };
    game.Start();
    game.AcceptConsent();
    if (fill && disk.Fill(0) != 0)
        Fail("the disk did not fill");
    if (fill)
        fmt::print("  the disk filled with the journal {}\n",
                   std::filesystem::exists(folder / DataFolder::JournalName)
                       ? fmt::format("of {} bytes", std::filesystem::file_size(folder / DataFolder::JournalName))
                       : std::string("not made yet"));
    std::ostringstream ignored;
    Drive::PlainPlayer player(game, ignored);
    player.Play(minutes);
    fmt::print("  {} disk: {} breaks, {} matches, {} purchases\n", fill ? "full" : "free", player.Story.Breaks,
               player.Story.Matches.size(), player.Story.Purchases);
    std::fflush(stdout);
    game.AfterFrame = {};
    game.Quit();
}

/// The progress that each start brought back, in order; the first is the start of the play.
std::vector<Progress> Starts(const std::filesystem::path& notes) {
    std::vector<Progress> starts;
    std::ifstream lines(notes);
    std::string block;
    for (std::string line; std::getline(lines, line);) {
        if (line != "\t") {
            block += line + '\n';
        } else if (!block.empty()) {
            std::istringstream text(block);
            starts.push_back(ReadProgress(text));
            block.clear();
        }
    }
    return starts;
}

void Run(const std::function<void()>& work, std::string_view what) {
    if (!Child(work).Succeeded())
        Fail("the game did not stand {}", what);
}

} // namespace

void RunFullDiskQuit(std::uint64_t firstSeed, int seeds) {
    if (const auto reason = SmallDisk::Unavailable()) {
        fmt::print("disk, a quit on a full disk: skipped: {}\n", *reason);
        return;
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const SmallDisk disk(DiskBytes);
    const TempFolder work;
    int differing = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        // The richest of the advanced players, who can pay for every step.
        const std::uint64_t save = 8 * seed;
        for (const bool startsAgain : {false, true}) {
            const auto free = MakeFolder(disk, fmt::format("free-{}-{}", seed, startsAgain), save);
            Run([&] { PlayAndQuit(free, seed, disk, std::nullopt, startsAgain, work.Path / "free"); },
                "play on a free disk");
            const Outcome expected = Look(free, "a quit on a free disk");
            for (const std::uintmax_t pages : PagesLeft) {
                const std::string what = fmt::format("seed {}, a quit on a full disk with {} pages free{}", seed, pages,
                                                     startsAgain ? ", then a start and a quit on it" : "");
                const auto full = MakeFolder(disk, fmt::format("full-{}-{}-{}", seed, pages, startsAgain), save);
                Run([&] { PlayAndQuit(full, seed, disk, pages, startsAgain, work.Path / "full"); }, what);
                disk.Free();
                std::ifstream notes(work.Path / "full");
                const Progress before = ReadProgress(notes);
                fmt::print("{}: the last commit before the quit: {}\n", what,
                           before.contains("saved") ? before.at("saved") : "(not known)");
                differing += !Agree(expected, Look(full, what), what);
                std::filesystem::remove_all(full); // The small disk holds a few folders at most.
            }
            std::filesystem::remove_all(free);
        }
    }
    if (differing > 0)
        Fail("{} quits on a full disk lost progress", differing);
}

void RunFullDiskPlay(std::uint64_t seed, int minutes) {
    if (const auto reason = SmallDisk::Unavailable()) {
        fmt::print("disk, play on a full disk: skipped: {}\n", *reason);
        return;
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    const auto started = std::chrono::steady_clock::now();
    const SmallDisk disk(DiskBytes);
    const TempFolder work;
    fmt::print("seed {}: {} minutes of plain play, with a quit at each break\n", seed, minutes);
    const auto free = MakeFolder(disk, "free", seed), full = MakeFolder(disk, "full", seed);
    Run([&] { PlayPlainly(free, seed, float(minutes), disk, false, work.Path / "free"); }, "play on a free disk");
    Run([&] { PlayPlainly(full, seed, float(minutes), disk, true, work.Path / "full"); }, "play on a full disk");
    disk.Free();

    // Each start after a break must bring back what it brings back after a free disk.
    const std::vector<Progress> freeStarts = Starts(work.Path / "free"), fullStarts = Starts(work.Path / "full");
    int lostAtBreaks = 0;
    for (std::size_t start = 1; start < std::min(freeStarts.size(), fullStarts.size()); ++start)
        if (const std::string lost = Differences(freeStarts[start], fullStarts[start]); !lost.empty()) {
            fmt::print("  the start after break {} differs, free disk -> full disk:\n{}", start, lost);
            ++lostAtBreaks;
            break; // What follows plays on from other progress.
        }
    if (freeStarts.size() != fullStarts.size())
        fmt::print("  {} starts on a free disk, {} on a full one\n", freeStarts.size(), fullStarts.size());
    const bool agree = Agree(Look(free, "play on a free disk"), Look(full, "play on a full disk"),
                             fmt::format("seed {}, after {} minutes on a full disk", seed, minutes));
    fmt::print("{} starts after breaks compared; {:.0f} s\n", std::max<std::size_t>(fullStarts.size(), 1) - 1,
               std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    if (lostAtBreaks > 0 || !agree || freeStarts.size() != fullStarts.size())
        Fail("play on a full disk lost progress");
}

} // namespace QuorvexGames::Stress
