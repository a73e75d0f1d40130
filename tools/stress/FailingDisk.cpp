#include "stress/FailingDisk.h"

#include "stress/Machine.h"

#include <unistd.h>

#include <sstream>

namespace QuorvexGames::Stress {

namespace {

/// Above the least that mkfs.btrfs takes (about 110 MiB), with room for an advanced player's folder. Sparse.
const LoopDiskKind Btrfs{"btrfs", 160 << 20, "mkfs.btrfs", {"-q", "-f"}, "max_inline=0"};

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
    return LoopDisk::Unavailable(Btrfs, {"btrfs-map-logical", "filefrag"}, "btrfs-progs, e2fsprogs");
}

FailingDisk::FailingDisk() : _disk(Btrfs) {}

void FailingDisk::Damage(const std::filesystem::path& file) {
    // Written out, so that the file has its extents and the device all that the file system holds.
    _disk.Flush();
    const std::uint64_t logical = FirstBlockOf(Root() / file);
    _disk.Unmount();

    constexpr std::size_t BlockBytes = 4096;
    int copies = 0;
    std::istringstream lines(OutputOf(
        "btrfs-map-logical", {"-l", std::to_string(logical), "-b", std::to_string(BlockBytes), _disk.Device()}));
    // "mirror 1 logical 13631488 physical 13631488 device /dev/loop0", for each copy.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string mirror, number, logicalWord, physicalWord, deviceWord, device;
        std::uint64_t at = 0, physical = 0;
        if (!(words >> mirror >> number >> logicalWord >> at >> physicalWord >> physical >> deviceWord >> device) ||
            mirror != "mirror" || at != logical)
            continue;
        if (device != _disk.Device())
            Fail("{} lies on {}, not on {}", file.string(), device, _disk.Device());
        char block[BlockBytes];
        if (pread(_disk.Loop(), block, BlockBytes, off_t(physical)) != long(BlockBytes))
            Fail("cannot read {} at {}: {}", _disk.Device(), physical, SystemError());
        for (char& byte : block)
            byte = char(~byte);
        if (pwrite(_disk.Loop(), block, BlockBytes, off_t(physical)) != long(BlockBytes))
            Fail("cannot write {} at {}: {}", _disk.Device(), physical, SystemError());
        ++copies;
    }
    if (copies == 0)
        Fail("btrfs-map-logical finds no copy of {} at {}", file.string(), logical);
    if (fsync(_disk.Loop()) != 0)
        Fail("cannot flush {}: {}", _disk.Device(), SystemError());
    _disk.Mount();
}

} // namespace QuorvexGames::Stress
