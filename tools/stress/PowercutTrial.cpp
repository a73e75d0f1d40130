#include "stress/Trials.h"

#include "drive/Driver.h"
#include "drive/player/PlainPlayer.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "stress/CallTimes.h"
#include "stress/Child.h"
#include "stress/CutDisk.h"
#include "stress/Progress.h"
#include "stress/Saves.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int CutsOfOneSave = 10;
constexpr float LeastSecondsOfPlay = 0.1f, MostSecondsOfPlay = 9; ///< Before a cut, on the real clock.
constexpr float ReadySeconds = 120;                               ///< For a life to start.
/// Before the cut, of the first batch that had landed and was lost: what the player may lose to a power cut.
constexpr double MostSecondsLost = 2;
/// Before the cut, of the oldest change that was lost, on a disk that takes few writes a second.
constexpr double MostSecondsOfChangesLost = 1;
/// From this on, a cut tells what the folder's threads and the frames did from the oldest change lost to the cut.
constexpr double TellsSecondsOfChangesLost = 0.4;
/// Synced writes that show whether the throttle slows the disk, and the least seconds that they must take.
constexpr int ThrottleProbes = 10;
constexpr double LeastThrottledShare = 0.6;

double Seconds(Clock::time_point moment) {
    return std::chrono::duration<double>(moment.time_since_epoch()).count();
}

/// Seconds on the clock that every process shares.
double Now() {
    return Seconds(Clock::now());
}

bool IsRecord(const std::string& name) {
    return name.ends_with(".json") && name.find('/') == std::string::npos;
}

/// What one life of the game has done, in memory that outlives it.
struct Course {
    std::atomic<bool> IsReady = false;
    std::atomic<std::int64_t> WholeBytes = 0; ///< Of the history, in whole lines.
    std::atomic<std::int64_t> WallClock = 0;  ///< Where the driver's clock stands, so that the next life goes on.
    std::atomic<std::int64_t> MadeBytes = 0;  ///< Of the changes made, in whole lines.
    /// The life kills itself at the next sync of the folder's entries that follows a rename over a record.
    std::atomic<bool> KillsAfterARename = false;
    /// The longest that a line of the history took to write, on the folder's threads: they wait for it.
    std::atomic<double> LongestHistoryLine = 0;
    char Renamed[256] = {}; ///< The record renamed before that kill.
};

/// The records as the game holds them after each frame, staged or on the disk, one line for each frame that changed
/// one: what a cut may lose, and when each change was made.
class ChangesWriter {
public:
    ChangesWriter(const std::filesystem::path& file, Course& course) : _file(file, std::ios::trunc), _course(course) {}

    /// After a frame, of the data folder that is open now. A record is followed from the first frame in which it is
    /// pending or a file: it is one or the other from its first change on.
    void AfterFrame(const std::filesystem::path& folder) {
        for (const std::string& name : DataFolder::Instance().PendingNames())
            if (IsRecord(name))
                _names.insert(name);
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (IsRecord(entry.path().filename()))
                _names.insert(entry.path().filename());
        Json changes = Json::object();
        for (const std::string& name : _names) {
            std::optional<std::string> content;
            try {
                content = DataFolder::Instance().Read(name);
            } catch (const std::exception&) {
                continue; // Unreadable: what a cut does to it is the history's to tell.
            }
            if (const auto before = _last.find(name); before == _last.end() || before->second != content) {
                changes[name] = content ? Json(*content) : Json();
                _last[name] = std::move(content);
            }
        }
        if (changes.empty())
            return;
        _file << Json{{"time", Now()}, {"files", changes}}.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
              << std::flush;
        _course.MadeBytes = std::int64_t(_file.tellp());
    }

private:
    std::ofstream _file;
    Course& _course;
    std::set<std::string> _names;
    std::map<std::string, std::optional<std::string>> _last;
};

/// The states of the records, one line each: whenever a slot of the journal is on the disk (a batch has landed), and
/// whenever one is being written, since a start that finds it finishes its batch. A line holds what changed since the
/// last batch that landed.
class HistoryWriter {
public:
    HistoryWriter(const std::filesystem::path& file, Course& course) : _file(file, std::ios::trunc), _course(course) {}
    /// Goes on with a history whose last state that landed is `last`.
    HistoryWriter(const std::filesystem::path& file, Course& course, Saves last)
        : _path(file), _file(file, std::ios::app), _course(course), _last(std::move(last)), _hasLines(true) {}

    void Landed(const Saves& state) { _last = Write(state, false); }
    void JournalInPlace(const Saves& state) { Write(state, true); }

private:
    Saves Write(const Saves& state, bool isJournal) {
        Json changes = Json::object();
        for (const auto& [name, content] : state)
            if (const auto before = _last.find(name); before == _last.end() || before->second != content)
                changes[name] = content;
        for (const auto& [name, content] : _last)
            if (!state.contains(name))
                changes[name] = nullptr;
        if (!changes.empty() || !_hasLines) {
            const double began = Now();
            // A file that a cut has damaged may hold any bytes.
            _file << Json{{"time", Now()}, {"journal", isJournal}, {"files", changes}}.dump(
                         -1, ' ', false, Json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
            _course.WholeBytes =
                _path.empty() ? std::int64_t(_file.tellp()) : std::int64_t(std::filesystem::file_size(_path));
            _hasLines = true;
            if (const double took = Now() - began; took > _course.LongestHistoryLine)
                _course.LongestHistoryLine = took;
        }
        return state;
    }

    std::filesystem::path _path; ///< Of a history that goes on.
    std::ofstream _file;
    Course& _course;
    Saves _last;
    bool _hasLines = false;
};

/// Follows what the data folder puts in place under each name: the bytes written to a temporary file and renamed over
/// it, and the slots written into the journal in place, as the folder's own calls made them. So it knows what each
/// batch left without a look at the disk, which a cut may have stopped before the look. The state is the records with
/// the files of the latest slot over them. The folder makes its calls on threads of its own: whoever reads or changes
/// `Files` outside them holds `Lock`.
class Publications {
public:
    std::mutex Lock;
    Saves Files;   ///< By name in the folder.
    Saves Journal; ///< The files of the latest slot on the disk.
    /// After a batch has landed: its slot is on the disk.
    std::function<void()> Landed;
    /// When a slot is about to be written, with the batch it holds.
    std::function<void(const Saves& batch)> JournalInPlace;

