#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/Serialize.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

} // namespace

/// Waits for the disk so that the frames do not. A file that is replaced many times in a row is synced once.
class DataFolder::Syncer {
public:
    explicit Syncer(int folder) : _folder(folder) {}

    void Add(std::string name) {
        const std::lock_guard lock(_mutex);
        _pending.insert(std::move(name));
        _wake.notify_one();
    }

private:
    /// Between two rounds: while the file system commits, the next write has to wait for it.
    static constexpr std::chrono::seconds Rest{1};

    void SyncToDisk(const char* name) const {
        if (const int file = openat(_folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW); file >= 0) {
            fsync(file);
            close(file);
        }
    }

    void Work(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_pending.empty(); })) {
            const std::set<std::string> files = std::exchange(_pending, {});
            lock.unlock();
            for (const std::string& file : files)
                SyncToDisk(file.c_str());
            SyncToDisk(std::string(BackupFolder).c_str());
            SyncToDisk(".");
            lock.lock();
            _wake.wait_for(lock, stop, Rest, [] { return false; });
        }
    }

    const int _folder;
    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::set<std::string> _pending;
    std::jthread _thread{[this](std::stop_token stop) { Work(stop); }};
};

DataFolder::DataFolder(fs::path root)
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
    _syncer = std::make_unique<Syncer>(_folder);
    ApplyJournal();
}

DataFolder::~DataFolder() {
    if (!_pending.empty() && !Commit())
        Log::Warning("{} files are not saved", _pending.size());
    _syncer.reset();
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
    std::map<std::string, std::string, std::less<>> batch;
    try {
        FromJson(batch, *text, JournalName);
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
    Commit();
}

std::string DataFolder::BackupOf(std::string_view name) {
    return fmt::format("{}/{}", BackupFolder, name);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& name) const {
    const int file = System.Open(_folder, name.c_str());
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        ThrowSystemError(errno, PathOf(name));

    std::string content;
    char block[16384];
    long count = 0;
    while ((count = read(file, block, sizeof block)) > 0)
        content.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        ThrowSystemError(error, PathOf(name));
    return content;
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (const auto pending = _pending.find(name); pending != _pending.end())
        return pending->second;
    return ReadFile(std::string(name));
}

bool DataFolder::Load(std::string_view name, const std::function<void(std::string_view)>& parse) {
    if (const auto pending = _pending.find(name); pending != _pending.end()) {
        parse(pending->second);
        return true;
    }
    std::exception_ptr failure;
    try {
        if (const std::optional<std::string> content = ReadFile(std::string(name))) {
            parse(*content);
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

bool DataFolder::MoveAside(std::string_view name) const {
    std::string aside = fmt::format("{}.unreadable", name);
    for (int copy = 2; Exists(_folder, aside); ++copy)
        aside = fmt::format("{}.unreadable-{}", name, copy);
    return System.Rename(_folder, std::string(name).c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

void DataFolder::Replace(std::string_view name, std::string_view content) {
    if (!IsPlainName(name))
        return Log::Error("\"{}\" cannot be saved: a saved file's name is plain", name);
    _pending.insert_or_assign(std::string(name), std::string(content));
}

bool DataFolder::Commit() {
    PROFILE_SCOPE("DataFolder.Commit");
    Guarded([this] { Staging.Raise(); });
    if (_pending.empty())
        return true;
    if (_health == SaveHealth::FolderGone)
        return false;
    if (!IsStillAtItsPath()) {
        SetHealth(SaveHealth::FolderGone, 0);
        return false;
    }
    if (const int error = WriteBatch(); error != 0) {
        SetHealth(error == ENOSPC || error == EDQUOT ? SaveHealth::DiskFull : SaveHealth::Fails, error);
        return false;
    }
    for (auto& [name, content] : std::exchange(_pending, {})) {
        _syncer->Add(BackupOf(name));
        _syncer->Add(name);
    }
    SetHealth(SaveHealth::Works, 0);
    return true;
}

int DataFolder::WriteBatch() {
    PROFILE_SCOPE("DataFolder.WriteBatch");
    for (auto name = _unreadable.begin(); name != _unreadable.end(); name = _unreadable.erase(name))
        if (!MoveAside(*name))
            return errno;
    if (System.MakeFolder(_folder, BackupFolder.data()) != 0 && errno != EEXIST)
        return errno;
    // Once the journal is in place the batch is as good as written: a start that finds it writes it again.
    if (const int error = WriteWhole(std::string(JournalName), ToJson(_pending)); error != 0)
        return error;
    for (const auto& [name, content] : _pending)
        if (const int error = WriteWhole(name, content); error != 0)
            return error;
    for (const auto& [name, content] : _pending)
        if (const int error = WriteWhole(BackupOf(name), content); error != 0)
            return error;
    return System.Remove(_folder, JournalName.data()) == 0 ? 0 : errno;
}

int DataFolder::WriteWhole(const std::string& name, std::string_view content) const {
    const std::string temporary = name + ".tmp";
    const int file = System.Create(_folder, temporary.c_str());
    if (file < 0)
        return errno;
    int error = 0;
    while (!content.empty() && error == 0) {
        if (const long written = System.Write(file, content.data(), content.size()); written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (System.Close(file) != 0 && error == 0)
        error = errno;
    if (error == 0 && System.Rename(_folder, temporary.c_str(), name.c_str()) != 0)
        error = errno;
    if (error != 0)
        unlinkat(_folder, temporary.c_str(), 0);
    return error;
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
    if (_health == SaveHealth::FolderGone)
        return;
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
