#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/text/TextStyle.h"

#include <string_view>

/// The colours, measures, type and shapes that every screen is made of. Lengths are canvas units.
namespace QuorvexGames::Valdrune::Theme {

inline constexpr Color Ground = Color::Hex(0x141B34), Panel = Color::Hex(0x223059), Raised = Color::Hex(0x31447D);
inline constexpr Color Ink = Color::Hex(0x0C1128);   ///< Every outline.
inline constexpr Color Muted = Color::Hex(0xAEBDE8); ///< Text that matters less.

inline constexpr Color Go = Color::Hex(0x4CD964), Main = Color::Hex(0xFFC531), Ad = Color::Hex(0x2FA8FF);
inline constexpr Color Danger = Color::Hex(0xFF4D5E), Locked = Color::Hex(0x6B7694);
inline constexpr Color Plain = Color::Hex(0x4D6BD1);   ///< A button that does not call for a press.
inline constexpr Color Premium = Color::Hex(0xA45CFF); ///< What is rare, or costs real money.
inline constexpr Color Friend = Ad, Foe = Danger;
inline constexpr Color Cash = Color::Hex(0xFFD23F), Gems = Color::Hex(0xE45CFF), TalentPoints = Color::Hex(0x3DE8D0);

inline constexpr float Corner = 28, Margin = 32, Gap = 20;
inline constexpr float SmallestTouch = 110;
inline constexpr float HeaderHeight = 140; ///< The strip of the currencies, at the top of every menu.
inline constexpr float TabBarHeight = 190;

/// Of one hue, `amount` from 0 to 1. They stay saturated, as a mix with white or black would not.
Color Lighter(Color color, float amount);
Color Darker(Color color, float amount);
/// For lettering on a face of that colour.
Color OutlineOn(Color color);

/// One outlined line in the display face, which shrinks to fit.
constexpr TextStyle Lettering(float size) {
    return {.Face = Font::Heading,
            .Size = size,
            .MinSize = std::min(size, 30.0f),
            .LineHeight = 1.05f,
            .Outline = 1.4f + size * 0.055f,
            .Shadow = size * 0.07f,
            .OutlineColor = Ink};
}

/// Running text, which wraps and then shrinks to fit.
constexpr TextStyle Prose(float size) {
    return {.Size = size, .MinSize = std::min(size, 30.0f), .Wrap = true, .LineHeight = 1.28f};
}

inline constexpr TextStyle Banner = Lettering(120), Title = Lettering(72), Heading = Lettering(52), Tag = Lettering(36);
inline constexpr TextStyle Body = Prose(40), Small = Prose(32);
/// For names and other small text over pictures.
inline constexpr TextStyle Outlined{
    .Face = Font::Bold, .Size = 34, .MinSize = 30, .Outline = 3.5f, .Shadow = 2, .OutlineColor = Ink};

/// `amount` after its icon, as rich text: `Amount("gems", "50")`.
std::string Amount(const Sprite& icon, std::string_view amount);

// Sliced shapes, which stretch to any size.

/// White, to be tinted; a radius of half the height or more makes a pill.
Sprite Rounded(float radius = Corner);
Sprite RoundedOutline(float radius = Corner, float width = 6);
/// A glossy face over a darker lip, which is `ButtonLip` high.
Sprite ButtonShape(Color color);
inline constexpr float ButtonLip = 14;
/// A slab that stands out, a hollow that is sunk in, and a tile that glows from its middle behind a picture.
Sprite PanelShape(Color color);
Sprite WellShape(Color color = Ground);
Sprite CardShape(Color color);
Sprite PillShape(Color color);
Sprite BarShape(Color color);
Sprite RibbonShape(Color color);

// Plain pictures. All but the backdrop and the knob are white, to be tinted.

Sprite BackdropShape(Color color);
Sprite KnobShape(Color color);
Sprite Disc();
Sprite Ring(float width = 0.12f); ///< As a share of the diameter.
Sprite GlowShape();
Sprite RaysShape();
Sprite SparkleShape();
/// Solid at the top and clear at the bottom.
Sprite FadeShape();

} // namespace QuorvexGames::Valdrune::Theme
