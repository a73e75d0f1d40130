#include "stress/Situations.h"

#include "drive/Driver.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "stress/Child.h"
#include "stress/Saves.h"

#include <fcntl.h>
#include <grp.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

namespace fs = std::filesystem;

/// Users that no one on a test machine is: the player who runs the game, and the one whose copy it finds.
constexpr uid_t Player = 61'017, Stranger = 61'018;
constexpr float LongestStart = 180; ///< Seconds, for a start that ends with the game or with its refusal.
/// Of a record: far beyond the bound that the saves set, and sparse, so that it takes no disk.
constexpr std::uintmax_t HugeBytes = std::uintmax_t(300) << 20;
/// That a start which sets a huge record aside may take beyond one that finds none.
constexpr long MostExtraKilobytes = 48 << 10;

/// The records that a merge, a part bought and an income step write, and so names at which the save writes.
constexpr const char* WrittenAtTheDesk[] = {"preferences.json", "player_currency.json", "MergeGridStateData.json"};

std::string ReadWhole(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

/// What stands at each name below the folder: its kind, owner and mode, and a file's content or a link's target.
FolderEntries Entries(const fs::path& folder) {
    FolderEntries entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status{};
        lstat(entry.path().c_str(), &status);
        std::string what = fmt::format("{:o} {}", status.st_mode, status.st_uid);
        if (S_ISREG(status.st_mode))
            what += " " + ReadWhole(entry.path());
        else if (S_ISLNK(status.st_mode))
            what += " -> " + fs::read_symlink(entry.path()).string();
        entries[entry.path().lexically_relative(folder).string()] = std::move(what);
    }
    return entries;
}

/// Waits that long for it to end by itself, else kills it; answers whether it ended.
bool EndsWithin(Child& child, float seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    while (child.IsRunning())
        if (std::chrono::steady_clock::now() > until) {
            child.Kill();
            return false;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    return true;
}

/// The files below the folder, the folder's own subfolders aside, belong to the stranger with mode 0600, as a copy
/// made under another account leaves them, or only the one file `only`; the player runs the game. It must refuse to
/// start, name a record (or that file), and leave every file as it was.
std::string StrangersFiles(const fs::path& folder, const std::vector<std::string>& records,
                           const std::optional<std::string>& only = std::nullopt) {
    if (geteuid() != 0) {
        fmt::print("another user's files: skipped: it needs root, to hand files to another user\n");
        return {};
    }
    // The player must reach the folder through its parents.
    for (fs::path place = folder.parent_path(); place != fs::temp_directory_path(); place = place.parent_path())
        chmod(place.c_str(), 0755);
    const TempFolder home;
    chmod(home.Path.c_str(), 0777);
    if (chown(folder.c_str(), Player, Player) != 0)
        Fail("cannot give {} to the player", folder.string());
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const bool isHanded = !only || entry.path() == folder / *only;
        if (entry.is_directory() || !isHanded)
            chown(entry.path().c_str(), Player, Player);
        else if (chown(entry.path().c_str(), Stranger, Stranger) != 0 || chmod(entry.path().c_str(), 0600) != 0)
            Fail("cannot give {} to another user", entry.path().string());
    }
    if (only && !fs::exists(folder / *only))
        Fail("the folder has no {}", *only);
    const auto before = Entries(folder);
    const Exit exit = StartAs(Player, folder, home.Path);
    const auto after = Entries(folder);

    std::vector<std::string> faults;
    if (!exit.Code)
        faults.push_back("the game did not end its start");
    else if (*exit.Code != 1)
        faults.push_back(fmt::format("the game exited with {}, not 1", *exit.Code));
    if (only) {
        if (exit.Errors.find(fmt::format("cannot read {}: Permission denied", (folder / *only).string())) ==
            exit.Errors.npos)
            faults.push_back(fmt::format("its message does not say that {} cannot be read", *only));
    } else if (std::ranges::none_of(
                   records, [&](const std::string& name) { return exit.Errors.find(name) != exit.Errors.npos; })) {
        faults.push_back("its message names no record");
    }
    std::ranges::move(ChangesBetween(before, after), std::back_inserter(faults));
    const std::string said = exit.Errors.substr(0, exit.Errors.find('\n'));
    if (faults.empty()) {
        fmt::print("another user's {}: the game exits 1 with \"{}\", and every file is as it was\n",
                   only ? *only : std::string("files"), said);
        return {};
    }
    if (faults.size() > 8)
        faults.resize(8), faults.emplace_back("...");
    return fmt::format("{} (it said \"{}\")", fmt::join(faults, "; "), said);
}

/// What a life of the game at the merge screen leaves for the trial.
struct Play {
    bool Saved = false;     ///< The last commit landed.
    Progress Seen;          ///< Before the quit.
    long PeakKilobytes = 0; ///< Of the memory that the process held.
};

