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

std::optional<std::string> Throttle::Unavailable(const std::string& device) {
    if (geteuid() != 0)
        return "it needs root, for a control group";
    if (!NumbersOf(device))
        return device + " is no block device";
    if (!HasUnifiedIo() && !fs::exists(Blkio / "blkio.throttle.write_iops_device"))
        return "there is neither the io controller of cgroup v2 nor the blkio throttle of v1";
    return std::nullopt;
}

Throttle::Throttle(const std::string& device, int writesPerSecond) : _isUnified(HasUnifiedIo()) {
    const std::string numbers = NumbersOf(device).value_or("");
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
    if (_isUnified)
        Tell(_group / "io.max", fmt::format("{} wiops={}", numbers, writesPerSecond));
    else
        Tell(_group / "blkio.throttle.write_iops_device", fmt::format("{} {}", numbers, writesPerSecond));
}

Throttle::~Throttle() {
    // Its processes have ended by now; a group is removed as a folder.
    if (rmdir(_group.c_str()) != 0)
        Log::Warning("cannot remove the control group {}: {}", _group.string(), std::strerror(errno));
}

void Throttle::Join() const {
    Tell(_group / "cgroup.procs", "0");
}

} // namespace QuorvexGames::Stress
