#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace QuorvexGames::Stress {

/// A control group of its own whose processes may make only so many writes a second to one block device, as a slow
/// disk allows: `io.max` of cgroup v2, else the blkio throttle of v1. It goes when this does.
class Throttle {
public:
    /// Why this process cannot throttle writes to the device, or none when it can.
    static std::optional<std::string> Unavailable(const std::string& device);

    Throttle(const std::string& device, int writesPerSecond);
    Throttle(const Throttle&) = delete;
    ~Throttle();

    /// Puts the calling process into the group: its threads, and the processes that it starts afterwards, too.
    void Join() const;
    /// Which control group does it.
    std::string_view Kind() const { return _isUnified ? "cgroup v2 io.max" : "cgroup v1 blkio"; }

private:
    std::filesystem::path _group;
    bool _isUnified = false;
};

} // namespace QuorvexGames::Stress
