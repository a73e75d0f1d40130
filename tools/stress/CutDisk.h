#pragma once

#include "engine/storage/TempFolder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A small ext4 file system of its own, in an image file on a loop device, that can be cut off where it stands, as a
/// power cut leaves a disk. It is unmounted and its loop device let go when it goes, however the trial ends.
class CutDisk {
public:
    /// Why this process cannot have one (root, a loop device, the tools, ext4), or none when it can.
    static std::optional<std::string> Unavailable();

    /// Makes the file system and mounts it with these options.
    explicit CutDisk(std::string options);
    CutDisk(const CutDisk&) = delete;
    ~CutDisk();

    /// Where it is mounted.
    const std::filesystem::path& Root() const { return _root; }
    /// The loop device that holds it.
    const std::string& Device() const { return _device; }

    /// Writes everything to the device and waits for it.
    void Flush();
    /// Shuts the file system down at once, without flushing its journal: what has not reached the device by now is
    /// lost. Every call on it then fails.
    void Cut();
    /// Unmounts and mounts again, which replays the journal. Nothing may have a file open on it.
    void Remount();

private:
    void Mount();
    void Unmount();
    /// On a descriptor of the mounted file system; fails, naming `what`, when the call does.
    void CallOnRoot(std::string_view what, const std::function<int(int root)>& call) const;

    const Engine::TempFolder _work;
    const std::filesystem::path _root = _work.Path / "mounted";
    const std::string _options;
    int _image = -1;
    int _loop = -1; ///< Held open, so that the device is let go when this process ends, also by a crash.
    std::string _device;
    bool _isMounted = false;
};

} // namespace QuorvexGames::Stress
