/*
 * Builds the booster slot, the card, the inventory tab, the battle buttons and the info panel as
 * object trees, and stores the parts that change in the references of their views. Siblings made
 * later lie over earlier ones, so the order of the statements is part of the look. Empty captions
 * and sprites are placeholders that the views fill at run time, and parts built hidden wait for a
 * view to activate them.
 */
#include "boosters/views/BoosterItemView.h"
#include "boosters/views/BoostersContainerView.h"
#include "boosters/views/SlotView.h"
#include "data/config/ConfigHangarManager.h"
#include "hangar/merge/MergeDeskView.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {
namespace {

// The base radius of the slot's nested faces. The frame reaches 6 further out and takes 38, the
// inner panel sits 6 further in and takes 26, so the rounded edges run parallel.
constexpr float SlotCorner = 32;

// Used for the unlock effect and the ready effect. Both callers hide the burst, and
// SlotView::PlayParticle() activates it before it plays.
Ui::Widget<CanvasParticles> AddStarBurst(Ui::Parent parent, int count) {
    const auto burst = Ui::IconBurst(parent, Theme::SparkleShape(), count);
    burst->Colors = {Color::White(), Theme::Main};
    burst->Speed = {450, 850};
    burst->Lifetime = 0.6f;
    burst->EndScale = 0.2f;
    return burst;
}

/// A clock face that darkens the part of the wait that is left.
Slider& AddCooldownDial(GameObject& panel) {
    // Plain white, so that the ink colour passed with the shape decides how the shade looks.
    const Sprite square = Sprite::FromSvg(R"(<rect width="96" height="96" rx="15" fill="#FFF"/>)", {96, 96});
    const auto shade = Ui::Shape(panel, square, Theme::Ink.WithAlpha(0.75f));
    shade->FillMode = Fill::CounterClockwise;
    auto& slider = panel.AddComponent<Slider>();
    slider.FillImage = shade;
    // The slider only displays. It takes no input, and its graphic is no raycast target, so a
    // touch on the dial still gets to the slot's button.
    slider.SetInteractable(false);
    slider.TargetGraphic->RaycastTarget = false;
    return slider;
}

/// The strip at the foot of a card that says what a tap does.
Ui::Widget<Image> AddStatus(Ui::Parent card, Ui::Caption caption, Color color) {
    const auto strip = Ui::Shape(card, Theme::PillShape(color)).Height(66).DockBottom({18, 0, 18, 26});
    Ui::Heading(strip, std::move(caption), 34).Stretch({10, 0, 10, 2})->Style.OutlineColor = Theme::OutlineOn(color);
    return strip;
}

} // namespace

// Leaves the slot unfinished: Initialize() has to follow, as it reads the marker's resting place
// and the icon's colour from what is set here.
SlotView& SlotView::Build(GameObject& root) {
    auto& slot = root.AddComponent<SlotView>();
    RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, Vec2(Size));
    slot._canvasGroup = root.AddComponent<CanvasGroup>();

    // First, so that it slides out from behind the slot.
    const auto marker = Ui::Group(root, "Marker").Size(150, 84).At(Anchor::Left, -164).Hidden();
    // The duration and the hint share one marker, so a single slide serves both. SlotView turns
    // one off whenever it turns the other on.
    const auto duration = Ui::Glass(marker).Named("Duration");
    Ui::Icon(duration, "timer", 60).At(Anchor::Left, 12);
    slot._infoLabel = Ui::Heading(duration, {}, 50).Stretch({70, 0, 10, 0}).Named("Seconds");
    slot._infoMarkerItem = duration;
    // Aligned to the right edge of the 150 wide marker, the 380 wide hint sticks out 230 to the
    // left, away from the slot.
    const auto hint = Ui::Shape(marker, Theme::PillShape(Theme::Main)).Size(380, 96).At(Anchor::Right).Named("Hint");
    // The right inset of 92 keeps the text clear of the arrow, which takes 76 plus a margin of 14.
    Ui::Heading(hint, "boosters.hint", 46).Stretch({24, 0, 92, 2})->Style.OutlineColor = Theme::OutlineOn(Theme::Main);
    Ui::Icon(hint, "arrow_right", 76).At(Anchor::Right, -14);
    Ui::Pulse(hint.GetObject());
    slot._tutorialMarkerItem = hint;
    slot._tutorialMarker = marker;

    const auto button = Ui::ShapeButton(root).Stretch();
    button->TargetGraphic->RaycastPadding = Insets::All(15); // Enough for a finger at the merge screen's half size.
    slot._button = button;
    slot._frame = Ui::Shape(button, Theme::Rounded(SlotCorner + 6)).Stretch(Insets::All(-6));
    Ui::Shape(button, Theme::Rounded(SlotCorner), Theme::Ink);
    Ui::Shape(button, Theme::Rounded(SlotCorner - 6), Theme::Panel).Stretch(Insets::All(6));
    slot._markerEquip = Ui::Icon(button, "add", 92).Named("Empty");

