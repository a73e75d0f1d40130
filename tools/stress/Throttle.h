#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A control group of its own whose writes to one block device it can hold where they stand, and may let through only
/// so many a second, as a slow disk allows: `io.max` of cgroup v2, else the blkio throttle of v1. It goes when this
/// does.
class Throttle {
public:
    /// Why this process cannot throttle writes to a device, or none when it can.
    static std::optional<std::string> Unavailable();

    /// With 0 writes a second, the group's writes go as fast as the device takes them until they are held.
    Throttle(const std::string& device, int writesPerSecond);
    Throttle(const Throttle&) = delete;
    ~Throttle();

    /// Puts the calling process into the group: its threads, and the processes that it starts afterwards, too.
    void Join() const;
    /// From now on, the writes of the group that the device has not been given yet wait, however long: one byte a
    /// second, so that none of them reaches the device before `Release`. Writes of no data, such as a flush, pass.
    void Hold();
    /// Lets the writes held go on, at the rate of the group.
    void Release();
    /// Which control group does it.
    std::string_view Kind() const { return _isUnified ? "cgroup v2 io.max" : "cgroup v1 blkio"; }

private:
    std::filesystem::path _group;
    std::string _numbers; ///< "major:minor" of the device.
    bool _isUnified = false;
    bool _isHeld = false;
};

} // namespace QuorvexGames::Stress
