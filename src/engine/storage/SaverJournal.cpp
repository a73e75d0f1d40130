#include "engine/storage/Saver.h"

#include "engine/base/Log.h"
#include "engine/storage/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

/// The journal's thread: each batch is on the disk after one synced write of its slot, in place, however many files it
/// holds and on a full disk too, and every slot that may be the latest at a cut names all that a record may hold.

namespace QuorvexGames::Engine {

using namespace Saving;

namespace {

/// After a failure to make the journal larger, the next try waits this long, unless the state no longer fits.
constexpr auto GrowAgainAfter = std::chrono::seconds(10);

} // namespace

void DataFolder::Saver::JournalWork(std::stop_token stop) {
    std::unique_lock lock(_lock);
    while (_wake.wait(lock, stop,
                      [this] { return _handed > _journalTried || (IsCleanSlotDue() && _journalError == 0); })) {
        lock.unlock();
        JournalStep();
        lock.lock();
    }
}

int DataFolder::Saver::JournalStep() {
    std::unique_lock lock(_lock);
    if (_halted) {
        _journalTried = _handed;
        _wake.notify_all();
        return 0;
    }
    const SystemCalls system = _system;
    // A slot takes what a read shows at a name, while a move aside is on the disk only once the folder's entries are
    // synced after it: that sync comes first, and where it fails the slot names what was moved too.
    if (!_movedAside.empty() && !_staged.empty()) {
        auto moved = std::exchange(_movedAside, {});
        lock.unlock();
        const int error = SyncFolder(system, _folder, "");
        lock.lock();
        if (error != 0)
            for (auto& [name, fingerprints] : moved)
                _possible[name].merge(fingerprints);
    }
    // What each record of the slot holds on the disk, read before the slot is made, as another program may have
    // changed it.
    std::map<std::string, std::string, std::less<>> now;
    for (;;) {
        std::vector<std::string> unknown;
        for (const Contents* contents : {&_staged, &_journaled})
            for (const auto& [name, content] : *contents)
                if (!now.contains(name))
                    unknown.push_back(name);
        if (unknown.empty() || _staged.empty())
            break;
        lock.unlock();
        std::optional<std::pair<std::string, int>> failed;
        for (const std::string& name : unknown)
            try {
                now.emplace(name, FingerprintAt(system, _folder, name, MostRecordBytes));
            } catch (const std::system_error& error) {
                failed.emplace(name, error.code().value());
                break;
            }
        lock.lock();
        if (failed) {
            // No slot may bring a record over what could not be read.
            _failedRead = std::move(failed);
            _halted = true;
            _journalError = _failedRead->second;
            _journalTried = _handed;
            _wake.notify_all();
            return _journalError;
        }
    }
    const std::uint64_t handed = _handed;
    if (_staged.empty() && !IsCleanSlotDue()) {
        _journalError = 0; // Nothing is left that a slot has failed to take.
        _journalTried = handed;
        _wake.notify_all();
        return 0;
    }
    _writing = std::exchange(_staged, {});
    Contents state = _journaled;
    for (const auto& [name, content] : _writing)
        state.insert_or_assign(name, content);
    // Under the same lock as the records' writer marks what it is writing: every slot that may be the latest at a
    // cut names all that a record may hold.
    JournalSlot slot{.Sequence = _sequence + 1};
    for (const auto& [name, content] : state) {
        SlotFile& file = slot.Files[name];
        file.Content = content;
        // What a read found stays possible until the records' writer has synced the folder's entries after it: a read
        // shows a rename at once, while the disk holds the content from before it until that sync.
        if (const auto read = now.find(name); read != now.end())
            _possible[name].insert(read->second);
        file.Held = _possible[name];
        if (const auto before = _journaled.find(name); before != _journaled.end())
            file.Held.insert(Fingerprint(before->second));
        file.Held.erase(Fingerprint(content));
        _sizes.insert_or_assign(name, content.size());
    }
    const std::uintmax_t wanted = SlotBytesFor(_sizes);
    _slotWriting = true;
    lock.unlock();

    const int error = WriteSlot(system, EncodeSlot(slot), wanted);

    lock.lock();
    _slotWriting = false;
    if (error == 0)
        _isClean = state.empty(), _hasJournal = true, _needsJournal = false, _journaled = std::move(state);
    else
        _staged.merge(_writing); // Beneath what was staged since.
    _writing.clear();
    _journalError = error;
    _journalTried = handed;
    _wake.notify_all();
    return error;
}

int DataFolder::Saver::WriteSlot(const SystemCalls& system, const std::string& bytes, std::uintmax_t wanted) {
    const bool fits = _journal >= 0 && bytes.size() <= _slotBytes;
    const auto now = std::chrono::steady_clock::now();
    if (!fits || ((_slotBytes < wanted || !_isWhole) && now >= _growAgain)) {
        const int error = MakeJournal(system, bytes, std::max<std::uintmax_t>(wanted, bytes.size()));
        if (error == 0) {
            ++_sequence;
            return 0;
        }
        _growAgain = now + GrowAgainAfter;
        if (!fits || _journal < 0)
            return error;
        Log::Warning("The journal of the saves cannot be made larger: {}", std::strerror(error));
    }
    std::string_view rest = bytes;
    for (off_t at = off_t(_nextSlot * _slotBytes); !rest.empty();) {
        const long written = system.WriteAt(_journal, rest.data(), rest.size(), at);
        if (written < 0 && errno != EINTR)
            return errno;
        if (written > 0)
            rest.remove_prefix(written), at += written;
    }
    if (system.SyncData(_journal) != 0)
        return errno;
    ++_sequence;
    _nextSlot = 1 - _nextSlot;
    return 0;
}

int DataFolder::Saver::MakeJournal(const SystemCalls& system, std::string_view first, std::uintmax_t slotBytes) {
    slotBytes = (slotBytes + SlotAlignment - 1) / SlotAlignment * SlotAlignment;
    const std::string journal(JournalName), temporary = journal + ".tmp";
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ClearTheWay(system, _folder, temporary) || !ClearTheWay(system, _folder, journal))
            return errno;
        const int file = system.Create(_folder, temporary.c_str());
        if (file < 0) {
            error = errno;
            if (IsInTheWay(error))
                continue;
            return error;
        }
        error = system.Reserve(file, off_t(2 * slotBytes)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
        const std::string zeros(64 << 10, '\0');
        if (error == 0)
            error = WriteAll(system, file, first);
        for (std::uintmax_t left = 2 * slotBytes - first.size(); error == 0 && left > 0;) {
            const std::size_t size = std::min<std::uintmax_t>(left, zeros.size());
            error = WriteAll(system, file, std::string_view(zeros).substr(0, size));
            left -= size;
        }
        if (error == 0 && system.Sync(file) != 0)
            error = errno;
        if (error == 0 && system.Rename(_folder, temporary.c_str(), journal.c_str()) != 0)
            error = errno;
        const bool isRenamed = error == 0;
        if (isRenamed)
            error = SyncFolder(system, _folder, "");
        if (error != 0) {
            system.Close(file);
            if (!isRenamed) {
                unlinkat(_folder, temporary.c_str(), 0);
            } else if (_journal >= 0) {
                // The journal before has lost its name: a slot written into it would be on the disk under none, while
                // a cut may still bring it back. Only a journal made anew, its name synced, takes the next slot.
                close(std::exchange(_journal, -1));
            }
            if (IsInTheWay(error))
                continue;
            return error;
        }
        if (_journal >= 0)
            close(_journal);
        _journal = file;
        _slotBytes = slotBytes;
        _isWhole = true;
        _nextSlot = 1;
        return 0;
    }
    return error;
}

} // namespace QuorvexGames::Engine
