#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/Record.h"
#include "engine/storage/Serialize.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace QuorvexGames::Engine {

namespace fs = std::filesystem;

namespace {

/// A name that stays inside the folder: no separator, and not "." or "..".
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

[[noreturn]] void ThrowSystemError(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

bool Exists(int folder, const std::string& name) {
    struct stat ignored{};
    return fstatat(folder, name.c_str(), &ignored, AT_SYMLINK_NOFOLLOW) == 0;
}

/// The whole file, or none when there is none. Throws, naming it as `shown`, when it cannot be read.
std::optional<std::string> ReadAt(const DataFolder::SystemCalls& system, int folder, const std::string& name,
                                  const fs::path& shown) {
    const int file = system.Open(folder, name.c_str());
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        ThrowSystemError(errno, shown);

    std::string content;
    char block[16384];
    long count = 0;
    while ((count = read(file, block, sizeof block)) > 0)
        content.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        ThrowSystemError(error, shown);
    return content;
}

/// Temporary file, checked write, sync of its data, rename. Answers 0, or the `errno` of the call that failed.
int WriteWhole(const DataFolder::SystemCalls& system, int folder, const std::string& name, std::string_view content) {
    const std::string temporary = name + ".tmp";
    const int file = system.Create(folder, temporary.c_str());
    if (file < 0)
        return errno;
    int error = 0;
    while (!content.empty() && error == 0) {
        if (const long written = system.Write(file, content.data(), content.size()); written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && system.Sync(file) != 0)
        error = errno;
    if (system.Close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && system.Rename(folder, temporary.c_str(), name.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlinkat(folder, temporary.c_str(), 0);
    return error;
}

/// Syncs the entries of the folder itself (""), or of a subfolder, or a file's data. Answers 0 or the `errno`.
int SyncFolder(const DataFolder::SystemCalls& system, int folder, std::string_view name) {
    if (name.empty())
        return system.Sync(folder) == 0 ? 0 : errno;
    const int subfolder = system.Open(folder, std::string(name).c_str());
    if (subfolder < 0)
        return errno;
    const int error = system.Sync(subfolder) == 0 ? 0 : errno;
    close(subfolder);
    return error;
}

/// FNV-1a, 64 bits.
std::uint64_t DigestOf(std::string_view content) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const char byte : content)
        digest = (digest ^ std::uint8_t(byte)) * 0x100000001b3;
    return digest;
}

/// What a journal records of a file before it is replaced: "absent", its size and digest, or "unreadable".
std::string Fingerprint(const std::optional<std::string>& content) {
    return content ? fmt::format("{} {:016x}", content->size(), DigestOf(*content)) : std::string("absent");
}

std::string FingerprintAt(const DataFolder::SystemCalls& system, int folder, const std::string& name,
                          std::optional<std::string>* content = nullptr) {
    try {
        std::optional<std::string> read = ReadAt(system, folder, name, name);
        std::string fingerprint = Fingerprint(read);
        if (content)
            *content = std::move(read);
        return fingerprint;
    } catch (const std::system_error&) {
        return "unreadable";
    }
}

/// The journal: each file's new content, and the fingerprint of what it held before. The release before this kept
/// the files alone as a plain map, and sets this form aside as one that does not parse.
struct Journal {
    std::map<std::string, std::string> Files;
    std::map<std::string, std::string> Before;
    RECORD(Journal, (), Files, Before)
};

} // namespace

/// Writes one batch at a time, on a thread of its own or, when the folder writes at commit, at once.
class DataFolder::Writer {
public:
    Writer(int folder, Writing writing) : _folder(folder) {
        if (writing == Writing::InBackground)
            _thread = std::jthread([this](std::stop_token stop) { Work(stop); });
    }

    /// Once the outcome of the one before has been taken.
    void Start(Batch batch) {
        if (!_thread.joinable()) {
            _outcome = {WriteBatch(_folder, batch), std::move(batch.Unreadable)};
            return;
        }
        const std::lock_guard lock(_mutex);
        _batch = std::move(batch);
        _wake.notify_all();
    }

    struct Outcome {
        int Error = 0;
        Names Unreadable; ///< Not moved aside yet.
    };

    /// Of the batch that has ended, or none while it is written.
    std::optional<Outcome> Take(bool wait) {
        std::unique_lock lock(_mutex);
        if (wait)
            _wake.wait(lock, [this] { return _outcome.has_value(); });
        return std::exchange(_outcome, std::nullopt);
    }

private:
    void Work(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return _batch.has_value(); })) {
            Batch batch = *std::exchange(_batch, std::nullopt);
            lock.unlock();
            Outcome outcome{WriteBatch(_folder, batch), std::move(batch.Unreadable)};
            lock.lock();
            _outcome = std::move(outcome);
            _wake.notify_all();
        }
    }

    const int _folder;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::optional<Batch> _batch;
    std::optional<Outcome> _outcome;
    std::jthread _thread; ///< Last, so that it ends before the rest goes.
};