    /// Asked under `Lock` before each sync, with the file: whether the process is to die there, before it syncs.
    std::function<bool(int file)> KillsAtSync;
    std::string RenamedRecord; ///< Over which a rename was made since the folder's entries were last synced.
    bool IsFolder(int file) const { return file == _folder; }
    bool HasMovedAside = false; ///< A file has been moved aside as damaged.

    /// Whether it stands in the calls of the data folder that is open now.
    bool IsInstalled() const { return DataFolder::Instance().System.Rename.target<RenameCall>() != nullptr; }

    /// Into the data folder that is open now; answers false when it is there already.
    bool Install() {
        if (IsInstalled())
            return false;
        _folder = DataFolder::Instance().Descriptor();
        Install(DataFolder::Instance().System);
        const std::lock_guard lock(Lock);
        _open.clear();
        _written.clear();
        _slotComing.reset();
        return true;
    }

    /// Into the calls that a data folder is yet to be opened with, so that it follows its start too.
    void Install(SystemCalls& system) {
        system.Create = CreateCall{std::move(system.Create), this};
        system.Write = WriteCall{std::move(system.Write), this};
        system.Rename = RenameCall{std::move(system.Rename), this};
        system.WriteAt = WriteAtCall{std::move(system.WriteAt), this};
        system.SyncData = SyncDataCall{std::move(system.SyncData), this};
        system.Sync = SyncCall{std::move(system.Sync), this};
    }

    /// Only the records, with the latest slot over them.
    Saves Records() const {
        Saves records;
        for (const auto& [name, content] : Files)
            if (IsRecord(name))
                records.insert({name, content});
        for (const auto& [name, content] : Journal)
            if (IsRecord(name))
                records[name] = content;
        return records;
    }

private:
    struct CreateCall {
        std::function<int(int, const char*)> Real;
        Publications* Owner;
        int operator()(int at, const char* name) const {
            const int file = Real(at, name);
            const std::lock_guard lock(Owner->Lock);
            if (file >= 0)
                Owner->_written[Owner->_open[file] = name].clear();
            return file;
        }
    };
    struct WriteCall {
        std::function<long(int, const void*, std::size_t)> Real;
        Publications* Owner;
        long operator()(int file, const void* bytes, std::size_t size) const {
            const long written = Real(file, bytes, size);
            const std::lock_guard lock(Owner->Lock);
            if (const auto name = Owner->_open.find(file); written > 0 && name != Owner->_open.end())
                Owner->_written[name->second].append(static_cast<const char*>(bytes), written);
            return written;
        }
    };
    /// Only the journal's slots are written in place, each whole in one call.
    struct WriteAtCall {
        std::function<long(int, const void*, std::size_t, off_t)> Real;
        Publications* Owner;
        long operator()(int file, const void* bytes, std::size_t size, off_t at) const {
            {
                const std::lock_guard lock(Owner->Lock);
                Owner->_slotComing = DataFolder::JournalFiles({static_cast<const char*>(bytes), size});
                Owner->Coming(*Owner->_slotComing);
            }
            return Real(file, bytes, size, at);
        }
    };
    struct SyncDataCall {
        std::function<int(int)> Real;
        Publications* Owner;
        int operator()(int file) const {
            const int result = Real(file);
            const std::lock_guard lock(Owner->Lock);
            if (result == 0 && Owner->_slotComing) {
                Owner->Journal = *std::exchange(Owner->_slotComing, std::nullopt);
                if (Owner->Landed)
                    Owner->Landed();
            }
            return result;
        }
    };
    struct SyncCall {
        std::function<int(int)> Real;
        Publications* Owner;
        int operator()(int file) const {
            if (Owner->KillsAtSync) {
                // Under the lock, so that no line of the history is left half written.
                const std::lock_guard lock(Owner->Lock);
                if (Owner->KillsAtSync(file))
                    kill(getpid(), SIGKILL);
            }
            const int result = Real(file);
            if (result == 0 && file == Owner->_folder) {
                const std::lock_guard lock(Owner->Lock);
                Owner->RenamedRecord.clear();
            }
            return result;
        }
    };
    struct RenameCall {
        std::function<int(int, const char*, const char*)> Real;
        Publications* Owner;
        int operator()(int at, const char* from, const char* to) const {
            // The state that a journal brings goes into the history before the journal takes its name, so that a
            // process stopped at any moment has said all that its folder may come back to.
            std::optional<Saves> journal;
            if (to == DataFolder::JournalName) {
                const std::lock_guard lock(Owner->Lock);
                if (const auto written = Owner->_written.find(from); written != Owner->_written.end()) {
                    journal = DataFolder::JournalFiles(written->second);
                    Owner->Coming(*journal);
                }
            }
            const int result = Real(at, from, to);
            const std::lock_guard lock(Owner->Lock);
            if (result == 0) {
                if (IsRecord(to))
                    Owner->RenamedRecord = to;
                if (std::string_view(to).find(".unreadable") != std::string_view::npos)
                    Owner->HasMovedAside = true;
                Owner->Renamed(from, to);
                if (journal) {
                    Owner->Journal = std::move(*journal);
                    if (Owner->Landed)
                        Owner->Landed();
                }
            }
            return result;
        }
    };
    void Coming(const Saves& batch) {
        if (JournalInPlace)
            JournalInPlace(batch);
    }

