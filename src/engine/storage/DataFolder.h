#pragma once

#include "engine/base/Single.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// The data folder cannot be used; the message is one line for the player.
class DataFolderError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder that holds the player's files, locked against other processes for as long as this lives. Names are
/// relative to it.
class DataFolder final : public Single<DataFolder> {
public:
    /// The system calls that change files. Tests put failing ones in their place.
    struct SystemCalls {
        std::function<int(const char* path)> Create;
        std::function<long(int file, const void* bytes, std::size_t size)> Write;
        std::function<int(int file)> Close;
        std::function<int(const char* from, const char* to)> Rename;
    };

    SystemCalls System;

    /// Makes the folder if need be. Throws `DataFolderError` when it cannot be written or another process has it.
    explicit DataFolder(std::filesystem::path root);
    /// Waits until everything written is on the disk.
    ~DataFolder();

    std::filesystem::path PathOf(std::string_view name) const { return _root / name; }

    /// The file's bytes, or none when there is no such file. Throws when it cannot be read.
    std::optional<std::string> Read(std::string_view name) const;

    /// Hands the file's bytes to `parse` and answers true, or false when there is no file. When reading or `parse`
    /// throws, the file is moved aside, to its name with ".unreadable" added, and the exception goes on.
    bool Load(std::string_view name, const std::function<void(std::string_view)>& parse);

    /// Gives the file this content, or throws and leaves it as it was. Another thread then syncs it to the disk.
    void Replace(std::string_view name, std::string_view content);

private:
    class Syncer;

    void WriteWhole(const std::filesystem::path& path, std::string_view content) const;
    bool MoveAside(std::string_view name) const;

    std::filesystem::path _root;
    int _lock = -1;
    std::set<std::string, std::less<>> _unreadable; ///< Could not be moved aside yet, and so must not be replaced.
    std::unique_ptr<Syncer> _syncer;
};

} // namespace QuorvexGames::Engine
