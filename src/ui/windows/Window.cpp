/*
 * Gives a window its canvas and switches it between shown and hidden, at once or with animation.
 * Toggle starts the tweeners below the window and takes the longest of their times; the manager
 * then holds the window as registered for that long. SetVisible does the actual switch, by canvas
 * or by active object depending on the subclass, and reports it afterwards.
 */
#include "ui/windows/Window.h"

#include "engine/base/Profiler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/UITweener.h"

namespace QuorvexGames::Valdrune {

void WindowBase::OnAttach() {
    GetRect().Stretch();
    _canvas = GetComponent<Canvas>() ? GetComponent<Canvas>() : &GetObject().AddComponent<Canvas>();
}

RectTransform& WindowBase::GetRect() const {
    return RectTransform::Of(*this);
}

void WindowBase::AddCloseButton(Button& button) {
    // OnClosed is virtual, so a subclass that overrides it handles the click itself.
    button.Clicked.Subscribe(this, &WindowBase::OnClosed);
}

void WindowBase::Toggle(bool isVisible) {
    if (isVisible == IsVisible())
        return;
    // Collected before the window is shown: a hidden WindowLegacy is inactive, finds no tweeners
    // here and appears at once.
    const auto tweeners = GetObject().IsActiveInHierarchy() ? GetObject().GetComponentsInChildren<UITweener>()
                                                            : std::vector<UITweener*>();
    if (isVisible)
        SetVisible(true);
    float seconds = 0;
    for (UITweener* tweener : tweeners)
        seconds = std::max(seconds, isVisible ? tweener->In() : tweener->Out());
    // Nothing to play, so the hiding happens now and the manager is not involved.
    if (seconds == 0) {
        if (!isVisible)
            SetVisible(false);
        return;
    }

    // On the manager, which must get its blocker back even if this window is deactivated meanwhile.
    UIManager& manager = UIManager::Instance();
    manager.RegisterTweenWindow(*this);
    // Unscaled like the tweens, which run in real time, so a paused game still finishes the
    // hiding.
    manager.ExecuteWithDelayUnscaled(
        [&manager, window = Ref(this), isVisible] {
            manager.UnregisterTweenWindow(*window);
            if (!isVisible)
                window->SetVisible(false);
        },
        seconds);
}

bool Window::IsVisible() const {
    return GetCanvas().IsEnabled();
}

void Window::SetVisible(bool isVisible) {
    PROFILE_SCOPE("Window.IsVisible_set");
    GetCanvas().SetEnabled(isVisible);
    // Comes after the switch, so listeners that ask IsVisible already get the new answer.
    OnVisibilityChanged(isVisible);
}

void WindowLegacy::SetVisible(bool isVisible) {
    PROFILE_SCOPE("WindowLegacy.IsVisible_set");
    GetObject().SetActive(isVisible);
    OnVisibilityChanged(isVisible);
}

} // namespace QuorvexGames::Valdrune
