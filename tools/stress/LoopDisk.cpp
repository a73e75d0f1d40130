/*
 * Builds a throwaway file system: the constructor makes a folder, formats an image file in it,
 * attaches that to a loop device and mounts it, and the destructor undoes this in reverse.
 * Unavailable can be asked beforehand what is missing for it. In between, Unmount and Mount may
 * take turns on the same device, with _isMounted keeping track.
 */
#include "stress/LoopDisk.h"

#include "stress/Machine.h"

#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <thread>

namespace QuorvexGames::Stress {

std::optional<std::string> LoopDisk::Unavailable(const LoopDiskKind& kind, const std::vector<std::string>& tools,
                                                 std::string_view package) {
    if (!MayMount())
        return "it needs root, to mount a file system";
    if (access("/dev/loop-control", R_OK | W_OK) != 0)
        return "there is no loop device (/dev/loop-control: " + SystemError() + ")";
    if (!FindProgram(kind.Maker))
        return fmt::format("there is no {} ({})", kind.Maker, package);
    for (const std::string& tool : tools)
        if (!FindProgram(tool))
            return fmt::format("there is no {} ({})", tool, package);
    if (!KernelHas(kind.FileSystem))
        return fmt::format("the kernel has no {}", kind.FileSystem);
    return std::nullopt;
}

namespace {

/// Where memory holds files: a tmpfs that every Linux machine mounts.
const std::filesystem::path Memory = "/dev/shm";

} // namespace

LoopDisk::Scratch::Scratch(bool isInMemory) {
    // Falls back to the system's temporary folder when /dev/shm is missing or closed to this
    // process. Making an entry in a folder takes both write and search permission.
    const bool inMemory = isInMemory && access(Memory.c_str(), W_OK | X_OK) == 0;
    std::string name = (inMemory ? Memory : std::filesystem::temp_directory_path()) / "valdrune-disk-XXXXXX";
    // mkdtemp replaces the X's in name itself, so Path is taken from it only afterwards.
    if (!mkdtemp(name.data()))
        Fail("cannot make {}: {}", name, SystemError());
    Path = name;
}

LoopDisk::Scratch::~Scratch() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(Path, error);
}

LoopDisk::LoopDisk(LoopDiskKind kind) : _kind(std::move(kind)), _work(_kind.IsInMemory) {
    // Has to come before the mount, which would otherwise show up in the namespace that the
    // process started in.
    EnterMountNamespace();
    const auto image = _work.Path / "image";
    _image = open(image.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_image < 0 || ftruncate(_image, off_t(_kind.ImageBytes)) != 0)
        Fail("cannot make the image {}: {}", image.string(), SystemError());
    std::vector<std::string> arguments = _kind.MakerArguments;
    arguments.push_back(image.string());
    OutputOf(_kind.Maker, std::move(arguments));

    const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
    if (control < 0)
        Fail("cannot open /dev/loop-control: {}", SystemError());
    // Another process may take the free device first.
    for (int attempt = 0; _loop < 0 && attempt < 20; ++attempt) {
        // The kernel names a free device without reserving it. Whoever configures it first has it;
        // the loser asks again, for 20 attempts at most.
        const int number = ioctl(control, LOOP_CTL_GET_FREE);
        if (number < 0)
            break;
        _device = fmt::format("/dev/loop{}", number);
        if ((_loop = open(_device.c_str(), O_RDWR | O_CLOEXEC)) < 0)
            continue;
        loop_config config{};
        config.fd = std::uint32_t(_image);
        // The kernel detaches the device by itself once its last user is gone.
        config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
        if (ioctl(_loop, LOOP_CONFIGURE, &config) != 0) {
            close(_loop);
            // Back to -1, which keeps the loop trying.
            _loop = -1;
        }
    }
    // Taken before close, which may change errno.
    const std::string error = SystemError();
    close(control);
    if (_loop < 0)
        Fail("cannot attach the image to a loop device: {}", error);
    std::filesystem::create_directory(_root);
    Mount();
}

LoopDisk::~LoopDisk() {
    // The mount keeps the device busy, so it goes first. The folder with the image goes last,
    // since _work is destroyed after this body.
    Unmount();
    if (_loop >= 0) {
        ioctl(_loop, LOOP_CLR_FD);
        close(_loop);
    }
    if (_image >= 0)
        close(_image);
}

void LoopDisk::Mount() {
    if (mount(_device.c_str(), _root.c_str(), _kind.FileSystem.c_str(), 0, _kind.Options.c_str()) != 0)
        Fail("cannot mount {} with {}: {}", _device, _kind.Options, SystemError());
    // Set only on success, so Unmount does nothing after a failed mount.
    _isMounted = true;
}

void LoopDisk::Unmount() {
    if (!_isMounted)
        return;
    // A process that has just been killed may still hold files for a moment.
    for (int attempt = 0; umount2(_root.c_str(), 0) != 0; ++attempt) {
        // Only a busy mount is worth waiting for: 500 pauses of 10 ms make about 5 s. Any other
        // error gives up at once.
        if (errno != EBUSY || attempt == 500) {
            Log::Warning("cannot unmount {}: {}; it is detached", _root.string(), SystemError());
            umount2(_root.c_str(), MNT_DETACH);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _isMounted = false;
}

void LoopDisk::Flush() const {
    // syncfs finds the file system through a descriptor on it. While nothing is mounted, this path
    // is a plain folder of the file system around it.
    const int root = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isDone = root >= 0 && syncfs(root) == 0;
    const std::string error = SystemError();
    if (root >= 0)
        close(root);
    if (!isDone)
        Fail("cannot flush the file system on {}: {}", _device, error);
}

} // namespace QuorvexGames::Stress
