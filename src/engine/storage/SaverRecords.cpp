#include "engine/storage/Saver.h"

#include "engine/storage/FileCalls.h"

#include <vector>

/// The records' thread: each record is replaced whole from the latest slot on the disk, and only while no slot waits;
/// the folder's entries are synced before any copy in backup/ is written, so that a copy only ever holds what its
/// record already held on the disk.

namespace QuorvexGames::Engine {

using namespace Saving;

void DataFolder::Saver::RecordsWork(std::stop_token stop) {
    std::unique_lock lock(_lock);
    std::uint64_t failedAt = 0; ///< The hand-over after which the last pass failed.
    while (_wake.wait(lock, stop, [&] {
        return HasRecordsWork() && !IsSlotComing() && (_recordsError == 0 || _handed != failedAt) && !_halted;
    })) {
        const std::uint64_t handed = _handed;
        lock.unlock();
        const int error = RecordsPass(true, &stop);
        lock.lock();
        if (error != 0)
            failedAt = handed;
    }
}

int DataFolder::Saver::RecordsPass(bool givesWay, std::stop_token* stop) {
    std::unique_lock lock(_lock);
    const SystemCalls system = _system;
    const std::uint64_t pass = ++_passesStarted;
    std::vector<std::string> names;
    for (const auto& [name, content] : _journaled)
        names.push_back(name);
    lock.unlock();

    // Before each synced write, with the lock held: answers false when the pass is to end.
    const auto giveWay = [&] {
        if (givesWay)
            _wake.wait(lock, *stop, [this] { return !IsSlotComing() || _halted; });
        return (!stop || !stop->stop_requested()) && !_halted;
    };
    const auto takeTurn = [&] {
        lock.lock();
        const bool goesOn = giveWay();
        lock.unlock();
        return goesOn;
    };
    int error = 0;
    const auto failed = [&](int failure) { return (error = failure) != 0; };
    std::vector<std::pair<std::string, std::string>> written;
    const std::string backup(BackupFolder);
    [&] {
        if (!takeTurn())
            return;
        if (!ClearTheWay(system, _folder, backup, true) ||
            (system.MakeFolder(_folder, backup.c_str()) != 0 && errno != EEXIST))
            return void(error = errno);
        for (const std::string& name : names) {
            lock.lock();
            if (!giveWay())
                return lock.unlock();
            const auto found = _journaled.find(name);
            if (found == _journaled.end()) {
                lock.unlock();
                continue;
            }
            std::string content = found->second;
            // Marked before the write begins, under the lock under which the journal takes its slot.
            _possible[name].insert(Fingerprint(content));
            const bool isUnreadable = _unreadable.contains(name);
            lock.unlock();
            if (isUnreadable) {
                if (!MoveAsideAt(system, _folder, name))
                    return void(error = errno);
                const std::lock_guard moved(_lock);
                _unreadable.erase(name);
            }
            if (failed(WriteWhole(system, _folder, name, content)))
                return;
            written.emplace_back(name, std::move(content));
        }
        if (!written.empty()) {
            if (!takeTurn() || failed(SyncFolder(system, _folder, "")))
                return;
            const std::lock_guard held(_lock);
            for (const auto& [name, content] : written)
                _possible[name] = {Fingerprint(content)};
        }

        // The copies hold only what their files hold on the disk already. A file read whole that has no copy
        // yet may have been written without a sync, by a release before this one.
        lock.lock();
        Contents copies;
        for (const auto& [name, content] : _copies)
            if (!IsOnItsWay(name))
                copies.insert({name, content});
        lock.unlock();
        for (const auto& [name, content] : copies) {
            if (!takeTurn())
                return;
            if (const int failure = SyncFolder(system, _folder, name); failure != 0 && failure != ENOENT)
                return void(error = failure);
        }
        if (!copies.empty() && (!takeTurn() || failed(SyncFolder(system, _folder, ""))))
            return;
        const std::size_t records = written.size();
        for (const auto& [name, content] : copies) {
            if (!takeTurn() || failed(WriteWhole(system, _folder, BackupOf(name), content)))
                return;
            written.emplace_back(name, content);
        }
        for (std::size_t index = 0; index < records; ++index)
            if (!takeTurn() ||
                failed(WriteWhole(system, _folder, BackupOf(written[index].first), written[index].second)))
                return;
        if (!written.empty() && takeTurn())
            failed(SyncFolder(system, _folder, backup));
    }();

    lock.lock();
    if (error == 0 && (!stop || !stop->stop_requested()) && !_halted)
        for (const auto& [name, content] : written) {
            if (const auto found = _journaled.find(name); found != _journaled.end() && found->second == content)
                _journaled.erase(found);
            if (const auto found = _copies.find(name); found != _copies.end() && found->second == content)
                _copies.erase(found);
        }
    DropCopiesOnTheirWay();
    _recordsError = error;
    _passesEnded = pass;
    _wake.notify_all();
    return error;
}

} // namespace QuorvexGames::Engine
