/*
 * Shows a hand that taps in a one-second loop, with a ripple at its fingertip, and keeps it on a
 * target transform. Build gives the root a canvas and an empty pointer and hangs the animated hand
 * from that pointer, so following moves the pointer while the tap moves only what lies below it.
 * Nothing is followed until Init supplies the target.
 */
#include "ui/tutorial/TutorialHandView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Animator.h"

namespace QuorvexGames::Valdrune {

namespace {

// A control's pivot may be on its edge.
Vec3 MiddleOf(const Transform& target) {
    const auto* rect = target.GetObject().GetComponent<RectTransform>();
    return rect ? Vec3(rect->WorldRect().Center(), 0) : target.Position();
}

} // namespace

TutorialHandView& TutorialHandView::Build(GameObject& root) {
    auto& view = root.AddComponent<TutorialHandView>();
    view._internalCanvas = root.AddComponent<Canvas>();
    RectTransform& pointer = RectTransform::Of(root).CreateChild("Pointer").PlaceCenter(Anchor::Center, {}, {});
    view._pointer = pointer.GetTransform();
    AddHand(pointer);
    return view;
}

RectTransform& TutorialHandView::AddHand(RectTransform& parent) {
    constexpr Vec2 Fingertip{0.36f, 0.92f};
    RectTransform& tap = parent.CreateChild("Tap").PlaceCenter(parent.Pivot(), {}, {});
    auto& ripple =
        tap.CreateChild("Ripple")
            .PlaceCenter(Anchor::Center, {}, {190, 190})
            .GetObject()
            .AddComponent<Image>(Sprite::FromSvg(
                R"(<circle cx="64" cy="64" r="58" fill="none" stroke="#fff" stroke-width="9"/>)", {128, 128}));
    RectTransform& hand = tap.CreateChild("Hand").PlaceCenter(Anchor::Center, {}, {190, 190});
    // Scale and rotation work about the pivot, so the fingertip stays put while the rest of the
    // hand swells and tilts.
    hand.SetPivot(Fingertip);
    hand.GetTransform().SetLocalEuler({0, 0, 20});
    hand.GetObject().AddComponent<Image>("hand");

    // The lift is 1 at both ends of the cycle, so the loop closes without a jump. At t = 0.75 it
    // is 0.5, which puts the hand at (11, -18) with a scale of 0.99.
    const auto pose = [&ripple, &hand](float t) {
        constexpr float Touch = 0.35f; // The share of the cycle at which the finger lands.
        const float lift =
            t < Touch ? 1 - Evaluate(Ease::InQuad, t / Touch) : Evaluate(Ease::InOutSine, InverseLerp(0.5f, 1, t));
        hand.SetAnchoredPosition(Vec2(22, -36) * lift);
        hand.GetTransform().SetLocalScale(0.92f + 0.14f * lift);
        const float spread = InverseLerp(Touch, 0.9f, t);
        ripple.GetTransform().SetLocalScale(Evaluate(Ease::OutQuad, spread));
        ripple.SetAlpha(1 - spread);
    };
    auto& animator = tap.GetObject().AddComponent<Animator>();
    animator.UsesRealTime = true;
    animator.AddState("Tapping", {.Length = 1, .Loops = true, .Pose = pose});
    return tap;
}

void TutorialHandView::Init(const Transform& target) {
    _target = target;
    _pointer->SetRotation(target.Rotation());
    _pointer->SetLocalScale(target.LocalScale());
    _pointer->SetPosition(MiddleOf(target));
}

void TutorialHandView::OnLateUpdate() {
    if (!_target)
        return;
    _pointer->SetPosition(MiddleOf(*_target));
    // The pointer is switched, not this object, whose own update must go on running to show the
    // hand again.
    _pointer->GetObject().SetActive(_target->GetObject().IsActiveInHierarchy());
}

} // namespace QuorvexGames::Valdrune
