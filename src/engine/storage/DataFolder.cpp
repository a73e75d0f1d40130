#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/Archive.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/JournalSlot.h"
#include "engine/storage/Saver.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

/// The folder itself: locked for the run, every call relative to it, nothing written while it is not at its path.
/// `Replace` only stages, and `Read` and `Load` answer what is staged or on its way, so that a failing disk never
/// changes how the game plays. A start applies the latest slot before anything reads, unless a record holds what no
/// slot could have left there; a damaged file is moved aside for its copy, and one that cannot be read for another
/// cause is never replaced: a read that fails stops the start, and later every commit for the rest of the run.

namespace QuorvexGames::Engine {

namespace fs = std::filesystem;
using namespace Saving;

DataFolder::DataFolder(fs::path root, Writing writing, SystemCalls system)
    : System(std::move(system)), _root(std::move(root)), _writing(writing) {
    const auto unwritable = [this](const std::string& reason) {
        return DataFolderError(fmt::format("cannot write to the data folder {}: {}", _root.string(), reason));
    };
    std::error_code error;
    if (fs::create_directories(_root, error); error)
        throw unwritable(error.message());
    if (access(_root.c_str(), W_OK | X_OK) != 0)
        throw unwritable(std::strerror(errno));

    // The lock is on the folder itself: it leaves no file behind, and ends with the process however that ends.
    _folder = open(_root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folder < 0)
        throw unwritable(std::strerror(errno));
    if (flock(_folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_folder);
        throw DataFolderError(fmt::format("the game is already running on the data folder {}", _root.string()));
    }
    struct stat identity{};
    fstat(_folder, &identity);
    _device = identity.st_dev;
    _inode = identity.st_ino;
    _saver = std::make_unique<Saver>(_folder, writing);
    try {
        CheckThatTheFilesCanBeRead();
        // Before anything is written that trusts what was read.
        const ReadOnDisk durable = SyncWhatWasRead();
        // Before the journal is applied, so that every read of the start comes before its first write.
        CopyRecordsWithoutCopies();
        ApplyJournal(durable);
        if (HasFailedRead())
            throw CannotRead(_failedRead->first, _failedRead->second);
    } catch (...) {
        _saver.reset();
        close(_folder);
        throw;
    }
    _saver->ReserveAhead(System, writing);
}

DataFolder::~DataFolder() {
    if (!CommitAndWait() && !_pending.empty())
        Log::Warning("{} files are not saved", _pending.size());
    _saver.reset();
    close(_folder);
}

void DataFolder::CheckThatTheFilesCanBeRead() {
    // A file that cannot be read is never taken for a damaged one: the player is told, and nothing is changed.
    for (const std::string& place : {std::string(), std::string(BackupFolder)}) {
        const int failure = ListFiles(_folder, place, [&](const std::string& name, const struct stat& file) {
            if (!name.ends_with(".json") && name != JournalName)
                return;
            try {
                ReadFile(name, name == JournalName ? MostJournalBytes : MostRecordBytes);
            } catch (const DamagedFile&) {
                // Its content: set aside when it is read.
            }
            if (place.empty() && name != JournalName)
                _saver->NoteSize(name, file.st_size);
        });
        if (failure != 0 && failure != ENOENT && failure != ENOTDIR && failure != ELOOP)
            throw DataFolderError(fmt::format("cannot read {}: {}", PathOf(place).string(), std::strerror(failure)));
    }
    // After the records, which a message names first when every file is another user's.
    for (const std::string& name : {std::string(InstallationIdName), BackupOf(InstallationIdName)})
        try {
            ReadFile(name);
        } catch (const DamagedFile&) {
            // Its content: its reader takes it for none.
        }
}

DataFolder::ReadOnDisk DataFolder::SyncWhatWasRead() {
    // A kill leaves two kinds of write that a read shows before the disk holds them: a rename, until the entries of
    // its folder are synced, and a slot, until the journal's data is. Every other write of the saves is synced before
    // its file takes its name. These syncs therefore make what the start read what the disk holds, at one flush of the
    // device each on a clean disk, where a sync of every file read would cost one for each of them.
    ReadOnDisk durable;
    const auto sync = [&](const std::string& name, bool isFolder, bool& isDurable) {
        struct stat status{};
        if (fstatat(_folder, name.empty() ? "." : name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
            (isFolder ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)))
            return; // Nothing of the saves, and a fifo that an open would wait on.
        if (const int error = SyncFolder(System, _folder, name); error != 0) {
            isDurable = false;
            Log::Warning("What the start read of the saves may not be on the disk yet: cannot sync {}: {}",
                         name.empty() ? _root.string() : PathOf(name).string(), std::strerror(error));
        }
    };
    sync(std::string(JournalName), false, durable.Journal);
    sync(std::string(BackupFolder), true, durable.Entries);
    sync("", true, durable.Entries);
    return durable;
}

void DataFolder::ApplyJournal(ReadOnDisk durable) {
    const std::string name(JournalName);
    struct stat journal{};
    if (fstatat(_folder, name.c_str(), &journal, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const auto setAside = [this](std::string_view problem) {
        Log::Warning("The journal of the saves is set aside: {}", problem);
        MoveAside(JournalName);
    };
    std::optional<std::string> text;
    try {
        text = ReadFile(name, MostJournalBytes);
    } catch (const DataFolderError&) {
        throw;
    } catch (const std::exception& error) {
        return setAside(error.what());
    }
    if (!text)
        return;
    DecodedJournal found = DecodeJournal(*text);
    Contents batch;
    Names newer;   ///< Written since by a release that knows no such journal, or another program: they stand.
    Names holding; ///< Hold what the journal brings already, as after a cut that came once the records were written.
    switch (found.Form) {
    case JournalForm::Empty:
    case JournalForm::Unusable: return setAside(found.Problem);
    case JournalForm::Slots:
        if (found.IsCutShort)
            Log::Warning("The journal of the saves is cut short at {} bytes: its latest whole slot stands, and any "
                         "later one is lost",
                         text->size());
        // Each record holds what the slot brings or what it may have held: else it was written since.
        for (const auto& [file, slot] : found.Latest.Files) {
            std::optional<std::string> now;
            const std::string fingerprint = FingerprintOf(file, &now);
            if (now == slot.Content)
                holding.insert(file);
            else if (!slot.Held.contains(fingerprint) && fingerprint != UnreadableFingerprint)
                newer.insert(file);
            else if (now && file.ends_with(".json") && !Archive::IsJson(*now))
                _unreadable.insert(file); // Set aside before, and brought back by a cut: it is set aside again.
            batch.emplace(file, slot.Content);
            // What the read found may not be what the disk holds: what the slot named stays possible too.
            if (!durable.Entries)
                _saver->MayHold(file, slot.Held);
        }
        // Its latest slot may not be on the disk, and the other half may hold the only state that is: the journal
        // is made anew with the next slot.
        if (durable.Journal && (newer.size() < batch.size() || batch.empty()))
            if (const int file = System.OpenForUpdate(_folder, name.c_str()); file >= 0)
                _saver->Adopt(file, text->size() / 2, found.Latest.Sequence, found.LatestHalf, !found.IsCutShort);
        break;
    case JournalForm::Older:
        // As the releases before slots wrote it. A file of the plain map stands where it was written after it with
        // other content, one of the later form where it holds neither what it held before nor what the journal
        // brings.
        batch = std::move(found.Older.Files);
        if (found.Older.Before)
            newer = FilesChangedSince(batch, *found.Older.Before, holding);
        else
            for (const auto& [file, content] : batch) {
                struct stat status{};
                if (fstatat(_folder, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                    std::pair(status.st_mtim.tv_sec, status.st_mtim.tv_nsec) >
                        std::pair(journal.st_mtim.tv_sec, journal.st_mtim.tv_nsec)) {
                    std::optional<std::string> now;
                    FingerprintOf(file, &now);
                    (now == content ? holding : newer).insert(file);
                }
            }
        break;
    }
    // A newer file costs the others nothing: the journal is finished for them.
    for (const std::string& file : newer) {
        Log::Warning("The journal of the saves is set aside for {}: it has changed since, and stands", file);
        batch.erase(file);
    }
    if (batch.empty() && !newer.empty()) {
        MoveAside(JournalName);
        return;
    }
    if (batch.empty())
        return;
    // The records are written again all the same, with their copies, and the journal then says that they hold it.
    if (const auto finishing =
            std::ranges::count_if(batch, [&](const auto& file) { return !holding.contains(file.first); });
        finishing > 0)
        Log::Info("Finishing a save that was cut short: {} files", finishing);
    _pending = std::move(batch);
    // The start waits for the slot alone, whose look at the records is its last read. The records and their copies,
    // two synced writes each, follow in the background as in play, and until they hold it a read answers the slot's
    // content.
    Commit(Waits::ForItsSlot);
}

DataFolder::Names DataFolder::FilesChangedSince(const Contents& files, const Contents& before, Names& holding) const {
    Names changed;
    for (const auto& [name, content] : files) {
        std::optional<std::string> now;
        const std::string fingerprint = FingerprintOf(name, &now);
        if (now == content)
            holding.insert(name);
        else if (fingerprint != before.at(name))
            changed.insert(name);
    }
    return changed;
}

std::string DataFolder::BackupOf(std::string_view name) {
    return fmt::format("{}/{}", BackupFolder, name);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& name, std::uintmax_t most) const {
    try {
        return ReadAt(System, _folder, name, PathOf(name), most);
    } catch (const std::system_error& error) {
        throw CannotRead(name, error.code().value());
    }
}

std::string DataFolder::FingerprintOf(const std::string& name, std::optional<std::string>* content) const {
    try {
        return FingerprintAt(System, _folder, name, MostRecordBytes, content);
    } catch (const std::system_error& error) {
        throw CannotRead(name, error.code().value());
    }
}

DataFolderError DataFolder::CannotRead(const std::string& name, int error) const {
    if (!_failedRead) {
        _failedRead.emplace(name, error);
        _saver->Halt();
    }
    return DataFolderError(fmt::format("cannot read {}: {}", PathOf(name).string(), std::strerror(error)));
}

bool DataFolder::HasFailedRead() {
    if (!_failedRead)
        _failedRead = _saver->FailedRead();
    return _failedRead.has_value();
}

std::optional<std::string> DataFolder::Unwritten(std::string_view name) const {
    if (const auto pending = _pending.find(name); pending != _pending.end())
        return pending->second;
    return _saver->Find(name);
}

std::optional<std::string> DataFolder::Read(std::string_view name) const {
    if (std::optional<std::string> unwritten = Unwritten(name))
        return unwritten;
    return ReadFile(std::string(name));
}

bool DataFolder::HasPending() const {
    return !_pending.empty() || !_copies.empty() || _saver->HasPending();
}

std::set<std::string> DataFolder::PendingNames() const {
    std::set<std::string> names = _saver->PendingNames();
    for (const auto& [name, content] : _pending)
        names.insert(name);
    return names;
}

void DataFolder::CopyRecordsWithoutCopies() {
    // A folder that the release before copies were kept wrote has none: each record gets one at this first start,
    // whether or not this run reads it.
    const int failure = ListFiles(_folder, "", [this](const std::string& name, const struct stat&) {
        if (!name.ends_with(".json") || Exists(_folder, BackupOf(name)) || Unwritten(name))
            return;
        try {
            if (std::optional<std::string> content = ReadFile(name); content && Archive::IsJson(*content))
                _copies.emplace(name, std::move(*content));
        } catch (const DataFolderError&) {
            throw;
        } catch (const std::exception& error) {
            Log::Warning("{} cannot be copied: {}", name, error.what());
        }
    });
    if (failure != 0)
        Log::Warning("The data folder cannot be listed: {}", std::strerror(failure));
}

bool DataFolder::Load(std::string_view name, const std::function<void(std::string_view)>& parse) {
    if (const std::optional<std::string> unwritten = Unwritten(name)) {
        parse(*unwritten);
        return true;
    }
    // Only damaged content sets a file aside: one that cannot be read is left to the player, and never replaced.
    std::exception_ptr failure;
    std::optional<std::string> content;
    try {
        content = ReadFile(std::string(name));
    } catch (const DataFolderError&) {
        throw;
    } catch (const std::exception&) {
        failure = std::current_exception();
    }
    if (content) {
        try {
            parse(*content);
            // A file from before copies were kept, or whose copy was lost, gets one of what it holds.
            if (!Exists(_folder, BackupOf(name)))
                _copies.insert_or_assign(std::string(name), std::move(*content));
            return true;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // While nothing is written, nothing is moved either.
    if (failure && (_failedRead || !MoveAside(name)))
        _unreadable.emplace(name);
    else if (failure && content)
        _saver->MovedAside(std::string(name), Fingerprint(content));

    std::optional<std::string> copy;
    try {
        copy = ReadFile(BackupOf(name));
    } catch (const DataFolderError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning("The last good copy of {} cannot be used: {}", name, error.what());
    }
    if (copy) {
        try {
            parse(*copy);
            Log::Warning("{} is {}: its last good copy is used", name, failure ? "unreadable" : "missing");
            _pending.insert_or_assign(std::string(name), std::move(*copy));
            return true;
        } catch (const std::exception& error) {
            Log::Warning("The last good copy of {} cannot be used: {}", name, error.what());
        }
    }
    if (failure)
        std::rethrow_exception(failure);
    return false;
}

bool DataFolder::MoveAside(std::string_view name) const {
    return MoveAsideAt(System, _folder, name);
}

void DataFolder::Replace(std::string_view name, std::string_view content) {
    if (!IsPlainName(name))
        return Log::Error("\"{}\" cannot be saved: a saved file's name is plain", name);
    _pending.insert_or_assign(std::string(name), std::string(content));
}

bool DataFolder::Commit() {
    return Commit(Waits::No);
}

bool DataFolder::CommitAndWait() {
    return Commit(Waits::ForAll);
}

bool DataFolder::Commit(Waits waits) {
    PROFILE_SCOPE("DataFolder.Commit");
    Guarded([this] { Staging.Raise(); });
    const bool hasNew = !_pending.empty() || !_copies.empty() || !_unreadable.empty();
    if (!HasFailedRead() && (hasNew || _health != SaveHealth::Works || waits != Waits::No)) {
        // A folder that is gone may come back to its path: each commit looks again.
        if (!IsStillAtItsPath()) {
            SetHealth(SaveHealth::FolderGone, 0);
            return false;
        }
        PROFILE_SCOPE("DataFolder.WriteBatch");
        // The saver takes a copy of the calls and makes them on its threads, up to the destructor's wait: whoever puts
        // calls of their own in `System` keeps what they touch safe from those threads, and alive until the folder has
        // gone.
        _saver->Hand(System, std::exchange(_pending, {}), std::exchange(_copies, {}), std::exchange(_unreadable, {}));
        if (_writing == Writing::AtCommit)
            _saver->WriteNow();
        else if (waits == Waits::ForItsSlot)
            _saver->WaitForTheJournal();
        else if (waits == Waits::ForAll)
            _saver->Wait();
    }
    if (HasFailedRead()) {
        // For the rest of the run: nothing may be written over what could not be read.
        _failureReason = fmt::format("cannot read {}: {}", _failedRead->first, std::strerror(_failedRead->second));
        SetHealth(SaveHealth::Fails, 0);
        return false;
    }
    const int error = _saver->Error();
    SetHealth(error == 0                           ? SaveHealth::Works
              : error == ENOSPC || error == EDQUOT ? SaveHealth::DiskFull
                                                   : SaveHealth::Fails,
              error);
    return _health == SaveHealth::Works && (waits != Waits::ForAll || !HasPending());
}

bool DataFolder::IsStillAtItsPath() {
    struct stat now{};
    return stat(_root.c_str(), &now) == 0 && now.st_dev == _device && now.st_ino == _inode;
}

void DataFolder::SetHealth(SaveHealth health, int error) {
    if (error != 0)
        _failureReason = std::strerror(error);
    if (_health == health)
        return;
    const SaveHealth before = std::exchange(_health, health);
    if (health == SaveHealth::FolderGone)
        Log::Warning("The data folder {} was moved or deleted: nothing more is written to it", _root.string());
    else if (_failedRead)
        Log::Warning("Progress cannot be saved in this run, so that nothing is written over a file that cannot be "
                     "read: {}",
                     _failureReason);
    else if (health != SaveHealth::Works && before == SaveHealth::Works)
        Log::Warning("Progress cannot be saved, and is kept until it can: {}", _failureReason);
    else if (health == SaveHealth::Works)
        Log::Info("Progress is saved again");
    Guarded([this] { HealthChanged.Raise(); });
}

void DataFolder::Append(std::string_view name, std::string_view line, std::uintmax_t maxBytes, std::string_view older) {
    if (!IsStillAtItsPath())
        return SetHealth(SaveHealth::FolderGone, 0);
    const fs::path path(name);
    if (const fs::path parent = path.parent_path(); !parent.empty())
        if (mkdirat(_folder, parent.c_str(), 0700) != 0 && errno != EEXIST)
            ThrowSystemError(errno, PathOf(parent.string()));
    struct stat file{};
    if (fstatat(_folder, path.c_str(), &file, AT_SYMLINK_NOFOLLOW) == 0 &&
        std::uintmax_t(file.st_size) + line.size() >= maxBytes &&
        renameat(_folder, path.c_str(), _folder, std::string(older).c_str()) != 0)
        ThrowSystemError(errno, PathOf(name));
    const int output = openat(_folder, path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (output < 0)
        ThrowSystemError(errno, PathOf(name));
    const int error = WriteInFull(std::string(line) + '\n', [output](std::string_view rest, std::size_t) {
        return write(output, rest.data(), rest.size());
    });
    close(output);
    if (error != 0)
        ThrowSystemError(error, PathOf(name));
}

} // namespace QuorvexGames::Engine