DataFolder::DataFolder(fs::path root, Writing writing)
    : System{
          .Create =
              [](int at, const char* name) {
                  return openat(at, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
              },
          .Write = write,
          .Close = close,
          .Rename = [](int at, const char* from, const char* to) { return renameat(at, from, at, to); },
          .Remove = [](int at, const char* name) { return unlinkat(at, name, 0); },
          .MakeFolder = [](int at, const char* name) { return mkdirat(at, name, 0700); },
          .Open = [](int at, const char* name) { return openat(at, name, O_RDONLY | O_CLOEXEC); },
          .Sync = fsync,
          .OpenForUpdate =
              [](int at, const char* name) {
                  return openat(at, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
              },
          .WriteAt = pwrite,
          .SyncData = fdatasync,
          .Reserve = [](int file, off_t size) { return fallocate(file, 0, 0, size); },
      },
      _root(std::move(root)) {
    const auto unwritable = [this](const std::string& reason) {
        return DataFolderError(fmt::format("cannot write to the data folder {}: {}", _root.string(), reason));
    };
    std::error_code error;
    if (fs::create_directories(_root, error); error)
        throw unwritable(error.message());
    if (access(_root.c_str(), W_OK | X_OK) != 0)
        throw unwritable(std::strerror(errno));

    // The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
    _folder = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0)
        throw unwritable(std::strerror(errno));
    if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_folder);
        throw DataFolderError(fmt::format("the game is already running on the data folder {}", _root.string()));
    }
    struct stat identity{};
    fstat(_folder, &identity);
    _device = identity.st_dev;
    _inode = identity.st_ino;
    _writer = std::make_unique<Writer>(_folder, writing);
    ApplyJournal();
    CopyRecordsWithoutCopies();
}

DataFolder::~DataFolder() {
    if (!CommitAndWait() && !_pending.empty())
        Log::Warning("{} files are not saved", _pending.size());
    _writer.reset();
    close(_folder);
}

void DataFolder::ApplyJournal() {
    std::optional<std::string> text;
    try {
        text = ReadFile(std::string(JournalName));
    } catch (const std::exception& error) {
        Log::Warning("The journal of an unfinished save cannot be read: {}", error.what());
    }
    if (!text)
        return;
    Contents batch;
    try {
        try {
            // As the release before this wrote it: the files alone, applied as they are.
            FromJson(batch, *text, JournalName);
        } catch (const std::exception&) {
            Journal journal;
            FromJson(journal, *text, JournalName);
            batch = Contents(journal.Files.begin(), journal.Files.end());
            if (!IsJournalOfTheseFiles(batch, Contents(journal.Before.begin(), journal.Before.end()))) {
                MoveAside(JournalName);
                return;
            }
        }
        if (const auto bad = std::ranges::find_if_not(batch, IsPlainName,
                                                      [](auto& entry) -> std::string_view { return entry.first; });
            bad != batch.end())
            Fail("{}: \"{}\" is no file of the folder", JournalName, bad->first);
    } catch (const std::exception& error) {
        Log::Warning("The journal of an unfinished save is set aside: {}", error.what());
        MoveAside(JournalName);
        return;
    }
    Log::Info("Finishing a save that was cut short: {} files", batch.size());
    if (batch.empty())
        System.Remove(_folder, JournalName.data());
    _pending = std::move(batch);
    CommitAndWait();
}

bool DataFolder::IsJournalOfTheseFiles(const Contents& files, const Contents& before) const {
    for (const auto& [name, content] : files) {
        const auto recorded = before.find(name);
        if (recorded == before.end())
            Fail("{}: nothing is known of {} before it", JournalName, name);
        std::optional<std::string> now;
        if (FingerprintAt(System, _folder, name, &now) != recorded->second && now != content) {
            Log::Warning("The journal of an unfinished save is set aside: {} has changed since, and stands", name);
            return false;
        }
    }
    return true;
}

std::string DataFolder::BackupOf(std::string_view name) {
    return fmt::format("{}/{}", BackupFolder, name);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& name) const {
    return ReadAt(System, _folder, name, PathOf(name));
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (const auto pending = _pending.find(name); pending != _pending.end())
        return pending->second;
    if (const auto written = _written.Files.find(name); _writing && written != _written.Files.end())
        return written->second;
    return ReadFile(std::string(name));
}

