#include "stress/CutDisk.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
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

// The kernel's ext4 shutdown request, as its documentation gives it: _IOR('X', 125, __u32), and the flag that drops
// the journal's unwritten transactions.
constexpr unsigned long Ext4ShutdownRequest = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t Ext4ShutdownWithoutLogFlush = 0x2;

constexpr std::uintmax_t ImageBytes = 128 << 20;
/// Of the image, copied or compared at a time.
constexpr std::size_t ChunkBytes = 1 << 20;
/// For the writes that the device has been given to end; a loop device ends each in far less.
constexpr auto MostDeviceWait = std::chrono::seconds(10);
constexpr const char* ImageMaker = "mkfs.ext4";

std::string SystemError() {
    return std::strerror(errno);
}

std::optional<std::filesystem::path> FindProgram(std::string_view name) {
    std::string folders = getenv("PATH") ? getenv("PATH") : "";
    folders += ":/usr/sbin:/sbin"; // Where e2fsprogs puts it, which a user's PATH may lack.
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

bool KernelHasExt4() {
    std::ifstream known("/proc/filesystems");
    for (std::string line; std::getline(known, line);)
        if (line.ends_with("\text4"))
            return true;
    return false;
}

/// Runs it without a shell, its output left out; throws unless it succeeds.
void RunProgram(const std::filesystem::path& program, std::vector<std::string> arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        Fail("cannot run {}: {}", program.string(), std::strerror(error));
    int status = 0;
    while (waitpid(process, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        Fail("{} failed", program.string());
}

} // namespace

std::optional<std::string> CutDisk::Unavailable() {
    if (geteuid() != 0 || !HasCapability(CAP_SYS_ADMIN))
        return "it needs root, to mount a file system";
    if (access("/dev/loop-control", R_OK | W_OK) != 0)
        return "there is no loop device (/dev/loop-control: " + SystemError() + ")";
    if (!FindProgram(ImageMaker))
        return fmt::format("there is no {} (e2fsprogs)", ImageMaker);
    if (!KernelHasExt4())
        return "the kernel has no ext4";
    if (const auto reason = Throttle::Unavailable())
        return "a cut holds the writes that the device has not taken, but " + *reason;
    return std::nullopt;
}

CutDisk::CutDisk(std::string options, int writesPerSecond) : _options(std::move(options)) {
    // In a mount namespace of this process's own, the mount goes when the last process in it does, however that
    // ends, and the loop device with it; nothing else on the machine sees it.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        Fail("cannot have a mount namespace of its own: {}", SystemError());
    const auto image = _work.Path / "image";
    _image = open(image.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_image < 0 || ftruncate(_image, ImageBytes) != 0)
        Fail("cannot make the image {}: {}", image.string(), SystemError());
    RunProgram(*FindProgram(ImageMaker), {"-q", "-F", "-b", "4096", image.string()});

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
    const auto kept = _work.Path / "at-the-cut";
    _atTheCut = open(kept.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_atTheCut < 0)
        Fail("cannot make {}: {}", kept.string(), SystemError());
    _writers.emplace(_device, writesPerSecond);
    std::filesystem::create_directory(_root);
    Mount();
}

CutDisk::~CutDisk() {
    Unmount();
    if (_atTheCut >= 0)
        close(_atTheCut);
    if (_loop >= 0) {
        ioctl(_loop, LOOP_CLR_FD);
        close(_loop);
    }
    if (_image >= 0)
        close(_image);
}

void CutDisk::Flush() {
    CallOnRoot("flush", [](int root) { return syncfs(root); });
}

std::chrono::steady_clock::time_point CutDisk::Cut() {
    // Whatever fails, the held writes must go on, or the processes that wait for them could not end.
    struct Holding {
        Throttle& Writers;
        explicit Holding(Throttle& writers) : Writers(writers) { Writers.Hold(); }
        ~Holding() { Writers.Release(); }
    } const holding(*_writers);
    std::uint32_t flags = Ext4ShutdownWithoutLogFlush;
    CallOnRoot("shut down", [&](int root) { return ioctl(root, Ext4ShutdownRequest, &flags); });
    const auto at = std::chrono::steady_clock::now();
    // The file system gives the device nothing more; what it has been given lands, as a disk finishes the write
    // under way when the power goes.
    WaitForTheDevice();
    KeepTheImage();
    return at;
}

void CutDisk::WaitForTheDevice() const {
    // Writes that the device has begun and not finished, as the block layer counts them: "reads writes".
    const auto inFlight = std::filesystem::path("/sys/block") / std::filesystem::path(_device).filename() / "inflight";
    const auto until = std::chrono::steady_clock::now() + MostDeviceWait;
    // A write on its way from the queue to the device is counted a moment later, so none must be seen a few times.
    for (int quiet = 0; quiet < 3;) {
        std::ifstream counts(inFlight);
        long reads = 0, writes = -1;
        counts >> reads >> writes;
        if (writes < 0)
            Fail("cannot read {}", inFlight.string());
        quiet = writes == 0 ? quiet + 1 : 0;
        if (std::chrono::steady_clock::now() > until)
            Fail("{} did not finish its writes", _device);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CutDisk::KeepTheImage() {
    // Only the parts of the image that hold data: the rest of a fresh file system is holes.
    if (ftruncate(_atTheCut, 0) != 0 || ftruncate(_atTheCut, off_t(ImageBytes)) != 0)
        Fail("cannot keep the image: {}", SystemError());
    std::vector<char> chunk(ChunkBytes);
    for (off_t data = lseek(_image, 0, SEEK_DATA); data >= 0 && std::uintmax_t(data) < ImageBytes;
         data = lseek(_image, data, SEEK_DATA)) {
        const off_t hole = lseek(_image, data, SEEK_HOLE);
        while (data < hole) {
            const long read = pread(_image, chunk.data(), std::min<off_t>(off_t(ChunkBytes), hole - data), data);
            if (read <= 0 || pwrite(_atTheCut, chunk.data(), std::size_t(read), data) != read)
                Fail("cannot keep the image: {}", SystemError());
            data += read;
        }
    }
    _isCut = true;
}

void CutDisk::PutBackTheImage() {
    // The device's own cache is written out and let go, so that the file system reads the image as it is put back.
    if (fsync(_loop) != 0 || ioctl(_loop, BLKFLSBUF, 0) != 0)
        Fail("cannot flush {}: {}", _device, SystemError());
    std::vector<char> now(ChunkBytes), then(ChunkBytes);
    for (off_t at = 0; std::uintmax_t(at) < ImageBytes; at += off_t(ChunkBytes)) {
        if (pread(_image, now.data(), ChunkBytes, at) != long(ChunkBytes) ||
            pread(_atTheCut, then.data(), ChunkBytes, at) != long(ChunkBytes))
            Fail("cannot read the image: {}", SystemError());
        if (now != then && pwrite(_image, then.data(), ChunkBytes, at) != long(ChunkBytes))
            Fail("cannot put the image back: {}", SystemError());
    }
    if (ioctl(_loop, BLKFLSBUF, 0) != 0)
        Fail("cannot flush {}: {}", _device, SystemError());
    _isCut = false;
}

void CutDisk::CallOnRoot(std::string_view what, const std::function<int(int root)>& call) const {
    const int root = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isDone = root >= 0 && call(root) == 0;
    const std::string error = SystemError();
    if (root >= 0)
        close(root);
    if (!isDone)
        Fail("cannot {} the file system on {}: {}", what, _device, error);
}

void CutDisk::Remount() {
    Unmount();
    if (_isCut)
        PutBackTheImage();
    Mount();
}

void CutDisk::Mount() {
    if (mount(_device.c_str(), _root.c_str(), "ext4", 0, _options.c_str()) != 0)
        Fail("cannot mount {} with {}: {}", _device, _options, SystemError());
    _isMounted = true;
}

void CutDisk::Unmount() {
    if (!_isMounted)
        return;
    // A process that has just been killed may still hold files for a moment.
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
