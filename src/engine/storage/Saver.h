#pragma once

#include "engine/storage/DataFolder.h"
#include "engine/storage/JournalSlot.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

/// The saves' two threads, private to the storage. A batch is on the disk once its slot is: the journal's thread
/// writes each slot with one synced write, in place, and takes all that was handed by the time the slot before ends,
/// without waiting for the records of any batch (SaverJournal.cpp). The records' thread replaces the records, and then
/// their copies, from the latest slot on the disk alone, and gives way to a slot between files (SaverRecords.cpp). So
/// every slot that may be the latest at a cut names all that a record may hold, and a copy only ever holds what its
/// record already held on the disk. The frames only hand and look (Saver.cpp): none of them waits for the disk but the
/// quit, and a start that finishes a save waits for its slot alone. Once a read of the saves has failed, both threads
/// halt, so that nothing is written over what could not be read.

namespace QuorvexGames::Engine {

/// The journal and the records' writer, with all that they share with the frames. Everything below `_lock` is guarded
/// by it, which is never held across a call to the disk.
class DataFolder::Saver {
public:
    Saver(int folder, Writing writing);
    ~Saver();

    /// A journal found at start, whose latest slot was written into half `latest`. What that slot holds is handed
    /// again at once, and until then no empty slot may stand for it: a cut in between would leave the records behind
    /// with nothing to bring them up. One that is not whole is made anew with the next slot, while there is room.
    void Adopt(int journal, std::uintmax_t slotBytes, std::uint64_t sequence, int latest, bool isWhole);

    void NoteSize(const std::string& name, std::uintmax_t size);
    /// What the record may hold on the disk besides what a read of it shows, until the folder's entries are synced
    /// after it is written.
    void MayHold(const std::string& name, const Saving::Fingerprints& fingerprints);
    /// A damaged file that held that content has been moved aside from the name: a cut may bring it back until the
    /// folder's entries are synced, which the next slot therefore waits for, or else names it.
    void MovedAside(const std::string& name, std::string fingerprint);

    /// From the frames: what they staged, and the calls to make. Wakes both threads, also with nothing new, so that a
    /// failure is tried again.
    void Hand(const SystemCalls& system, Contents files, Contents copies, Names unreadable);

    /// Makes the journal ahead, while there is room, for a folder that has none yet, such as one that a release before
    /// the journal wrote: so that a disk that fills before the first change still takes every commit. In the
    /// background unless the folder writes at commit.
    void ReserveAhead(const SystemCalls& system, Writing writing);

    /// From now on nothing more is written: a read of the saves has failed.
    void Halt();
    /// The read that failed as the journal looked at what a record held, by the file's name and the `errno`; the
    /// journal then halts by itself.
    std::optional<std::pair<std::string, int>> FailedRead() const;

    /// When the folder writes at commit: both steps, here and now.
    void WriteNow();

    /// Until the journal has tried to take all that was handed.
    void WaitForTheJournal();
    /// The same, and until the records have been tried once since.
    void Wait();

    /// The failure that holds the saves back now, or 0.
    int Error() const;

    bool HasPending() const;

    std::optional<std::string> Find(std::string_view name) const;
    /// Of the files handed that are not yet in their records.
    std::set<std::string> PendingNames() const;

private:
    bool HasRecordsWork() const { return !_journaled.empty() || !_copies.empty(); }
    bool IsOnItsWay(std::string_view name) const {
        return _staged.contains(name) || _writing.contains(name) || _journaled.contains(name);
    }
    /// A record on its way gets its copy with it.
    void DropCopiesOnTheirWay() {
        std::erase_if(_copies, [this](const auto& copy) { return IsOnItsWay(copy.first); });
    }
    /// Whether a slot is being written or waits to be: the records give way to it.
    bool IsSlotComing() const { return _slotWriting || _handed > _journalTried; }
    /// Once the records hold all that the latest slot brings, an empty slot says so, so that a start has nothing to
    /// apply and no record to compare: another program may change them from then on.
    /// A folder without a journal gets one the same way.
    bool IsCleanSlotDue() const {
        return (!_isClean || _needsJournal) && _journaled.empty() && _staged.empty() && _recordsError == 0 && !_halted;
    }

    void JournalWork(std::stop_token stop);
    /// Writes the next slot with everything staged, when anything is. Answers 0, or the `errno` of the call that
    /// failed, after which what was staged stays staged.
    int JournalStep();
    /// In place when it fits, with one synced write. A journal smaller than `wanted` is made anew, while there is room.
    int WriteSlot(const SystemCalls& system, const std::string& bytes, std::uintmax_t wanted);
    /// Makes the journal anew with two slots of that size, the first holding `first`, reserved and written through so
    /// that the slots are written in place from then on. Answers 0 or the `errno`.
    int MakeJournal(const SystemCalls& system, std::string_view first, std::uintmax_t slotBytes);

    void RecordsWork(std::stop_token stop);
    /// Replaces the records that the latest slot holds content for, then their copies, and writes the copies of
    /// files read. In the background it gives way to a slot between files. Answers 0 or the `errno`.
    int RecordsPass(bool givesWay, std::stop_token* stop = nullptr);

    const int _folder;
    int _journal = -1; ///< Open for writing in place; only the journal's step touches these five.
    std::uintmax_t _slotBytes = 0;
    bool _isWhole = true; ///< Else it was found cut short.
    std::uint64_t _sequence = 0;
    int _nextSlot = 0;
    std::chrono::steady_clock::time_point _growAgain;

    mutable std::mutex _lock;
    std::condition_variable_any _wake;
    SystemCalls _system;
    Contents _staged;    ///< Handed, for the next slot.
    Contents _writing;   ///< In the slot that is being written.
    Contents _journaled; ///< In the latest slot on the disk, and not yet in both the record and its copy.
    Contents _copies;    ///< For backup/ alone: what the file holds already.
    Names _unreadable;   ///< To be moved aside before their records are written.
    std::map<std::string, Saving::Fingerprints, std::less<>> _movedAside; ///< Not yet synced with the folder.
    std::map<std::string, Saving::Fingerprints, std::less<>> _possible;   ///< What each record may hold on the disk.
    std::map<std::string, std::uintmax_t, std::less<>> _sizes;            ///< Of each record, for the journal's size.
    std::uint64_t _handed = 0, _journalTried = 0;
    std::uint64_t _passesStarted = 0, _passesEnded = 0;
    bool _slotWriting = false;
    bool _isClean = true; ///< No empty slot is due: the latest is one, there is none, or its files are not handed yet.
    bool _hasJournal = false;   ///< One was found at start, or a slot has been written since.
    bool _needsJournal = false; ///< The start found none to take.
    int _journalError = 0, _recordsError = 0;
    bool _halted = false; ///< A read of the saves has failed: nothing more is written.
    std::optional<std::pair<std::string, int>> _failedRead; ///< In the journal's look at a record.
    std::jthread _journalThread, _recordsThread;            ///< Last, so that they end before the rest goes.
};

} // namespace QuorvexGames::Engine
