/*
 * Controls which windows, overlays and header parts are visible, driven by direct calls and by bus
 * messages. OnCreated collects the windows and elements below the canvas, gives the windows their
 * drawing order and hides them. After that, messages enter through Reaction and end in
 * ToggleWindow or ActivateOnlyWindow, which look windows up by type. Input blocking has two
 * independent sources, an explicit flag and the list of animating windows, which share one blocker
 * object.
 */
#include "ui/windows/UIManager.h"

#include "core/bus/EventManager.h"
#include "data/config/ConfigManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/storage/EnumNames.h"
#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/windows/CurrencyGroup.h"

namespace QuorvexGames::Valdrune {

GameObject& UIManager::AddChild(std::string name) {
    return RectTransform::Of(*this).CreateChild(std::move(name)).GetObject();
}

void UIManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
    // Inactive objects are included, so windows that start switched off are found as well. The
    // lists are filled here alone: a window created below the canvas later is unknown to GetWindow
    // and gets no sorting order.
    for (WindowBase* window : GetObject().GetComponentsInChildren<WindowBase>(Inactive::Include))
        _windows.emplace_back(window);
    for (UIElement* element : GetObject().GetComponentsInChildren<UIElement>(Inactive::Include))
        _uiElements.emplace_back(element);

    // Needs the window list from above, since it assigns an order to each entry.
    SortLayers();
    for (const auto& window : _windows)
        window->SetVisible(false);
    uiBlock->SetActive(false);
    StopCountdown();
    HideTutorialHand();
    DisableTutorialSteps();
    _highlightMask->Init();
}

void UIManager::SortLayers() {
    const ConfigNavigationTabs& config = *ConfigManager::Master()._configNavigationTabs;
    _tutorialHand->GetCanvas().SetSortingOrder(config._tutorialHandsLayerOrder);
    if (_battleTutorialArrow)
        _battleTutorialArrow->SetSortingOrder(config._tutorialHandsLayerOrder);
    _constantParent->SetSortingOrder(config._overlappingWindowsLayerOrder);
    _currencyGroup->GetObject().RequireComponent<Canvas>().SetSortingOrder(config._tabsLayerOrder);

    for (const auto& window : _windows) {
        int order = 0;
        try {
            order = config.GetWindowSortingOrder(window->Type);
        } catch (const std::out_of_range& error) {
            // Through a reference, typeid names the window's actual class instead of WindowBase,
            // so the log tells which window lacks an order.
            const WindowBase& unsorted = *window;
            Log::Error("{}.{}:{}:\n{}", window->GetObject().Parent()->Name, window->GetObject().Name,
                       TypeName(typeid(unsorted)), error.what());
        }
        // A window that the configuration does not know ends up at order 0, and the loop goes on
        // to the remaining ones.
        window->GetCanvas().SetSortingOrder(order);
    }
}

WindowBase* UIManager::GetWindow(WindowType type) const {
    const auto found = std::ranges::find(_windows, type, &WindowBase::Type);
    return found == _windows.end() ? nullptr : found->Get();
}

WindowBase* UIManager::FrontWindow() const {
    WindowBase* front = nullptr;
    for (const auto& window : _windows) // Of equal orders, the later one is drawn over.
        if (window->IsVisible() && (!front || window->GetCanvas().SortingOrder() >= front->GetCanvas().SortingOrder()))
            front = window.Get();
    return front;
}

bool UIManager::ShowsOnly(WindowType type) const {
    bool isShown = false;
    // The assignment inside the condition remembers a match, while a visible window of another
    // type ends the search at once. With nothing visible, the result stays false.
    for (const auto& window : _windows)
        if (window->IsVisible() && !(isShown = window->Type == type))
            return false;
    return isShown;
}

void UIManager::ToggleWindow(WindowType windowType, bool isActive) {
    WindowBase* window = GetWindow(windowType);
    if (!window)
        return Log::Warning("Window {} is null", EnumName(windowType));
    window->Toggle(isActive);
    // The field is assigned before the event goes out, so listeners that ask CurrentWindow get the
    // new type.
    if (isActive)
        CurrentWindowChanged.Raise(_currentWindow = windowType);
}

void UIManager::ActivateOnlyWindow(WindowType windowType) {
    // The requested window is skipped here, so one that is already visible is not hidden and shown
    // again. If no window has the requested type, the others are still hidden and ToggleWindow
    // logs a warning.
    for (const auto& window : _windows)
        if (window->Type != windowType)
            window->Toggle(false);
    ToggleWindow(windowType, true);
}

void UIManager::CloseCurrentWindow() {
    Log::Info("{} window has been closed;", EnumName(_currentWindow));
    ActivateOnlyWindow(WindowType::MergeScreen);
    // This manager subscribes to the bus too, so Home also leads to ShowHome, which resets the
    // countdown, joystick and header.
    EventManager::Instance().Event(Message::Home);
    Time::SetScale(1);
}

UIElement* UIManager::GetUIElement(UIElementType uiElementType) const {
    const auto found = std::ranges::find(_uiElements, uiElementType, &UIElement::uiElementType);
    if (found != _uiElements.end())
        return found->Get();
    Log::Error("Got no element of type {}", EnumName(uiElementType));
    return nullptr;
}