    void Renamed(const std::string& from, const std::string& to) {
        if (const auto written = _written.find(from); written != _written.end()) {
            Files[to] = std::move(written->second);
            _written.erase(written);
        } else if (const auto moved = Files.find(from); moved != Files.end()) {
            Files[to] = std::move(moved->second);
            Files.erase(moved);
        } else {
            Files.erase(to);
        }
        std::erase_if(_open, [&](const auto& entry) { return entry.second == from; });
    }

    std::map<int, std::string> _open;            ///< Descriptor to name.
    std::map<std::string, std::string> _written; ///< Content of the files that are being written, by name.
    std::optional<Saves> _slotComing;            ///< The files of the slot that is being written in place.
    int _folder = -1;                            ///< The data folder's own descriptor.
};

/// Writes into the history each state that the folder's calls land or put in place.
void Follow(Publications& files, HistoryWriter& writer) {
    files.Landed = [&] { writer.Landed(files.Records()); };
    files.JournalInPlace = [&](const Saves& batch) {
        // The slot takes the place of the one before.
        Saves state;
        for (const auto& [name, content] : files.Files)
            if (IsRecord(name))
                state.insert({name, content});
        for (const auto& [name, content] : batch)
            if (IsRecord(name))
                state[name] = content;
        writer.JournalInPlace(state);
    };
}

/// Plays from the folder as it stands, until it is killed: a plain player, through the tutorials for a new one.
[[noreturn]] void Live(const std::filesystem::path& folder, std::uint64_t seed, const std::filesystem::path& history,
                       Course& course, bool inBackground) {
    // The game's data folder calls into these to its end, and on a thread of its own: they outlive it.
    HistoryWriter writer(history, course);
    ChangesWriter made(history.string() + ".made", course);
    CallTimes calls(history.string() + ".calls");
    Publications files;
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    game.SavesInBackground = inBackground;
    if (course.WallClock != 0)
        game.WallNow = WallTime(WallTime::duration(course.WallClock));
    Follow(files, writer);
    files.KillsAtSync = [&](int file) {
        if (!course.KillsAfterARename || !files.IsFolder(file) || files.RenamedRecord.empty())
            return false;
        const std::string& name = files.RenamedRecord;
        name.copy(course.Renamed, sizeof course.Renamed - 1);
        std::ofstream(history.string() + ".renamed", std::ios::binary) << files.Files[name];
        return true;
    };
    const auto watch = [&] {
        // A data folder opened anew, at the start or after a restart, has read and written before it could be watched.
        // What it has on its way lands first, so that the disk holds a state of its own to begin the history with.
        if (!files.IsInstalled()) {
            DataFolder::Instance().CommitAndWait();
            calls.Install();
            files.Install();
            const std::lock_guard lock(files.Lock);
            files.Files = ReadSaves(folder);
            files.Journal = DataFolder::ReadJournal(folder / DataFolder::JournalName);
            writer.Landed(files.Records());
        }
        course.WallClock = game.WallNow.time_since_epoch().count();
        made.AfterFrame(folder);
        calls.FrameEnded();
    };
    game.AfterFrame = watch;
    game.Start();
    watch();
    course.IsReady = true;
    game.AcceptConsent();
    std::ostringstream ignored;
    Drive::PlainPlayer player(game, ignored);
    for (;;) {
        try {
            player.Play(24 * 60);
            break;
        } catch (const Drive::StepFailed& error) {
            // The richest of the advanced saves never runs out of cash, so its work at the desk outlasts the player's
            // longest stay there; the game itself has not failed, and the player plays on. What the game threw ends it.
            const std::string_view what = error.what();
            if (what.starts_with("uncaught exception"))
                throw;
            fmt::print(stderr, "powercut: the player plays on after: {}\n", what.substr(0, what.find('\n')));
        }
    }
    for (;;)
        game.Step();
}

bool IsReadable(const std::optional<std::string>& content) {
    return content && Json::accept(*content);
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input)
        return std::nullopt;
    return (std::ostringstream() << input.rdbuf()).str();
}

/// The last state of the history that had landed, of its first `bytes`.
Saves LastLanded(const std::filesystem::path& history, std::int64_t bytes) {
    std::ifstream lines(history);
    std::string text(bytes, '\0');
    lines.read(text.data(), bytes);
    std::istringstream whole(text);
    Saves state;
    for (std::string line; std::getline(whole, line);) {
        const Json parsed = Json::parse(line);
        if (parsed["journal"].get<bool>())
            continue;
        for (const auto& [name, content] : parsed["files"].items())
            if (content.is_null())
                state.erase(name);
            else
                state[name] = content;
    }
    return state;
}

