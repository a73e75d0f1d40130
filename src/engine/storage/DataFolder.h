#pragma once

#include "engine/base/Event.h"
#include "engine/base/Single.h"
#include "engine/storage/SystemCalls.h"

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// The data folder cannot be used; the message is one line for the player.
class DataFolderError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Whether what the game writes reaches the disk.
enum class SaveHealth {
    Works,
    DiskFull,   ///< No space or no quota left.
    FolderGone, ///< The folder was replaced or deleted at its path: nothing is written until it is back there.
    Fails,      ///< Any other failure; `FailureReason` says which.
};

/// The folder that holds the player's files, locked against other processes for as long as this lives. Names are
/// relative to it, and every file operation is made relative to the locked folder, never through its path.
///
/// `Replace` only stages: the content is pending, and `Read` answers it from then on. `Commit` hands everything pending
/// to the journal `saves.journal`, a file of fixed size made ahead while there is room, with two slots written in
/// turn in place, each with one synced write. A slot holds every file whose latest content its record may not hold
/// yet, whole, so that a change is on the disk once its slot is: after at most two synced writes, however many files it
/// touches, and on a full disk too. The latest whole slot is the state; a slot cut short is passed over. The records
/// and their copies in backup/ are then replaced from the latest slot, each written to a temporary file that is synced
/// before it takes the name, the records' entries synced before their copies are written, so that a copy only ever
/// holds content that its record already held on the disk. Both steps run on threads of their own, and the records
/// give way to the journal. What is not on the disk stays pending and is tried again at the next commit. A start
/// applies the latest slot again, but for a file that it names which holds what no slot could have left there: a
/// release that knows no such journal wrote it since, and that file stands.
class DataFolder final : public Single<DataFolder> {
public:
    /// The calls that read and change files, which tests replace (SystemCalls.h).
    using SystemCalls = Engine::SystemCalls;

    /// Whether a commit waits for its batch.
    enum class Writing {
        InBackground, ///< As the game does: the frame goes on while the batch is written and synced.
        AtCommit, ///< Each commit ends with its batch on the disk, so that the folder depends only on what was done.
    };

    static constexpr std::string_view JournalName = "saves.journal";
    /// The one file of the saves that is no JSON record: read at start with the records, as they are.
    static constexpr std::string_view InstallationIdName = "installation_id.txt";
    static constexpr std::string_view BackupFolder = "backup";
    /// Far more than any record that the game writes: a larger one is damaged, and is set aside unread.
    static constexpr std::uintmax_t MostRecordBytes = std::uintmax_t(16) << 20;

    /// The files of the latest state that a journal holds, in any of the forms that releases have written: its bytes,
    /// whole or one slot of them. None when it holds none, or is no journal. For tools, which look without a game.
    static std::map<std::string, std::string> JournalFiles(std::string_view bytes);
    /// The same of the journal file at that path.
    static std::map<std::string, std::string> ReadJournal(const std::filesystem::path& file);

    SystemCalls System;

    /// Raised at the start of each commit: the moment to `Replace` whatever is not staged yet.
    Event<> Staging;
    /// Raised when `Health` changes.
    Event<> HealthChanged;

    /// Makes the folder if need be, reads every file of the saves whole, and applies what the journal holds that the
    /// records may not, making its calls with `system`. Throws `DataFolderError` when it cannot be written, another
    /// process has it, or a read of a file of the saves fails for another cause than its content (its access rights,
    /// a failing disk), naming the file and the cause; the start then changes no file.
    explicit DataFolder(std::filesystem::path root, Writing writing = Writing::InBackground,
                        SystemCalls system = SystemCalls::OfTheSystem());
    /// Commits what is pending, then waits until everything written is on the disk.
    ~DataFolder();

    std::filesystem::path PathOf(std::string_view name) const { return _root / name; }
    /// The locked folder, for calls relative to it.
    int Descriptor() const { return _folder; }

    /// The pending content (staged, or written but not yet on the disk), else the file's bytes, or none when there is
    /// neither. Throws `DataFolderError` when it cannot be read, as `Load` does.
    std::optional<std::string> Read(std::string_view name) const;
    /// The copy in backup/ of what the last commit wrote to the file, or none. Throws `DataFolderError` when it cannot
    /// be read, as `Load` does.
    std::optional<std::string> ReadLastGood(std::string_view name) const { return ReadFile(BackupOf(name)); }

    /// Hands the content to `parse` and answers true, or false when there is none. When the content is damaged (`parse`
    /// throws, it is larger than `MostRecordBytes`, or no file stands at the name), the file is moved aside, to its
    /// name with ".unreadable" added, and its copy in backup/ is tried instead; the copy is also used when the file is
    /// missing. Content taken from the copy is written back at the next commit, and a file read that has no copy yet
    /// gets one. Throws what `parse` threw when there is no usable copy. A file that cannot be read for another cause
    /// (access rights, a failing disk) is left as it is and never replaced: that throws `DataFolderError`, and no
    /// commit writes anything from then on in this run, so that nothing is written over what could not be read.
    bool Load(std::string_view name, const std::function<void(std::string_view)>& parse);

