#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

namespace QuorvexGames::Engine {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

void SyncToDisk(const fs::path& path) {
    if (const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC); file >= 0) {
        fsync(file);
        close(file);
    }
}

} // namespace

/// Waits for the disk so that the frames do not. A file that is replaced many times in a row is synced once.
class DataFolder::Syncer {
public:
    void Add(fs::path path) {
        const std::lock_guard lock(_mutex);
        _pending.insert(std::move(path));
        _wake.notify_one();
    }

private:
    /// Between two rounds: while the file system commits, the next write has to wait for it.
    static constexpr std::chrono::seconds Rest{1};

    void Work(std::stop_token stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_pending.empty(); })) {
            const std::set<fs::path> files = std::exchange(_pending, {});
            lock.unlock();
            std::set<fs::path> folders;
            for (const fs::path& file : files) {
                SyncToDisk(file);
                folders.insert(file.parent_path());
            }
            for (const fs::path& folder : folders)
                SyncToDisk(folder);
            lock.lock();
            _wake.wait_for(lock, stop, Rest, [] { return false; });
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::set<fs::path> _pending;
    std::jthread _thread{[this](std::stop_token stop) { Work(stop); }};
};

DataFolder::DataFolder(fs::path root)
    : System{[](const char* path) { return open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }, write, close,
             rename},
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
    _lock = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0)
        throw unwritable(std::strerror(errno));
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_lock);
        throw DataFolderError(fmt::format("the game is already running on the data folder {}", _root.string()));
    }
    _syncer = std::make_unique<Syncer>();
}

DataFolder::~DataFolder() {
    _syncer.reset();
    close(_lock);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    const fs::path path = PathOf(name);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        ThrowSystemError(errno, path);

    std::string content;
    char block[16384];
    long count = 0;
    while ((count = read(file, block, sizeof block)) > 0)
        content.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        ThrowSystemError(error, path);
    return content;
}

bool DataFolder::Load(std::string_view name, const std::function<void(std::string_view)>& parse) {
    try {
        const std::optional<std::string> content = Read(name);
        if (content)
            parse(*content);
        return content.has_value();
    } catch (...) {
        if (!MoveAside(name))
            _unreadable.emplace(name);
        throw;
    }
}

bool DataFolder::MoveAside(std::string_view name) const {
    const fs::path path = PathOf(name);
    std::string aside = path.string() + ".unreadable";
    std::error_code ignored;
    for (int copy = 2; fs::exists(aside, ignored); ++copy)
        aside = fmt::format("{}.unreadable-{}", path.string(), copy);
    return System.Rename(path.c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

void DataFolder::Replace(std::string_view name, std::string_view content) {
    const fs::path path = PathOf(name);
    if (const auto unreadable = _unreadable.find(name); unreadable != _unreadable.end()) {
        if (!MoveAside(name))
            ThrowSystemError(errno, path);
        _unreadable.erase(unreadable);
    }

    const fs::path temporary = path.string() + ".tmp";
    try {
        WriteWhole(temporary, content);
        if (System.Rename(temporary.c_str(), path.c_str()) != 0)
            ThrowSystemError(errno, path);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
    _syncer->Add(path);
}

void DataFolder::WriteWhole(const fs::path& path, std::string_view content) const {
    const int file = System.Create(path.c_str());
    if (file < 0)
        ThrowSystemError(errno, path);
    int error = 0;
    while (!content.empty() && error == 0) {
        if (const long written = System.Write(file, content.data(), content.size()); written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    if (System.Close(file) != 0 && error == 0)
        error = errno;
    if (error != 0)
        ThrowSystemError(error, path);
}

} // namespace QuorvexGames::Engine