/// Starts the game again on the folder as a life killed after a rename left it, on the same file system, and kills
/// that start before its first sync, or before the first once it has moved a damaged file aside. What its batches
/// land goes on in the history of the life before.
[[noreturn]] void StartUntilKilled(const std::filesystem::path& folder, std::uint64_t seed,
                                   const std::filesystem::path& history, Course& course, bool afterMovingAside) {
    HistoryWriter writer(history, course, LastLanded(history, course.WholeBytes));
    Publications files;
    files.Files = ReadSaves(folder);
    // A damaged record holds what its copy holds, for the start takes that.
    for (auto& [name, content] : files.Files)
        if (const auto copy = ReadWhole(folder / DataFolder::BackupFolder / name);
            IsRecord(name) && !IsReadable(content) && IsReadable(copy))
            content = *copy;
    files.Journal = DataFolder::ReadJournal(folder / DataFolder::JournalName);
    Follow(files, writer);
    files.KillsAtSync = [&](int) { return !afterMovingAside || files.HasMovedAside; };
    RuntimeOptions options{.DataFolder = folder, .Seed = seed};
    files.Install(options.FileCalls);
    Drive::Driver game(std::move(options));
    game.SavesInBackground = true;
    game.WallNow = WallTime(WallTime::duration(course.WallClock));
    game.Start();
    game.AcceptConsent();
    for (;;)
        game.Step();
}

/// A state that the run had reached, and when.
struct Entry {
    double Time = 0;
    bool IsJournal = false; ///< Only in place: it was landing.
};

/// What the records of a folder hold after a cut, read as the game reads them: the journal is finished first, then
/// each record comes from its file, else from its copy in backup/.
struct Restored {
    Saves Records;
    std::vector<std::string> Lost; ///< Unreadable, or missing, in both copies where one of them is there.
    /// The files for which the start found that the journal's latest slot had changed since, and let them stand.
    std::vector<std::string> ChangedSince;
};

Restored ReadAsTheGame(const std::filesystem::path& folder) {
    const TempFolder copy;
    std::filesystem::copy(folder, copy.Path, std::filesystem::copy_options::recursive);
    Restored restored;
    {
        // A start after a cut never finds a file that it let stand: only another program could have written it.
        std::mutex lock;
        const LogListener listener(
            [&](LogLevel, std::string_view line) {
                constexpr std::string_view Before = "set aside for ", After = ": it has changed since";
                const std::lock_guard held(lock);
                if (const auto at = line.find(Before), end = line.find(After);
                    at != std::string_view::npos && end != std::string_view::npos && end > at)
                    restored.ChangedSince.emplace_back(line.substr(at + Before.size(), end - at - Before.size()));
            },
            LogListener::Console::Keep);
        const DataFolder replay(copy.Path);
    }
    std::set<std::string> names;
    for (const auto& place : {copy.Path, copy.Path / DataFolder::BackupFolder})
        if (std::filesystem::is_directory(place))
            for (const auto& entry : std::filesystem::directory_iterator(place))
                if (IsRecord(entry.path().filename()))
                    names.insert(entry.path().filename());
    for (const std::string& name : names) {
        const auto file = ReadWhole(copy.Path / name), backup = ReadWhole(copy.Path / DataFolder::BackupFolder / name);
        if (IsReadable(file))
            restored.Records[name] = *file;
        else if (IsReadable(backup))
            restored.Records[name] = *backup;
        else
            restored.Lost.push_back(name);
    }
    return restored;
}

/// Writes the state into the folder, its copies too, as a batch that has landed leaves it.
void PutInPlace(const std::filesystem::path& folder, const Saves& state) {
    std::filesystem::remove(folder / DataFolder::JournalName);
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (IsRecord(entry.path().filename()))
            std::filesystem::remove(entry.path());
    std::filesystem::remove_all(folder / DataFolder::BackupFolder);
    std::filesystem::create_directory(folder / DataFolder::BackupFolder);
    WriteSaves(folder, state);
    WriteSaves(folder / DataFolder::BackupFolder, state);
}

/// What came of one cut.
struct Outcome {
    bool IsKnown = false;       ///< The restart came back to a state that the run had reached.
    bool IsFromJournal = false; ///< That state was a batch on its way, which the journal finished.
    double SecondsLost = 0;     ///< From the first state that it lost to the cut.
    int CommitsLost = 0;        ///< That had landed before the cut.
    /// For which the batch after the last that landed before the cut had had its journal in place, or none.
    std::optional<double> SecondsOnItsWay;
    Saves Matched, LastBefore; ///< The state that it came back to; the last that landed before the cut.
};

/// Goes through the history in order and finds the latest state that the restored records are.
Outcome Compare(const std::filesystem::path& history, std::int64_t bytes, double cut, const Saves& restored) {
    std::ifstream lines(history);
    std::string text(bytes, '\0');
    lines.read(text.data(), bytes);
    std::istringstream whole(text);
    Saves state;
    std::vector<Entry> entries;
    std::optional<std::size_t> match;
    Outcome outcome;
    for (std::string line; std::getline(whole, line);) {
        const Json parsed = Json::parse(line);
        Saves candidate = state;
        for (const auto& [name, content] : parsed["files"].items())
            if (content.is_null())
                candidate.erase(name);
            else
                candidate[name] = content;
        const Entry entry{parsed["time"].get<double>(), parsed["journal"].get<bool>()};
        if (candidate == restored)
            match = entries.size(), outcome.Matched = candidate, outcome.IsFromJournal = entry.IsJournal;
        if (!entry.IsJournal && entry.Time < cut)
            outcome.LastBefore = candidate, outcome.SecondsOnItsWay.reset();
        if (entry.IsJournal && entry.Time < cut && !outcome.SecondsOnItsWay)
            outcome.SecondsOnItsWay = cut - entry.Time;
        if (!entry.IsJournal)
            state = std::move(candidate);
        entries.push_back(entry);
    }
    if (!match)
        return outcome;
    outcome.IsKnown = true;
    for (std::size_t later = *match + 1; later < entries.size(); ++later)
        if (!entries[later].IsJournal && entries[later].Time < cut) {
            if (outcome.CommitsLost++ == 0)
                outcome.SecondsLost = cut - entries[later].Time;
        }
    return outcome;
}