    const auto locked = Ui::Group(button, "Locked").Hidden();
    Ui::Icon(locked, "lock", 96).At(Anchor::Top, 0, -16);
    const auto price = Ui::Row(locked, 4).Height(60).DockBottom({0, 0, 0, 14});
    Ui::Icon(price, "gems", 54);
    slot._textUnlockPrice = Ui::Heading(price, {}, 46).FitWidth(120).Named("Price");
    slot._markerLocked = locked;

    // Built visible, like the add icon, while the lock is hidden. Equip(), UnEquip() or Lock() has
    // to run before the slot shows just one of its looks.
    const auto filled = Ui::Group(button, "Filled");
    slot._slotBackgroundImage = Ui::Shape(filled, {});
    slot._imageIcon = Ui::Icon(filled, {}, 150).CenterAt(Anchor::Center, 0, 4);
    slot._cooldownPanel = Ui::Group(filled, "Cooldown").Hidden();
    slot._slider = AddCooldownDial(*slot._cooldownPanel);
    // Made after the cooldown dial, so that the number stays bright above the shade.
    slot._textAmount = Ui::Heading(filled, {}, 60).Right().Width(150).At(Anchor::BottomRight, -14, 6).Named("Amount");
    // One group holds the background, icon, dial and amount, so hiding it empties the slot in a
    // single step.
    slot._markerUnequip = filled;

    // The effects hang on the root and not on the filled group, so they can play on an empty slot
    // too, and they come after the button to lie above it.
    slot._unlockParticle = AddStarBurst(root, 24).Hidden();
    slot._readyToUseParticle = AddStarBurst(root, 10).Hidden();
    slot._tutorialParticle = Ui::Sparkles(root, Size * 0.6f).Hidden();
    slot._useFeedbackPlayer = root.AddComponent<FeedbackPlayer>().AddSound("booster");
    // One swing from 1 to 1.07 takes 0.55 and the way back as long, 1.1 for a full beat. It has no
    // end of its own and runs until SetHighlightState(false) stops it.
    slot._targetFeedbackPlayer = root.AddComponent<FeedbackPlayer>().AddTween([&transform = root.GetTransform()] {
        return Tweens::Value(transform, 1, 1.07f, 0.55f, [&transform](float scale) { transform.SetLocalScale(scale); })
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::Endless, LoopType::Yoyo);
    });
    return slot;
}

BoosterItemView& BoosterItemView::Build(GameObject& root) {
    using enum BoosterItemState;
    auto& card = root.AddComponent<BoosterItemView>();
    RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {239, 356});
    card._scaleShaker = root.AddComponent<ScaleShaker>();

    const auto face = Ui::ShapeButton(root, Theme::CardShape(Theme::Plain)).Stretch().Named("Use");
    face->Silent = true;
    card._buttonUse = face;
    // Adds to the list and replaces nothing, so one state can be marked several times.
    // OnStateChanged() walks this list, so a further look for a state needs only another call
    // here.
    const auto mark = [&](BoosterItemState state, Ref<GameObject> marker) {
        card._boosterStateMarkers.push_back({state, marker});
    };
    // Made before the details, so that the equipped colour lies behind icon and name; the status
    // strips come after them and lie on top.
    mark(CurrentlyEquipped, Ui::Card(face, Theme::Main));
    // The secret card itself goes into the marker list. Only its icon is returned, because Init()
    // still has to give it the inactive sprite.
    const auto addSecret = [&](BoosterItemState state, const char* caption) {
        const auto secret = Ui::Card(face, Theme::Panel);
        mark(state, secret);
        Ui::Note(secret, caption).Height(100).DockBottom({16, 0, 16, 30});
        return Ui::Icon(secret, {}, 140).CenterAt(Anchor::Center, 0, 44);
    };
    card._hiddenIcon = addSecret(Hidden, "boosters.hidden");
    card._lockedIcon = addSecret(Locked, "boosters.locked");

    const auto details = Ui::Group(face, "Details");
    card._imageIcon = Ui::Icon(details, {}, 164).CenterAt(Anchor::Center, 0, 66);
    card._textAmount = Ui::Heading(details, {}, 54).Right().Width(150).At(Anchor::Right, -20, 10).Named("Amount");
    // The status strip ends at 26 + 66 = 92 above the card's foot, so the name, starting at 98,
    // clears it by 6.
    card._textName = Ui::Heading(details, {}, 34).Height(48).DockBottom({12, 0, 12, 98}).Named("Name");
    card._details = details;
    mark(CanEquip, AddStatus(face, "boosters.equip", Theme::Go));
    mark(CurrentlyEquipped, AddStatus(face, "boosters.remove", Theme::Danger));
    mark(NoFreeSlots, AddStatus(face, "boosters.noSlot", Theme::Locked));

    // A child of the root and not of the face: Empty switches the face's button off, while this
    // one has to stay usable.
    const auto redirect = Ui::TextButton(root, "boosters.get", Theme::Ad).Height(78).DockBottom({18, 0, 18, 20});
    redirect->Caption->Style.Size = 36;
    card._buttonRedirect = redirect.Named("Get");
    mark(Empty, redirect);
    // Centred 34 from both edges with a half size of 30, it keeps 4 inside the corner. It is made
    // after the face, so a tap there lands on it.
    const auto info = Ui::ShapeButton(root).Size(60, 60).CenterAt(Anchor::TopLeft, 34, -34).Named("Info");
    Ui::Icon(info, "info", 60);
    card._buttonInfo = info;
    card._newBoosterMarker =
        Ui::Tag(root, "boosters.new").CenterAt(Anchor::TopRight, -62, -22).Turned(-6).Named("New").Hidden();
    card._tutorialHandAnchor = Ui::Space(root, 0).CenterAt(Anchor::Bottom, 50, 56);
    // An empty point that lends only its position: BoosterInfoPanel::Show() moves the panel there.
    card._infoAnchor = Ui::Space(root, 0).CenterAt(Anchor::Top);
    return card;
}

