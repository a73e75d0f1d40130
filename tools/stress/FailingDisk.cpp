#include "stress/FailingDisk.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/loop.h>
#include <sched.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace QuorvexGames::Stress {

namespace {

/// Above the least that mkfs.btrfs takes (about 110 MiB), with room for an advanced player's folder. Sparse.
constexpr std::uintmax_t ImageBytes = 160 << 20;
constexpr std::string_view Options = "max_inline=0";
constexpr const char* Tools[] = {"mkfs.btrfs", "btrfs-map-logical", "filefrag"};

std::string SystemError() {
    return std::strerror(errno);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    std::string folders = getenv("PATH") ? getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin"; // Where btrfs-progs and e2fsprogs put them, which a user's PATH may lack.
    std::istringstream list(folders);
    for (std::string folder; std::getline(list, folder, ':');)
        if (const auto path = std::filesystem::path(folder) / name; !folder.empty() && access(path.c_str(), X_OK) == 0)
            return path;
    return std::nullopt;
}

bool HasCapability(int capability) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return syscall(SYS_capget, &header, data) == 0 && (data[capability / 32].effective >> capability % 32 & 1) != 0;
}

bool KernelHasBtrfs() {
    std::ifstream known("/proc/filesystems");
    for (std::string line; std::getline(known, line);)
        if (line.ends_with("\tbtrfs"))
            return true;
    return false;
}

/// Runs the tool without a shell and answers what it wrote to its standard output; throws unless it succeeds.
std::string OutputOf(std::string_view tool, std::vector<std::string> arguments) {
    const std::optional<std::filesystem::path> program = FindProgram(tool);
    if (!program)
        Fail("there is no {}", tool);
    std::vector<char*> argv{const_cast<char*>(program->c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    int pipe[2];
    if (pipe2(pipe, O_CLOEXEC) != 0)
        Fail("cannot make a pipe: {}", SystemError());
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program->c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    char block[4096];
    for (long count = 0; error == 0 && (count = read(pipe[0], block, sizeof block)) != 0;)
        if (count > 0)
            output.append(block, count);
        else if (errno != EINTR)
            break;
    close(pipe[0]);
    if (error != 0)
        Fail("cannot run {}: {}", program->string(), std::strerror(error));
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("{} {} failed", program->string(), fmt::join(arguments, " "));
    return output;
}

/// The address in the file system's own space of the file's first block, as `filefrag -v` shows its first extent.
std::uint64_t FirstBlockOf(const std::filesystem::path& file) {
    const std::string map = OutputOf("filefrag", {"-v", file.string()});
    std::uint64_t blockBytes = 0, first = 0;
    bool isFound = false;
    std::istringstream lines(map);
    for (std::string line; std::getline(lines, line);) {
        // "File size of NAME is 3000 (1 block of 4096 bytes)"
        if (line.starts_with("File size of ") && line.ends_with(" bytes)")) {
            const std::size_t end = line.size() - std::string_view(" bytes)").size();
            blockBytes = std::strtoull(line.c_str() + line.rfind(' ', end - 1) + 1, nullptr, 10);
        }
        std::istringstream words(line);
        std::string extent, logical, logicalEnd, physical;
        // " 0: 0.. 0: 3328.. 3328: 1: last,eof"
        if (!isFound && words >> extent >> logical >> logicalEnd >> physical && extent == "0:" && logical == "0..") {
            if (line.find("inline") != std::string::npos || line.find("unknown") != std::string::npos)
                Fail("{} has no block of its own: {}", file.string(), line);
            first = std::strtoull(physical.c_str(), nullptr, 10);
            isFound = true;
        }
    }
    if (!isFound || blockBytes == 0)
        Fail("filefrag shows no extent of {}:\n{}", file.string(), map);
    return first * blockBytes;
}

} // namespace

std::optional<std::string> FailingDisk::Unavailable() {
    if (geteuid() != 0 || !HasCapability(CAP_SYS_ADMIN))
        return "it needs root, to mount a file system";
    if (access("/dev/loop-control", R_OK | W_OK) != 0)
        return "there is no loop device (/dev/loop-control: " + SystemError() + ")";
    for (const char* tool : Tools)
        if (!FindProgram(tool))
            return fmt::format("there is no {} (btrfs-progs, e2fsprogs)", tool);
    if (!KernelHasBtrfs())
        return "the kernel has no btrfs";
    return std::nullopt;
}

FailingDisk::FailingDisk() {
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Fail("cannot have a mount namespace of its own: {}", SystemError());
    const auto image = _work.Path / "image";
    _image = open(image.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_image < 0 || ftruncate(_image, ImageBytes) != 0)
        Fail("cannot make the image {}: {}", image.string(), SystemError());
    OutputOf("mkfs.btrfs", {"-q", "-f", image.string()});

    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0)
        Fail("cannot open /dev/loop-control: {}", SystemError());
    // Another process may take the free device first.
    for (int attempt = 0; _loop < 0 && attempt < 20; ++attempt) {
        const int number = ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0)
            break;
        _device = fmt::format("/dev/loop{}", number);
        if ((_loop = open(_device.c_str(), O_RDWR | O_CLOEXEC)) < 0)
            continue;
        loop_config config{};
        config.fd = std::uint32_t(_image);
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (ioctl(_loop, LOOP_CONFIGURE, &config) != 0) {
            close(_loop);
            _loop = -1;
        }
    }
    const std::string error = SystemError();
    close(control);
    if (_loop < 0)
        Fail("cannot attach the image to a loop device: {}", error);
    std::filesystem::create_directory(_root);
    Mount();
}