/// Of the changes that the game made before a cut.
struct ChangesLost {
    int Count = 0;      ///< Frames whose change to a record the restored records lack.
    double Seconds = 0; ///< From the oldest change that the restored records lack to the cut; 0 when they lack none.
    std::string Newer;  ///< A record that holds a change of the last frame, made after the game was last followed.
    std::string Name;   ///< Of the record that the oldest change lost was made to.
    std::optional<std::string> Value, Restored; ///< What that change made it hold, and what it was restored as.
};

/// Where the two differ, in a few words of each.
std::string Difference(const std::optional<std::string>& made, const std::optional<std::string>& restored) {
    if (!made || !restored)
        return fmt::format("{} where the restart has {}", made ? "a file" : "no file", restored ? "one" : "none");
    const auto [one, other] = std::ranges::mismatch(*made, *restored);
    const std::size_t at = std::size_t(one - made->begin()), from = at < 30 ? 0 : at - 30;
    return fmt::format("{:?} where the restart has {:?} ({} bytes in)", made->substr(from, 70),
                       restored->substr(from, 70), at);
}

ChangesLost OldestChangeLost(const std::filesystem::path& made, std::int64_t bytes, double cut, const Saves& restored) {
    std::ifstream lines(made);
    std::string text(bytes, '\0');
    lines.read(text.data(), bytes);
    std::istringstream whole(text);
    // For each record, when it last changed to what it was restored as, and when it first changed after that.
    std::map<std::string, std::optional<std::string>> held;
    std::map<std::string, double> matched, lostAt;
    std::map<std::string, std::optional<std::string>> lostAs; ///< What the first change lost made it hold.
    std::map<std::string, std::set<double>> lost; ///< When it changed since it last held what it was restored as.
    for (std::string line; std::getline(whole, line);) {
        const Json parsed = Json::parse(line);
        const double time = parsed["time"].get<double>();
        if (time >= cut)
            break;
        for (const auto& [name, content] : parsed["files"].items()) {
            held[name] = content.is_null() ? std::nullopt : std::optional<std::string>(content.get<std::string>());
            const auto found = restored.find(name);
            const bool isRestored = found == restored.end() ? !held[name] : held[name] == found->second;
            if (isRestored) {
                matched[name] = time, lostAt.erase(name), lost.erase(name), lostAs.erase(name);
            } else {
                lostAt.try_emplace(name, time);
                lostAs.try_emplace(name, held[name]);
                lost[name].insert(time);
            }
        }
    }
    ChangesLost changes;
    for (const auto& [name, content] : restored)
        if (!matched.contains(name)) {
            // Staged in the frame that the cut ended before it was followed: newer than any change seen.
            lostAt.erase(name), lost.erase(name);
            changes.Newer = name;
        }
    std::set<double> frames;
    for (const auto& [name, times] : lost)
        frames.insert(times.begin(), times.end());
    changes.Count = int(frames.size());
    double oldest = cut;
    for (const auto& [name, time] : lostAt)
        if (time < oldest) {
            oldest = time, changes.Name = name, changes.Value = lostAs[name];
            if (const auto found = restored.find(name); found != restored.end())
                changes.Restored = found->second;
        }
    changes.Seconds = cut - oldest;
    return changes;
}

/// What a restart after a cut found, against the history.
struct Judged {
    Restored Records;
    Outcome Outcome;
    std::string Differences; ///< What the restart shows unlike the state that it came back to.
    std::string State;       ///< In words: which state it came back to.
    std::string Damage;      ///< In words: what was unreadable or let stand, or nothing.
    std::string Progress;    ///< In words, a line each: what the restart shows otherwise, or nothing.

    bool IsSound() const {
        return Outcome.IsKnown && Records.Lost.empty() && Records.ChangedSince.empty() && Differences.empty();
    }
};

std::string DifferingRecords(const Saves& one, const Saves& other);

