/*
 * Provides the pieces that guide a player through the merge tutorial, along with the text plate
 * that the tutorial battle uses too. BuildMergeTutorialOverlays makes one overlay per step and
 * leaves two drag hints on the screen object. Such a hint stays idle until Show gives it two ends,
 * after which each late update works out the hand's pose from one running time. HideOnTutorial
 * works from the other side and takes its object away while a step runs.
 */
#include "hangar/tutorial/TutorialOverlays.h"

#include "core/bus/EventManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Layers.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/merge/MergeScreenView.h"
#include "ui/theme/Kit.h"
#include "ui/tutorial/TutorialHandView.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr Vec2 InstructionSize{960, 160};

} // namespace

DragHint& DragHint::Build(GameObject& root) {
    // A left hand, which comes from the lower left and so leaves the level on a part's lower right corner in sight.
    constexpr Vec2 Fingertip{0.64f, 0.92f};
    auto& hint = root.AddComponent<DragHint>();
    const auto hand = Ui::Icon(root, "hand_left", 190).Turned(-20);
    // With the pivot on the fingertip, positioning the hand puts the finger on the target, and
    // scaling leaves it there.
    hand.GetRect().SetPivot(Fingertip);
    hint._hand = hand;
    return hint;
}

// Starting the time at 0 makes a new drag begin at its first end instead of somewhere along the
// way.
void DragHint::Show(const MergeDeskView& desk, const Transform& from, const Transform& to) {
    _desk = desk;
    _from = from;
    _to = to;
    _time = 0;
}

// An end on the UI layer already has its position in screen points. Any other end stands on the
// desk and has to be projected by it.
Vec2 DragHint::OnScreen(const Transform& end) const {
    return end.GetObject().Layer() == Layers::UI ? Vec2(end.Position()) : _desk->ToScreen(end);
}

void DragHint::OnLateUpdate() {
    constexpr float Period = 1.7f;
    if (!_from || !_to)
        return;
    // While a finger is down the time is pinned to 0, where the alpha is 0 as well, so the hand is
    // hidden and starts afresh on release.
    _time = Input::IsPointerHeld() ? 0 : std::fmod(_time + Time::RealDelta(), Period);
    const float t = _time / Period;
    // Lift is 1 up to t 0.05, 0 between 0.2 and 0.78, and 1 again from 0.9. The scale thus goes
    // from 1.12 to 0.92 and back, and the travel from 0.22 to 0.75 falls wholly within the pressed
    // part.
    const float lift = InverseLerp(0.2f, 0.05f, t) + InverseLerp(0.78f, 0.9f, t);
    // Both ends are read anew each frame, so the hand keeps to them if they move.
    const Vec2 point = Lerp(From(), To(), Evaluate(Ease::InOutCubic, InverseLerp(0.22f, 0.75f, t)));
    _hand->GetTransform().SetPosition(Vec3(point, 0));
    _hand->GetTransform().SetLocalScale(0.92f + 0.2f * lift);
    // Fading in over the first 0.14 seconds and out over the last 0.2 hides the leap back to the
    // start.
    _hand->SetAlpha(InverseLerp(0, 0.08f, t) * InverseLerp(1, 0.88f, t));
}

// The state is also read at once, as a `Home` sent before the subscription would have been missed.
void HideOnTutorial::OnFirstFrame() {
    EventManager::Instance().AddSubscriber(this);
    Refresh();
}

// `TutorialMergeStart` hides the object without asking for the step. `Home` asks again and is what
// can bring it back.
void HideOnTutorial::Reaction(Message message, const Parameters&) {
    if (message == Message::Home)
        Refresh();
    else if (message == Message::TutorialMergeStart)
        GetObject().SetActive(false);
}

void HideOnTutorial::Refresh() {
    GetObject().SetActive(MergeManager::Instance().TutorialStep() == 0);
}

GameObject& AddInstruction(GameObject& parent, std::string_view key) {
    const auto plate = Ui::Panel(parent, Theme::Plain).Size(InstructionSize.x, InstructionSize.y).Named("Instruction");
    // The icon is 130 wide and centred 84 from the left, so it ends at 149, just short of the
    // text's inset of 160.
    Ui::Icon(plate, "robot", 130).CenterAt(Anchor::Left, 84, 4);
    Ui::Heading(plate, key, 56).Wrapped().Stretch({160, 10, 40, 14});
    Ui::Pulse(plate.GetObject(), 0.012f);
    return plate.GetObject();
}

std::vector<Ref<GameObject>> BuildMergeTutorialOverlays(MergeScreenView& screen) {
    std::vector<Ref<GameObject>> steps;
    // The order of the calls is the order of the steps, because each call appends to the list. A
    // null text leaves out the plate.
    const auto add = [&](const char* name, const char* text) {
        const auto overlay = Ui::Group(screen, name);
        steps.push_back(overlay);
        if (text)
            RectTransform::Of(AddInstruction(overlay.GetObject(), text))
                .PlaceCenter(Anchor::Top, {0, -Theme::HeaderHeight - 90}, InstructionSize);
        return overlay;
    };
    const auto point = [](Ui::Parent parent, Vec2 anchor, float x, float y) {
        TutorialHandView::AddHand(Ui::Space(parent, 0).CenterAt(anchor, x, y).GetRect());
    };
    constexpr float Buttons = Theme::TabBarHeight + 90;

    // The stage ends above the part that the desk covers, so its centre is that of the area still
    // in view.
    const auto stage = Ui::Group(add("EarnStep", "tutorial.earn")).Stretch({0, 0, 0, MergeDeskView::CoveredHeight});
    point(stage, Anchor::Center, -200, -170);
    // Holds the place of step 2, with neither text nor hand. Without it, every later overlay would
    // move up to the wrong step.
    add("UnusedStep", nullptr);
    point(add("BuyStep", "tutorial.buy"), Anchor::Bottom, -290, Buttons);
    // The ends of the drag are not known yet, so the screen keeps the hint and can call Show
    // later.
    screen.MergeHint = DragHint::Build(add("MergeStep", "tutorial.merge").GetObject());
    screen.FitHint = DragHint::Build(add("FitStep", "tutorial.fit").GetObject());
    point(add("BattleStep", "tutorial.battle"), Anchor::Bottom, 110, Buttons - 20);
    return steps;
}

} // namespace QuorvexGames::Valdrune
