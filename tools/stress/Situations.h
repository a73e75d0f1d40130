#pragma once

#include "stress/Progress.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Stress {

/// A folder in a state that no damage to a file's content makes: files of another user, something in the way of a
/// name that the save writes, a huge record, a journal older than its files.
struct Situation {
    std::string Name;
    /// Given a copy of the folder of an advanced player, which it may change, and the progress that a restart of the
    /// sound folder shows: answers what went wrong, or nothing.
    std::function<std::string(const std::filesystem::path& folder, const Progress& undamaged)> Try;
};

/// How a start of the game's own program went.
struct Exit {
    std::optional<int> Code; ///< None when it was still running at the end of its time, or died of a signal.
    std::string Errors;      ///< What it wrote to the standard error stream.
};

/// What stands at each name below a folder, as a trial describes it: an entry's kind, owner, content or checksum.
using FolderEntries = std::map<std::string, std::string>;

/// How the folder's entries differ from before: "NAME was moved", "NAME was changed", "NAME was made".
std::vector<std::string> ChangesBetween(const FolderEntries& before, const FolderEntries& after);

/// Starts the driver program on the folder as that user, with no groups, and has it go to the merge screen; `home` is
/// its home and temporary folder.
Exit StartAs(uid_t user, const std::filesystem::path& folder, const std::filesystem::path& home);

/// For the folder of an advanced player, `records` being the names of its records.
std::vector<Situation> Situations(const std::vector<std::string>& records);

} // namespace QuorvexGames::Stress