void DataFolder::CopyRecordsWithoutCopies() {
    // A folder that the release before copies were kept wrote has none: each record gets one at this first start,
    // whether or not this run reads it.
    const int listed = openat(_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return Log::Warning("The data folder cannot be listed: {}", std::strerror(errno));
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat file{};
        if (!name.ends_with(".json") || fstatat(_folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(file.st_mode) || Exists(_folder, BackupOf(name)))
            continue;
        try {
            if (std::optional<std::string> content = ReadFile(name); content && Archive::IsJson(*content))
                _copies.emplace(name, std::move(*content));
        } catch (const std::exception& error) {
            Log::Warning("{} cannot be copied: {}", name, error.what());
        }
    }
    closedir(entries);
}

bool DataFolder::Load(std::string_view name, const std::function<void(std::string_view)>& parse) {
    if (const auto pending = _pending.find(name); pending != _pending.end()) {
        parse(pending->second);
        return true;
    }
    if (const auto written = _written.Files.find(name); _writing && written != _written.Files.end()) {
        parse(written->second);
        return true;
    }
    std::exception_ptr failure;
    try {
        if (std::optional<std::string> content = ReadFile(std::string(name))) {
            parse(*content);
            // A file from before copies were kept, or whose copy was lost, gets one of what it holds.
            if (!Exists(_folder, BackupOf(name)))
                _copies.insert_or_assign(std::string(name), std::move(*content));
            return true;
        }
    } catch (...) {
        failure = std::current_exception();
        if (!MoveAside(name))
            _unreadable.emplace(name);
    }

    try {
        if (std::optional<std::string> copy = ReadFile(BackupOf(name))) {
            parse(*copy);
            Log::Warning("{} is {}: its last good copy is used", name, failure ? "unreadable" : "missing");
            _pending.insert_or_assign(std::string(name), std::move(*copy));
            return true;
        }
    } catch (const std::exception& error) {
        Log::Warning("The last good copy of {} cannot be used: {}", name, error.what());
    }
    if (failure)
        std::rethrow_exception(failure);
    return false;
}

bool DataFolder::MoveAside(const SystemCalls& system, int folder, std::string_view name) {
    std::string aside = fmt::format("{}.unreadable", name);
    for (int copy = 2; Exists(folder, aside); ++copy)
        aside = fmt::format("{}.unreadable-{}", name, copy);
    return system.Rename(folder, std::string(name).c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

void DataFolder::Replace(std::string_view name, std::string_view content) {
    if (!IsPlainName(name))
        return Log::Error("\"{}\" cannot be saved: a saved file's name is plain", name);
    _pending.insert_or_assign(std::string(name), std::string(content));
}

bool DataFolder::Commit() {
    return Commit(false);
}

bool DataFolder::CommitAndWait() {
    return Commit(true);
}

bool DataFolder::Commit(bool wait) {
    PROFILE_SCOPE("DataFolder.Commit");
    Guarded([this] { Staging.Raise(); });
    Settle(wait);
    if (!_writing && (!_pending.empty() || !_copies.empty())) {
        // A folder that is gone may come back to its path: each commit looks again.
        if (!IsStillAtItsPath()) {
            SetHealth(SaveHealth::FolderGone, 0);
            return false;
        }
        Hand();
        Settle(wait);
    }
    return _health == SaveHealth::Works && (!wait || !HasPending());
}

void DataFolder::Hand() {
    PROFILE_SCOPE("DataFolder.WriteBatch");
    // The batch takes a copy of the calls and makes them on the writer thread, up to the last batch that the
    // destructor waits for: whoever puts calls of their own in `System` keeps what they touch safe from that thread,
    // and alive until the folder has gone.
    _written = {.System = System,
                .Files = std::exchange(_pending, {}),
                .Copies = std::exchange(_copies, {}),
                .Unreadable = std::exchange(_unreadable, {})};
    _writing = true;
    _writer->Start(_written);
}

void DataFolder::Settle(bool wait) {
    if (!_writing)
        return;
    std::optional<Writer::Outcome> outcome = _writer->Take(wait);
    if (!outcome)
        return;
    _writing = false;
    Batch written = std::exchange(_written, {});
    if (outcome->Error == 0)
        return SetHealth(SaveHealth::Works, 0);
    // All of it stays pending, beneath what was staged since.
    _pending.merge(written.Files);
    _copies.merge(written.Copies);
    _unreadable.merge(outcome->Unreadable);
    const int error = outcome->Error;
    SetHealth(error == ENOSPC || error == EDQUOT ? SaveHealth::DiskFull : SaveHealth::Fails, error);
}

int DataFolder::WriteBatch(int folder, Batch& batch) {
    const SystemCalls& system = batch.System;
    for (auto name = batch.Unreadable.begin(); name != batch.Unreadable.end(); name = batch.Unreadable.erase(name))
        if (!MoveAside(system, folder, *name))
            return errno;
    if (system.MakeFolder(folder, BackupFolder.data()) != 0 && errno != EEXIST)
        return errno;
    const auto sync = [&](std::string_view subfolder) { return SyncFolder(system, folder, subfolder); };
    const std::string journalName(JournalName);

    if (!batch.Files.empty()) {
        // Once the journal is on the disk the batch is as good as written: a start that finds it writes it again,
        // over files that still hold what it recorded of them, or what it brings.
        Journal journal;
        for (const auto& [name, content] : batch.Files) {
            journal.Before.emplace(name, FingerprintAt(system, folder, name));
            journal.Files.emplace(name, content);
        }
        if (const int error = WriteWhole(system, folder, journalName, ToJson(journal)); error != 0)
            return error;
        if (const int error = sync(""); error != 0)
            return error;
        for (const auto& [name, content] : batch.Files)
            if (const int error = WriteWhole(system, folder, name, content); error != 0)
                return error;
        if (const int error = sync(""); error != 0)
            return error;
    }

    // The copies hold only what their files hold on the disk already. A file read whole that has no copy yet may
    // have been written without a sync, by a release before this one.
    bool areCopiesOfFilesRead = false;
    for (const auto& [name, content] : batch.Copies)
        if (!batch.Files.contains(name)) {
            areCopiesOfFilesRead = true;
            if (const int error = SyncFolder(system, folder, name); error != 0 && error != ENOENT)
                return error;
        }
    if (areCopiesOfFilesRead)
        if (const int error = sync(""); error != 0)
            return error;
    for (const auto& [name, content] : batch.Copies)
        if (!batch.Files.contains(name))
            if (const int error = WriteWhole(system, folder, BackupOf(name), content); error != 0)
                return error;
    for (const auto& [name, content] : batch.Files)
        if (const int error = WriteWhole(system, folder, BackupOf(name), content); error != 0)
            return error;
    if (const int error = sync(BackupFolder); error != 0)
        return error;
    if (!batch.Files.empty() && system.Remove(folder, journalName.c_str()) != 0)
        return errno;
    return 0;
}

bool DataFolder::IsStillAtItsPath() {
    struct stat now{};
    return stat(_root.c_str(), &now) == 0 && now.st_dev == _device && now.st_ino == _inode;
}

void DataFolder::SetHealth(SaveHealth health, int error) {
    if (error != 0)
        _failureReason = std::strerror(error);
    if (_health == health)
        return;
    const SaveHealth before = std::exchange(_health, health);
    if (health == SaveHealth::FolderGone)
        Log::Warning("The data folder {} was moved or deleted: nothing more is written to it", _root.string());
    else if (health != SaveHealth::Works && before == SaveHealth::Works)
        Log::Warning("Progress cannot be saved, and is kept until it can: {}", _failureReason);
    else if (health == SaveHealth::Works)
        Log::Info("Progress is saved again");
    Guarded([this] { HealthChanged.Raise(); });
}

void DataFolder::Append(std::string_view name, std::string_view line, std::uintmax_t maxBytes, std::string_view older) {
    if (!IsStillAtItsPath())
        return SetHealth(SaveHealth::FolderGone, 0);
    const fs::path path(name);
    if (const fs::path parent = path.parent_path(); !parent.empty())
        if (mkdirat(_folder, parent.c_str(), 0700) != 0 && errno != EEXIST)
            ThrowSystemError(errno, PathOf(parent.string()));
    struct stat file{};
    if (fstatat(_folder, path.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
        std::uintmax_t(file.st_size) + line.size() >= maxBytes &&
        renameat(_folder, path.c_str(), _folder, std::string(older).c_str()) != 0)
        ThrowSystemError(errno, PathOf(name));
    const int output = openat(_folder, path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (output < 0)
        ThrowSystemError(errno, PathOf(name));
    std::string whole = std::string(line) + '\n';
    std::string_view rest = whole;
    int error = 0;
    while (!rest.empty() && error == 0) {
        if (const long written = write(output, rest.data(), rest.size()); written >= 0)
            rest.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    close(output);
    if (error != 0)
        ThrowSystemError(error, PathOf(name));
}

} // namespace QuorvexGames::Engine
