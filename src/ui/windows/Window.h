#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/canvas/Forward.h"
#include "ui/windows/WindowType.h"

namespace QuorvexGames::Valdrune {

/// A screen or a popup. Attaching one makes its object fill the parent and gives it a canvas of its own, which the
/// window manager sorts by the window's type.
class WindowBase : public MyBehaviour {
public:
    const WindowType Type;
    /// Raised by every `SetVisible`, also one that changes nothing.
    Event<bool> VisibilityChanged;
    /// Raised by the close buttons. It does not hide the window.
    Event<> Closed;

    explicit WindowBase(WindowType type) : Type(type) {}

    RectTransform& GetRect() const;
    Canvas& GetCanvas() const { return *_canvas; }
    void AddCloseButton(Button& button);

    virtual bool IsVisible() const = 0;
    /// At once, without animation.
    virtual void SetVisible(bool isVisible) = 0;
    /// Plays the `UITweener`s within, with input blocked. A window counts as visible until its hiding has ended.
    void Toggle(bool isVisible);

protected:
    void OnAttach() override;
    virtual void OnVisibilityChanged(bool isVisible) { VisibilityChanged.Raise(isVisible); }
    virtual void OnClosed() { Closed.Raise(); }

private:
    Ref<Canvas> _canvas;
};

/// Hidden, it is neither drawn nor touched, but its components keep running.
class Window : public WindowBase {
public:
    using WindowBase::WindowBase;

    bool IsVisible() const final;
    void SetVisible(bool isVisible) final;
};

/// Hidden, its object is inactive.
class WindowLegacy : public WindowBase {
public:
    using WindowBase::WindowBase;

    bool IsVisible() const final { return GetObject().IsActiveSelf(); }
    void SetVisible(bool isVisible) final;
};

class UIElement final : public MyBehaviour {
public:
    UIElementType uiElementType = UIElementType::None;

    void Toggle(bool value) { GetObject().SetActive(value); }
};

} // namespace QuorvexGames::Valdrune
