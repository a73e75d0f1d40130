/*
 * Queues touches, keys, text and wheel turns as a device would, and checks which control or
 * collider answers them. Positions are in screen pixels while boxes are sized in canvas units, two
 * to a pixel. A finger belongs to what it first pressed until it is lifted, dragged off by a list
 * or released, and the tests follow that ownership across frames, lost focus and destroyed
 * objects.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/physics/Collider.h"
#include "engine/render/camera/Camera.h"
#include "support/engine/CanvasTest.h"

namespace QuorvexGames::Testing {
namespace {

using enum TouchPhase;

// Clicks counts the clicks of every button made through AddButton, so a test with several buttons
// cannot tell them apart by it.
class Pointers : public CanvasTest {
protected:
    Button& AddButton(RectTransform& rect) {
        auto& button = Add<Button>(rect);
        button.Clicked.Subscribe(&Owner, [this] { ++Clicks; });
        return button;
    }

    /// Over the lower 1000 units, with 3000 of content.
    ScrollView& AddList() {
        auto& list = Add<ScrollView>(Box(Root, {}, {1080, 1000}));
        list.Content->SetHeight(3000);
        return list;
    }

    // Leaves the finger down at the end, so a caller can look at the state in mid-drag and has to
    // queue the Ended itself. Ten moves make the drag gradual instead of one jump.
    void Swipe(Vec2 from, Vec2 to) {
        Touch(Began, from);
        for (float i = 1; i <= 10; ++i)
            Touch(Moved, Lerp(from, to, i / 10));
    }

    int Clicks = 0;
};

TEST_F(Pointers, EverySwitchKeepsAButtonFromClicking) {
    RectTransform& window = Root.CreateChild("Window");
    auto& canvas = Add<Canvas>(window);
    auto& group = Add<CanvasGroup>(window);
    Button& button = AddButton(Box(window, {}, {200, 200}));
    Graphic& cover = MakeTouchable(Root.CreateChild("Cover").GetObject());
    cover.RaycastTarget = false;

    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.GetObject().SetActive(on); }, [&](bool on) { button.SetEnabled(on); },
        [&](bool on) { button.SetInteractable(on); },       [&](bool on) { canvas.SetEnabled(on); },
        [&](bool on) { group.Interactable = on; },          [&](bool on) { group.BlocksRaycasts = on; },
        [&](bool on) { cover.RaycastTarget = !on; },
    };
    // Each switch goes off and then on, so it is back on before the next is tried and a missing
    // click has a single cause. The described screen must agree with the tap: one pressable item
    // when on, none when off.
    for (const auto& set : switches)
        for (const bool on : {false, true}) {
            set(on);
            Clicks = 0;
            Tap({50, 50});
            EXPECT_EQ(Clicks, on) << "switch " << &set - switches;
            EXPECT_EQ(std::ranges::count(Canvases::Instance().Describe(), true, &ScreenItem::IsPressable), on);
        }
}

TEST_F(Pointers, AClickNeedsTheFingerLiftedOnTheButton) {
    Button& button = AddButton(Box(Root, {}, {200, 200}));
    Touch(Began, {50, 50});
    EXPECT_EQ(button.State(), ControlState::Pressed);
    // The button is 200 units wide and so ends at pixel 100; lifting at 150 is off it and does not
    // count.
    Touch(Ended, {150, 50});
    Touch(Began, {50, 50});
    // Losing the focus cancels the press, as the lift may never be reported. The button must not
    // stay pressed, nor click when the focus returns.
    TheRuntime->SetFocus(false);
    TheRuntime->SetFocus(true);
    Step();
    EXPECT_EQ(button.State(), ControlState::Normal);
    EXPECT_EQ(Clicks, 0);

    // Two whole taps are waiting before a frame runs. Neither may be merged or dropped, hence two
    // clicks.
    for (const TouchPhase phase : {Began, Ended, Began, Ended}) // Faster than the frames.
        Input::Queue(TouchInput{phase, {50, 50}});
    Step(4);
    EXPECT_EQ(Clicks, 2);

    // The pressed button is gone by the time the finger lifts, so the release has nothing to
    // reach.
    Touch(Began, {50, 50});
    button.GetObject().Destroy();
    Step();
    Touch(Ended, {50, 50});
    EXPECT_EQ(Clicks, 2);
}

TEST_F(Pointers, ADragTakesTheFingerFromAButtonAndFlingsTheList) {
    ScrollView& list = AddList();
    AddButton(list.Content->CreateChild("Row"));
    // Five pixels are too short for a drag, so the button keeps the finger and clicks. The tap
    // after it is above the list, which ends at pixel 500.
    Swipe({100, 100}, {100, 105});
    Touch(Ended, {100, 105});
    Tap({100, 600}); // The row is clipped there.
    EXPECT_EQ(Clicks, 1);

    Swipe({100, 100}, {100, 300});
    // The content follows the finger over the whole way, 200 pixels or 400 units, with nothing
    // lost to the distance that it took to recognise the drag.
    EXPECT_NEAR(list.Content->AnchoredPosition().y, 400, 0.01f);
    Touch(Ended, {100, 300});
    StepSeconds(0.5f);
    // The lift leaves the list moving, and it coasts on by more than 300 units in half a second.
    EXPECT_GT(list.Content->AnchoredPosition().y, 700);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Pointers, AListSpringsBackAndTheWheelStopsAtItsEnd) {
    ScrollView& list = AddList();
    Swipe({100, 400}, {100, 100});
    // The finger pulls 300 pixels, or 600 units, past the start, but the content resists and gives
    // less than 500.
    EXPECT_THAT(list.Content->AnchoredPosition().y, testing::AllOf(testing::Lt(-100), testing::Gt(-500)));
    Touch(Ended, {100, 100});
    StepSeconds(1.5f);
    EXPECT_EQ(list.Content->AnchoredPosition().y, 0);

    Vec2 reported(-1);
    list.Scrolled.Subscribe(&Owner, [&](Vec2 position) { reported = position; });
    Input::Queue(WheelInput{{100, 100}, -100});
    Step();
    // The content can move by 3000 - 1000 = 2000 units. The wheel stops there at once, without the
    // overshoot of a drag, and reports a vertical position of 0 for the bottom.
    EXPECT_EQ(list.Content->AnchoredPosition().y, 2000);
    EXPECT_EQ(reported.y, 0);
}

TEST_F(Pointers, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Add<Slider>(Box(Root, {}, {400, 100}));
    slider.SetRange(10, 20);
    Touch(Began, {50, 20});
    // Pixel 50 of 200 is a quarter of the way: 10 + 0.25 * 10 = 12.5.
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    // This point is beyond the slider both ways, but the finger still belongs to it, and the value
    // stops at the end of the range.
    Touch(Moved, {500, 400});
    EXPECT_EQ(slider.Value(), 20);
}

TEST_F(Pointers, AFieldEditsWholeCharactersUpToItsLimit) {
    auto& field = Add<TextField>(Box(Root, {}, {400, 100}));
    field.TextLabel = Add<Label>(field.GetRect().CreateChild("Text"));
    field.CharacterLimit = 6;
    std::string entered;
    field.EditEnded.Subscribe(&Owner, [&](const std::string& text) { entered = text; });
    // No field is being edited yet, so this text must go nowhere.
    Input::Queue(TextInput{"unheard"});
    Tap({50, 20});
    // The line break is dropped, leaving "éñz". Left puts the caret before the z, and Backspace
    // removes the whole ñ. Of the next text only four characters fit: é, <lt> and z make six,
    // though é alone takes two bytes in UTF-8.
    for (const InputEvent& event : {InputEvent(TextInput{"éñ\nz"}),
                                    {KeyInput{Key::Left, true}},
                                    {KeyInput{Key::Backspace, true}},
                                    {TextInput{"<lt>more"}}})
        Input::Queue(event);
    Tap({400, 400});
    EXPECT_EQ(entered, "é<lt>z");
    // The label must show what looks like a tag as the plain text that was typed.
    EXPECT_EQ(field.TextLabel->PlainText(), entered);
}

TEST_F(Pointers, AFingerOrTheKeysHoldTheJoystickUntilItIsReleased) {
    auto& stick = Add<Joystick>(Root.CreateChild("Stick"));
    stick.Background = stick.GetRect().CreateChild("Background").PlaceCenter(Anchor::BottomLeft, {}, {200, 200});
    stick.Background->SetAnchoredPosition(stick.ScreenPointToAnchoredPosition({100, 100}));
    Swipe({100, 100}, {125, 100});
    // The background is 200 units wide, a radius of 50 pixels, so 25 pixels to the right is half a
    // deflection.
    EXPECT_EQ(stick.Deflection(), Vec2(0.5f, 0));
    // A second finger comes and goes without taking the stick or letting go of it. The first then
    // moves far beyond the radius, where the deflection is held to a length of 1.
    Touch(Began, {0, 0}, 1);
    Touch(Ended, {0, 0}, 1);
    Touch(Moved, {100, 900});
    EXPECT_EQ(stick.Deflection(), Vec2(0, 1));
    // The finger is still down after this, yet its later moves are ignored; the same goes for the
    // key below, which is never reported as up.
    stick.Release();
    Touch(Moved, {100, 800});
    EXPECT_EQ(stick.Deflection(), Vec2());

    Input::Queue(KeyInput{Key::A, true});
    Step();
    EXPECT_EQ(stick.Deflection(), Vec2(-1, 0));
    stick.Release();
    Step();
    EXPECT_EQ(stick.Deflection(), Vec2());
}

class Cell final : public Component, public IColliderPointerHandler {
public:
    explicit Cell(std::string& log) : _log(log) {}
    void OnPointerEntered() override { Note("enter"); }
    void OnPointerPressed() override { Note("press"); }
    void OnPointerClicked() override { Note("click"); }
    void OnPointerReleased() override { Note("release"); }
    void OnPointerExited() override { Note("exit"); }

private:
    void Note(const char* what) { _log += GetObject().Name + '.' + what + ' '; }

    // Both cells write to one string owned by the test, so the order of events between them can be
    // checked too.
    std::string& _log;
};

TEST_F(Pointers, CollidersGetTheFingerThatNoCanvasTook) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.Orthographic = true;
    // Half the height of the view is 480 units, so one unit is one pixel and the centre is at
    // (270, 480). The cells thus stand at pixels 170 and 370.
    camera.OrthographicSize = 480;
    std::string log;
    for (const auto& [name, x] : {std::pair{"a", -100.0f}, {"b", 100.0f}}) {
        GameObject& cell = GameObject::Create(name);
        cell.GetTransform().SetPosition({x, 0, 200});
        cell.AddComponent<BoxCollider>(Vec3(100));
        cell.AddComponent<Cell>(log);
    }
    // Covers the right half of the screen, and with it cell b: the first tap is taken by the
    // button and b hears nothing.
    AddButton(Box(Root, {540, 0}, {540, 1920}));

    Tap({370, 480});
    Tap({170, 480});
    Step();
    EXPECT_EQ(std::exchange(log, ""), "a.enter a.press a.click a.release a.exit ");

    Swipe({170, 480}, {370, 480});
    Touch(Ended, {370, 480});
    Step();
    // The finger began on a collider, so the button does not take it over on the right half. It
    // enters b, but the release goes to a, which was pressed, and no click follows.
    EXPECT_EQ(log, "a.enter a.press a.exit b.enter a.release b.exit ");
    EXPECT_EQ(Clicks, 1);
}

} // namespace
} // namespace QuorvexGames::Testing