/// In a process of its own, that may hang: starts, merges, buys a part and takes an income step when `buys`, commits
/// and quits.
std::optional<Play> PlayAtTheDesk(const fs::path& folder, bool buys) {
    const TempFolder results;
    const auto notes = results.Path / "notes";
    Child game([&] {
        Drive::Driver driver({.DataFolder = folder});
        driver.Start();
        StopTheIncomeByItself();
        driver.GoHome();
        if (buys) {
            // A merge first, so that the desk has room for the part.
            driver.Merge();
            driver.Wait(0.5f);
            driver.Tap("BuyPart");
            driver.Wait(0.5f);
            driver.Tap("UpgradeIncome");
            driver.Wait(1);
        }
        const bool saved = DataFolder::Instance().CommitAndWait();
        std::ofstream lines(notes);
        for (const auto& [name, value] : CurrentProgress())
            lines << name << '\t' << value << '\n';
        driver.Quit();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        lines << "\tsaved\t" << saved << "\tpeak\t" << usage.ru_maxrss << '\n';
    });
    if (!EndsWithin(game, LongestStart) || !game.Succeeded())
        return std::nullopt;
    Play play;
    std::ifstream lines(notes);
    for (std::string name, value; std::getline(lines, name, '\t') && std::getline(lines, value);)
        if (name.empty()) {
            std::istringstream rest(value);
            std::string word;
            rest >> word >> play.Saved >> word >> play.PeakKilobytes;
        } else {
            play.Seen[name] = value;
        }
    return play;
}

enum class Obstacle { Folder, Link, Pipe, File };

std::string_view NameOf(Obstacle obstacle) {
    constexpr std::string_view Names[] = {"a folder", "a symlink", "a fifo", "a file"};
    return Names[int(obstacle)];
}

bool IsOfKind(const fs::path& place, Obstacle obstacle) {
    const fs::file_status status = fs::symlink_status(place);
    switch (obstacle) {
    case Obstacle::Folder: return fs::is_directory(status);
    case Obstacle::Link: return fs::is_symlink(status);
    case Obstacle::Pipe: return fs::is_fifo(status);
    case Obstacle::File: return fs::is_regular_file(status);
    }
    return false;
}

/// Something stands at a name that the save writes: the game must play on, its commits land, and the thing be moved
/// aside, whatever a link points to left as it was.
std::string InTheWay(const fs::path& folder, const std::string& name, Obstacle obstacle) {
    const fs::path place = folder / name, elsewhere = folder.parent_path() / "elsewhere";
    // The record whose writes pass that name, as it was before.
    std::string record = fs::path(name).filename();
    if (record.ends_with(".tmp"))
        record.resize(record.size() - 4);
    const std::string recordBefore = ReadWhole(folder / record);
    std::ofstream(elsewhere) << R"({"not":"a save"})";
    if (obstacle != Obstacle::Link)
        fs::remove_all(place);
    if (obstacle == Obstacle::Folder) {
        fs::create_directories(place);
        std::ofstream(place / "kept") << "a file of the player's";
    } else if (obstacle == Obstacle::Link) {
        // To a file outside, which holds what the file held, so that the link reads as the record would.
        if (fs::is_regular_file(place))
            fs::copy_file(place, elsewhere, fs::copy_options::overwrite_existing);
        fs::remove(place);
        fs::create_symlink(elsewhere, place);
    } else if (obstacle == Obstacle::Pipe) {
        if (mkfifo(place.c_str(), 0600) != 0)
            Fail("cannot make a fifo at {}", place.string());
    } else {
        std::ofstream(place) << "a file of the player's";
    }
    const std::string outside = ReadWhole(elsewhere);

    const std::optional<Play> play = PlayAtTheDesk(folder, true);
    if (!play)
        return "the game did not stand it, or hung";
    std::vector<std::string> faults;
    if (!play->Saved)
        faults.push_back("the commit did not land");
    if (IsOfKind(place, obstacle))
        faults.push_back("it still stands at " + name);
    // Under another name that begins with its own; a folder with what it held.
    bool isAside = false;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        isAside |= entry.path() != place && IsOfKind(entry.path(), obstacle) &&
                   entry.path().filename().string().starts_with(place.filename().string()) &&
                   (obstacle != Obstacle::Folder || fs::exists(entry.path() / "kept"));
    if (!isAside)
        faults.push_back("it was not moved aside");
    if (ReadWhole(elsewhere) != outside)
        faults.push_back("the file that the link points to was written");
    // A fifo cannot be read or copied for the restart, and has been looked for.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (fs::is_fifo(fs::symlink_status(entry.path())))
            fs::remove(entry.path());
    if (record != DataFolder::JournalName && record != DataFolder::BackupFolder &&
        ReadWhole(folder / record) == recordBefore)
        faults.push_back(fmt::format("the play left {} as it was, so nothing was written at that name", record));
    if (const std::string lost = Differences(play->Seen, ProgressAfterRestart(folder, name, true)); !lost.empty())
        faults.push_back("a restart lost what was played:\n" + lost);
    return fmt::format("{}", fmt::join(faults, "; "));
}

