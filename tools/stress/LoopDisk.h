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
    /// The image in memory, on a tmpfs, where there is one: then the device's syncs never wait for the machine's own
    /// disk, which a busy machine may hold up for a second or more, and only a throttle sets their pace.
    bool IsInMemory = false;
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
    const LoopDiskKind _kind;
    /// A fresh folder, removed with all that it holds.
    struct Scratch {
        std::filesystem::path Path;
        explicit Scratch(bool isInMemory);
        Scratch(const Scratch&) = delete;
        ~Scratch();
    };

    const Scratch _work;
    const std::filesystem::path _root = _work.Path / "mounted";
    int _image = -1;
    int _loop = -1; ///< Held open, so that the device is let go when this process ends, also by a crash.
    std::string _device;
    bool _isMounted = false;
};

} // namespace QuorvexGames::Stress
