#include "engine/storage/DataFolder.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/storage/Record.h"
#include "engine/storage/Serialize.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace QuorvexGames::Engine {

namespace fs = std::filesystem;

namespace {

/// Far more than two slots for every record that the game writes at their bound.
constexpr std::uintmax_t MostJournalBytes = std::uintmax_t(256) << 20;
constexpr std::uintmax_t LeastSlotBytes = 64 << 10, SlotAlignment = 4096;
/// What a slot of the journal begins with; no JSON text does.
constexpr std::string_view SlotMagic = "\x89SAVES\r\n";
constexpr std::uint32_t SlotFormat = 1;
/// Magic, format, sequence, payload length, checksum.
constexpr std::size_t SlotHeaderBytes = 8 + 4 + 4 + 8 + 8 + 8;
/// A slot names for each file what its record may hold: no more than its content, what it held on the disk, what is
/// being written to it, and the content of the slot before.
constexpr std::size_t FingerprintBytes = 4 + 40;
/// After a failure to make the journal larger, the next try waits this long, unless the state no longer fits.
constexpr auto GrowAgainAfter = std::chrono::seconds(10);

using Contents = std::map<std::string, std::string, std::less<>>;
using Fingerprints = std::set<std::string, std::less<>>;

/// Content that a record must not be read from: no file stands at its name, or it is far too large.
class DamagedFile final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A name that stays inside the folder: no separator, and not "." or "..".
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

[[noreturn]] void ThrowSystemError(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

bool Exists(int folder, const std::string& name) {
    struct stat ignored{};
    return fstatat(folder, name.c_str(), &ignored, AT_SYMLINK_NOFOLLOW) == 0;
}

/// The whole file, or none when there is none. Throws `DamagedFile` when what stands at the name is no file or is
/// larger than `most`, before it reads any of it, and `std::system_error`, naming it as `shown`, when it cannot be
/// read.
std::optional<std::string> ReadAt(const DataFolder::SystemCalls& system, int folder, const std::string& name,
                                  const fs::path& shown, std::uintmax_t most = DataFolder::MostRecordBytes) {
    struct stat status{};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        ThrowSystemError(errno, shown);
    }
    if (!S_ISREG(status.st_mode))
        throw DamagedFile(fmt::format("{}: there is no file at its name", shown.string()));
    if (std::uintmax_t(status.st_size) > most)
        throw DamagedFile(fmt::format("{}: larger than {} bytes", shown.string(), most));
    const int file = system.Open(folder, name.c_str());
    if (file < 0 && errno == ENOENT)
        return std::nullopt;
    if (file < 0)
        ThrowSystemError(errno, shown);

    std::string content;
    char block[16384];
    long count = 0;
    while (content.size() <= most && (count = read(file, block, sizeof block)) > 0)
        content.append(block, count);
    const int error = errno;
    close(file);
    if (count < 0)
        ThrowSystemError(error, shown);
    if (content.size() > most)
        throw DamagedFile(fmt::format("{}: larger than {} bytes", shown.string(), most));
    return content;
}

bool MoveAsideAt(const DataFolder::SystemCalls& system, int folder, std::string_view name) {
    std::string aside = fmt::format("{}.unreadable", name);
    for (int copy = 2; Exists(folder, aside); ++copy)
        aside = fmt::format("{}.unreadable-{}", name, copy);
    return system.Rename(folder, std::string(name).c_str(), aside.c_str()) == 0 || errno == ENOENT;
}

/// Moves aside whatever stands at the name that is not a regular file (or, for a folder, not a folder), so that a file
/// can be written there. Answers whether the name is free of it.
bool ClearTheWay(const DataFolder::SystemCalls& system, int folder, const std::string& name, bool isFolder = false) {
    struct stat status{};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return true;
    if (isFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))
        return true;
    Log::Warning("{} stands in the way of the saves, and is moved aside", name);
    return MoveAsideAt(system, folder, name);
}

