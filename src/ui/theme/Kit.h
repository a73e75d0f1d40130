#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemedButton.h"
#include "ui/theme/Widget.h"

/// The widgets that screens are composed from; docs/content.md shows how. Each builder adds a last child, in the middle
/// of its parent and of the size named here, or else filling it.
namespace QuorvexGames::Valdrune::Ui {

// Structure.

Widget<RectTransform> Group(Parent parent, std::string name = "Group");
/// Empty room in a row or a column.
Widget<RectTransform> Space(Parent parent, float size);
Widget<LayoutGroup> Row(Parent parent, float spacing = Theme::Gap);
Widget<LayoutGroup> Column(Parent parent, float spacing = Theme::Gap);
Widget<LayoutGroup> Grid(Parent parent, int columns, float spacing = Theme::Gap);
/// Scrolling ones. Items keep their height and get the width of their column.
Widget<ScrollView> ScrollList(Parent parent, float spacing = Theme::Gap);
Widget<ScrollView> ScrollGrid(Parent parent, int columns, float spacing = Theme::Gap);
/// A canvas in the world that faces the camera, `size` canvas units large, each `unit` world units long.
Widget<Canvas> WorldCanvas(Parent parent, Vec2 size, float unit = 0.05f);

// Surfaces and pictures.

Widget<Image> Shape(Parent parent, Sprite sprite, Color color = {});
Widget<Image> Icon(Parent parent, Sprite sprite, float size = 96);
Widget<Image> Panel(Parent parent, Color color = Theme::Raised);
/// A hollow in a panel, for lists, rewards and read-outs.
Widget<Image> Well(Parent parent);
/// A dark, translucent plate over the 3D view.
Widget<Image> Glass(Parent parent);
/// A bright tile behind a picture: a product, a skin, a booster.
Widget<Image> Card(Parent parent, Color color = Theme::Ad);
/// The opaque ground of a whole screen; it stops touches, and nothing behind it is drawn.
Widget<Image> Backdrop(Parent parent, Color color = Theme::Raised);
/// Darkens what is behind it, and takes its touches.
Widget<Button> Dim(Parent parent);

// Text. A label is 600 wide and one line high until it is sized.

/// The tag of what names a screen or calls for the player's eye wherever it shows: titles, ribbons, badges and bubbles.
/// What passes over the screens keeps clear of them.
inline constexpr std::string_view NoticeTag = "Notice";
/// The tag of a counter of cash, gems or points, which what the game lays over its screens keeps clear of.
inline constexpr std::string_view CounterTag = "Counter";

Widget<Label> Text(Parent parent, Caption caption = {}, const TextStyle& style = Theme::Body);
Widget<Label> Title(Parent parent, Caption caption = {});
Widget<Label> Heading(Parent parent, Caption caption = {}, float size = Theme::Heading.Size);
/// Small and muted.
Widget<Label> Note(Parent parent, Caption caption = {});

// Text on a shape: placing and hiding apply to the whole, and the label is the main component.

/// 760 by 150.
Widget<Label> Ribbon(Parent parent, Caption caption = {}, Color color = Theme::Ad);
/// A heading between two rules, 90 high.
Widget<Label> Section(Parent parent, Caption caption = {});
/// A pill 64 high and as wide as its text: "NEW", "+50%", a timer.
Widget<Label> Tag(Parent parent, Caption caption = {}, Color color = Theme::Danger);
/// A count on the parent's top right corner.
Widget<Label> Badge(Parent parent, Caption caption = Plain("!"));
/// A speech bubble, 520 by 140, whose tail points down.
Widget<Label> Bubble(Parent parent, Caption caption = {});

// Buttons. Whatever their size, they take touches over `Theme::SmallestTouch` at least.

/// 420 by 140, with `Caption`, and with `Icon` when given one.
Widget<ThemedButton> TextButton(Parent parent, Caption caption, Color color = Theme::Go, Sprite icon = {});
/// A square with `Icon`.
Widget<ThemedButton> IconButton(Parent parent, Sprite icon, Color color = Theme::Plain, float size = 120);
Widget<ThemedButton> CloseButton(Parent parent);
/// 420 by 140, with `Icon`, and `Caption`.
Widget<ThemedButton> AdButton(Parent parent, Caption caption);
/// 320 by 140, with the currency's `Icon` and the price in `Value`, under a small `Caption` when given one.
Widget<ThemedButton> PriceButton(Parent parent, Sprite currency, Caption caption = {}, Color color = Theme::Go);
/// 150 by 170: a large `Icon` without a face, over a `Caption`. For the offers at the sides of a screen.
Widget<ThemedButton> OfferButton(Parent parent, Sprite icon, Caption caption = {});
/// 300 by 110, with `Caption`, and with `Icon` when given one; see `SetSelected`. Put several in an even row.
Widget<ThemedButton> Tab(Parent parent, Caption caption, Sprite icon = {});
/// 420 by 70, with `Caption` alone: "No thanks", links.
Widget<ThemedButton> LinkButton(Parent parent, Caption caption);
/// 300 by 380, with any face or none, to be filled: a card or a row that can be pressed.
Widget<ThemedButton> ShapeButton(Parent parent, Sprite face = {});
/// 300 by 76, with `Icon`, the amount in `Value` and, when it leads to the shop, a plus.
Widget<ThemedButton> CurrencyChip(Parent parent, Sprite icon, bool hasPlus = true);

// Other controls.

/// 600 by 56; it takes no touches. A label put inside it lies over the fill.
Widget<Slider> Bar(Parent parent, Color color = Theme::Go);
/// The same with a knob to drag.
Widget<Slider> SliderControl(Parent parent, Color color = Theme::Ad);
/// 170 by 84.
Widget<Toggle> Switch(Parent parent, bool isOn = false);
/// The look of a switch, for a view that moves the knob itself: between plus and minus its first anchored x.
struct SwitchParts {
    Widget<Image> Track; ///< Tinted.
    Widget<Image> Knob;
};
SwitchParts SwitchLook(Parent parent);
/// 600 by 110.
Widget<TextField> Field(Parent parent, Caption placeholder = {}, int characterLimit = 16);

// Compositions.

struct PopupParts {
    Widget<Button> Outside; ///< The dimmed surroundings.
    Widget<Image> Frame;    ///< All the rest, scaled about its centre to pop in.
    Widget<Label> Title;
    Widget<ThemedButton> Close;
    Widget<RectTransform> Body; ///< 820 wide, and 160 less high than the frame.
};
/// Fills `root`; the frame is 920 wide.
PopupParts Popup(Parent root, Caption title, float height = 1000, Color color = Theme::Ad);

struct ScreenParts {
    Widget<Image> Ground;
    Widget<Label> Title;
    Widget<ThemedButton> Close;
    Widget<RectTransform> Body; ///< From under the title down to the tab bar, within the side margins.
};
/// A whole menu screen, which leaves room for the currencies and the tab bar.
ScreenParts Screen(Parent root, Caption title, Color color = Theme::Raised);

struct RowParts {
    Widget<Image> Frame; ///< 1016 by 190.
    Widget<Image> Icon;
    Widget<Label> Title, Detail;
    Widget<RectTransform> End; ///< Room at the right for a button, a switch or a number.
};
RowParts ListRow(Parent parent, Sprite icon, Caption title = {}, Caption detail = {}, float endWidth = 260);

struct RewardParts {
    Widget<Image> Frame;
    Widget<Image> Icon;
    Widget<Label> Amount;
};
/// A square card with a picture and an amount.
RewardParts RewardTile(Parent parent, Sprite icon, Caption amount = {}, Color color = Theme::Ad, float size = 220);

// Effects, all in real time.

Widget<Image> Glow(Parent parent, float size = 500, Color color = Theme::Main);
/// Slowly turning beams behind a prize.
Widget<Image> Rays(Parent parent, float size = 700, Color color = Theme::Main);
/// Twinkles within `radius` for as long as it is active.
Widget<CanvasParticles> Sparkles(Parent parent, float radius = 200);
/// Each bursts at `Play`; give the second an `Attractor` to make its icons fly to a counter.
Widget<CanvasParticles> Confetti(Parent parent);
Widget<CanvasParticles> IconBurst(Parent parent, Sprite icon, int count = 12);
/// Makes it breathe, to draw the eye; a button breathes with its face.
void Pulse(GameObject& object, float amount = 0.05f);

} // namespace QuorvexGames::Valdrune::Ui