    /// Makes the content pending for the next commit, in place of any pending before. Never throws.
    void Replace(std::string_view name, std::string_view content);

    /// Raises `Staging` and hands what is pending to the journal. Unless the folder writes at commit, it waits for no
    /// disk: the journal takes whatever has been handed by the time its slot write before ends. Answers whether
    /// nothing holds the saves back (a failure, or a folder that is gone), and, when it waits, whether nothing is left
    /// pending. Never throws.
    bool Commit();
    /// The same, waiting until the journal has tried to take it and the records have been tried once: for the quit and
    /// the end.
    bool CommitAndWait();

    /// Works while the records are replaced; not while they cannot be, even when the journal holds their state, and
    /// never again in the run once a read of the saves has failed (`Fails`, the reason naming the file).
    SaveHealth Health() const { return _health; }
    /// The system's words for the last failure, when there is one.
    const std::string& FailureReason() const { return _failureReason; }
    /// Whether anything is not yet in its record and its copy.
    bool HasPending() const;
    /// The files whose content is pending: staged, or on its way to their records. For tools that follow each change.
    std::set<std::string> PendingNames() const;

    /// Appends a line to a file that is not a save, such as a service's journal, making its subfolder if need be.
    /// When the file would reach `maxBytes`, it first becomes `older`, in place of the one before. Writes nothing
    /// while the folder is gone. Throws when it cannot write.
    void Append(std::string_view name, std::string_view line, std::uintmax_t maxBytes, std::string_view older);

private:
    class Saver;
    using Contents = std::map<std::string, std::string, std::less<>>;
    using Names = std::set<std::string, std::less<>>;

    /// How far a commit in the background waits for its batch.
    enum class Waits {
        No,
        ForItsSlot, ///< Until the journal has tried to take it: its reads of the records are made by then.
        ForAll,     ///< And until the records have been tried once, and their empty slot written.
    };
    bool Commit(Waits waits);
    /// The content that is staged, or on its way to the records, or none.
    std::optional<std::string> Unwritten(std::string_view name) const;
    bool IsStillAtItsPath();
    void SetHealth(SaveHealth health, int error);
    bool MoveAside(std::string_view name) const;
    /// Throws the error of `CannotRead` when it cannot be read for another cause than its content.
    std::optional<std::string> ReadFile(const std::string& name, std::uintmax_t most = MostRecordBytes) const;
    /// What the journal records of the file; throws as `ReadFile` does.
    std::string FingerprintOf(const std::string& name, std::optional<std::string>* content) const;
    /// Notes the first read of the saves that failed, which stops every commit, and answers the error to throw.
    DataFolderError CannotRead(const std::string& name, int error) const;
    /// Whether a read of the saves has failed, here or on the folder's threads.
    bool HasFailedRead();
    static std::string BackupOf(std::string_view name);
    /// Reads every file of the saves whole; throws `DataFolderError` for the first that cannot be read.
    void CheckThatTheFilesCanBeRead();
    /// What a start has made sure is on the disk of what it read.
    struct ReadOnDisk {
        bool Entries = true; ///< Of the folder and backup/.
        bool Journal = true; ///< Its latest slot.
    };
    /// Syncs what a kill may have left that the disk does not hold yet; says so once for what cannot be synced.
    ReadOnDisk SyncWhatWasRead();
    void ApplyJournal(ReadOnDisk durable);
    /// Gives each saved record that has no copy in backup/ yet one of its file, where that is whole JSON.
    void CopyRecordsWithoutCopies();
    /// The files that hold neither the content that the journal recorded from before it, which it has for each, nor
    /// the one it brings; those that hold the one it brings go into `holding`.
    Names FilesChangedSince(const Contents& files, const Contents& before, Names& holding) const;

    std::filesystem::path _root;
    int _folder = -1; ///< Locked.
    dev_t _device = 0;
    ino_t _inode = 0;
    Contents _pending;
    Contents _copies;  ///< Files read whole that have no copy in backup/ yet.
    Names _unreadable; ///< Could not be moved aside yet, and so must not be replaced.
    /// The first read of the saves that failed for another cause than the content: the file and the `errno`.
    mutable std::optional<std::pair<std::string, int>> _failedRead;
    Writing _writing;
    SaveHealth _health = SaveHealth::Works;
    std::string _failureReason;
    std::unique_ptr<Saver> _saver;
};

} // namespace QuorvexGames::Engine