void UIManager::ToggleUIElement(UIElementType uiElementType, bool state) {
    if (UIElement* element = GetUIElement(uiElementType))
        element->Toggle(state);
    else
        Log::Warning("Element {} is null", EnumName(uiElementType));
}

void UIManager::RegisterTweenWindow(WindowBase& window) {
    // Removing the window first keeps it in the list at most once, so a single
    // UnregisterTweenWindow is enough even after two registrations.
    std::erase(_tweeningWindows, &window);
    _tweeningWindows.emplace_back(window);
    uiBlock->SetActive(true);
}

void UIManager::UnregisterTweenWindow(WindowBase& window) {
    std::erase(_tweeningWindows, &window);
    // Passes the stored flag back in to recompute the blocker. If a tutorial blocks input while a
    // window animates, the end of the animation leaves the block in place.
    SetInputBlocked(_isInputBlocked);
}

void UIManager::SetInputBlocked(bool isBlocked) {
    _isInputBlocked = isBlocked;
    // Either source keeps the blocker up; it goes down when the flag is false and no window is
    // registered.
    uiBlock->SetActive(isBlocked || !_tweeningWindows.empty());
}

void UIManager::EditCanvasSettingsForBPWindow(bool battlePassEntered) {
    auto& scaler = GetObject().RequireComponent<CanvasScaler>();
    scaler.ScaleMode = battlePassEntered ? CanvasScaler::Mode::MatchWidthOrHeight : CanvasScaler::Mode::Expand;
    scaler.Match = 1;
}

void UIManager::TutorialStep(int step) {
    for (const auto& overlay : _mergeTutorialSteps)
        overlay->SetActive(false);
    // Steps count from 1 and the list from 0: with four overlays, step 4 shows index 3, while 0
    // and 5 leave all of them hidden.
    if (step >= 1 && step <= int(_mergeTutorialSteps.size()))
        _mergeTutorialSteps[step - 1]->SetActive(true);
}

void UIManager::ShowTutorialHand(const Transform& target) {
    _tutorialHand->GetObject().SetActive(true);
    _tutorialHand->Init(target);
}

void UIManager::HideTutorialHand() {
    _tutorialHand->GetObject().SetActive(false);
}

bool UIManager::IsTutorialShown() const {
    // An overlay below an inactive parent does not count as shown, even if its own switch is on.
    const auto shows = [](const Ref<GameObject>& overlay) { return overlay && overlay->IsActiveInHierarchy(); };
    return (_highlightMask && _highlightMask->IsActive()) ||
           (_tutorialHand && _tutorialHand->GetObject().IsActiveSelf()) ||
           (_battleTutorialArrow && _battleTutorialArrow->IsEnabled()) ||
           std::ranges::any_of(_mergeTutorialSteps, shows);
}

void UIManager::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Home: ShowHome(); break;
    case Message::GameStart:
    case Message::Revive: ShowBattle(WindowType::Gameplay); break;
    case Message::TutorialDeathmatchStart: ShowBattle(WindowType::Tutorial); break;
    case Message::GameOver:
        // Unlike ActivateOnlyWindow, this pair leaves other open windows alone.
        ToggleWindow(WindowType::Gameplay, false);
        ToggleWindow(WindowType::GameOver, true);
        break;
    case Message::Victory:
        // Hides the match window without opening another, so CurrentWindow keeps its value until
        // something else is shown.
        ToggleWindow(WindowType::Gameplay, false);
        ShowJoystick(false);
        break;
    case Message::Pause:
    case Message::Unpause: {
        // The window that pauses the game comes with the message; without one, it is the settings.
        const WindowType window = parameters.Get<WindowType>();
        // Pause shows the window and Unpause hides it, so both messages have to carry the same
        // type.
        ToggleWindow(window == WindowType::None ? WindowType::Settings : window, message == Message::Pause);
        break;
    }
    case Message::ToggleWindow: ToggleWindow(parameters.Get<WindowType>(), parameters.Get<bool>()); break;
    case Message::ToggleUIElement: ToggleUIElement(parameters.Get<UIElementType>(), parameters.Get<bool>()); break;
    default: break;
    }
}

void UIManager::ShowHome() {
    ActivateOnlyWindow(WindowType::MergeScreen);
    StopCountdown();
    // Raised after the other windows were hidden, so that a popup opened by a listener is not
    // closed again by ActivateOnlyWindow.
    ReturnedHome.Raise();
    ShowJoystick(false);
    if (_joystickCanvasGroup)
        _joystickCanvasGroup->Alpha = 1;
    _currencyGroup->RootPanel->SetActive(true);
}

void UIManager::ShowBattle(WindowType window) {
    // Both battle windows share the joystick and go without the currency header, which ShowHome
    // brings back.
    ActivateOnlyWindow(window);
    ShowJoystick(true);
    _currencyGroup->RootPanel->SetActive(false);
}

void UIManager::ShowJoystick(bool isShown) {
    if (joystick)
        joystick->GetObject().SetActive(isShown);
}

} // namespace QuorvexGames::Valdrune
