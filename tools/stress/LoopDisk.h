#pragma once

#include "engine/storage/TempFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Stress {

/// What a file system on a loop device is made and mounted with.
struct LoopDiskKind {
    std::string FileSystem; ///< As mount(2) names it: "ext4", "btrfs".
    std::uintmax_t ImageBytes = 0;
    std::string Maker; ///< The tool that makes it, given these arguments before the image.
    std::vector<std::string> MakerArguments;
    std::string Options; ///< Of the mount.
};

/// A small file system of its own, in a sparse image file on a loop device, in a mount namespace of this process's
/// own: the processes that this one starts afterwards share it, and nothing else on the machine sees it. It is
/// unmounted and its loop device let go when it goes, however the trial ends.
class LoopDisk {
public:
    /// Why this process cannot have one of this kind (root, a loop device, the maker and these tools, the kernel's
    /// support), or none when it can. `package` names where the tools come from.
    static std::optional<std::string> Unavailable(const LoopDiskKind& kind, const std::vector<std::string>& tools,
                                                  std::string_view package);

    /// Makes the file system and mounts it.
    explicit LoopDisk(LoopDiskKind kind);
    LoopDisk(const LoopDisk&) = delete;
    ~LoopDisk();

    /// Where it is mounted.
    const std::filesystem::path& Root() const { return _root; }
    /// The loop device that holds it, and a descriptor open on it.
    const std::string& Device() const { return _device; }
    int Loop() const { return _loop; }
    /// The image file below the device, open for reading and writing, and its size.
    int Image() const { return _image; }
    std::uintmax_t ImageBytes() const { return _kind.ImageBytes; }
    /// A folder beside the image, for what goes with it; removed with it.
    const std::filesystem::path& Folder() const { return _work.Path; }

    void Mount();
    /// Waits a moment for a process that has just ended to let go of its files, and detaches the mount if it
    /// cannot be had otherwise.
    void Unmount();
    /// Writes everything that the file system holds to the device and waits for it.
    void Flush() const;

private:
    const Engine::TempFolder _work;
    const std::filesystem::path _root = _work.Path / "mounted";
    const LoopDiskKind _kind;
    int _image = -1;
    int _loop = -1; ///< Held open, so that the device is let go when this process ends, also by a crash.
    std::string _device;
    bool _isMounted = false;
};

} // namespace QuorvexGames::Stress
