/*
 * Takes batches of files from the frames and answers what is still pending, while the two threads
 * do the writing. Content passes from _staged through _writing to _journaled, and a lookup
 * searches all three. Hand raises _handed and wakes the threads; a journal step sets
 * _journalTried, and the waits compare the two counts, so a failed try ends a wait for the journal
 * as well.
 */
#include "engine/storage/Saver.h"

#include <unistd.h>

/// What the frames share with the saves' threads: they hand a batch and look up what is pending, under a lock that
/// no call to the disk holds, so that a frame never waits for the disk; only the quit and the tools wait.

namespace QuorvexGames::Engine {

using namespace Saving;

DataFolder::Saver::Saver(int folder, Writing writing) : _folder(folder) {
    if (writing == Writing::InBackground) {
        _journalThread = std::jthread([this](std::stop_token stop) { JournalWork(stop); });
        _recordsThread = std::jthread([this](std::stop_token stop) { RecordsWork(stop); });
    }
}

// Both threads are asked to stop before either is joined, so they wind down together. Assigning an
// empty jthread joins the old one, and the journal is closed only after that, since its thread
// writes through the descriptor.
DataFolder::Saver::~Saver() {
    for (std::jthread* thread : {&_journalThread, &_recordsThread})
        thread->request_stop();
    _wake.notify_all();
    _journalThread = {};
    _recordsThread = {};
    if (_journal >= 0)
        close(_journal);
}

void DataFolder::Saver::Adopt(int journal, std::uintmax_t slotBytes, std::uint64_t sequence, int latest, bool isWhole) {
    const std::lock_guard lock(_lock);
    _isClean = true;
    _hasJournal = true;
    _journal = journal;
    _slotBytes = slotBytes;
    _isWhole = isWhole;
    _sequence = sequence;
    // The older half is overwritten next: with latest 0 the next slot is 1, so a cut during that
    // write leaves the latest slot whole.
    _nextSlot = 1 - latest;
}

void DataFolder::Saver::NoteSize(const std::string& name, std::uintmax_t size) {
    const std::lock_guard lock(_lock);
    _sizes.insert_or_assign(name, size);
}

void DataFolder::Saver::MayHold(const std::string& name, const Fingerprints& fingerprints) {
    const std::lock_guard lock(_lock);
    _possible[name].insert(fingerprints.begin(), fingerprints.end());
}

void DataFolder::Saver::MovedAside(const std::string& name, std::string fingerprint) {
    const std::lock_guard lock(_lock);
    _movedAside[name].insert(std::move(fingerprint));
}

void DataFolder::Saver::Hand(const SystemCalls& system, Contents files, Contents copies, Names unreadable) {
    const std::lock_guard lock(_lock);
    _system = system;
    for (auto& [name, content] : files)
        _staged.insert_or_assign(name, std::move(content));
    for (auto& [name, content] : copies)
        _copies.insert_or_assign(name, std::move(content));
    _unreadable.merge(unreadable);
    // Runs after the files are staged, so that a copy handed along with its own record is dropped
    // too.
    DropCopiesOnTheirWay();
    ++_handed;
    _wake.notify_all();
}

void DataFolder::Saver::ReserveAhead(const SystemCalls& system, Writing writing) {
    {
        const std::lock_guard lock(_lock);
        if (_hasJournal)
            return;
        _system = system;
        _needsJournal = true;
        _wake.notify_all();
    }
    // Outside the block above, as JournalStep takes the same lock, which is not recursive.
    if (writing == Writing::AtCommit)
        JournalStep();
}

void DataFolder::Saver::Halt() {
    const std::lock_guard lock(_lock);
    _halted = true;
    _wake.notify_all();
}

std::optional<std::pair<std::string, int>> DataFolder::Saver::FailedRead() const {
    const std::lock_guard lock(_lock);
    return _failedRead;
}

void DataFolder::Saver::WriteNow() {
    JournalStep();
    const auto isCleanSlotDue = [this] {
        const std::lock_guard lock(_lock);
        return IsCleanSlotDue();
    };
    if (RecordsPass(false) == 0 && isCleanSlotDue())
        JournalStep();
}

void DataFolder::Saver::WaitForTheJournal() {
    std::unique_lock lock(_lock);
    // The count is taken once, so batches handed later do not prolong the wait.
    const std::uint64_t handed = _handed;
    _wake.wait(lock, [&] { return _journalTried >= handed || _halted; });
}

void DataFolder::Saver::Wait() {
    std::unique_lock lock(_lock);
    const std::uint64_t handed = _handed;
    _wake.wait(lock, [&] { return _journalTried >= handed || _halted; });
    // A pass already running may have begun before this batch: with seven started and six ended,
    // the wait is for the eighth to end, or for no pass to run and no work to be left.
    const std::uint64_t pass = _passesStarted + 1;
    _wake.wait(lock, [&] {
        return _passesEnded >= pass || ((!HasRecordsWork() || _halted) && _passesEnded == _passesStarted);
    });
    _wake.wait(lock, [&] { return (!IsCleanSlotDue() || _journalError != 0) && !_slotWriting; });
}

int DataFolder::Saver::Error() const {
    const std::lock_guard lock(_lock);
    return _journalError != 0 ? _journalError : _recordsError;
}

bool DataFolder::Saver::HasPending() const {
    const std::lock_guard lock(_lock);
    return !_staged.empty() || !_writing.empty() || HasRecordsWork();
}

std::optional<std::string> DataFolder::Saver::Find(std::string_view name) const {
    const std::lock_guard lock(_lock);
    // Newest first, as a name may be staged again while its older content is being written or
    // journaled.
    for (const Contents* contents : {&_staged, &_writing, &_journaled})
        if (const auto found = contents->find(name); found != contents->end())
            return found->second;
    return std::nullopt;
}

std::set<std::string> DataFolder::Saver::PendingNames() const {
    const std::lock_guard lock(_lock);
    std::set<std::string> names;
    for (const Contents* contents : {&_staged, &_writing, &_journaled})
        for (const auto& [name, content] : *contents)
            names.insert(name);
    return names;
}

} // namespace QuorvexGames::Engine