/// A record far larger than any that the game writes, padded with zeros: it is set aside unread, its copy is used,
/// and the memory of the start stays bounded.
std::string Huge(const fs::path& folder, const std::string& name, const Progress& undamaged) {
    const TempFolder sound;
    fs::copy(folder, sound.Path, fs::copy_options::recursive);
    const std::optional<Play> plain = PlayAtTheDesk(sound.Path, false);
    if (!plain)
        return "the game did not stand its sound folder";
    const fs::path place = folder / name;
    fs::resize_file(place, HugeBytes); // Sparse: it takes no disk.
    const std::optional<Play> play = PlayAtTheDesk(folder, false);
    if (!play)
        return "the game did not stand it, or hung";
    std::vector<std::string> faults;
    if (const std::string lost = Differences(undamaged, play->Seen); !lost.empty())
        faults.push_back("the progress differs from that of an undamaged restart:\n" + lost);
    if (fs::is_regular_file(place) && fs::file_size(place) == HugeBytes)
        faults.push_back("it was not set aside");
    if (play->PeakKilobytes > plain->PeakKilobytes + MostExtraKilobytes)
        faults.push_back(fmt::format("the start took {} MiB, against {} MiB with the record whole",
                                     play->PeakKilobytes >> 10, plain->PeakKilobytes >> 10));
    if (faults.empty())
        fmt::print("{} of {} MiB: set aside, {} MiB at most against {} MiB with the record whole\n", name,
                   HugeBytes >> 20, play->PeakKilobytes >> 10, plain->PeakKilobytes >> 10);
    return fmt::format("{}", fmt::join(faults, "; "));
}

/// A record whose JSON is followed by more than white space is damaged: it is set aside and its copy used.
std::string TrailingBytes(const fs::path& folder, const std::string& name, const std::string& more,
                          const Progress& undamaged) {
    std::ofstream(folder / name, std::ios::app | std::ios::binary) << more;
    const std::optional<Play> play = PlayAtTheDesk(folder, false);
    if (!play)
        return "the game did not stand it, or hung";
    std::vector<std::string> faults;
    if (const std::string lost = Differences(undamaged, play->Seen); !lost.empty())
        faults.push_back("the progress differs from that of an undamaged restart:\n" + lost);
    if (ReadWhole(folder / name).ends_with(more))
        faults.push_back("it was not set aside");
    return fmt::format("{}", fmt::join(faults, "; "));
}

/// The currency record with less cash, and the preferences with fewer parts bought: what an older batch held.
Saves OlderBatch(const fs::path& folder) {
    Saves older;
    std::string currency = ReadWhole(folder / "player_currency.json");
    if (const std::size_t at = currency.find("\"_rawValue\":\""); at != std::string::npos)
        currency.replace(at, currency.find('"', at + 13) - at + 1, R"("_rawValue":"34455")");
    older["player_currency.json"] = currency;
    std::string preferences = ReadWhole(folder / "preferences.json");
    if (const std::size_t at = preferences.find("\"BuyPartLevel\":"); at != std::string::npos)
        preferences.replace(at, preferences.find_first_of(",}", at) - at, R"("BuyPartLevel":3)");
    older["preferences.json"] = preferences;
    return older;
}

/// A journal of the form that the release before wrote, a plain map of the files, is `older` than the files or
/// newer: one that a release without a journal played on after must be set aside, and one that was cut short over
/// the files it found must still be finished.
std::string PlainJournal(const fs::path& folder, bool isOlder, const Progress& undamaged) {
    const Saves batch = OlderBatch(folder);
    std::ofstream(folder / DataFolder::JournalName) << nlohmann::json(batch).dump();
    // An hour apart: the files after the journal, or the journal after the files. On the copy that the restart
    // takes, since a copy has times of its own.
    const auto setTimes = [&](const fs::path& copy) {
        const auto now = fs::file_time_type::clock::now();
        fs::last_write_time(copy / DataFolder::JournalName, isOlder ? now - std::chrono::hours(1) : now);
        for (const auto& [name, content] : batch)
            fs::last_write_time(copy / name, isOlder ? now : now - std::chrono::hours(1));
    };

    Progress expected = undamaged;
    if (!isOlder)
        expected = ProgressAfterRestart(folder, "the batch that the journal holds", true, [&](const fs::path& copy) {
            fs::remove(copy / DataFolder::JournalName);
            WriteSaves(copy, batch);
        });
    const Progress seen = ProgressAfterRestart(folder, "a plain journal", true, setTimes);
    if (const std::string lost = Differences(expected, seen); !lost.empty())
        return fmt::format("the restart shows other progress than {}:\n{}",
                           isOlder ? "the newer files" : "the batch that the journal finishes", lost);
    return {};
}

} // namespace

