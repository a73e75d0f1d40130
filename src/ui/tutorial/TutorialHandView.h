#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// The tapping hand that tutorials point with.
class TutorialHandView final : public Component {
public:
    static TutorialHandView& Build(GameObject& root);
    /// A hand whose fingertip taps at the pivot of `parent`, for overlays that bring their own.
    static RectTransform& AddHand(RectTransform& parent);

    Canvas& GetCanvas() const { return *_internalCanvas; }
    /// Takes the place, rotation and scale of a target on the canvas, and keeps to it when the layout moves it.
    void Init(const Transform& target);

private:
    void OnLateUpdate() override;

    Ref<Canvas> _internalCanvas;
    Ref<Transform> _pointer;
    Ref<const Transform> _target;
};

} // namespace QuorvexGames::Valdrune
