/*
 * Turns journal slots into bytes and back, and tells which form a journal's bytes have.
 * DecodeJournal chooses by the first bytes: with the magic, LatestSlot tries DecodeSlot on both
 * halves and keeps the higher sequence; without it, the text is read as one of the JSON forms.
 * Damage is answered as a missing slot or an unusable journal with its reason, not thrown to the
 * caller. EncodeSlot and DecodeSlot mirror each other field by field, so a change to one needs the
 * same change in the other.
 */
#include "engine/storage/JournalSlot.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/FileCalls.h"
#include "engine/storage/Record.h"
#include "engine/storage/Serialize.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

/// Reads and writes the journal's slots as JournalSlot.h states the format, and reads the older forms.

namespace QuorvexGames::Engine {

namespace Saving {

namespace {

/// The journal of the release before this one: each file's new content, and the fingerprint of what it held before.
/// The release before that kept the files alone, as a plain map.
struct JsonJournal {
    std::map<std::string, std::string> Files;
    std::map<std::string, std::string> Before;
    RECORD(JsonJournal, (), Files, Before)
};

// Written byte by byte, so the result does not depend on the machine's byte order: 300 in 4 bytes
// becomes 2C 01 00 00. Bits above `size` bytes are dropped.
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

    // Takes the number off the front, so the calls must follow the order in which the fields were
    // written.
    std::uint64_t Number(int size) {
        if (_rest.size() < std::size_t(size))
            throw std::runtime_error("the slot ends early");
        std::uint64_t number = 0;
        // Through std::uint8_t first, because char may be signed: a byte of FF would otherwise
        // widen to all ones and spoil the higher bytes.
        for (int byte = 0; byte < size; ++byte)
            number |= std::uint64_t(std::uint8_t(_rest[byte])) << (8 * byte);
        _rest.remove_prefix(size);
        return number;
    }
    // The text is a view into the bytes that the cursor was given, valid only as long as they are;
    // whoever keeps it makes a copy.
    std::string_view Text() {
        const std::uint64_t size = Number(8);
        // The length is compared with what is left before anything is cut, so a huge one from
        // damaged bytes ends in the exception.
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

/// Throws when the text is neither form.
OlderJournal ReadOlderJournal(std::string_view text) {
    OlderJournal journal;
    try {
        FromJson(journal.Files, text, DataFolder::JournalName);
    } catch (const RecordError&) {
        JsonJournal older;
        FromJson(older, text, DataFolder::JournalName);
        // Assigned whole, which also replaces anything that the first attempt left in the map. The
        // maps order their keys by different comparator types, so they are copied by range.
        journal.Files = Contents(older.Files.begin(), older.Files.end());
        // Setting this marks the later form: DecodeJournal asks for a fingerprint of each file
        // only when it is there.
        journal.Before = Contents(older.Before.begin(), older.Before.end());
    }
    return journal;
}

} // namespace

// Going on from an earlier digest gives the digest of both texts joined, so a header and a payload
// are covered without being put together. The product wraps at 64 bits, as the algorithm wants.
std::uint64_t DigestOf(std::string_view content, std::uint64_t digest) {
    for (const char byte : content)
        digest = (digest ^ std::uint8_t(byte)) * 0x100000001b3;
    return digest;
}

// An empty file gives "0 cbf29ce484222325", the starting digest unchanged, and so stays distinct
// from "absent". The longest form is 20 digits, a space and 16 digits, 37 characters, within the
// 40 that FingerprintBytes allows.
std::string Fingerprint(const std::optional<std::string>& content) {
    return content ? fmt::format("{} {:016x}", content->size(), DigestOf(*content)) : std::string("absent");
}

std::string EncodeSlot(const JournalSlot& slot) {
    // The payload comes first because the header states its length and its digest.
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
    // The inner digest is taken while `bytes` holds the 32 bytes before the checksum, the same
    // range that DecodeSlot checks. Another field put in after this line would not be covered.
    PutNumber(bytes, DigestOf(payload, DigestOf(bytes)), 8);
    return bytes + payload;
}

std::optional<JournalSlot> DecodeSlot(std::string_view bytes) {
    // The size check also keeps the subtraction of SlotHeaderBytes below from wrapping around.
    if (!bytes.starts_with(SlotMagic) || bytes.size() < SlotHeaderBytes)
        return std::nullopt;
    Cursor header(bytes.substr(SlotMagic.size(), SlotHeaderBytes - SlotMagic.size()));
    try {
        const std::uint64_t format = header.Number(4), headerBytes = header.Number(4), sequence = header.Number(8),
                            length = header.Number(8), checksum = header.Number(8);
        if (format != SlotFormat || headerBytes != SlotHeaderBytes || length > bytes.size() - SlotHeaderBytes)
            return std::nullopt;
        const std::string_view payload = bytes.substr(SlotHeaderBytes, length);
        // Checked before any of the payload is read. Bytes after the payload, such as the zeros
        // that fill the slot, are outside it and do not matter.
        if (DigestOf(payload, DigestOf(bytes.substr(0, SlotHeaderBytes - 8))) != checksum)
            return std::nullopt;
        JournalSlot slot{.Sequence = sequence};
        Cursor cursor(payload);
        for (std::uint64_t count = cursor.Number(8); count > 0; --count) {
            SlotFile& file = slot.Files[std::string(cursor.Text())];
            file.Content = cursor.Text();
            for (std::uint64_t held = cursor.Number(8); held > 0; --held)
                file.Held.emplace(cursor.Text());
        }
        // Bytes left over mean that the counts and the payload's length disagree, so the slot is
        // refused although its checksum fits.
        if (!cursor.IsAtEnd())
            return std::nullopt;
        return slot;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::pair<JournalSlot, int>> LatestSlot(std::string_view bytes) {
    std::optional<std::pair<JournalSlot, int>> latest;
    const std::size_t half = bytes.size() / 2;
    for (int index = 0; index < 2; ++index)
        if (std::optional<JournalSlot> slot = DecodeSlot(bytes.substr(index * half));
            slot && (!latest || slot->Sequence > latest->first.Sequence))
            latest.emplace(std::move(*slot), index);
    return latest;
}

bool IsWholeJournal(std::uintmax_t size) {
    // The least is 131072 bytes, in steps of 8192. A size of 135168 fails: its half, 67584, is no
    // multiple of 4096.
    return size >= 2 * LeastSlotBytes && size % (2 * SlotAlignment) == 0;
}

std::uintmax_t SlotBytesFor(const std::map<std::string, std::uintmax_t, std::less<>>& sizes) {
    std::uintmax_t bytes = SlotHeaderBytes + 8;
    // For each file the three numbers are the lengths of name and content and the count of
    // fingerprints. One record of 40000 bytes named "a.json" needs 48 + 24 + 6 + 40000 + 132 =
    // 40210 bytes, doubled 80420, rounded up to 81920.
    for (const auto& [name, size] : sizes)
        bytes += 3 * 8 + name.size() + size + 3 * FingerprintBytes;
    bytes = std::max(2 * bytes, LeastSlotBytes);
    return (bytes + SlotAlignment - 1) / SlotAlignment * SlotAlignment;
}

DecodedJournal DecodeJournal(std::string_view bytes) {
    DecodedJournal journal;
    // Moves the journal out, so each use has to be returned at once.
    const auto unusable = [&](std::string problem) {
        journal.Form = JournalForm::Unusable;
        journal.Problem = std::move(problem);
        return std::move(journal);
    };
    const auto outside = [&](std::string_view file) {
        return unusable(fmt::format("{}: \"{}\" is no file of the folder", DataFolder::JournalName, file));
    };
    if (bytes.empty()) {
        journal.Form = JournalForm::Empty;
        journal.Problem = fmt::format("{}: it is empty", DataFolder::JournalName);
        return journal;
    }
    // Bytes with the magic are never tried as JSON, even when no slot is whole.
    if (bytes.starts_with(SlotMagic)) {
        auto latest = LatestSlot(bytes);
        if (!latest)
            return unusable(fmt::format("{}: no slot of it is whole", DataFolder::JournalName));
        // These names are used as file names in the folder, so a single one such as "../x" makes
        // the whole journal unusable instead of being skipped.
        for (const auto& [file, content] : latest->first.Files)
            if (!IsPlainName(file))
                return outside(file);
        journal.Form = JournalForm::Slots;
        journal.Latest = std::move(latest->first);
        journal.LatestHalf = latest->second;
        // The slot is still handed out; the flag only tells that the halves cannot be relied on.
        journal.IsCutShort = !IsWholeJournal(bytes.size());
        return journal;
    }
    try {
        journal.Older = ReadOlderJournal(bytes);
    } catch (const std::exception& error) {
        return unusable(error.what());
    }
    for (const auto& [file, content] : journal.Older.Files) {
        if (!IsPlainName(file))
            return outside(file);
        if (journal.Older.Before && !journal.Older.Before->contains(file))
            return unusable(fmt::format("{}: nothing is known of {} before it", DataFolder::JournalName, file));
    }
    journal.Form = JournalForm::Older;
    return journal;
}

} // namespace Saving

using namespace Saving;

// An empty or unusable journal gives an empty map, the same as one that names no files.
std::map<std::string, std::string> DataFolder::JournalFiles(std::string_view bytes) {
    DecodedJournal journal = DecodeJournal(bytes);
    std::map<std::string, std::string> files;
    if (journal.Form == JournalForm::Slots)
        for (auto& [name, file] : journal.Latest.Files)
            files.emplace(name, std::move(file.Content));
    else if (journal.Form == JournalForm::Older)
        files.insert(journal.Older.Files.begin(), journal.Older.Files.end());
    return files;
}

std::map<std::string, std::string> DataFolder::ReadJournal(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    // The size is looked at before the content is taken into memory. A file that cannot be opened
    // ends the condition first, so file_size, which throws on failure, is not asked about it.
    if (!input || std::filesystem::file_size(file) > MostJournalBytes)
        return {};
    return JournalFiles((std::ostringstream() << input.rdbuf()).str());
}

} // namespace QuorvexGames::Engine
