/*
 * Converts between UTF-8 bytes and code points, checking the input only when decoding.
 */
#include "engine/text/Utf8.h"

namespace QuorvexGames::Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    constexpr char32_t Replacement = 0xFFFD;
    // By sequence length, the least code that needs so many bytes. The overlong C0 80 would give
    // 0, which is below 0x80, and is replaced.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        if (length == 0 || length == 1 || length > 4) {
            codes += length == 0 ? char32_t(lead) : Replacement;
            continue;
        }
        char32_t code = lead & (0x7F >> length);
        int read = 1;
        // A byte that does not continue the sequence is left for the next round: E2 82 41 gives
        // one replacement and then "A".
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            code = code << 6 | (text[i++] & 0x3F);
        const bool isSurrogate = code >= 0xD800 && code < 0xE000;
        codes += read == length && code >= Smallest[length] && code <= 0x10FFFF && !isSurrogate ? code : Replacement;
    }
    return codes;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
        // The shifted mask supplies the length bits, and the cast drops what is above the byte:
        // 0xE9 has a tail of 1 and becomes C3 A9.
        bytes += char(tail == 0 ? code : (0xFF80 >> tail | code >> 6 * tail));
        for (int i = tail - 1; i >= 0; --i)
            bytes += char(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

} // namespace QuorvexGames::Engine::Utf8
