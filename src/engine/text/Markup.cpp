/*
 * Turns rich text into a flat list of characters that each carry their own tint or icon name, and
 * builds the tags that the parser reads. Parse works on decoded code points, and Strip is built on
 * top of it. A tag that is not understood raises no error: its characters come out as ordinary
 * text.
 */
#include "engine/text/Markup.h"

#include "engine/render/Picture.h"
#include "engine/text/Utf8.h"

#include <charconv>

namespace QuorvexGames::Engine::Markup {

namespace {

constexpr char32_t ObjectReplacement = 0xFFFC;

std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> Named[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000}, {"red", 0xFF4D5E},
        {"green", 0x4CD964}, {"blue", 0x2FA8FF},  {"yellow", 0xFFD23F},
    };
    for (const auto& [name, rgb] : Named)
        if (text == name)
            return Color::Hex(rgb);

    std::uint32_t value = 0;
    // The parse must reach the very end, so that one bad digit, as in #12345G, rejects the whole
    // colour instead of yielding a shorter number.
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        return std::nullopt;
    // With nine characters the lowest byte is the alpha: #FF000080 gives the colour FF0000 and 128
    // / 255, about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

} // namespace

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text)
        escaped += c == '<' ? std::string_view("<lt>") : std::string_view(&c, 1);
    return escaped;
}

std::string Strip(std::string_view text) {
    std::u32string codes;
    for (const Character& character : Parse(text, true))
        if (character.Sprite.empty())
            codes += character.Code;
    return Utf8::Encode(codes);
}

std::string Colored(std::string_view text, Color color) {
    const auto [r, g, b, a] = Rgba8::From(color);
    if (a == 255)
        return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", r, g, b, text);
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", r, g, b, a, text);
}

std::string Icon(std::string_view sprite) {
    return fmt::format("<sprite={}>", sprite);
}

std::vector<Character> Parse(std::string_view text, bool richText) {
    std::vector<Character> characters;
    // The bottom entry means "no tint" and is never popped, so surplus closing tags leave a valid
    // back().
    std::vector<std::optional<Color>> tints{std::nullopt};
    const auto apply = [&](std::string_view tag) {
        if (tag == "lt") {
            characters.push_back({U'<', tints.back()});
        } else if (tag == "/color") {
            tints.resize(std::max<std::size_t>(tints.size() - 1, 1));
        } else if (tag.starts_with("sprite=") && tag.size() > 7) {
            characters.push_back({ObjectReplacement, std::nullopt, std::string(tag.substr(7))});
        } else if (const auto color = tag.starts_with("color=") ? ParseColor(tag.substr(6)) : std::nullopt) {
            tints.push_back(color);
        } else {
            return false;
        }
        return true;
    };

    const std::u32string codes = Utf8::Decode(text);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        // The search stops at either bracket: when another "<" comes before any ">", the first one
        // stays literal and the second may still open a tag.
        const std::size_t end = richText && codes[i] == U'<' ? codes.find_first_of(U"<>", i + 1) : codes.npos;
        if (end != codes.npos && codes[end] == U'>' && apply(Utf8::Encode(codes.substr(i + 1, end - i - 1))))
            i = end;
        else
            characters.push_back({codes[i], tints.back()});
    }
    return characters;
}

} // namespace QuorvexGames::Engine::Markup
