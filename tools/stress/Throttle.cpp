#include "stress/Throttle.h"

#include "engine/base/Log.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace QuorvexGames::Stress {

namespace {

namespace fs = std::filesystem;

const fs::path Unified = "/sys/fs/cgroup";
const fs::path Blkio = "/sys/fs/cgroup/blkio";

std::string ReadWhole(const fs::path& file) {
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
}

/// Whether the unified hierarchy is mounted at its place and offers the io controller to groups below it.
bool HasUnifiedIo() {
    std::istringstream controllers(ReadWhole(Unified / "cgroup.controllers"));
    for (std::string controller; controllers >> controller;)
        if (controller == "io")
            return true;
    return false;
}

/// "major:minor" of the device.
std::optional<std::string> NumbersOf(const std::string& device) {
    struct stat status{};
    if (stat(device.c_str(), &status) != 0 || !S_ISBLK(status.st_mode))
        return std::nullopt;
    return fmt::format("{}:{}", major(status.st_rdev), minor(status.st_rdev));
}

/// Writes the line to a control file of the kernel; fails, naming it, when the kernel refuses it.
void Tell(const fs::path& file, const std::string& line) {
    std::ofstream control(file);
    control << line << std::flush;
    if (!control)
        Fail("cannot write \"{}\" to {}: {}", line, file.string(), std::strerror(errno));
}

} // namespace

std::optional<std::string> Throttle::Unavailable() {
    if (geteuid() != 0)
        return "it needs root, for a control group";
    if (!HasUnifiedIo() && !fs::exists(Blkio / "blkio.throttle.write_bps_device"))
        return "there is neither the io controller of cgroup v2 nor the blkio throttle of v1";
    return std::nullopt;
}

Throttle::Throttle(const std::string& device, int writesPerSecond) : _isUnified(HasUnifiedIo()) {
    if (const auto numbers = NumbersOf(device))
        _numbers = *numbers;
    else
        Fail("{} is no block device", device);
    const std::string name = fmt::format("valdrune-stress-{}", getpid());
    if (_isUnified) {
        // The io controller must be handed down to the groups below the root.
        if (ReadWhole(Unified / "cgroup.subtree_control").find("io") == std::string::npos)
            Tell(Unified / "cgroup.subtree_control", "+io");
        _group = Unified / name;
    } else {
        _group = Blkio / name;
    }
    fs::create_directory(_group);
    if (writesPerSecond <= 0)
        return;
    if (_isUnified)
        Tell(_group / "io.max", fmt::format("{} wiops={}", _numbers, writesPerSecond));
    else
        Tell(_group / "blkio.throttle.write_iops_device", fmt::format("{} {}", _numbers, writesPerSecond));
}

Throttle::~Throttle() {
    // A process that waits for a held write could not end.
    try {
        Release();
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
    // Its processes have ended by now; a group is removed as a folder.
    if (rmdir(_group.c_str()) != 0)
        Log::Warning("cannot remove the control group {}: {}", _group.string(), std::strerror(errno));
}

void Throttle::Join() const {
    Tell(_group / "cgroup.procs", "0");
}

void Throttle::Hold() {
    // A new limit applies at once to the writes that wait in the group, too.
    _isHeld = true;
    if (_isUnified)
        Tell(_group / "io.max", fmt::format("{} wbps=1", _numbers));
    else
        Tell(_group / "blkio.throttle.write_bps_device", fmt::format("{} 1", _numbers));
}

void Throttle::Release() {
    if (!std::exchange(_isHeld, false))
        return;
    if (_isUnified)
        Tell(_group / "io.max", fmt::format("{} wbps=max", _numbers));
    else
        Tell(_group / "blkio.throttle.write_bps_device", fmt::format("{} 0", _numbers));
}

} // namespace QuorvexGames::Stress
