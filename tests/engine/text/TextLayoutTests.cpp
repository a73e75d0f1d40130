/*
 * Checks how rich text is parsed and how plain text is laid out: wrapping, shrinking, cutting,
 * kerning, right-to-left order and joined scripts. The layout tests build a TextLayout from a
 * text, a style and a box, and most compare its pieces, flattened to a string by a helper. They
 * run under the engine fixture, while the markup test needs no engine.
 */
#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

using TextLayouts = EngineTest;

/// The clusters as they stand from left to right, with "|" between lines.
std::string Shown(const TextLayout& layout) {
    std::string text;
    for (std::size_t i = 0; i < layout.Pieces.size(); ++i) {
        const TextLayout::Piece& piece = layout.Pieces[i];
        // Pieces on one line share exactly the same Pen.y, so a difference between neighbours
        // marks a new line.
        if (i > 0 && piece.Pen.y != layout.Pieces[i - 1].Pen.y)
            text += '|';
        // A piece without Ink is a gap between words.
        text += piece.Ink ? Utf8::Encode(piece.Ink->Text) : " ";
    }
    return text;
}

TEST(Markup, KnownTagsVanishAndAllElseShows) {
    // Unknown or malformed tags stay visible, but a surplus closing tag vanishes. Of the bad
    // bytes, \xFF gives one replacement character and the cut-off pair \xE2\x82 gives one more.
    const std::pair<const char*, const char*> cases[] = {
        {"<color=#FF0000>a</color>b", "ab"},
        {"<color=yellow>a</color></color>b", "ab"},
        {"<sprite=cash>5", "5"},
        {"1 < 2 <b> <color=#12>", "1 < 2 <b> <color=#12>"},
        {"<<color=#00FF0080>x", "<x"},
        {"a\xFF\xE2\x82z", "a\uFFFD\uFFFDz"},
    };
    for (const auto& [rich, plain] : cases)
        EXPECT_EQ(Markup::Strip(rich), plain);

    const std::string name = "</color><sprite=x><lt>é😀";
    const std::string line = Markup::Colored(Markup::Escape(name), Color::Hex(0x00FF00));
    EXPECT_EQ(Markup::Strip(line), name);
    // The "</color>" inside the name must not end the colour put around it.
    EXPECT_EQ(Markup::Parse(line, true).back().Tint, Color::Hex(0x00FF00));
}

TEST_F(TextLayouts, WrapsThenShrinksThenCutsShort) {
    EXPECT_EQ(Shown({"one two three\nfour", {.Size = 40, .Wrap = true}, {180, 500}}), "one two|three|four");
    // A word wider than the box is split between letters when the size may not shrink.
    EXPECT_EQ(Shown({"mmmmm", {.Size = 40, .Wrap = true}, {120, 500}}), "mmm|mm");
    EXPECT_EQ(Shown({"an an an an an an", {.Size = 40, .Wrap = true}, {300, 500}}), "an an an|an an an");

    // Given a MinSize, the layout shrinks an overlong word instead of splitting it.
    const TextLayout shrunk("mmmm", {.Size = 40, .MinSize = 20, .Wrap = true}, {120, 500});
    EXPECT_EQ(Shown(shrunk), "mmmm");
    EXPECT_LT(shrunk.FontSize, 40);
    EXPECT_FALSE(shrunk.Overflows);

    // Even size 30 is too wide here, so the text is cut and ends in an ellipsis within the 150
    // units.
    const TextLayout cut("a rather long nickname", {.Size = 40, .MinSize = 30}, {150, 50});
    EXPECT_THAT(Shown(cut), testing::EndsWith("…"));
    EXPECT_EQ(cut.FontSize, 30);
    EXPECT_LE(cut.Size.x, 150);
    EXPECT_TRUE(cut.Overflows);
}

TEST_F(TextLayouts, PairsAreKerned) {
    const auto width = [](const char* text) { return TextLayout(text, {.Size = 100}, {1000, 200}).Size.x; };
    EXPECT_LT(width("AV"), width("A") + width("V") - 3);
}

TEST_F(TextLayouts, RightToLeftWordsAreOrderedLineByLine) {
    EXPECT_EQ(Shown({"אב גד abc 12", {}, {1000, 100}}), "abc 12 גד אב");
    // Lines are filled in reading order first and only then reversed, so the first two words share
    // the upper line.
    EXPECT_EQ(Shown({"אבג דהו זחט", {.Size = 40, .Align = TextAlign::Right, .Wrap = true}, {150, 500}}), "דהו אבג|זחט");
    // Each paragraph takes its own direction: the first runs left to right, the second right to
    // left.
    EXPECT_EQ(Shown({"a b\nאב (12)", {}, {1000, 200}}), "a b|(12) אב");
}

TEST_F(TextLayouts, JoinedScriptsAreShapedAsWords) {
    const auto advance = [](const char* text) { return TextLayout(text, {}, {1000, 100}).Pieces.at(0).Advance; };
    // Joined letters are narrower than separate ones; three unjoined ones would measure about 3
    // times the single advance.
    EXPECT_LT(advance("ببب"), 2.5f * advance("ب"));
    for (const char* word : {"مرحبا", "שלום", "สวัสดี", "नमस्ते"}) {
        const TextLayout layout(word, {}, {1000, 100});
        // Must hold before Pieces[0] is used below.
        ASSERT_EQ(layout.Pieces.size(), 1u) << word;
        EXPECT_GT(Fonts::Instance().Paint(*layout.Pieces[0].Ink, 40).Ink.Size.x, 40) << word;
    }
}

} // namespace
} // namespace QuorvexGames::Testing