std::vector<std::string> ChangesBetween(const FolderEntries& before, const FolderEntries& after) {
    std::vector<std::string> changes;
    for (const auto& [name, what] : before)
        if (const auto found = after.find(name); found == after.end())
            changes.push_back(name + " was moved");
        else if (found->second != what)
            changes.push_back(name + " was changed");
    for (const auto& [name, what] : after)
        if (!before.contains(name))
            changes.push_back(name + " was made");
    return changes;
}

Exit StartAs(uid_t user, const fs::path& folder, const fs::path& home) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "valdrune-drive";
    if (access(program.c_str(), X_OK) != 0)
        Fail("there is no {}", program.string());
    const fs::path script = home / "script", errors = home / "errors";
    std::ofstream(script) << "home\n";
    std::fflush(nullptr);
    const pid_t process = fork();
    if (process < 0)
        Fail("cannot start a process");
    if (process == 0) {
        const int input = open(script.c_str(), O_RDONLY), output = open("/dev/null", O_WRONLY),
                  error = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(error, STDERR_FILENO);
        setenv("HOME", home.c_str(), 1);
        setenv("TMPDIR", home.c_str(), 1);
        if (setgroups(0, nullptr) != 0 || setresgid(user, user, user) != 0 || setresuid(user, user, user) != 0)
            _exit(125);
        const std::string dataFolder = folder.string();
        execl(program.c_str(), program.c_str(), "--data-dir", dataFolder.c_str(), "-", nullptr);
        _exit(126);
    }
    Exit exit;
    int status = 0;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<float>(LongestStart);
    while (waitpid(process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(process, SIGKILL);
            waitpid(process, &status, 0);
            exit.Errors = ReadWhole(errors);
            return exit;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (WIFEXITED(status))
        exit.Code = WEXITSTATUS(status);
    exit.Errors = ReadWhole(errors);
    return exit;
}

std::vector<Situation> Situations(const std::vector<std::string>& records) {
    std::vector<Situation> situations;
    situations.push_back({"the files of another user, mode 0600",
                          [=](const fs::path& folder, const Progress&) { return StrangersFiles(folder, records); }});
    situations.push_back({fmt::format("another user's {}, mode 0600", DataFolder::InstallationIdName),
                          [=](const fs::path& folder, const Progress&) {
                              return StrangersFiles(folder, records, std::string(DataFolder::InstallationIdName));
                          }});
    std::vector<std::string> names;
    for (const char* name : WrittenAtTheDesk)
        for (const std::string& place :
             {std::string(name), std::string(name) + ".tmp", std::string(DataFolder::BackupFolder) + "/" + name})
            names.push_back(place);
    names.emplace_back(DataFolder::JournalName);
    for (const std::string& name : names)
        for (const Obstacle obstacle : {Obstacle::Folder, Obstacle::Link, Obstacle::Pipe})
            situations.push_back(
                {fmt::format("{} in the way at {}", NameOf(obstacle), name),
                 [=](const fs::path& folder, const Progress&) { return InTheWay(folder, name, obstacle); }});
    situations.push_back({fmt::format("{} in the way at {}", NameOf(Obstacle::File), DataFolder::BackupFolder),
                          [](const fs::path& folder, const Progress&) {
                              return InTheWay(folder, std::string(DataFolder::BackupFolder), Obstacle::File);
                          }});
    situations.push_back({"a huge record: MergeGridStateData.json padded with zeros",
                          [](const fs::path& folder, const Progress& undamaged) {
                              return Huge(folder, "MergeGridStateData.json", undamaged);
                          }});
    for (const auto& [what, more] : {std::pair<std::string, std::string>{"a few zeros", std::string(16, '\0')},
                                     {"a second document", "\n{\"more\":1}"}})
        situations.push_back({fmt::format("a record with {} after its JSON: MergeGridStateData.json", what),
                              [=](const fs::path& folder, const Progress& undamaged) {
                                  return TrailingBytes(folder, "MergeGridStateData.json", more, undamaged);
                              }});
    situations.push_back(
        {"an older journal, a plain map, over newer files",
         [](const fs::path& folder, const Progress& undamaged) { return PlainJournal(folder, true, undamaged); }});
    situations.push_back(
        {"a journal, a plain map, cut short over older files",
         [](const fs::path& folder, const Progress& undamaged) { return PlainJournal(folder, false, undamaged); }});
    return situations;
}

} // namespace QuorvexGames::Stress