FailingDisk::~FailingDisk() {
    Unmount();
    if (_loop >= 0) {
        ioctl(_loop, LOOP_CLR_FD);
        close(_loop);
    }
    if (_image >= 0)
        close(_image);
}

void FailingDisk::Damage(const std::filesystem::path& file) {
    // Written out, so that the file has its extents and the device all that the file system holds.
    const int root = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0 || syncfs(root) != 0)
        Fail("cannot flush {}: {}", _root.string(), SystemError());
    close(root);
    const std::uint64_t logical = FirstBlockOf(_root / file);
    Unmount();

    constexpr std::size_t BlockBytes = 4096;
    int copies = 0;
    std::istringstream lines(
        OutputOf("btrfs-map-logical", {"-l", std::to_string(logical), "-b", std::to_string(BlockBytes), _device}));
    // "mirror 1 logical 13631488 physical 13631488 device /dev/loop0", for each copy.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mirror, number, logicalWord, physicalWord, deviceWord, device;
        std::uint64_t at = 0, physical = 0;
        if (!(words >> mirror >> number >> logicalWord >> at >> physicalWord >> physical >> deviceWord >> device) ||
            mirror != "mirror" || at != logical)
            continue;
        if (device != _device)
            Fail("{} lies on {}, not on {}", file.string(), device, _device);
        char block[BlockBytes];
        if (pread(_loop, block, BlockBytes, off_t(physical)) != long(BlockBytes))
            Fail("cannot read {} at {}: {}", _device, physical, SystemError());
        for (char& byte : block)
            byte = char(~byte);
        if (pwrite(_loop, block, BlockBytes, off_t(physical)) != long(BlockBytes))
            Fail("cannot write {} at {}: {}", _device, physical, SystemError());
        ++copies;
    }
    if (copies == 0)
        Fail("btrfs-map-logical finds no copy of {} at {}", file.string(), logical);
    if (fsync(_loop) != 0)
        Fail("cannot flush {}: {}", _device, SystemError());
    Mount();
}

void FailingDisk::Mount() {
    if (mount(_device.c_str(), _root.c_str(), "btrfs", 0, std::string(Options).c_str()) != 0)
        Fail("cannot mount {} with {}: {}", _device, Options, SystemError());
    _isMounted = true;
}

void FailingDisk::Unmount() {
    if (!_isMounted)
        return;
    // A process that has just ended may still hold files for a moment.
    for (int attempt = 0; umount2(_root.c_str(), 0) != 0; ++attempt) {
        if (errno != EBUSY || attempt == 500) {
            Log::Warning("cannot unmount {}: {}; it is detached", _root.string(), SystemError());
            umount2(_root.c_str(), MNT_DETACH);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _isMounted = false;
}

} // namespace QuorvexGames::Stress
