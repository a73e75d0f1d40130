/*
 * Turns the text of a colour into a swatch. The first word picks a hex colour or a palette entry,
 * and the words after it alter that copy from left to right. A named swatch therefore brings its
 * own flags and shade along, and a later opacity overrides an earlier one.
 */
#include "engine/render/recipe/Swatch.h"

#include "engine/base/Log.h"

#include <charconv>

namespace QuorvexGames::Engine {

namespace {

// The last word has no space after it, so the cut is capped at the length of `text`, which leaves
// it empty and ends the loop in `Parse`.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

template <class Number, class... Base>
bool Spells(std::string_view word, Number& number, Base... base) {
    // The whole word must be used up: "0.5x" parses as 0.5 but stops before the x, so it is
    // refused.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base...);
    return error == std::errc() && end == word.data() + word.size();
}

Swatch Lookup(std::string_view word, const Palette& palette, const Palette& fallback) {
    if (std::uint32_t rgb = 0; word.size() == 7 && word[0] == '#' && Spells(word.substr(1), rgb, 16))
        return {Color::Hex(rgb)};
    for (const Palette* source : {&palette, &fallback})
        if (const Swatch* named = source->Find(word))
            return *named;
    Fail("there is no colour \"{}\"", word);
}

} // namespace

Swatch Swatch::Parse(std::string_view text, const Palette& palette, const Palette& fallback) {
    Swatch swatch = Lookup(TakeWord(text), palette, fallback);
    while (!text.empty()) {
        const std::string_view word = TakeWord(text);
        // Repeated words add up: "dark dark" gives a shade of 0.76 * 0.76 = 0.5776. For "light",
        // white takes on the swatch's own alpha so that the blend leaves the opacity alone.
        if (word == "glow")
            swatch.Glows = true;
        else if (word == "paint")
            swatch.IsPaint = true;
        else if (word == "trim")
            swatch.IsTrim = true;
        else if (word == "gloss")
            swatch.IsGlossy = true;
        else if (word == "dark")
            swatch.Shade *= 0.76f;
        else if (word == "light")
            swatch.Base = Lerp(swatch.Base, Color::White().WithAlpha(swatch.Base.A), 0.35f);
        else if (!Spells(word, swatch.Base.A))
            Fail("\"{}\" says nothing about a colour", word);
    }
    return swatch;
}

} // namespace QuorvexGames::Engine