/// Reads the folder as a start after the cut at `at` finds it, finds the state of the history that it came back to,
/// and compares what a restart on it shows with what that state shows.
Judged Judge(const std::filesystem::path& folder, const std::filesystem::path& history, std::int64_t bytes, double at,
             std::string_view what) {
    Judged judged{.Records = ReadAsTheGame(folder)};
    const Outcome& outcome = judged.Outcome = Compare(history, bytes, at, judged.Records.Records);
    const Progress seen = ProgressAfterRestart(folder, what, true);
    const Progress expected = ProgressAfterRestart(folder, what, true, [&](const std::filesystem::path& copy) {
        PutInPlace(copy, outcome.IsKnown ? outcome.Matched : outcome.LastBefore);
    });
    judged.Differences = Differences(expected, seen);
    if (outcome.IsKnown)
        judged.State = fmt::format("the state of {:.2f} s before, {} batches that had landed lost", outcome.SecondsLost,
                                   outcome.CommitsLost);
    else
        judged.State = fmt::format("no state that the run had reached; records unlike the last before the cut: {}",
                                   DifferingRecords(outcome.LastBefore, judged.Records.Records));
    if (outcome.SecondsOnItsWay)
        judged.State += fmt::format("; a batch was on its way for {:.3f} s{}", *outcome.SecondsOnItsWay,
                                    outcome.IsFromJournal ? ", and its journal finished it" : "");
    if (!judged.Records.Lost.empty())
        judged.Damage += fmt::format("; unreadable in both copies: {}", fmt::join(judged.Records.Lost, ", "));
    if (!judged.Records.ChangedSince.empty())
        judged.Damage += fmt::format("; let stand as changed since the journal's slot: {}",
                                     fmt::join(judged.Records.ChangedSince, ", "));
    if (!judged.Differences.empty())
        judged.Progress = fmt::format("  the restart shows, against {}:\n{}",
                                      outcome.IsKnown ? "that state" : "the last before", judged.Differences);
    return judged;
}

/// The names of the records that differ between the two.
std::string DifferingRecords(const Saves& one, const Saves& other) {
    std::set<std::string> names;
    for (const Saves* state : {&one, &other})
        for (const auto& [name, content] : *state)
            if (const auto found = (state == &one ? other : one).find(name);
                found == (state == &one ? other : one).end() || found->second != content)
                names.insert(name);
    return fmt::format("{}", fmt::join(names, ", "));
}

} // namespace

/// Whether the disk's throttle slows synced writes to it as it should: in a process of its own that joins it.
bool SlowsTheDisk(const CutDisk& disk, int writesPerSecond) {
    const auto started = Clock::now();
    const bool isDone = Child([&] {
                            disk.Join();
                            const auto file = disk.Root() / "probe";
                            for (int write = 0; write < ThrottleProbes; ++write) {
                                std::FILE* probe = std::fopen(file.c_str(), "w");
                                std::fputs("probe", probe);
                                std::fflush(probe);
                                fdatasync(fileno(probe));
                                std::fclose(probe);
                            }
                        }).Succeeded();
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    std::filesystem::remove(disk.Root() / "probe");
    fmt::print("powercut: {} synced writes took {:.2f} s through the throttle of {} a second ({})\n", ThrottleProbes,
               seconds, writesPerSecond, disk.Writers().Kind());
    return isDone && seconds >= LeastThrottledShare * ThrottleProbes / writesPerSecond;
}

/// A save folder of its own for every few cuts, from the cut of that index on, counting from 0: an even one starts
/// from an advanced record, an odd one from none, and its clock from 0.
void BeginSaveAt(const CutDisk& disk, std::uint64_t seed, int index, std::filesystem::path& folder,
                 std::int64_t& wallClock) {
    if (index % CutsOfOneSave != 0)
        return;
    const std::uint64_t save = seed + index / CutsOfOneSave;
    folder = disk.Root() / fmt::format("save-{}", save);
    std::filesystem::create_directory(folder);
    if (save % 2 == 0)
        WriteSaves(folder, AdvancedSaves(save));
    wallClock = 0;
}

