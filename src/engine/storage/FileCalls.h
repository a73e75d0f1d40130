#pragma once

#include "engine/storage/SystemCalls.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The calls on the saves' files, over `SystemCalls`, all relative to the locked folder. A file is replaced whole or
/// not at all: its content goes to a temporary file, written in full, checked and synced before it takes the name, so
/// that a cut at any moment leaves the old content or the new one there. Nothing that the saves hold is ever deleted:
/// a damaged file, and whatever stands in the way of a name, is moved aside, and only the temporary file of a write
/// that failed is removed. A file that cannot be read for another cause than its content is reported as a system
/// error, never taken for a damaged one. Private to the storage.

namespace QuorvexGames::Engine::Saving {

/// Content that a record must not be read from: no file stands at its name, or it is far too large.
class DamagedFile final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A name that stays inside the folder: no separator, and not "." or "..".
bool IsPlainName(std::string_view name);

[[noreturn]] void ThrowSystemError(int error, const std::filesystem::path& path);

bool Exists(int folder, const std::string& name);

/// Calls `each` with the name and the status of every regular file in the folder, or in a subfolder of it (its name
/// then comes first in each name). Answers 0, or the `errno` of a folder that cannot be listed, such as ENOENT, ENOTDIR
/// or ELOOP where it is no folder. What `each` throws ends the listing.
int ListFiles(int folder, const std::string& subfolder,
              const std::function<void(const std::string& name, const struct stat& status)>& each);

/// The whole file, or none when there is none. Throws `DamagedFile` when what stands at the name is no file or is
/// larger than `most`, before it reads any of it, and `std::system_error`, naming it as `shown`, when it cannot be
/// read.
std::optional<std::string> ReadAt(const SystemCalls& system, int folder, const std::string& name,
                                  const std::filesystem::path& shown, std::uintmax_t most);

/// What a journal records of the file, read as `ReadAt` does: "absent", its size and digest, or "unreadable" when it is
/// damaged. Its content too, when asked for and it can be read. Throws `std::system_error` as `ReadAt` does.
std::string FingerprintAt(const SystemCalls& system, int folder, const std::string& name, std::uintmax_t most,
                          std::optional<std::string>* content = nullptr);

/// Moves the file to its name with ".unreadable" added, or "-2" and on after that while one stands there. Answers
/// whether nothing stands at the name any more.
bool MoveAsideAt(const SystemCalls& system, int folder, std::string_view name);

/// Moves aside whatever stands at the name that is not a regular file (or, for a folder, not a folder), so that a file
/// can be written there. Answers whether the name is free of it.
bool ClearTheWay(const SystemCalls& system, int folder, const std::string& name, bool isFolder = false);

/// The failures of a call on a name where something else than a file stands.
bool IsInTheWay(int error);

/// Hands `write` the bytes that are left, and how many were written before them, until it has written all of them; it
/// answers as `write` does. Answers 0, or the `errno` of the call that failed.
int WriteInFull(std::string_view bytes, const std::function<long(std::string_view rest, std::size_t done)>& write);

/// The same through `SystemCalls::Write`.
int WriteAll(const SystemCalls& system, int file, std::string_view content);

/// Temporary file, checked write, sync of its data, rename. Whatever stands in the way at either name is moved aside
/// first. Answers 0, or the `errno` of the call that failed.
int WriteWhole(const SystemCalls& system, int folder, const std::string& name, std::string_view content);

/// Syncs the entries of the folder itself (""), or of a subfolder, or a file's data. Answers 0 or the `errno`.
int SyncFolder(const SystemCalls& system, int folder, std::string_view name);

} // namespace QuorvexGames::Engine::Saving