BoostersContainerView& BoostersContainerView::Build(GameObject& root, GameObject& mergeScreen) {
    auto& view = root.AddComponent<BoostersContainerView>();
    view._itemTemplate = {"BoosterCard", BoosterItemView::Build};

    // The tab is stacked by fixed numbers: the rack ends at 330, the description runs from 346 to
    // 346 + 190 = 536, and the cards start there. A change to one height has to be carried on to
    // those below.
    const auto rack = Ui::Panel(root, Theme::Raised).Height(330).DockTop();
    Ui::Heading(rack, "boosters.slots", 42).DockTop({24, 16, 24, 0});
    view.SlotsAnchor = Ui::Row(rack, 56).Stretch({0, 76, 0, 30}).Named("Slots");

    const auto info = Ui::Well(root).Height(190).DockTop({0, 346, 0, 0}).Named("Description");
    view._boosterNameLabel = Ui::Heading(info, {}, 48).DockTop({24, 14, 24, 0}).Colored(Theme::Main).Named("Name");
    view._boosterDescriptionLabel = Ui::Text(info, {}, Theme::Prose(36)).Stretch({40, 74, 40, 12}).Named("Text");
    // Lies in the same well as the name and the text. ShowInfo() shows it only when the name is
    // empty, so the two do not overlap.
    view._instruction = Ui::Text(info, "boosters.instruction").Stretch(Insets::Symmetric(40, 12)).Colored(Theme::Muted);

    const auto cards = Ui::ScrollGrid(root, 4).Stretch({0, 536, 0, 0}).Named("Cards");
    view.ScrollRect = cards;
    view._boostersAnchor = cards.Inside().GetTransform();

    // On the desk's far edge, clear of the offers above and the cells below.
    const auto mirror = Ui::Row(mergeScreen, 30)
                            .Aligned(Anchor::Right)
                            .Size(640, SlotView::Size)
                            .At(Anchor::BottomRight, -24, MergeDeskView::CoveredHeight - 14)
                            .Named("BoosterSlots");
    // The whole row is scaled, so slots keep their size of 190 and need no smaller variant. Its
    // width of 640 holds three of them: 3 * 190 + 2 * 30 = 630.
    mirror->GetTransform().SetLocalScale(Theme::SmallestTouch / SlotView::Size); // As large as a finger there.
    view.SlotInMergeAnchor = mirror;
    return view;
}

BoostersInGameplayView& BoostersInGameplayView::Build(WindowBase& battleScreen) {
    constexpr float AboveBanner = 170, Step = SlotView::Size + 30;
    const auto panel = Ui::Group(battleScreen, "BoosterButtons");
    auto& view = panel.GetObject().AddComponent<BoostersInGameplayView>();
    view.ParentContainer = panel;
    for (int i = 0; i < ConfigHangarManager::Instance()._boosterSlotsAmount; ++i) {
        SlotView& slot = SlotView::Build(panel.GetObject().CreateChild(fmt::format("Slot{}", i + 1)));
        // Replaces the centred placement from SlotView::Build(). The slots stack upwards: with a
        // step of 220 their lower edges are at 170, 390 and so on, and half a slot is added
        // because a centre is asked for, which gives 265 for the first.
        RectTransform::Of(slot).PlaceCenter(Anchor::BottomRight,
                                            Vec2(-Theme::Margin, AboveBanner + Step * float(i)) +
                                                Vec2(-SlotView::Size, SlotView::Size) / 2.0f,
                                            Vec2(SlotView::Size));
        view.BoosterSlots.emplace_back(slot);
    }
    battleScreen.VisibilityChanged.Subscribe(&view, &BoostersInGameplayView::OnVisibilityChanged);
    return view;
}

BoosterInfoPanel& BoosterInfoPanel::Build(GameObject& root) {
    auto& panel = root.AddComponent<BoosterInfoPanel>();
    // The root has no size, so Show() can put it on a point, with the bubble standing 24 above.
    RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {});
    panel._boosterDescriptionText = Ui::Bubble(root).Height(200).At(Anchor::Bottom, 0, 24);
    panel.Hide();
    return panel;
}

} // namespace QuorvexGames::Valdrune