/// Until `done` holds or the child ends, for as long as a life may take to start.
template <class Done>
void WaitFor(Child& child, Done done) {
    for (const auto until = Clock::now() + std::chrono::duration<float>(ReadySeconds);
         !done() && child.IsRunning() && Clock::now() < until;)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void RunPowercut(std::uint64_t seed, int cuts, bool inBackground, int writesPerSecond) {
    if (const auto reason = CutDisk::Unavailable()) {
        fmt::print("powercut: skipped: {}\n", *reason);
        return;
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    void* shared = mmap(nullptr, sizeof(Course), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        Fail("cannot share memory");

    const auto started = Clock::now();
    CutDisk disk("noauto_da_alloc", writesPerSecond);
    if (writesPerSecond > 0) {
        if (!SlowsTheDisk(disk, writesPerSecond)) {
            fmt::print("powercut, slow: skipped: the throttle does not slow the writes to {}\n", disk.Device());
            return;
        }
    }
    std::vector<std::string> table; ///< A line for each cut.
    double oldestChange = 0;
    int changesTooOld = 0, changesLost = 0, cutsThatLostChanges = 0;
    const TempFolder work;
    const auto history = work.Path / "history";
    RandomGenerator random(seed);
    std::filesystem::path folder;
    std::int64_t wallClock = 0;
    int unreadable = 0, changedSince = 0, unknown = 0, otherProgress = 0, tooOld = 0, mostCommits = 0;
    double oldestSeconds = 0, longestOnItsWay = 0;
    // The first cut is a control: the game is stopped and the disk flushed before it, so it must come back to the
    // last state that landed, whatever the saves do. It shows that the history is kept right.
    for (int cut = 0; cut <= cuts; ++cut) {
        const bool isControl = cut == 0;
        BeginSaveAt(disk, seed, cut, folder, wallClock);

        std::filesystem::remove(history.string() + ".calls");
        Course& course = *new (shared) Course{.WallClock = wallClock};
        Child player([&, life = random.Next()] {
            disk.Join();
            Live(folder, life, history, course, inBackground);
        });
        WaitFor(player, [&] { return course.IsReady.load(); });
        if (!course.IsReady)
            Fail("the game did not start for cut {}", cut);
        const float play = random.Range(LeastSecondsOfPlay, MostSecondsOfPlay);
        std::this_thread::sleep_for(std::chrono::duration<float>(play));
        if (!player.IsRunning())
            Fail("the game ended by itself before cut {}", cut);
        if (isControl) {
            player.Stop();
            disk.Flush();
        }
        const CutDisk::Moments moments = disk.Cut();
        // Nothing that the game wrote after the hold could land: its changes from then on are not lost to the saves.
        const double at = Seconds(moments.ShutDown), held = Seconds(moments.Held);
        player.Kill();
        wallClock = course.WallClock;
        disk.Remount();

        const std::string what = isControl ? fmt::format("the control cut after {:.2f} s of play (seed {})", play, seed)
                                           : fmt::format("cut {} after {:.2f} s of play (seed {})", cut, play, seed);
        const Judged judged = Judge(folder, history, course.WholeBytes, at, what);
        const Restored& restored = judged.Records;
        const Outcome& outcome = judged.Outcome;
        const std::string& differences = judged.Differences;
        const ChangesLost changes =
            OldestChangeLost(history.string() + ".made", course.MadeBytes, held, restored.Records);
        fmt::print("{}: {}", what, judged.State);
        fmt::print("; the oldest change lost was made {:.2f} s before", changes.Seconds);
        if (changes.Count > 0)
            fmt::print(" to {}: {}", changes.Name, Difference(changes.Value, changes.Restored));
        if (!changes.Newer.empty())
            fmt::print(" ({} holds a change of its last frame)", changes.Newer);
        fmt::print("; the writes were held {:.3f} s before the shutdown; the longest line of the history took {:.3f} "
                   "s{}\n{}",
                   at - held, course.LongestHistoryLine.load(), judged.Damage, judged.Progress);
        if (changes.Seconds >= TellsSecondsOfChangesLost)
            fmt::print("{}", ThreadTimes(history.string() + ".calls").Tell(held - changes.Seconds, at));
        std::fflush(stdout);

        if (isControl) {
            if (!judged.IsSound() || outcome.CommitsLost > 0)
                Fail("the control cut did not come back to the last state that had landed");
            continue;
        }
        table.push_back(fmt::format("{:>5} {:>8.2f} {:>8} {:>8.2f} {:>8.2f} {:>8}", cut, play, changes.Count,
                                    changes.Seconds, outcome.SecondsLost, outcome.CommitsLost));
        oldestChange = std::max(oldestChange, changes.Seconds);
        changesLost += changes.Count;
        cutsThatLostChanges += changes.Count > 0;
        changesTooOld += changes.Seconds >= MostSecondsOfChangesLost;
        unreadable += !restored.Lost.empty();
        changedSince += !restored.ChangedSince.empty();
        unknown += !outcome.IsKnown;
        otherProgress += outcome.IsKnown && !differences.empty();
        tooOld += outcome.SecondsLost > MostSecondsLost;
        oldestSeconds = std::max(oldestSeconds, outcome.SecondsLost);
        longestOnItsWay = std::max(longestOnItsWay, outcome.SecondsOnItsWay.value_or(0));
        mostCommits = std::max(mostCommits, outcome.CommitsLost);
    }
    munmap(shared, sizeof(Course));
    fmt::print(
        "seed {}, {}: {} cuts, {} left a record unreadable in both copies, {} a record that the restart let stand as "
        "changed since, {} came back to no state that the run had reached, {} showed other progress than the state "
        "they came back to; the oldest state a restart came back to was {:.2f} s before its cut, at most {} batches "
        "that had landed were lost, and the longest that a batch had been on its way at a cut was {:.3f} s; {:.0f} s\n",
        seed, inBackground ? "saving in the background" : "each commit waiting for the disk", cuts, unreadable,
        changedSince, unknown, otherProgress, oldestSeconds, mostCommits, longestOnItsWay,
        std::chrono::duration<double>(Clock::now() - started).count());
    std::fflush(stdout);
    if (writesPerSecond > 0) {
        fmt::print("at {} synced writes a second: the cut, the seconds of play before it, the changes lost (the frames "
                   "whose change the restored records lack), the age of the oldest of them, of the first batch lost "
                   "that had landed, "
                   "and the batches lost\n    cut     play  changes   oldest    batch  batches\n  {}\n"
                   "at {} synced writes a second: {} cuts, {} of them lost {} changes in all; the oldest change lost "
                   "was made {:.2f} s before its cut\n",
                   writesPerSecond, fmt::join(table, "\n  "), writesPerSecond, cuts, cutsThatLostChanges, changesLost,
                   oldestChange);
        std::fflush(stdout);
        if (changesTooOld > 0)
            Fail("{} cuts lost a change made {} s or more before them", changesTooOld, MostSecondsOfChangesLost);
    }
    if (tooOld > 0)
        fmt::print(stderr, "{} cuts came back to a state older than {} s\n", tooOld, MostSecondsLost);
    if (unreadable > 0 || changedSince > 0 || unknown > 0 || otherProgress > 0 || tooOld > 0)
        Fail("a power cut lost or mixed progress");
}

} // namespace QuorvexGames::Stress

namespace QuorvexGames::Stress {

namespace {

/// The records that every start reads, whose damage it finds at once.
constexpr std::string_view RecordsReadAtStart[] = {
    "player_currency.json", "gameplay_data.json", "boosters_data.json",   "booster_slots.json",
    "store_data.json",      "talents_data.json",  "navigation_data.json", "tutorial_data.json",
    "BattlePassSave.json",  "league_data.json",   "leaderboard_data.json"};

/// Damages a record that the next start reads, whose copy in backup/ holds what it holds and which the journal's
/// latest slot does not name: its first byte is no JSON any more, overwritten in place and synced, so that the disk
/// holds it and nothing else changes on it. Answers its name, or none when no record is such.
std::optional<std::string> DamageARecord(const std::filesystem::path& folder, std::string_view renamed,
                                         RandomGenerator& random) {
    const Saves journal = DataFolder::ReadJournal(folder / DataFolder::JournalName);
    std::vector<std::string> candidates;
    for (const std::string_view name : RecordsReadAtStart) {
        const auto file = ReadWhole(folder / name), copy = ReadWhole(folder / DataFolder::BackupFolder / name);
        if (name != renamed && !journal.contains(std::string(name)) && file && copy && *file == *copy &&
            IsReadable(file))
            candidates.emplace_back(name);
    }
    if (candidates.empty())
        return std::nullopt;
    const std::string name = candidates[random.Range(0, int(candidates.size()))];
    const int file = open((folder / name).c_str(), O_WRONLY | O_CLOEXEC);
    const bool isDone = file >= 0 && pwrite(file, "#", 1, 0) == 1 && fdatasync(file) == 0;
    if (file >= 0)
        close(file);
    if (!isDone)
        Fail("cannot damage {}", name);
    return name;
}

} // namespace

void RunPowercutAfterAKill(std::uint64_t seed, int cuts) {
    if (const auto reason = CutDisk::Unavailable()) {
        fmt::print("powercut, after a kill: skipped: {}\n", *reason);
        return;
    }
    setenv("LC_ALL", "en_US.UTF-8", 1);
    void* shared = mmap(nullptr, sizeof(Course), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        Fail("cannot share memory");
    const auto started = Clock::now();
    // The file system commits its journal of its own accord only after a minute, rather than after five seconds, so
    // that a start that takes its time still comes before that commit, which would sync the rename too.
    CutDisk disk("noauto_da_alloc,commit=60");
    const TempFolder work;
    const auto history = work.Path / "history";
    RandomGenerator random(seed);
    std::filesystem::path folder;
    std::int64_t wallClock = 0;
    int renamesLost = 0, damaged = 0, unsound = 0, batchesLost = 0;
    for (int cut = 1; cut <= cuts; ++cut) {
        const bool damages = cut % 2 == 0;
        BeginSaveAt(disk, seed, cut - 1, folder, wallClock);

        // A life that is killed where a rename over a record has not had its folder's entries synced.
        std::filesystem::remove(history.string() + ".calls");
        Course& course = *new (shared) Course{.WallClock = wallClock};
        {
            Child player([&, life = random.Next()] {
                disk.Join();
                Live(folder, life, history, course, true);
            });
            WaitFor(player, [&] { return course.IsReady.load(); });
            if (!course.IsReady)
                Fail("the game did not start for cut {}", cut);
            const float play = random.Range(LeastSecondsOfPlay, MostSecondsOfPlay);
            std::this_thread::sleep_for(std::chrono::duration<float>(play));
            course.KillsAfterARename = true;
            WaitFor(player, [] { return false; });
            if (player.IsRunning())
                Fail("no record was renamed in {} s before cut {}", ReadySeconds, cut);
        }
        wallClock = course.WallClock;
        const std::string renamed = course.Renamed;
        if (renamed.empty())
            Fail("the game ended by itself before cut {}", cut);
        const std::optional<std::string> renamedTo = ReadWhole(history.string() + ".renamed");
        const std::optional<std::string> damage = damages ? DamageARecord(folder, renamed, random) : std::nullopt;
        damaged += damage.has_value();

        // The next start, on the same file system, killed before it syncs.
        {
            Child start([&, life = random.Next()] {
                disk.Join();
                StartUntilKilled(folder, life, history, course, damage.has_value());
            });
            WaitFor(start, [] { return false; });
            if (start.IsRunning())
                Fail("the start after cut {}'s kill made no sync in {} s", cut, ReadySeconds);
        }
        const double at = Seconds(disk.Cut().ShutDown);
        disk.Remount();

        const bool isRenameLost = ReadWhole(folder / renamed) != renamedTo;
        renamesLost += isRenameLost;
        const std::string what = fmt::format("cut {} after a kill and a start (seed {})", cut, seed);
        const Judged judged = Judge(folder, history, course.WholeBytes, at, what);
        fmt::print("{}: the life was killed after it renamed {}, which the cut {}", what, renamed,
                   isRenameLost ? "took back" : "kept");
        if (damage)
            fmt::print("; {} was damaged, and the start killed once it had moved it aside", *damage);
        else if (damages)
            fmt::print("; no record could be damaged");
        fmt::print("; {}{}\n{}", judged.State, judged.Damage, judged.Progress);
        std::fflush(stdout);
        unsound += !judged.IsSound();
        batchesLost += judged.Outcome.CommitsLost > 0;
    }
    munmap(shared, sizeof(Course));
    fmt::print("seed {}, after a kill: {} cuts, {} of them took back the rename before the kill, {} came after a "
               "damaged record was moved aside; {} came back to other than a whole state of the run, or left a record "
               "unreadable or standing as changed since; {} lost a batch that had landed; {:.0f} s\n",
               seed, cuts, renamesLost, damaged, unsound, batchesLost,
               std::chrono::duration<double>(Clock::now() - started).count());
    std::fflush(stdout);
    if (unsound > 0 || batchesLost > 0)
        Fail("a power cut after a kill and a start lost or mixed progress");
}

} // namespace QuorvexGames::Stress
