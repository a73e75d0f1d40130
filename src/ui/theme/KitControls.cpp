/*
 * Builds buttons, sliders, switches and text fields by adding a control component to a new object
 * and hanging its icon, caption, value or knob on it. Buttons with a raised face start from
 * Raised, and those with an icon beside a label pass through IconAndLabel, which fits both to the
 * room again at each resize. Flat buttons start from ShapeButton. The sizes given here are
 * starting values that a caller may change afterwards, as Tab does with a TextButton.
 */
#include "ui/theme/Kit.h"

#include "engine/canvas/CanvasTweens.h"

namespace QuorvexGames::Valdrune::Ui {

namespace {

constexpr Vec2 ButtonSize{420, 140};
constexpr float KnobTravel = 42;

/// A blank button whose children go on the part of its face above the lip.
Widget<ThemedButton> Raised(Parent parent, std::string name, Vec2 size) {
    auto& button = parent.Add(std::move(name), size).GetObject().AddComponent<ThemedButton>();
    // The second value is where later children go: a Row added to this widget lands in the content
    // group, while Size and Named still act on the whole button.
    return {button, &*Group(button.Face, "Content").Stretch({16, 6, 16, 6 + Theme::ButtonLip})};
}

/// An icon, if there is one, and a label: centred together in `line`, and sized by it.
Widget<Label> IconAndLabel(Widget<LayoutGroup> line, ThemedButton& button, Sprite icon, Caption caption,
                           float largest) {
    // Without a sprite `button.Icon` stays unset, which `fit` reads as an icon of no width.
    if (icon)
        button.Icon = Icon(line, std::move(icon));
    const auto label = Heading(line, std::move(caption)).FitWidth();
    // Captures the objects themselves and not the local widgets, because it runs again long after
    // this function has returned.
    const auto fit = [&button, &label = *label, &line = line.GetRect(), largest] {
        const Vec2 room = line.Size();
        // In a room of 388 by 100 with `largest` at 88, the icon is min(84, 136.4) = 84, the
        // lettering round(40 + 14) = 54, and the label may be 388 - 84 - 24 = 280 wide.
        const float iconSize = button.Icon ? std::min(room.y * 0.84f, largest * 1.55f) : 0;
        if (button.Icon)
            button.Icon->GetRect().SetSize(Vec2(iconSize));
        // Lettering returns a whole new style, so the outline colour is carried across it;
        // otherwise a resize would undo a colour set after the button was built.
        const Color outline = label.Style.OutlineColor;
        label.Style = Theme::Lettering(std::clamp(std::round(room.y * 0.4f + 14), 30.0f, largest));
        label.Style.OutlineColor = outline;
        label.MaxWidth = room.x - iconSize - 24;
        label.GetRect().SetHeight(room.y);
    };
    line.GetRect().Resized.Subscribe(&button, fit);
    // Subscribing only covers later changes, so the size the line has now is fitted directly.
    fit();
    return label;
}

Widget<Slider> Track(Parent parent, Color color) {
    const auto track = Icon(parent, "ui/track").Named("Bar").Size(600, 56);
    auto& slider = track.GetObject().AddComponent<Slider>();
    slider.FillImage = Shape(track, Theme::BarShape(color)).Named("Fill").Stretch(Insets::All(6));
    // Comes after the fill image is set, so that there is a fill to empty.
    slider.SetValue(0);
    return slider;
}

} // namespace

Widget<ThemedButton> TextButton(Parent parent, Caption caption, Color color, Sprite icon) {
    const auto button = Raised(parent, "Button", ButtonSize);
    button->Caption = IconAndLabel(Row(button, 10), *button, std::move(icon), std::move(caption), 88).Named("Caption");
    button->SetColor(color);
    return button;
}

Widget<ThemedButton> IconButton(Parent parent, Sprite icon, Color color, float size) {
    const auto button = Raised(parent, "Button", Vec2(size));
    // Raised has already inset the content by 16 at the sides, so 16 is taken off again: at a size
    // of 120 the icon gets 19.2 - 16 = 3.2 more, and at 100 nothing.
    button->Icon = Icon(button, std::move(icon)).Stretch(Insets::Symmetric(size * 0.16f - 16, size * 0.07f));
    button->SetColor(color);
    return button;
}

Widget<ThemedButton> CloseButton(Parent parent) {
    return IconButton(parent, "close", Theme::Danger, Theme::SmallestTouch).Named("Close");
}

Widget<ThemedButton> AdButton(Parent parent, Caption caption) {
    return TextButton(parent, std::move(caption), Theme::Ad, "ad").Named("AdButton");
}

Widget<ThemedButton> PriceButton(Parent parent, Sprite currency, Caption caption, Color color) {
    const auto button = Raised(parent, "PriceButton", {320, ButtonSize.y});
    const auto line = Row(button, 6);
    // A caption takes the top 44% of the content and the price line the lower 58%, so the two
    // overlap by 2%. Without a caption the line keeps the full height.
    if (!caption.Text.empty()) {
        button->Caption = Heading(button, std::move(caption), 40).Named("Caption").Stretch({0, 8, 0, 0});
        button->Caption->GetRect().SetAnchors({0, 0.56f}, Anchor::TopRight);
        line.GetRect().SetAnchors(Anchor::BottomLeft, {1, 0.58f});
    }
    // Made after the anchors are set, so the first fit measures the line at its final share of the
    // height. The label starts empty and is filled through `Value`.
    button->Value = IconAndLabel(line, *button, std::move(currency), {}, 56).Named("Price");
    button->SetColor(color);
    return button;
}

Widget<ThemedButton> OfferButton(Parent parent, Sprite icon, Caption caption) {
    const auto button = ShapeButton(parent).Named("Offer").Size(150, 170);
    Icon(button, Theme::Disc(), 132).Named("Plate").At(Anchor::Top, 0, -6).Colored(Theme::Ink.WithAlpha(0.45f));
    button->Icon = Icon(button, std::move(icon), 136).At(Anchor::Top);
    // The negative insets let the caption run 16 past each side, which makes it 182 wide on a
    // button of 150.
    button->Caption = Heading(button, std::move(caption), 34).Named("Caption").DockBottom(Insets::Symmetric(-16, 0));
    return button;
}

Widget<ThemedButton> Tab(Parent parent, Caption caption, Sprite icon) {
    // The new size reaches the icon and the caption through the resize subscription made in
    // IconAndLabel.
    const auto tab = TextButton(parent, std::move(caption), Theme::Plain, std::move(icon)).Named("Tab").Size(300, 110);
    tab->SetSelected(false);
    return tab;
}

Widget<ThemedButton> LinkButton(Parent parent, Caption caption) {
    const auto button = ShapeButton(parent).Named("Link").Size(ButtonSize.x, 70);
    button->Caption =
        Text(button, std::move(caption), Theme::Prose(38)).Named("Caption").Stretch().Colored(Theme::Muted);
    button->Caption->Style.Face = Font::Bold;
    return button;
}

Widget<ThemedButton> ShapeButton(Parent parent, Sprite face) {
    auto& button = parent.Add("Button", {300, 380}).GetObject().AddComponent<ThemedButton>();
    // Tested before the move below, which may leave `face` empty. Only the drawing is turned off:
    // the face object stays, as the children are put on it.
    button.Face->SetEnabled(bool(face));
    button.Face->Sprite = std::move(face);
    return {button, &button.Face->GetRect()};
}

Widget<ThemedButton> CurrencyChip(Parent parent, Sprite icon, bool hasPlus) {
    const auto chip = ShapeButton(parent).Named("Chip").Size(300, 76);
    chip.GetObject().Tag = CounterTag;
    Shape(chip, "ui/chip").Named("Plate").Stretch({30, 2, hasPlus ? 8.0f : 0, 2});
    // The amount stops 68 short of the right edge to clear the plus, or 20 short when there is
    // none.
    chip->Value = Heading(chip, {}, 46).Named("Amount").Stretch({92, 0, hasPlus ? 68.0f : 20, 4});
    chip->Icon = Icon(chip, std::move(icon), 96).CenterAt(Anchor::Left, 44);
    if (hasPlus)
        Icon(chip, "add", 72).Named("Plus").CenterAt(Anchor::Right, -32);
    return chip;
}

Widget<Slider> Bar(Parent parent, Color color) {
    const auto bar = Track(parent, color);
    bar->SetInteractable(false);
    // Turned off as well as the control, so that the graphic doesn't catch touches meant for what
    // is behind the bar.
    bar->TargetGraphic->RaycastTarget = false;
    return bar;
}

Widget<Slider> SliderControl(Parent parent, Color color) {
    const auto slider = Track(parent, color).Named("Slider").Height(44);
    // Half of the shortfall goes on each side, so the touch area comes to exactly `SmallestTouch`
    // in height: 44 + 2 * (SmallestTouch - 44) / 2.
    slider->TargetGraphic->RaycastPadding = Insets::All((Theme::SmallestTouch - 44) / 2);
    // The knob's rail is 22 shorter at each end than the track, half the track's height: 556 of
    // the 600.
    const auto rail = Group(slider, "Rail").Stretch(Insets::Symmetric(22, 0));
    slider->Knob = Icon(rail, Theme::KnobShape(Color::White()), 80).Named("Knob");
    slider->SetValue(0);
    return slider;
}

SwitchParts SwitchLook(Parent parent) {
    const auto track = Icon(parent, "ui/switch").Named("Switch").Size(170, 84).Colored(Theme::Go);
    // The knob starts on its "on" side, matching the track's colour. A view that moves it takes
    // this x as its "on" position.
    return {track,
            Icon(track, Theme::KnobShape(Color::White()), 92).Named("Knob").CenterAt(Anchor::Center, KnobTravel)};
}

Widget<Toggle> Switch(Parent parent, bool isOn) {
    const SwitchParts look = SwitchLook(parent);
    auto& toggle = look.Track.GetObject().AddComponent<Toggle>(isOn);
    toggle.DisabledTint = Color::Hex(0x888888);
    toggle.TargetGraphic->RaycastPadding = Insets::All((Theme::SmallestTouch - 84) / 2);
    // Returns the sequence so that the caller can choose to let it play or to finish it at once.
    // The recolouring is joined to the move, so both take the same 0.14 seconds.
    const auto slide = [&track = *look.Track, &knob = look.Knob.GetRect()](bool on) {
        return Sequence(track)
            .Append(Tweens::AnchoredMoveX(knob, on ? KnobTravel : -KnobTravel, 0.14f))
            .Join(Tweens::Recolor(track, on ? Theme::Go : Theme::Locked, 0.14f))
            .SetRealTime();
    };
    // Finished on the spot, so a new switch shows its state without sliding into it.
    slide(isOn).Complete();
    toggle.ValueChanged.Subscribe(&toggle, slide);
    toggle.Pressed.Subscribe(&toggle, &PlayClick);
    return toggle;
}

Widget<TextField> Field(Parent parent, Caption placeholder, int characterLimit) {
    constexpr Insets Sides = Insets::Symmetric(28, 8);
    const TextStyle style{.Face = Font::Bold, .Size = 44, .MinSize = 30, .Align = TextAlign::Left};
    const auto well = Icon(parent, Theme::WellShape()).Named("Field").Size(600, 110);
    auto& field = well.GetObject().AddComponent<TextField>();
    field.CharacterLimit = characterLimit;
    field.Placeholder =
        Text(well, std::move(placeholder), style).Named("Placeholder").Stretch(Sides).Colored(Theme::Locked);
    field.TextLabel = Text(well, {}, style).Stretch(Sides);
    field.Caret = Icon(field.TextLabel, {}).Named("Caret").Size(4, 56).Colored(Theme::Main).Hidden();
    // One made lower than a finger still takes a finger's touch.
    const auto padTouchArea = [&image = *well] {
        // If `SmallestTouch` were 100, a field of 600 by 80 would miss 20 in height and get 10
        // above and below. The maximum with zero keeps a larger field from having its touch area
        // shrunk.
        const Vec2 missing = glm::max(Theme::SmallestTouch - image.GetRect().Size(), 0.0f) / 2.0f;
        image.RaycastPadding = Insets::Symmetric(missing.x, missing.y);
    };
    // Callers may size the field after it is built, so the padding is worked out again at each
    // resize.
    well.GetRect().Resized.Subscribe(&*well, padTouchArea);
    padTouchArea();
    return field;
}

} // namespace QuorvexGames::Valdrune::Ui
