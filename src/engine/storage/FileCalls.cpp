/*
 * Works on the saves' files by name under one open folder descriptor, so the folder's own path is
 * not resolved again for each call. Failures come back in two ways: ReadAt and FingerprintAt
 * throw, while the listing and the writes answer an errno value, with 0 for success. WriteWhole
 * joins the steps of a write, and a SyncFolder after it is what makes its rename last through a
 * power cut. As errors travel in errno, each must be read before another call can change it.
 */
#include "engine/storage/FileCalls.h"

#include "engine/base/Log.h"
#include "engine/storage/JournalSlot.h"

#include <fmt/format.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <system_error>

/// The calls on files as FileCalls.h promises them: a file replaced whole or not at all, nothing deleted that was not
/// written here, and a read that fails for another cause than the content reported as such.

namespace QuorvexGames::Engine {

SystemCalls SystemCalls::OfTheSystem() {
    return {
        .Create =
            [](int at, const char* name) {
                // O_NOFOLLOW makes the open fail with ELOOP where a symbolic link stands at the
                // name, so the write cannot reach the link's target; IsInTheWay counts that error.
                return openat(at, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
            },
        .Write = write,
        .Close = close,
        .Rename = [](int at, const char* from, const char* to) { return renameat(at, from, at, to); },
        .MakeFolder = [](int at, const char* name) { return mkdirat(at, name, 0700); },
        .Open = [](int at, const char* name) { return openat(at, name, O_RDONLY | O_CLOEXEC); },
        .Read = read,
        .Sync = fsync,
        .OpenForUpdate =
            [](int at, const char* name) { return openat(at, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600); },
        .WriteAt = pwrite,
        .SyncData = fdatasync,
        .Reserve = [](int file, off_t size) { return fallocate(file, 0, 0, size); },
    };
}

namespace Saving {

namespace fs = std::filesystem;

// The names end up in C calls through c_str(), which stop at the first null byte: "a\0b" would
// reach the file "a", so such a name is refused too.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

[[noreturn]] void ThrowSystemError(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

// The link itself is looked at and not its target, so a dangling link counts as standing there.
bool Exists(int folder, const std::string& name) {
    struct stat ignored{};
    return fstatat(folder, name.c_str(), &ignored, AT_SYMLINK_NOFOLLOW) == 0;
}

int ListFiles(int folder, const std::string& subfolder,
              const std::function<void(const std::string& name, const struct stat& status)>& each) {
    const int listed =
        openat(folder, subfolder.empty() ? "." : subfolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    // On success the stream owns the descriptor, and closedir closes both, also when `each`
    // throws. On failure the descriptor is still ours, and a null pointer runs no deleter, hence
    // the close by hand below.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(listed >= 0 ? fdopendir(listed) : nullptr, closedir);
    if (!entries) {
        const int failure = errno;
        if (listed >= 0)
            close(listed);
        return failure;
    }
    while (const dirent* entry = readdir(entries.get())) {
        const std::string name = subfolder.empty() ? entry->d_name : fmt::format("{}/{}", subfolder, entry->d_name);
        struct stat status{};
        // An entry that went away since it was listed fails the status call and is passed over;
        // folders, links, "." and ".." are no regular files.
        if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
            each(name, status);
    }
    return 0;
}

std::optional<std::string> ReadAt(const SystemCalls& system, int folder, const std::string& name, const fs::path& shown,
                                  std::uintmax_t most) {
    struct stat status{};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // ENOTDIR means that a part of the path before the last is no folder, so there can be no
        // file under it either.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        ThrowSystemError(errno, shown);
    }
    if (!S_ISREG(status.st_mode))
        throw DamagedFile(fmt::format("{}: there is no file at its name", shown.string()));
    if (std::uintmax_t(status.st_size) > most)
        throw DamagedFile(fmt::format("{}: larger than {} bytes", shown.string(), most));
    const int file = system.Open(folder, name.c_str());
    // The file can go away between the status call and this open, which is the same answer as
    // never having been there.
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        ThrowSystemError(errno, shown);

    std::string content;
    char block[16384];
    long count = 0;
    // The size was checked earlier and the file may have grown, so the bound is kept here again.
    // With `most` at 20000, a full block gives 16384 and a second one 32768, which ends the loop
    // and is refused below; a file of exactly 20000 bytes goes on to the read that answers 0. An
    // interrupted read adds nothing and is tried again.
    while (content.size() <= most &&
           ((count = system.Read(file, block, sizeof block)) > 0 || (count < 0 && errno == EINTR)))
        if (count > 0)
            content.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        ThrowSystemError(error, shown);
    if (content.size() > most)
        throw DamagedFile(fmt::format("{}: larger than {} bytes", shown.string(), most));
    return content;
}

std::string FingerprintAt(const SystemCalls& system, int folder, const std::string& name, std::uintmax_t most,
                          std::optional<std::string>* content) {
    try {
        std::optional<std::string> read = ReadAt(system, folder, name, name, most);
        // Taken before the content is moved out to the caller, as the move leaves `read` without
        // it.
        std::string fingerprint = Fingerprint(read);
        if (content)
            *content = std::move(read);
        return fingerprint;
    } catch (const std::system_error&) {
        // This handler has to stand before the one for std::exception, its base, or a failing disk
        // would be recorded as a damaged file.
        throw; // Not the content: the caller stops.
    } catch (const std::exception&) {
        return std::string(UnreadableFingerprint);
    }
}

bool MoveAsideAt(const SystemCalls& system, int folder, std::string_view name) {
    std::string aside = fmt::format("{}.unreadable", name);
    // rename replaces a file at its target without a word, so a free name is looked for first:
    // "a.unreadable", then "a.unreadable-2", "a.unreadable-3".
    for (int copy = 2; Exists(folder, aside); ++copy)
        aside = fmt::format("{}.unreadable-{}", name, copy);
    return system.Rename(folder, std::string(name).c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

bool ClearTheWay(const SystemCalls& system, int folder, const std::string& name, bool isFolder) {
    struct stat status{};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    if (isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))
        return true;
    Log::Warning("{} stands in the way of the saves, and is moved aside", name);
    // When this answers false, errno still holds the rename's error and WriteWhole returns it, so
    // no call that may change errno belongs after it.
    return MoveAsideAt(system, folder, name);
}

// Answers false for 0 as well, which is how WriteWhole leaves its loop after a success.
bool IsInTheWay(int error) {
    return error == EISDIR || error == ENOTDIR || error == ELOOP || error == ENOTEMPTY || error == EEXIST;
}

int WriteInFull(std::string_view bytes, const std::function<long(std::string_view rest, std::size_t done)>& write) {
    // A write may take fewer bytes than it is given. Of 10 bytes with 4 taken, the next call gets
    // the other 6 and a `done` of 4. After EINTR the same rest is offered again, and empty content
    // makes no call at all.
    for (std::string_view rest = bytes; !rest.empty();) {
        if (const long written = write(rest, bytes.size() - rest.size()); written >= 0)
            rest.remove_prefix(written);
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

int WriteAll(const SystemCalls& system, int file, std::string_view content) {
    return WriteInFull(
        content, [&](std::string_view rest, std::size_t) { return system.Write(file, rest.data(), rest.size()); });
}

int WriteWhole(const SystemCalls& system, int folder, const std::string& name, std::string_view content) {
    const std::string temporary = name + ".tmp";
    int error = 0;
    // Something can come to stand at either name after the check, so a failure that IsInTheWay
    // knows earns one more round, which clears the names again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ClearTheWay(system, folder, temporary) || !ClearTheWay(system, folder, name))
            return errno;
        const int file = system.Create(folder, temporary.c_str());
        if (file < 0) {
            error = errno;
        } else {
            error = WriteAll(system, file, content);
            // The data must reach the disk before the rename, or a power cut could leave the name
            // on a file whose content never arrived.
            if (error == 0 && system.Sync(file) != 0)
                error = errno;
            // The close stands first in the condition so that it runs after a failed write too;
            // its own error counts only when there was none before.
            if (system.Close(file) != 0 && error == 0)
                error = errno;
            if (error == 0 && system.Rename(folder, temporary.c_str(), name.c_str()) != 0)
                error = errno;
            if (error != 0)
                unlinkat(folder, temporary.c_str(), 0);
        }
        if (!IsInTheWay(error))
            break;
    }
    return error;
}

int SyncFolder(const SystemCalls& system, int folder, std::string_view name) {
    if (name.empty())
        return system.Sync(folder) == 0 ? 0 : errno;
    const int subfolder = system.Open(folder, std::string(name).c_str());
    if (subfolder < 0)
        return errno;
    // The error is taken before close, which may set errno itself.
    const int error = system.Sync(subfolder) == 0 ? 0 : errno;
    close(subfolder);
    return error;
}

} // namespace Saving

} // namespace QuorvexGames::Engine
