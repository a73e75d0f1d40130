#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

namespace QuorvexGames::Engine {

/// The system calls that read and change the saves' files: those that take a name take it relative to the folder's
/// descriptor `at`, the others a descriptor that one of them opened. Every write, sync and rename of the saves, and
/// every read of their content, goes through them, so that tests can put failing ones in their place and fail a
/// commit, or a start, at any of its steps. Each answers as the call it stands for, with `errno` set on failure. What
/// changes no content of the saves goes to the system itself: looking at what stands at a name, listing a folder,
/// closing a file (but the temporary file of a write, whose close is a step of it), and removing the temporary file of
/// a write that failed; so do the folder's lock and the lines that `DataFolder::Append` adds to files that are no
/// saves.
struct SystemCalls {
    /// The calls of the system itself, as the game makes them.
    static SystemCalls OfTheSystem();

    std::function<int(int at, const char* name)> Create; ///< Opens for writing, made empty.
    std::function<long(int file, const void* bytes, std::size_t size)> Write;
    std::function<int(int file)> Close;
    std::function<int(int at, const char* from, const char* to)> Rename;
    std::function<int(int at, const char* name)> MakeFolder;
    std::function<int(int at, const char* name)> Open; ///< Opens for reading; a folder too.
    /// Reads from the file's offset on, as `read` does. Every read of the saves goes through it, so that tests can fail
    /// any of them as a failing disk does.
    std::function<long(int file, void* bytes, std::size_t size)> Read;
    std::function<int(int file)> Sync; ///< Until the file's data, or a folder's entries, are on the disk.
    /// Opens for reading and for writing in place, made if missing and never emptied.
    std::function<int(int at, const char* name)> OpenForUpdate;
    /// Writes at that offset, leaving the rest of the file as it is.
    std::function<long(int file, const void* bytes, std::size_t size, off_t offset)> WriteAt;
    /// Until the file's data, and as much of its metadata as reading them back needs, are on the disk.
    std::function<int(int file)> SyncData;
    /// Gives the file the blocks of its first `size` bytes, so that writing them later needs no free space; fails
    /// with EOPNOTSUPP where the file system cannot.
    std::function<int(int file, off_t size)> Reserve;

    /// Calls `visit(call, name)` for each of them, with its name in words ("write at"), in the order above: for what
    /// stands between the folder and the system, as a test's failing calls do.
    template <class Visit>
    void EachCall(Visit&& visit) {
        visit(Create, "create");
        visit(Write, "write");
        visit(Close, "close");
        visit(Rename, "rename");
        visit(MakeFolder, "make folder");
        visit(Open, "open");
        visit(Read, "read");
        visit(Sync, "sync");
        visit(OpenForUpdate, "open for update");
        visit(WriteAt, "write at");
        visit(SyncData, "sync data");
        visit(Reserve, "reserve");
    }
};

} // namespace QuorvexGames::Engine
