/*
 * Builds the containers, surfaces and labels that the rest of the kit is composed from. Group
 * makes a child that fills its parent, and layouts, scroll views and shapes are components put on
 * such a group; Icon and Text make children of a set size instead. Surfaces differ mainly in the
 * sprite and colour they pass to Shape. A caption is already localized when it reaches a builder,
 * and a label on a shape comes back as one widget, so that callers place the shape and write to
 * the label.
 */
#include "ui/theme/Kit.h"

#include "engine/canvas/ReachSides.h"

#include "core/text/LocalizationExtensions.h"

namespace QuorvexGames::Valdrune::Ui {

namespace {

Widget<LayoutGroup> Arrangement(Parent parent, std::string name, Flow flow, float spacing) {
    return Group(parent, std::move(name)).GetObject().AddComponent<LayoutGroup>(flow, spacing);
}

Widget<ScrollView> Scrolling(Parent parent, Flow flow, float spacing, int columns = 1) {
    auto& view = Group(parent, "List").GetObject().AddComponent<ScrollView>();
    auto& layout = view.Content->GetObject().AddComponent<LayoutGroup>(flow, spacing);
    // Only a horizontal flow scrolls sideways; a grid counts as vertical, like a plain list.
    view.Horizontal = flow == Flow::Horizontal;
    view.Vertical = !view.Horizontal;
    layout.Columns = columns;
    // The content grows with its items, and what exceeds the view is what can be scrolled.
    layout.FitsContent = true;
    layout.StretchesAcross = view.Vertical;
    layout.Padding = view.Vertical ? Insets::Symmetric(0, Theme::Gap) : Insets::Symmetric(Theme::Gap, 0);
    if (view.Horizontal) {
        view.Content->Place(Anchor::Left, {}, {});
        view.Content->SetAnchors(Anchor::BottomLeft, Anchor::TopLeft);
    }
    // Later children go into the scrolled content and not straight into the view, so the layout
    // above arranges them.
    return {view, view.Content.Get()};
}

/// A label that stands for the shape it is on.
Widget<Label> Whole(Widget<Label> label, Widget<Image> shape) {
    // The label is what `->` reaches, while the shape's rectangle is what sizing and placing act
    // on, as when Popup sets the width of its ribbon.
    return {*label, shape.GetRect(), nullptr};
}

} // namespace

// The lookup happens once, here, so `Text` holds the finished words and not the key. An empty key
// skips the lookup and gives an empty caption.
Caption::Caption(std::string_view key) : Text(key.empty() ? "" : Localize(key)) {}

// Fills in the text directly and so bypasses the lookup, for numbers, signs and names that aren't
// keys.
Caption Plain(std::string text) {
    Caption caption;
    caption.Text = std::move(text);
    return caption;
}

Widget<RectTransform> Group(Parent parent, std::string name) {
    // The size can be left empty because stretching ties the rectangle to its parent.
    return parent.Add(std::move(name), {}).Stretch();
}

Widget<RectTransform> Space(Parent parent, float size) {
    return parent.Add("Space", Vec2(size));
}

Widget<LayoutGroup> Row(Parent parent, float spacing) {
    return Arrangement(parent, "Row", Flow::Horizontal, spacing);
}

Widget<LayoutGroup> Column(Parent parent, float spacing) {
    return Arrangement(parent, "Column", Flow::Vertical, spacing);
}

Widget<LayoutGroup> Grid(Parent parent, int columns, float spacing) {
    const auto grid = Arrangement(parent, "Grid", Flow::Grid, spacing);
    grid->Columns = columns;
    return grid;
}

Widget<ScrollView> ScrollList(Parent parent, float spacing) {
    return Scrolling(parent, Flow::Vertical, spacing);
}

Widget<ScrollView> ScrollGrid(Parent parent, int columns, float spacing) {
    return Scrolling(parent, Flow::Grid, spacing, columns);
}

Widget<Canvas> WorldCanvas(Parent parent, Vec2 size, float unit) {
    auto& canvas = parent.Add("Canvas", size).GetObject().AddComponent<Canvas>(CanvasSpace::World);
    canvas.FacesCamera = true;
    // The scale turns canvas units into world units: at 0.05, a canvas 200 wide is 10 world units
    // across.
    canvas.GetTransform().SetLocalScale(unit);
    return canvas;
}

Widget<Image> Shape(Parent parent, Sprite sprite, Color color) {
    return Group(parent, "Shape").GetObject().AddComponent<Image>(std::move(sprite), color);
}

Widget<Image> Icon(Parent parent, Sprite sprite, float size) {
    auto& image = parent.Add("Icon", Vec2(size)).GetObject().AddComponent<Image>(std::move(sprite));
    image.PreserveAspect = true;
    return image;
}

Widget<Image> Panel(Parent parent, Color color) {
    return Shape(parent, Theme::PanelShape(color)).Named("Panel");
}

Widget<Image> Well(Parent parent) {
    return Shape(parent, Theme::WellShape()).Named("Well");
}

Widget<Image> Glass(Parent parent) {
    return Shape(parent, Theme::Rounded(), Theme::Ink.WithAlpha(0.68f)).Named("Glass");
}

Widget<Image> Card(Parent parent, Color color) {
    return Shape(parent, Theme::CardShape(color)).Named("Card");
}

Widget<Image> Backdrop(Parent parent, Color color) {
    const auto backdrop = Shape(parent, Theme::BackdropShape(color)).Named("Backdrop").Solid();
    // Since nothing behind it is drawn, the colour passed in has to be an opaque one.
    backdrop->IsOpaque = true;
    backdrop.GetObject().AddComponent<ReachSides>();
    return backdrop;
}

Widget<Button> Dim(Parent parent) {
    GameObject& dim = Shape(parent, {}, Color::Hex(0x070B20, 0.78f)).Named("Dim").GetObject();
    dim.AddComponent<ReachSides>();
    // The button is what takes the touches. Popup returns it as `Outside`, so a press beside the
    // frame can be handled.
    return dim.AddComponent<Button>();
}

Widget<Label> Text(Parent parent, Caption caption, const TextStyle& style) {
    // The line is 1.3 times the letter size: 44 gives a height of 57.2.
    return parent.Add("Text", {600, style.Size * 1.3f}).GetObject().AddComponent<Label>(std::move(caption.Text), style);
}

Widget<Label> Title(Parent parent, Caption caption) {
    const auto title = Text(parent, std::move(caption), Theme::Title).Named("Title");
    title.GetObject().Tag = NoticeTag;
    return title;
}

Widget<Label> Heading(Parent parent, Caption caption, float size) {
    return Text(parent, std::move(caption), Theme::Lettering(size)).Named("Heading");
}

Widget<Label> Note(Parent parent, Caption caption) {
    return Text(parent, std::move(caption), Theme::Small).Named("Note").Colored(Theme::Muted);
}

Widget<Label> Ribbon(Parent parent, Caption caption, Color color) {
    const auto shape = Icon(parent, Theme::RibbonShape(color)).Named("Ribbon").Size(760, 150);
    shape.GetObject().Tag = NoticeTag;
    // With 4 above and 36 below, the text is centred 16 units higher than the middle of the
    // ribbon.
    const auto label = Heading(shape, std::move(caption), 68).Stretch({84, 4, 84, 36});
    // Set after Heading, whose lettering style brings its own outline, so that the outline suits
    // the ribbon's colour.
    label->Style.OutlineColor = Theme::OutlineOn(color);
    return Whole(label, shape);
}

Widget<Label> Section(Parent parent, Caption caption) {
    const auto row = Row(parent, 28).Named("Section").Size(1016, 90);
    // Called once before and once after the heading is made, because the row lays out its children
    // in the order they are added. At the heading's widest the row needs 140 + 28 + 480 + 28 + 140
    // = 816 of its 1016.
    const auto rule = [&] {
        Icon(row, Theme::Rounded(4)).Named("Rule").Size(140, 8).Colored(Theme::Muted.WithAlpha(0.3f));
    };
    rule();
    const auto label = Heading(row, std::move(caption)).FitWidth(480);
    rule();
    // Does for a row what Whole does for an image: the label is the component, and the row is what
    // gets placed.
    return {*label, row.GetRect(), nullptr};
}

Widget<Label> Tag(Parent parent, Caption caption, Color color) {
    const auto shape = Icon(parent, Theme::PillShape(color)).Named("Tag").Size(64, 64);
    const auto label =
        Text(shape, std::move(caption), Theme::Lettering(34)).FitWidth(480).CenterAt(Anchor::Center, 0, 3);
    label->Style.OutlineColor = Theme::OutlineOn(color);
    RectTransform &pill = shape.GetRect(), &text = label.GetRect();
    // The pill follows its text with 38 to spare: a text 100 wide gives 138. One 20 wide would
    // give 58, so the height of 64 is used instead and the pill is never narrower than it is high.
    // The references are to the rectangles themselves, which outlast the local widgets.
    text.Resized.Subscribe(&pill, [&pill, &text] { pill.SetWidth(std::max(pill.Size().y, text.Size().x + 38)); });
    return Whole(label, shape);
}

Widget<Label> Badge(Parent parent, Caption caption) {
    // The centre lies 14 in from both edges of the corner, so a pill 64 high rises 18 above the
    // parent's top.
    const auto badge = Tag(parent, std::move(caption)).Named("Badge").Floating().CenterAt(Anchor::TopRight, -14, -14);
    badge.GetObject().Tag = NoticeTag;
    return badge;
}

Widget<Label> Bubble(Parent parent, Caption caption) {
    const auto shape = Icon(parent, "ui/bubble").Named("Bubble").Size(520, 140);
    shape.GetObject().Tag = NoticeTag;
    Icon(shape, "ui/bubble_tail", 56).Named("Tail").CenterAt(Anchor::Bottom, 0, -12);
    // The larger inset at the bottom lifts the text's centre 4 units above the middle of the
    // bubble.
    const auto label =
        Text(shape, std::move(caption), Theme::Prose(38)).Stretch({24, 12, 24, 20}).Colored(Theme::Panel);
    label->Style.Face = Font::Bold;
    return Whole(label, shape);
}

} // namespace QuorvexGames::Valdrune::Ui
