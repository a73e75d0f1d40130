#include "stress/CutDisk.h"

#include "stress/Machine.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <fstream>
#include <thread>
#include <vector>

namespace QuorvexGames::Stress {

namespace {

// The kernel's ext4 shutdown request, as its documentation gives it: _IOR('X', 125, __u32), and the flag that drops
// the journal's unwritten transactions.
constexpr unsigned long Ext4ShutdownRequest = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t Ext4ShutdownWithoutLogFlush = 0x2;

/// Of the image, copied or compared at a time.
constexpr std::size_t ChunkBytes = 1 << 20;
/// For the writes that the device has been given to end; a loop device ends each in far less.
constexpr auto MostDeviceWait = std::chrono::seconds(10);

LoopDiskKind Ext4(std::string options) {
    return {"ext4", 128 << 20, "mkfs.ext4", {"-q", "-F", "-b", "4096"}, std::move(options), true};
}

} // namespace

std::optional<std::string> CutDisk::Unavailable() {
    if (auto reason = LoopDisk::Unavailable(Ext4({}), {}, "e2fsprogs"))
        return reason;
    if (const auto reason = Throttle::Unavailable())
        return "a cut holds the writes that the device has not taken, but " + *reason;
    return std::nullopt;
}

CutDisk::CutDisk(std::string options, int writesPerSecond) : _disk(Ext4(std::move(options))) {
    const auto kept = _disk.Folder() / "at-the-cut";
    _atTheCut = open(kept.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (_atTheCut < 0)
        Fail("cannot make {}: {}", kept.string(), SystemError());
    _writers.emplace(_disk.Device(), writesPerSecond);
}

CutDisk::~CutDisk() {
    if (_atTheCut >= 0)
        close(_atTheCut);
}

CutDisk::Moments CutDisk::Cut() {
    // Whatever fails, the held writes must go on, or the processes that wait for them could not end.
    struct Holding {
        Throttle& Writers;
        std::chrono::steady_clock::time_point At;
        explicit Holding(Throttle& writers) : Writers(writers) {
            At = std::chrono::steady_clock::now();
            Writers.Hold();
        }
        ~Holding() { Writers.Release(); }
    } const holding(*_writers);
    // The processes that joined play on until the shutdown, but none of their writes lands from the hold on.
    ShutDown();
    const Moments at{holding.At, std::chrono::steady_clock::now()};
    // The file system gives the device nothing more; what it has been given lands, as a disk finishes the write
    // under way when the power goes.
    WaitForTheDevice();
    KeepTheImage();
    return at;
}

void CutDisk::WaitForTheDevice() const {
    // Writes that the device has begun and not finished, as the block layer counts them: "reads writes".
    const auto inFlight =
        std::filesystem::path("/sys/block") / std::filesystem::path(_disk.Device()).filename() / "inflight";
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
            Fail("{} did not finish its writes", _disk.Device());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CutDisk::KeepTheImage() {
    const int image = _disk.Image();
    const auto imageBytes = _disk.ImageBytes();
    // Only the parts of the image that hold data: the rest of a fresh file system is holes.
    if (ftruncate(_atTheCut, 0) != 0 || ftruncate(_atTheCut, off_t(imageBytes)) != 0)
        Fail("cannot keep the image: {}", SystemError());
    std::vector<char> chunk(ChunkBytes);
    for (off_t data = lseek(image, 0, SEEK_DATA); data >= 0 && std::uintmax_t(data) < imageBytes;
         data = lseek(image, data, SEEK_DATA)) {
        const off_t hole = lseek(image, data, SEEK_HOLE);
        while (data < hole) {
            const long read = pread(image, chunk.data(), std::min<off_t>(off_t(ChunkBytes), hole - data), data);
            if (read <= 0 || pwrite(_atTheCut, chunk.data(), std::size_t(read), data) != read)
                Fail("cannot keep the image: {}", SystemError());
            data += read;
        }
    }
    _isCut = true;
}

void CutDisk::PutBackTheImage() {
    const int image = _disk.Image(), loop = _disk.Loop();
    const auto imageBytes = _disk.ImageBytes();
    // The device's own cache is written out and let go, so that the file system reads the image as it is put back.
    if (fsync(loop) != 0 || ioctl(loop, BLKFLSBUF, 0) != 0)
        Fail("cannot flush {}: {}", Device(), SystemError());
    std::vector<char> now(ChunkBytes), then(ChunkBytes);
    for (off_t at = 0; std::uintmax_t(at) < imageBytes; at += off_t(ChunkBytes)) {
        if (pread(image, now.data(), ChunkBytes, at) != long(ChunkBytes) ||
            pread(_atTheCut, then.data(), ChunkBytes, at) != long(ChunkBytes))
            Fail("cannot read the image: {}", SystemError());
        if (now != then && pwrite(image, then.data(), ChunkBytes, at) != long(ChunkBytes))
            Fail("cannot put the image back: {}", SystemError());
    }
    if (ioctl(loop, BLKFLSBUF, 0) != 0)
        Fail("cannot flush {}: {}", Device(), SystemError());
    _isCut = false;
}

void CutDisk::ShutDown() const {
    const int root = open(Root().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    std::uint32_t flags = Ext4ShutdownWithoutLogFlush;
    const bool isDone = root >= 0 && ioctl(root, Ext4ShutdownRequest, &flags) == 0;
    const std::string error = SystemError();
    if (root >= 0)
        close(root);
    if (!isDone)
        Fail("cannot shut down the file system on {}: {}", Device(), error);
}

void CutDisk::Remount() {
    _disk.Unmount();
    if (_isCut)
        PutBackTheImage();
    _disk.Mount();
}

} // namespace QuorvexGames::Stress
