#pragma once

#include "stress/LoopDisk.h"

#include <filesystem>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A small btrfs file system of its own, in an image file on a loop device, mounted with `max_inline=0` so that every
/// file's data lies in extents of its own, each block under a checksum. A block overwritten below the file system
/// makes every read of its file fail with EIO, as a failing sector does, while every other file reads. It lives in a
/// mount namespace of this process's own, and is unmounted and its loop device let go when it goes, however the
/// process ends.
class FailingDisk {
public:
    /// Why this process cannot have one (root, a loop device, the tools, btrfs), or none when it can.
    static std::optional<std::string> Unavailable();

    FailingDisk();

    /// Where it is mounted.
    const std::filesystem::path& Root() const { return _disk.Root(); }

    /// Unmounts, overwrites the first data block of the file (below the root) on the device in every copy that the
    /// file system keeps of it, and mounts again. Nothing may have a file open on it.
    void Damage(const std::filesystem::path& file);

private:
    LoopDisk _disk;
};

} // namespace QuorvexGames::Stress
