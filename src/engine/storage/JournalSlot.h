#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

/// The format of the saves' journal, and the older forms that it still reads. A slot is whole or it is passed over:
/// its checksum covers its header and all that it holds, so that a slot cut short, by a cut during its write or by a
/// file cut short, is never taken for a state, and the other slot, written before it, is the state then. The format
/// is the files' own: it changes only with `SlotFormat`, and what a release wrote stays readable.
///
/// The journal is two slots of the same size, a multiple of `SlotAlignment` and at least `LeastSlotBytes`, one at the
/// start of the file and one at its half; the one with the higher sequence is the latest. A slot is
///
///     magic     SlotMagic, 8 bytes
///     format    4 bytes, SlotFormat
///     header    4 bytes, SlotHeaderBytes
///     sequence  8 bytes, one more than the slot before
///     length    8 bytes, of the payload
///     checksum  8 bytes, FNV-1a of 64 bits over the header before it, going on over the payload
///     payload   the count of files (8 bytes), then for each file, in the order of their names: its name, its content,
///               the count of its fingerprints (8 bytes) and those fingerprints, each a text
///
/// and zeros to its end. Numbers are unsigned, the least significant byte first; a text is its length (8 bytes) and
/// its bytes. A fingerprint is what a record may hold on the disk besides the content that the slot brings: "absent",
/// "unreadable", or a content's size and digest (`Fingerprint`).
///
/// The releases before slots wrote the journal as JSON: each file's content with the fingerprint of what it held
/// before (`{"Files": {...}, "Before": {...}}`), and before that the plain map of the files.

namespace QuorvexGames::Engine::Saving {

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

using Contents = std::map<std::string, std::string, std::less<>>;
using Fingerprints = std::set<std::string, std::less<>>;

/// FNV-1a, 64 bits, going on from `digest`.
std::uint64_t DigestOf(std::string_view content, std::uint64_t digest = 0xcbf29ce484222325);

/// What a journal records of a file: "absent", or its size and digest.
std::string Fingerprint(const std::optional<std::string>& content);

/// What it records of a file that cannot be read.
constexpr std::string_view UnreadableFingerprint = "unreadable";

/// What one slot of the journal holds of a file.
struct SlotFile {
    std::string Content;
    Fingerprints Held; ///< What its record may hold on the disk, besides `Content`.
};
using SlotFiles = std::map<std::string, SlotFile, std::less<>>;

struct JournalSlot {
    std::uint64_t Sequence = 0;
    SlotFiles Files;
};

std::string EncodeSlot(const JournalSlot& slot);

/// The slot that begins the bytes, or none when it is not whole.
std::optional<JournalSlot> DecodeSlot(std::string_view bytes);

/// The whole slot with the highest sequence of a journal in two halves, or of bytes that hold one slot, and which
/// half it is in.
std::optional<std::pair<JournalSlot, int>> LatestSlot(std::string_view bytes);

/// Whether a journal of slots of that size is as long as this release, and every one before, makes them: else it has
/// been cut short, and its second slot is not where its half is.
bool IsWholeJournal(std::uintmax_t size);

/// The size of each slot for records of these sizes: room for all of them twice over.
std::uintmax_t SlotBytesFor(const std::map<std::string, std::uintmax_t, std::less<>>& sizes);

/// A journal of the forms before slots: the files, and for the later form what each held before it.
struct OlderJournal {
    Contents Files;
    std::optional<Contents> Before; ///< None for the plain map.
};

enum class JournalForm {
    Slots,    ///< Its latest whole slot is `Latest`.
    Older,    ///< One of the forms before slots, in `Older`.
    Empty,    ///< It holds no byte.
    Unusable, ///< Nothing of it can be taken.
};

/// What the bytes of a journal hold, before anything is compared with the records. Every file that it names is a
/// plain name of the folder, and a journal of files and fingerprints knows what each held before.
struct DecodedJournal {
    JournalForm Form = JournalForm::Unusable;
    JournalSlot Latest;
    int LatestHalf = 0; ///< The half of the file that `Latest` is in.
    /// A journal of slots that is shorter than any release makes it: its second slot is not at its half, and a slot
    /// written there may be lost.
    bool IsCutShort = false;
    OlderJournal Older;
    std::string Problem; ///< Why it is empty or unusable, for the log.
};

/// Reads a journal in any of the forms that releases have written, whole or one slot of it. Never throws.
DecodedJournal DecodeJournal(std::string_view bytes);

} // namespace QuorvexGames::Engine::Saving
