#pragma once

#include "engine/storage/TempFolder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A small tmpfs of its own, in a mount namespace of this process's own, which a filler file can fill to the last
/// page. The processes that this one starts afterwards share it; it goes with the last of them, however they end.
class SmallDisk {
public:
    /// Why this process cannot have one (root, tmpfs), or none when it can.
    static std::optional<std::string> Unavailable();

    explicit SmallDisk(std::uintmax_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk();

    /// Where it is mounted.
    const std::filesystem::path& Root() const { return _root; }

    /// Pages free, as the file system counts them.
    std::uintmax_t FreePages() const;
    /// Grows the filler until the disk is full, then gives back that many pages; answers the pages then free.
    std::uintmax_t Fill(std::uintmax_t pagesLeft) const;
    /// Deletes the filler.
    void Free() const;

private:
    std::filesystem::path Filler() const { return _root / "filler"; }

    const Engine::TempFolder _work;
    const std::filesystem::path _root = _work.Path / "mounted";
    bool _isMounted = false;
};

} // namespace QuorvexGames::Stress
