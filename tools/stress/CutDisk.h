#pragma once

#include "stress/LoopDisk.h"
#include "stress/Throttle.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A small ext4 file system of its own, in an image file on a loop device, that can be cut off where it stands, as a
/// power cut leaves a disk: what the device holds at that moment is what comes back, and no write that waited for it
/// lands later. It is unmounted and its loop device let go when it goes, however the trial ends.
class CutDisk {
public:
    /// Why this process cannot have one (root, a loop device, the tools, ext4, a control group that can hold writes
    /// to the device), or none when it can.
    static std::optional<std::string> Unavailable();

    /// Makes the file system and mounts it with these options. The processes that join it may make only that many
    /// writes a second to it, as a slow disk allows, or as many as it takes with 0.
    CutDisk(std::string options, int writesPerSecond = 0);
    CutDisk(const CutDisk&) = delete;
    ~CutDisk();

    /// Where it is mounted.
    const std::filesystem::path& Root() const { return _disk.Root(); }
    /// The loop device that holds it.
    const std::string& Device() const { return _disk.Device(); }
    /// What holds back the writes of the processes that joined.
    const Throttle& Writers() const { return *_writers; }

    /// Puts the calling process, and those that it starts afterwards, among the writers whose writes a cut stops
    /// where they stand.
    void Join() const { _writers->Join(); }
    /// Writes everything to the device and waits for it.
    void Flush() const { _disk.Flush(); }
    /// Cuts the power: holds the writes of the processes that joined where they stand, shuts the file system down
    /// without flushing its journal, waits for the writes that the device has been given, and keeps what the device
    /// then holds. Then it lets the held writes go, so that the processes that wait for them can end; they land on
    /// a disk that `Remount` puts back as it was at the cut. Every call on the file system fails from then on.
    /// Answers its moments.
    struct Moments {
        /// When the writes of the processes that joined were held: nothing that they wrote afterwards reaches the
        /// device, whatever the file system does until its shutdown.
        std::chrono::steady_clock::time_point Held;
        /// After the shutdown, after which nothing more reached the device.
        std::chrono::steady_clock::time_point ShutDown;
    };
    Moments Cut();
    /// Unmounts, puts back what the device held at the last cut, and mounts again, which replays the journal.
    /// Nothing may have a file open on it.
    void Remount();

private:
    /// Shuts the file system down, its journal's unwritten transactions dropped.
    void ShutDown() const;
    /// Until no write that the device has been given is unfinished.
    void WaitForTheDevice() const;
    /// Copies the image's content into `_atTheCut`, or back.
    void KeepTheImage();
    void PutBackTheImage();

    LoopDisk _disk;
    int _atTheCut = -1; ///< A sparse copy of the image as the device held it at the last cut.
    bool _isCut = false;
    std::optional<Throttle> _writers;
};

} // namespace QuorvexGames::Stress