/// The failures of a call on a name where something else than a file stands.
bool IsInTheWay(int error) {
    return error == EISDIR || error == ENOTDIR || error == ELOOP || error == ENOTEMPTY || error == EEXIST;
}

/// Answers 0, or the `errno` of the call that failed.
int WriteAll(const DataFolder::SystemCalls& system, int file, std::string_view content) {
    while (!content.empty()) {
        if (const long written = system.Write(file, content.data(), content.size()); written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// Temporary file, checked write, sync of its data, rename. Whatever stands in the way at either name is moved aside
/// first. Answers 0, or the `errno` of the call that failed.
int WriteWhole(const DataFolder::SystemCalls& system, int folder, const std::string& name, std::string_view content) {
    const std::string temporary = name + ".tmp";
    int error = 0;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ClearTheWay(system, folder, temporary) || !ClearTheWay(system, folder, name))
            return errno;
        const int file = system.Create(folder, temporary.c_str());
        if (file < 0) {
            error = errno;
        } else {
            error = WriteAll(system, file, content);
            if (error == 0 && system.Sync(file) != 0)
                error = errno;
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

/// Syncs the entries of the folder itself (""), or of a subfolder, or a file's data. Answers 0 or the `errno`.
int SyncFolder(const DataFolder::SystemCalls& system, int folder, std::string_view name) {
    if (name.empty())
        return system.Sync(folder) == 0 ? 0 : errno;
    const int subfolder = system.Open(folder, std::string(name).c_str());
    if (subfolder < 0)
        return errno;
    const int error = system.Sync(subfolder) == 0 ? 0 : errno;
    close(subfolder);
    return error;
}

/// FNV-1a, 64 bits, going on from `digest`.
std::uint64_t DigestOf(std::string_view content, std::uint64_t digest = 0xcbf29ce484222325) {
    for (const char byte : content)
        digest = (digest ^ std::uint8_t(byte)) * 0x100000001b3;
    return digest;
}

/// What a journal records of a file: "absent", its size and digest, or "unreadable".
std::string Fingerprint(const std::optional<std::string>& content) {
    return content ? fmt::format("{} {:016x}", content->size(), DigestOf(*content)) : std::string("absent");
}

constexpr std::string_view UnreadableFingerprint = "unreadable";

std::string FingerprintAt(const DataFolder::SystemCalls& system, int folder, const std::string& name,
                          std::optional<std::string>* content = nullptr) {
    try {
        std::optional<std::string> read = ReadAt(system, folder, name, name);
        std::string fingerprint = Fingerprint(read);
        if (content)
            *content = std::move(read);
        return fingerprint;
    } catch (const std::exception&) {
        return std::string(UnreadableFingerprint);
    }
}

/// The journal of the release before this one: each file's new content, and the fingerprint of what it held before.
/// The release before that kept the files alone, as a plain map.
struct JsonJournal {
    std::map<std::string, std::string> Files;
    std::map<std::string, std::string> Before;
    RECORD(JsonJournal, (), Files, Before)
};

void PutNumber(std::string& bytes, std::uint64_t number, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes.push_back(char(number >> (8 * byte)));
}

void PutText(std::string& bytes, std::string_view text) {
    PutNumber(bytes, text.size(), 8);
    bytes.append(text);
}

/// Reads what `Put…` wrote, failing at the end of the bytes.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : _rest(bytes) {}

    std::uint64_t Number(int size) {
        if (_rest.size() < std::size_t(size))
            throw std::runtime_error("the slot ends early");
        std::uint64_t number = 0;
        for (int byte = 0; byte < size; ++byte)
            number |= std::uint64_t(std::uint8_t(_rest[byte])) << (8 * byte);
        _rest.remove_prefix(size);
        return number;
    }
    std::string_view Text() {
        const std::uint64_t size = Number(8);
        if (_rest.size() < size)
            throw std::runtime_error("the slot ends early");
        const std::string_view text = _rest.substr(0, size);
        _rest.remove_prefix(size);
        return text;
    }
    bool IsAtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

/// What one slot of the journal holds of a file.
struct SlotFile {
    std::string Content;
    Fingerprints Held; ///< What its record may hold on the disk, besides `Content`.
};
using SlotFiles = std::map<std::string, SlotFile, std::less<>>;

struct Slot {
    std::uint64_t Sequence = 0;
    SlotFiles Files;
};

std::string EncodeSlot(const Slot& slot) {
    std::string payload;
    PutNumber(payload, slot.Files.size(), 8);
    for (const auto& [name, file] : slot.Files) {
        PutText(payload, name);
        PutText(payload, file.Content);
        PutNumber(payload, file.Held.size(), 8);
        for (const std::string& fingerprint : file.Held)
            PutText(payload, fingerprint);
    }
    std::string bytes(SlotMagic);
    PutNumber(bytes, SlotFormat, 4);
    PutNumber(bytes, SlotHeaderBytes, 4);
    PutNumber(bytes, slot.Sequence, 8);
    PutNumber(bytes, payload.size(), 8);
    PutNumber(bytes, DigestOf(payload, DigestOf(bytes)), 8);
    return bytes + payload;
}

/// The slot that begins the bytes, or none when it is not whole.
std::optional<Slot> DecodeSlot(std::string_view bytes) {
    if (!bytes.starts_with(SlotMagic) || bytes.size() < SlotHeaderBytes)
        return std::nullopt;
    Cursor header(bytes.substr(SlotMagic.size(), SlotHeaderBytes - SlotMagic.size()));
    try {
        const std::uint64_t format = header.Number(4), headerBytes = header.Number(4), sequence = header.Number(8),
                            length = header.Number(8), checksum = header.Number(8);
        if (format != SlotFormat || headerBytes != SlotHeaderBytes || length > bytes.size() - SlotHeaderBytes)
            return std::nullopt;
        const std::string_view payload = bytes.substr(SlotHeaderBytes, length);
        if (DigestOf(payload, DigestOf(bytes.substr(0, SlotHeaderBytes - 8))) != checksum)
            return std::nullopt;
        Slot slot{.Sequence = sequence};
        Cursor cursor(payload);
        for (std::uint64_t count = cursor.Number(8); count > 0; --count) {
            SlotFile& file = slot.Files[std::string(cursor.Text())];
            file.Content = cursor.Text();
            for (std::uint64_t held = cursor.Number(8); held > 0; --held)
                file.Held.emplace(cursor.Text());
        }
        if (!cursor.IsAtEnd())
            return std::nullopt;
        return slot;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// The whole slot with the highest sequence of a journal in two halves, or of bytes that hold one slot, and which
/// half it is in.
std::optional<std::pair<Slot, int>> LatestSlot(std::string_view bytes) {
    std::optional<std::pair<Slot, int>> latest;
    const std::size_t half = bytes.size() / 2;
    for (int index = 0; index < 2; ++index)
        if (std::optional<Slot> slot = DecodeSlot(bytes.substr(index * half));
            slot && (!latest || slot->Sequence > latest->first.Sequence))
            latest.emplace(std::move(*slot), index);
    return latest;
}

/// The size of each slot for records of these sizes: room for all of them twice over.
std::uintmax_t SlotBytesFor(const std::map<std::string, std::uintmax_t, std::less<>>& sizes) {
    std::uintmax_t bytes = SlotHeaderBytes + 8;
    for (const auto& [name, size] : sizes)
        bytes += 3 * 8 + name.size() + size + 3 * FingerprintBytes;
    bytes = std::max(2 * bytes, LeastSlotBytes);
    return (bytes + SlotAlignment - 1) / SlotAlignment * SlotAlignment;
}

} // namespace

/// The journal and the records' writer, with all that they share with the frames. Everything below `_lock` is guarded
/// by it, which is never held across a call to the disk.
class DataFolder::Saver {
public:
    Saver(int folder, Writing writing) : _folder(folder) {
        if (writing == Writing::InBackground) {
            _journalThread = std::jthread([this](std::stop_token stop) { JournalWork(stop); });
            _recordsThread = std::jthread([this](std::stop_token stop) { RecordsWork(stop); });
        }
    }

    ~Saver() {
        for (std::jthread* thread : {&_journalThread, &_recordsThread})
            thread->request_stop();
        _wake.notify_all();
        _journalThread = {};
        _recordsThread = {};
        if (_journal >= 0)
            close(_journal);
    }

    /// A journal found at start, whose latest slot was written into half `latest`. What that slot holds is handed
    /// again at once, and until then no empty slot may stand for it: a cut in between would leave the records behind
    /// with nothing to bring them up.
    void Adopt(int journal, std::uintmax_t slotBytes, std::uint64_t sequence, int latest) {
        const std::lock_guard lock(_lock);
        _isClean = true;
        _hasJournal = true;
        _journal = journal;
        _slotBytes = slotBytes;
        _sequence = sequence;
        _nextSlot = 1 - latest;
    }

    void NoteSize(const std::string& name, std::uintmax_t size) {
        const std::lock_guard lock(_lock);
        _sizes.insert_or_assign(name, size);
    }

    /// From the frames: what they staged, and the calls to make. Wakes both threads, also with nothing new, so that a
    /// failure is tried again.
    void Hand(const SystemCalls& system, Contents files, Contents copies, Names unreadable) {
        const std::lock_guard lock(_lock);
        _system = system;
        for (auto& [name, content] : files)
            _staged.insert_or_assign(name, std::move(content));
        for (auto& [name, content] : copies)
            _copies.insert_or_assign(name, std::move(content));
        _unreadable.merge(unreadable);
        // A record on its way gets its copy with it.
        std::erase_if(_copies, [this](const auto& copy) { return IsOnItsWay(copy.first); });
        ++_handed;
        _wake.notify_all();
    }

    /// Makes the journal ahead, while there is room, for a folder that has none yet, such as one that a release before
    /// the journal wrote: so that a disk that fills before the first change still takes every commit. In the
    /// background unless the folder writes at commit.
    void ReserveAhead(const SystemCalls& system, Writing writing) {
        {
            const std::lock_guard lock(_lock);
            if (_hasJournal)
                return;
            _system = system;
            _needsJournal = true;
            _wake.notify_all();
        }
        if (writing == Writing::AtCommit)
            JournalStep();
    }

    /// When the folder writes at commit: both steps, here and now.
    void WriteNow() {
        JournalStep();
        const auto isCleanSlotDue = [this] {
            const std::lock_guard lock(_lock);
            return IsCleanSlotDue();
        };
        if (RecordsPass(false) == 0 && isCleanSlotDue())
            JournalStep();
    }

    /// Until the journal has tried to take all that was handed, and the records have been tried once since.
    void Wait() {
        std::unique_lock lock(_lock);
        const std::uint64_t handed = _handed;
        _wake.wait(lock, [&] { return _journalTried >= handed; });
        const std::uint64_t pass = _passesStarted + 1;
        _wake.wait(lock, [&] { return _passesEnded >= pass || (!HasRecordsWork() && _passesEnded == _passesStarted); });
        _wake.wait(lock, [&] { return (!IsCleanSlotDue() || _journalError != 0) && !_slotWriting; });
    }

    /// The failure that holds the saves back now, or 0.
    int Error() const {
        const std::lock_guard lock(_lock);
        return _journalError != 0 ? _journalError : _recordsError;
    }

    bool HasPending() const {
        const std::lock_guard lock(_lock);
        return !_staged.empty() || !_writing.empty() || HasRecordsWork();
    }

    std::optional<std::string> Find(std::string_view name) const {
        const std::lock_guard lock(_lock);
        for (const Contents* contents : {&_staged, &_writing, &_journaled})
            if (const auto found = contents->find(name); found != contents->end())
                return found->second;
        return std::nullopt;
    }

private:
    bool HasRecordsWork() const { return !_journaled.empty() || !_copies.empty(); }
    bool IsOnItsWay(std::string_view name) const {
        return _staged.contains(name) || _writing.contains(name) || _journaled.contains(name);
    }
    /// Whether a slot is being written or waits to be: the records give way to it.
    bool IsSlotComing() const { return _slotWriting || _handed > _journalTried; }
    /// Once the records hold all that the latest slot brings, an empty slot says so, so that a start has nothing to
    /// apply and no record to compare: another program may change them from then on.
    /// A folder without a journal gets one the same way.
    bool IsCleanSlotDue() const {
        return (!_isClean || _needsJournal) && _journaled.empty() && _staged.empty() && _recordsError == 0;
    }

    void JournalWork(std::stop_token stop) {
        std::unique_lock lock(_lock);
        while (_wake.wait(lock, stop,
                          [this] { return _handed > _journalTried || (IsCleanSlotDue() && _journalError == 0); })) {
            lock.unlock();
            JournalStep();
            lock.lock();
        }
    }

    void RecordsWork(std::stop_token stop) {
        std::unique_lock lock(_lock);
        std::uint64_t failedAt = 0; ///< The hand-over after which the last pass failed.
        while (_wake.wait(lock, stop, [&] {
            return HasRecordsWork() && !IsSlotComing() && (_recordsError == 0 || _handed != failedAt);
        })) {
            const std::uint64_t handed = _handed;
            lock.unlock();
            const int error = RecordsPass(true, &stop);
            lock.lock();
            if (error != 0)
                failedAt = handed;
        }
    }

    /// Writes the next slot with everything staged, when anything is. Answers 0, or the `errno` of the call that
    /// failed, after which what was staged stays staged.
    int JournalStep() {
        std::unique_lock lock(_lock);
        const SystemCalls system = _system;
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
            for (const std::string& name : unknown)
                now.emplace(name, FingerprintAt(system, _folder, name));
            lock.lock();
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
        Slot slot{.Sequence = _sequence + 1};
        for (const auto& [name, content] : state) {
            SlotFile& file = slot.Files[name];
            file.Content = content;
            file.Held = _possible[name];
            file.Held.insert(now[name]);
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

    /// In place when it fits, with one synced write. A journal smaller than `wanted` is made anew, while there is room.
    int WriteSlot(const SystemCalls& system, const std::string& bytes, std::uintmax_t wanted) {
        const bool fits = _journal >= 0 && bytes.size() <= _slotBytes;
        const auto now = std::chrono::steady_clock::now();
        if (!fits || (_slotBytes < wanted && now >= _growAgain)) {
            const int error = MakeJournal(system, bytes, std::max<std::uintmax_t>(wanted, bytes.size()));
            if (error == 0) {
                ++_sequence;
                return 0;
            }
            _growAgain = now + GrowAgainAfter;
            if (!fits)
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

    /// Makes the journal anew with two slots of that size, the first holding `first`, reserved and written through so
    /// that the slots are written in place from then on. Answers 0 or the `errno`.
    int MakeJournal(const SystemCalls& system, std::string_view first, std::uintmax_t slotBytes) {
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
            error =
                system.Reserve(file, off_t(2 * slotBytes)) == 0 || errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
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
            if (error == 0)
                error = SyncFolder(system, _folder, "");
            if (error != 0) {
                system.Close(file);
                unlinkat(_folder, temporary.c_str(), 0);
                if (IsInTheWay(error))
                    continue;
                return error;
            }
            if (_journal >= 0)
                close(_journal);
            _journal = file;
            _slotBytes = slotBytes;
            _nextSlot = 1;
            return 0;
        }
        return error;
    }

    /// Replaces the records that the latest slot holds content for, then their copies, and writes the copies of
    /// files read. In the background it gives way to a slot between files. Answers 0 or the `errno`.
    int RecordsPass(bool givesWay, std::stop_token* stop = nullptr) {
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
                _wake.wait(lock, *stop, [this] { return !IsSlotComing(); });
            return !stop || !stop->stop_requested();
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
        if (error == 0 && (!stop || !stop->stop_requested()))
            for (const auto& [name, content] : written) {
                if (const auto found = _journaled.find(name); found != _journaled.end() && found->second == content)
                    _journaled.erase(found);
                if (const auto found = _copies.find(name); found != _copies.end() && found->second == content)
                    _copies.erase(found);
            }
        // A record on its way gets its copy with it.
        std::erase_if(_copies, [this](const auto& copy) { return IsOnItsWay(copy.first); });
        _recordsError = error;
        _passesEnded = pass;
        _wake.notify_all();
        return error;
    }

    const int _folder;
    int _journal = -1; ///< Open for writing in place; only the journal's step touches these four.
    std::uintmax_t _slotBytes = 0;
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
    std::map<std::string, Fingerprints, std::less<>> _possible; ///< What each record may hold on the disk.
    std::map<std::string, std::uintmax_t, std::less<>> _sizes;  ///< Of each record, for the journal's size.
    std::uint64_t _handed = 0, _journalTried = 0;
    std::uint64_t _passesStarted = 0, _passesEnded = 0;
    bool _slotWriting = false;
    bool _isClean = true; ///< No empty slot is due: the latest is one, there is none, or its files are not handed yet.
    bool _hasJournal = false;   ///< One was found at start, or a slot has been written since.
    bool _needsJournal = false; ///< The start found none to take.
    int _journalError = 0, _recordsError = 0;
    std::jthread _journalThread, _recordsThread; ///< Last, so that they end before the rest goes.
};

std::map<std::string, std::string> DataFolder::JournalFiles(std::string_view bytes) {
    std::map<std::string, std::string> files;
    if (bytes.starts_with(SlotMagic)) {
        if (const auto latest = LatestSlot(bytes))
            for (const auto& [name, file] : latest->first.Files)
                files.emplace(name, file.Content);
        return files;
    }
    try {
        FromJson(files, bytes, JournalName);
    } catch (const std::exception&) {
        JsonJournal journal;
        try {
            FromJson(journal, bytes, JournalName);
        } catch (const std::exception&) {
        }
        files = std::move(journal.Files);
    }
    return files;
}

std::map<std::string, std::string> DataFolder::ReadJournal(const fs::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input || fs::file_size(file) > MostJournalBytes)
        return {};
    return JournalFiles((std::ostringstream() << input.rdbuf()).str());
}

DataFolder::DataFolder(fs::path root, Writing writing)
    : System{
          .Create =
              [](int at, const char* name) {
                  return openat(at, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
              },
          .Write = write,
          .Close = close,
          .Rename = [](int at, const char* from, const char* to) { return renameat(at, from, at, to); },
          .Remove = [](int at, const char* name) { return unlinkat(at, name, 0); },
          .MakeFolder = [](int at, const char* name) { return mkdirat(at, name, 0700); },
          .Open = [](int at, const char* name) { return openat(at, name, O_RDONLY | O_CLOEXEC); },
          .Sync = fsync,
          .OpenForUpdate =
              [](int at, const char* name) {
                  return openat(at, name, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
              },
          .WriteAt = pwrite,
          .SyncData = fdatasync,
          .Reserve = [](int file, off_t size) { return fallocate(file, 0, 0, size); },
      },
      _root(std::move(root)),
      _writing(writing) {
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
    } catch (...) {
        _saver.reset();
        close(_folder);
        throw;
    }
    ApplyJournal();
    CopyRecordsWithoutCopies();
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
        const int listed =
            openat(_folder, place.empty() ? "." : place.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
        DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
        if (!entries) {
            const int failure = errno;
            if (listed >= 0)
                close(listed);
            if (failure == ENOENT || failure == ENOTDIR || failure == ELOOP)
                continue;
            throw DataFolderError(fmt::format("cannot read {}: {}", PathOf(place).string(), std::strerror(failure)));
        }
        while (const dirent* entry = readdir(entries)) {
            const std::string name = place.empty() ? entry->d_name : fmt::format("{}/{}", place, entry->d_name);
            struct stat file{};
            if ((!name.ends_with(".json") && name != JournalName) ||
                fstatat(_folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(file.st_mode))
                continue;
            const int opened = System.Open(_folder, name.c_str());
            if (opened < 0 && errno != ENOENT) {
                const int failure = errno;
                closedir(entries);
                throw DataFolderError(fmt::format("cannot read {}: {}", PathOf(name).string(), std::strerror(failure)));
            }
            if (opened >= 0)
                close(opened);
            if (place.empty() && name != JournalName)
                _saver->NoteSize(name, file.st_size);
        }
        closedir(entries);
    }
}

void DataFolder::ApplyJournal() {
    const std::string name(JournalName);
    struct stat journal{};
    if (fstatat(_folder, name.c_str(), &journal, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    std::optional<std::string> text;
    try {
        text = ReadAt(System, _folder, name, PathOf(name), MostJournalBytes);
    } catch (const std::system_error& error) {
        return Log::Warning("The journal of the saves cannot be read: {}", error.what());
    } catch (const std::exception& error) {
        Log::Warning("The journal of the saves is set aside: {}", error.what());
        MoveAside(JournalName);
        return;
    }
    if (!text)
        return;
    Contents batch;
    try {
        const auto hasChanged = [](const std::string& file) {
            Log::Warning("The journal of the saves is set aside: {} has changed since, and stands", file);
            return true;
        };
        bool isStale = false;
        if (text->starts_with(SlotMagic)) {
            const auto latest = LatestSlot(*text);
            if (!latest)
                Fail("{}: no slot of it is whole", JournalName);
            // Each record holds what the slot brings or what it may have held: else a release that knows no such
            // journal has written it since.
            for (const auto& [file, slot] : latest->first.Files) {
                if (!IsPlainName(file))
                    Fail("{}: \"{}\" is no file of the folder", JournalName, file);
                std::optional<std::string> now;
                const std::string fingerprint = FingerprintAt(System, _folder, file, &now);
                if (!isStale && now != slot.Content && !slot.Held.contains(fingerprint) &&
                    fingerprint != UnreadableFingerprint)
                    isStale = hasChanged(file);
                batch.emplace(file, slot.Content);
            }
            if (!isStale)
                if (const int file = System.OpenForUpdate(_folder, name.c_str()); file >= 0)
                    _saver->Adopt(file, text->size() / 2, latest->first.Sequence, latest->second);
        } else {
            try {
                // As the release before the last wrote it: the files alone, set aside where one of them was written
                // after it with other content.
                FromJson(batch, *text, JournalName);
                for (const auto& [file, content] : batch) {
                    struct stat status{};
                    if (!isStale && IsPlainName(file) &&
                        fstatat(_folder, file.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                        std::pair(status.st_mtim.tv_sec, status.st_mtim.tv_nsec) >
                            std::pair(journal.st_mtim.tv_sec, journal.st_mtim.tv_nsec)) {
                        std::optional<std::string> now;
                        FingerprintAt(System, _folder, file, &now);
                        if (now != content)
                            isStale = hasChanged(file);
                    }
                }
            } catch (const RecordError&) {
                JsonJournal old;
                FromJson(old, *text, JournalName);
                batch = Contents(old.Files.begin(), old.Files.end());
                isStale = !IsJournalOfTheseFiles(batch, Contents(old.Before.begin(), old.Before.end()));
            }
            if (const auto bad = std::ranges::find_if_not(batch, IsPlainName,
                                                          [](auto& entry) -> std::string_view { return entry.first; });
                bad != batch.end())
                Fail("{}: \"{}\" is no file of the folder", JournalName, bad->first);
        }
        if (isStale) {
            MoveAside(JournalName);
            return;
        }
    } catch (const std::exception& error) {
        Log::Warning("The journal of the saves is set aside: {}", error.what());
        MoveAside(JournalName);
        return;
    }
    if (batch.empty())
        return;
    Log::Info("Finishing a save that was cut short: {} files", batch.size());
    _pending = std::move(batch);
    CommitAndWait();
}

bool DataFolder::IsJournalOfTheseFiles(const Contents& files, const Contents& before) const {
    for (const auto& [name, content] : files) {
        const auto recorded = before.find(name);
        if (recorded == before.end())
            Fail("{}: nothing is known of {} before it", JournalName, name);
        std::optional<std::string> now;
        if (FingerprintAt(System, _folder, name, &now) != recorded->second && now != content) {
            Log::Warning("The journal of the saves is set aside: {} has changed since, and stands", name);
            return false;
        }
    }
    return true;
}

std::string DataFolder::BackupOf(std::string_view name) {
    return fmt::format("{}/{}", BackupFolder, name);
}

std::optional<std::string> DataFolder::ReadFile(const std::string& name) const {
    return ReadAt(System, _folder, name, PathOf(name));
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

void DataFolder::CopyRecordsWithoutCopies() {
    // A folder that the release before copies were kept wrote has none: each record gets one at this first start,
    // whether or not this run reads it.
    const int listed = openat(_folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listed >= 0 ? fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            close(listed);
        return Log::Warning("The data folder cannot be listed: {}", std::strerror(errno));
    }
    while (const dirent* entry = readdir(entries)) {
        const std::string name = entry->d_name;
        struct stat file{};
        if (!name.ends_with(".json") || fstatat(_folder, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(file.st_mode) || Exists(_folder, BackupOf(name)) || Unwritten(name))
            continue;
        try {
            if (std::optional<std::string> content = ReadFile(name); content && Archive::IsJson(*content))
                _copies.emplace(name, std::move(*content));
        } catch (const std::exception& error) {
            Log::Warning("{} cannot be copied: {}", name, error.what());
        }
    }
    closedir(entries);
}

bool DataFolder::Load(std::string_view name, const std::function<void(std::string_view)>& parse) {
    if (const std::optional<std::string> unwritten = Unwritten(name)) {
        parse(*unwritten);
        return true;
    }
    // Only damaged content sets a file aside: one that cannot be read is left to the player, and never replaced.
    const auto cannotRead = [&](const std::string& file, const std::system_error& error) {
        _unreplaceable.emplace(name);
        return DataFolderError(fmt::format("cannot read {}: {}", PathOf(file).string(), error.code().message()));
    };
    std::exception_ptr failure;
    std::optional<std::string> content;
    try {
        content = ReadFile(std::string(name));
    } catch (const std::system_error& error) {
        throw cannotRead(std::string(name), error);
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
    if (failure && !MoveAside(name))
        _unreadable.emplace(name);

    std::optional<std::string> copy;
    try {
        copy = ReadFile(BackupOf(name));
    } catch (const std::system_error& error) {
        throw cannotRead(BackupOf(name), error);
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
    if (_unreplaceable.contains(name))
        return Log::Error("{} is not saved: it could not be read, and stands as it is", name);
    _pending.insert_or_assign(std::string(name), std::string(content));
}

bool DataFolder::Commit() {
    return Commit(false);
}

bool DataFolder::CommitAndWait() {
    return Commit(true);
}

bool DataFolder::Commit(bool wait) {
    PROFILE_SCOPE("DataFolder.Commit");
    Guarded([this] { Staging.Raise(); });
    const bool hasNew = !_pending.empty() || !_copies.empty() || !_unreadable.empty();
    if (hasNew || _health != SaveHealth::Works || wait) {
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
        else if (wait)
            _saver->Wait();
    }
    const int error = _saver->Error();
    SetHealth(error == 0                           ? SaveHealth::Works
              : error == ENOSPC || error == EDQUOT ? SaveHealth::DiskFull
                                                   : SaveHealth::Fails,
              error);
    return _health == SaveHealth::Works && (!wait || !HasPending());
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
    std::string whole = std::string(line) + '\n';
    std::string_view rest = whole;
    int error = 0;
    while (!rest.empty() && error == 0) {
        if (const long written = write(output, rest.data(), rest.size()); written >= 0)
            rest.remove_prefix(written);
        else if (errno != EINTR)
            error = errno;
    }
    close(output);
    if (error != 0)
        ThrowSystemError(error, PathOf(name));
}

} // namespace QuorvexGames::Engine
