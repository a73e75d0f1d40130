/*
 * Mounts a tmpfs of a set size and fills it through one filler file, whose length decides how much
 * room is left. The constructor enters the mount namespace before it mounts, so the mount lands in
 * that namespace; the filler can then be grown and deleted in turn until the destructor unmounts.
 * A mount, open or fill that the system refuses ends in Fail with its error.
 */
#include "stress/SmallDisk.h"

#include "stress/Machine.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <vector>

namespace QuorvexGames::Stress {

std::optional<std::string> SmallDisk::Unavailable() {
    if (!MayMount())
        return "it needs root, to mount a file system";
    if (!KernelHas("tmpfs"))
        return "the kernel has no tmpfs";
    return std::nullopt;
}

SmallDisk::SmallDisk(std::uintmax_t bytes) {
    EnterMountNamespace();
    std::filesystem::create_directory(_root);
    const std::string options = fmt::format("size={},mode=0755", bytes);
    if (mount("valdrune-small", _root.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
        Fail("cannot mount a tmpfs with {}: {}", options, SystemError());
    _isMounted = true;
}

SmallDisk::~SmallDisk() {
    // A plain unmount is refused while something still uses the mount; MNT_DETACH then takes it
    // out of the tree at once. Both come before the member _work is destroyed.
    if (_isMounted && umount2(_root.c_str(), 0) != 0)
        umount2(_root.c_str(), MNT_DETACH);
}

std::uintmax_t SmallDisk::FreePages() const {
    struct statvfs counts{};
    if (statvfs(_root.c_str(), &counts) != 0)
        Fail("cannot count the free space of {}: {}", _root.string(), SystemError());
    return counts.f_bavail * counts.f_frsize / sysconf(_SC_PAGESIZE);
}

std::uintmax_t SmallDisk::Fill(std::uintmax_t pagesLeft) const {
    const int filler = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (filler < 0)
        Fail("cannot make {}: {}", Filler().string(), SystemError());
    const std::size_t page = sysconf(_SC_PAGESIZE);
    const std::vector<char> block(page * 256, 'f');
    // Large steps first, then a page at a time, until not one byte more fits.
    for (std::size_t step = block.size(); step >= 1; step = step > page ? page : step / 2)
        while (write(filler, block.data(), step) == long(step)) {
        }
    // The last step is a single byte, which cannot be written in part, so the loop ends on a
    // failed write and errno is that write's.
    if (errno != ENOSPC)
        Fail("cannot fill {}: {}", Filler().string(), SystemError());
    struct stat filled{};
    fstat(filler, &filled);
    // With 4096-byte pages, a filler of 40960 bytes and 3 pages to leave, 28672 bytes (7 pages)
    // stay. Asking for more than the filler holds empties it.
    const off_t kept = filled.st_size - off_t(pagesLeft * page);
    if (ftruncate(filler, std::max<off_t>(0, kept - kept % off_t(page))) != 0)
        Fail("cannot give back {} pages: {}", pagesLeft, SystemError());
    close(filler);
    return FreePages();
}

void SmallDisk::Free() const {
    std::filesystem::remove(Filler());
}

} // namespace QuorvexGames::Stress
