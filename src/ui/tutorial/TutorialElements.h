#pragma once

#include "engine/canvas/controls/Button.h"
#include "ui/windows/UIManager.h"

#include <map>

namespace QuorvexGames::Valdrune {

/// A tutorial that can be entered.
class ITutorialState {
public:
    virtual bool IsActive() const = 0;
    virtual void Enter() = 0;

protected:
    ~ITutorialState() = default;
};

/// Marks the button on its object as one that tutorials point at and wait for.
class TutorialButton final : public Component {
public:
    Ref<RectTransform> Anchor;    ///< Where the hand goes; the button itself unless it is given another.
    Ref<RectTransform> Highlight; ///< What the mask cuts out; likewise.
    Event<> Clicked;

private:
    void OnAttach() override {
        Anchor = Highlight = RectTransform::Of(*this);
        GetObject().RequireComponent<Button>().Clicked.Subscribe(this, [this] { Clicked.Raise(); });
    }
};

template <class Step>
struct TutorialPair {
    Step Key;
    Ref<TutorialButton> Element;
};

/// On a window: its buttons, by the step of a tutorial that needs them.
template <class Step>
class TutorialContainer final : public Component {
public:
    std::vector<TutorialPair<Step>> Elements;
};

namespace UIManagerExtensions {

/// The buttons of all windows. Throws when two are for one step.
template <class Step>
std::map<Step, Ref<TutorialButton>> GetTutorialElements(const UIManager& manager) {
    std::map<Step, Ref<TutorialButton>> elements;
    for (const auto& window : manager.Windows())
        if (const auto* container = window->GetComponent<TutorialContainer<Step>>())
            for (const auto& [key, element] : container->Elements)
                if (!elements.emplace(key, element).second)
                    throw std::invalid_argument("Two tutorial buttons are for one step");
    return elements;
}

/// Lets the player touch only `target` until `isDone`, with the hand at `handAnchor`. The mask is over every window, so
/// it stands back for as long as a popup is shown, which could not be answered otherwise.
Task<> PointAtAsync(Ref<RectTransform> target, Ref<Transform> handAnchor, std::function<bool()> isDone);

} // namespace UIManagerExtensions

} // namespace QuorvexGames::Valdrune
