/*
 * Lays a text out in a box: the parsed characters become items with an advance and a direction
 * level, the items are broken into lines, and the lines are placed as pieces. Widths stay in ems
 * until the constructor multiplies them by the font size, so one list of items serves every size
 * that is tried. The items keep their reading order while lines are being sought, and each line is
 * put into visual order only once the breaks are final. A line is a range of indices into the
 * items, so a change to the list calls for breaking it again.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

#include <fribidi.h>

namespace QuorvexGames::Engine {

namespace {

constexpr float ShrinkStep = 0.95f;
constexpr float Tolerance = 0.001f; ///< Ems by which a line may exceed its box, for rounding's sake.

/// A piece before it has a place.
struct Item : TextLayout::Piece {
    bool IsSpace = false, IsBreak = false;
    float Kerning = 0; ///< Against the item before it.
    int Level = 0;     ///< Odd in right-to-left text.
};

struct Line {
    std::size_t Begin, End;
    float Width; ///< In ems.
};

struct Breaking {
    std::vector<Line> Lines;
    float Width = 0; ///< Of the longest line.
    bool SplitsWord = false;
};

/// Each paragraph runs the way its first letter does.
std::vector<FriBidiLevel> EmbeddingLevels(const std::vector<Markup::Character>& characters) {
    std::vector<FriBidiLevel> levels(characters.size());
    std::vector<FriBidiCharType> types;
    std::vector<FriBidiBracketType> brackets;
    for (const auto& character : characters) {
        types.push_back(fribidi_get_bidi_type(character.Code));
        brackets.push_back(fribidi_get_bracket(character.Code));
    }
    // Every paragraph but the first begins with the separator that ended the one before. That
    // separator is left out of the library call and keeps level 0.
    for (auto begin = types.begin(); begin != types.end();) {
        const auto end = std::find(begin + 1, types.end(), FRIBIDI_TYPE_BS);
        const auto first = (*begin == FRIBIDI_TYPE_BS ? begin + 1 : begin) - types.begin();
        FriBidiParType direction = FRIBIDI_PAR_ON;
        // Without any right-to-left type the levels stay 0 and the library is not called. This
        // also keeps an empty paragraph, which holds at most its separator, from reaching it with
        // a length of 0.
        if (std::any_of(begin, end, [](FriBidiCharType type) { return FRIBIDI_IS_RTL(type); }) &&
            !fribidi_get_par_embedding_levels_ex(&types[first], &brackets[first], int(end - types.begin() - first),
                                                 &direction, &levels[first]))
            throw std::bad_alloc();
        begin = end;
    }
    return levels;
}

std::vector<Item> Itemize(const std::vector<Markup::Character>& characters, Font font) {
    Fonts& fonts = Fonts::Instance();
    const auto levels = EmbeddingLevels(characters);
    std::vector<Item> items;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Markup::Character& character = characters[i];
        Item item{{.Icon = character.Sprite, .Tint = character.Tint, .Index = int(i)}};
        item.Level = levels[i];
        item.IsBreak = character.Code == U'\n';
        item.IsSpace = character.Code == U' ' || character.Code == U'\t';
        if (!item.Icon.empty()) {
            item.Advance = TextLayout::IconSize;
        } else if (item.IsSpace || character.Code == U'\u00A0') {
            // A no-break space is as wide as a space but is not marked as one, so BreakLines does
            // not end a line there.
            item.Advance = fonts.GetCluster(int(Font::Bold), U" ", false).Advance;
        } else if (character.Code >= U' ') {
            // Control codes, the line break among them, match no branch and keep a zero advance
            // and no ink.
            FriBidiChar code = character.Code;
            // The face is sought for the mirrored code, since that is the one drawn: "(" within
            // right-to-left text becomes ")".
            if (item.Level % 2)
                fribidi_get_mirror_char(character.Code, &code);
            const int face = fonts.FaceFor(font, code);
            const auto continuesWord = [&](std::size_t next) {
                const char32_t nextCode = characters[next].Code;
                const bool isJoiner = nextCode == U'\u200C' || nextCode == U'\u200D';
                return isJoiner || (fonts.FaceFor(font, nextCode) == face && levels[next] == item.Level);
            };
            std::u32string text(1, code);
            // A shaped face needs neighbouring characters together, so they share one item, which
            // keeps the index and tint of the first. Joiners are taken in whatever face they would
            // get, as they would otherwise cut the cluster in two.
            while (Fonts::IsShaped(face) && i + 1 < characters.size() && continuesWord(i + 1))
                text += characters[++i].Code;
            item.Ink = &fonts.GetCluster(face, std::move(text), item.Level % 2);
            item.Advance = item.Ink->Advance;
            if (!items.empty() && items.back().Ink && item.Level % 2 == 0)
                item.Kerning = fonts.Kerning(*items.back().Ink, *item.Ink);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// The constructor moves the pen by this same sum of kerning and advance. If the two differed,
// centred and right-aligned lines would be off their place.
float WidthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
    float width = 0;
    for (std::size_t i = begin; i < end; ++i)
        width += items[i].Kerning + items[i].Advance;
    return width;
}

// Greedy: a line takes items until a visible one passes the limit, then ends at its last space, or
// within the word if it has none. With a limit of 5 and "aaa bbb" at 1 em each, the second b
// reaches 6, so the line becomes "aaa" and the count restarts at 2 for "bb".
Breaking BreakLines(const std::vector<Item>& items, float maxWidth) {
    Breaking result;
    std::size_t begin = 0, lastSpace = 0;
    // What lies between `end` and `next`, a space or a line break, belongs to no line. When a word
    // is split both are the same, so nothing is lost.
    const auto endLine = [&](std::size_t end, std::size_t next) {
        result.Lines.push_back({begin, end, WidthOf(items, begin, end)});
        result.Width = std::max(result.Width, result.Lines.back().Width);
        begin = next;
    };
    float width = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        width += items[i].Kerning + items[i].Advance;
        // A space never ends a line by itself, however far it sticks out; the next visible item
        // decides.
        if (items[i].IsSpace) {
            lastSpace = i;
            continue;
        }
        if (items[i].IsBreak) {
            endLine(i, i + 1);
        } else if (width <= maxWidth + Tolerance || i == begin) {
            continue;
        } else if (lastSpace > begin) {
            // A space at the very start of the line does not count, as breaking there would leave
            // an empty line.
            endLine(lastSpace, lastSpace + 1);
        } else {
            endLine(i, i);
            result.SplitsWord = true;
        }
        // The current item has moved to the new line, so the width is counted again from there.
        // After a line break this gives 0.
        width = WidthOf(items, begin, i + 1);
    }
    // The rest always forms a line, even an empty one, so there is at least one line for an empty
    // text and one more after a final line break.
    endLine(items.size(), items.size());
    return result;
}

/// As many lines, as narrow as they can be, so that no word is left alone on the last.
Breaking Balanced(const std::vector<Item>& items, Breaking best) {
    constexpr float Step = 0.25f;
    while (best.Lines.size() > 1) {
        Breaking narrower = BreakLines(items, best.Width - Step);
        // The check on the width ends the loop when a tighter limit changes nothing, as with a
        // single item that is wider than the limit.
        if (narrower.Lines.size() != best.Lines.size() || narrower.SplitsWord || narrower.Width >= best.Width)
            break;
        best = std::move(narrower);
    }
    return best;
}

// Drops items from the end of the reading order until the dots fit in place of the last one. With
// five items of 1 em, dots of 1 em and a limit of 3, two items and the dots remain. At least one
// item must exist; the dots take over its tint, index and level.
void CutShort(std::vector<Item>& items, Font font, float maxWidth) {
    Fonts& fonts = Fonts::Instance();
    const Cluster& dots = fonts.GetCluster(fonts.FaceFor(font, U'…'), U"…", false);
    while (items.size() > 1 && WidthOf(items, 0, items.size() - 1) + dots.Advance > maxWidth)
        items.pop_back();
    Item& last = items.back();
    last.Ink = &dots;
    last.Icon.clear();
    last.Advance = dots.Advance;
    last.Kerning = 0;
}

/// From reading order to left-to-right order: every run is reversed once for each level that it is raised by.
void Reorder(std::span<Item> line) {
    int highest = 0;
    for (const Item& item : line)
        highest = std::max(highest, item.Level);
    // Levels 1 2 2 1, such as a number between two Hebrew letters: the first pass reverses the
    // digits, the second the whole line, and so the digits read left to right again while the
    // letters swap sides.
    for (int level = highest; level > 0; --level) {
        const auto isRaised = [level](const Item& item) { return item.Level >= level; };
        for (auto end = line.begin(); end != line.end();) {
            const auto begin = std::find_if(end, line.end(), isRaised);
            end = std::find_if_not(begin, line.end(), isRaised);
            std::reverse(begin, end);
        }
    }
}

} // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Vec2 box) : FontSize(std::max(style.Size, 1.0f)) {
    const auto characters = Markup::Parse(text, style.RichText);
    CharacterCount = int(characters.size());
    std::vector<Item> items = Itemize(characters, style.Face);
    // The outline takes room on both sides, which `Size` gives back below.
    box.x -= 2 * style.Outline;

    Breaking breaking;
    const auto tryToFit = [&] {
        breaking = BreakLines(items, style.Wrap ? box.x / FontSize : INFINITY);
        // The first line needs less than a line's height, so that a tight box still holds one.
        const float height = 0.8f + float(breaking.Lines.size() - 1) * style.LineHeight;
        Overflows = !items.empty() && (breaking.Width > box.x / FontSize + Tolerance || height * FontSize > box.y);
        return !Overflows && !breaking.SplitsWord;
    };
    // A split word asks for a smaller size too, even when the box is not exceeded. Rounding down
    // makes every step smaller, 36 to 34 to 32, so the loop ends at `MinSize` at the latest.
    while (!tryToFit() && style.MinSize > 0 && FontSize > style.MinSize)
        FontSize = std::max(style.MinSize, std::floor(FontSize * ShrinkStep));
    if (Overflows && style.MinSize > 0 && breaking.Lines.size() == 1 && breaking.Width * FontSize > box.x) {
        CutShort(items, style.Face, box.x / FontSize);
        // The old line range counts items that are gone now.
        breaking = BreakLines(items, INFINITY);
    }
    if (style.Wrap && style.Align == TextAlign::Center)
        breaking = Balanced(items, std::move(breaking));

    // Capitals are centred in their line, whatever room the face leaves above and below them.
    CapHeight = Fonts::Instance().CapHeight(style.Face) * FontSize;
    const float lineHeight = style.LineHeight * FontSize;
    Size = {breaking.Width * FontSize + 2 * style.Outline, float(breaking.Lines.size()) * lineHeight};
    // With a line height of 40 and capitals of 26 the baseline is at -33: the capitals reach up to
    // -7, with 7 left above and below.
    Vec2 pen(0, -(lineHeight + CapHeight) / 2);
    for (const Line& line : breaking.Lines) {
        const std::span<Item> lineItems(items.begin() + line.Begin, items.begin() + line.End);
        Reorder(lineItems);
        // The alignment counts as 0, 1 or 2 halves of the spare room, so this relies on the order
        // of `TextAlign`: 10 spare units give 0, 5 or 10.
        pen.x = style.Outline + (breaking.Width - line.Width) * FontSize * float(style.Align) / 2;
        for (Item& item : lineItems) {
            pen.x += item.Kerning * FontSize;
            item.Pen = pen;
            pen.x += item.Advance * FontSize;
            // Only the `Piece` part of the item is kept. The pieces end up in visual order, while
            // `Index` still tells the reading order.
            Pieces.push_back(std::move(item));
        }
        pen.y -= lineHeight;
    }
}

} // namespace QuorvexGames::Engine
