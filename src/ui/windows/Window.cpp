#include "ui/windows/Window.h"

#include "engine/base/Profiler.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Button.h"

namespace QuorvexGames::Valdrune {

void WindowBase::OnAttach() {
    GetRect().Stretch();
    _canvas = GetComponent<Canvas>() ? GetComponent<Canvas>() : &GetObject().AddComponent<Canvas>();
}

RectTransform& WindowBase::GetRect() const {
    return RectTransform::Of(*this);
}

void WindowBase::AddCloseButton(Button& button) {
    button.Clicked.Subscribe(this, &WindowBase::OnClosed);
}

bool Window::IsVisible() const {
    return GetCanvas().IsEnabled();
}

void Window::SetVisible(bool isVisible) {
    PROFILE_SCOPE("Window.IsVisible_set");
    GetCanvas().SetEnabled(isVisible);
    OnVisibilityChanged(isVisible);
}

void WindowLegacy::SetVisible(bool isVisible) {
    PROFILE_SCOPE("WindowLegacy.IsVisible_set");
    GetObject().SetActive(isVisible);
    OnVisibilityChanged(isVisible);
}

} // namespace QuorvexGames::Valdrune
