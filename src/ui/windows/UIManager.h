#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class CurrencyGroup;
class TutorialHandView;
class UIHighlightMask;

enum class MatchCountDownType { Start = 0, End = 1 };

/// Owns the main canvas: it shows and hides the windows below it by type, turns bus messages into window changes, and
/// carries what belongs to no window. There is no stack of windows and no history.
class UIManager final : public SceneSingleton<UIManager>, public ISubscriber {
public:
    WindowType defaultWindow = WindowType::None; ///< Opened by `Init`.
    Ref<CurrencyGroup> _currencyGroup;
    Ref<Canvas> _constantParent; ///< For flying rewards and whatever else stays above the windows.
    Ref<UIHighlightMask> _highlightMask;
    Ref<Label> levelCounter; ///< Optional.

    /// The timing of the header's counters, in seconds.
    struct {
        float Delay = 0.6f, DelayBetweenBounces = 0.08f, Duration = 0.6f;
    } MenuCounter;

    // Filled by the features that own them.
    Ref<Joystick> joystick;
    Ref<CanvasGroup> _joystickCanvasGroup;
    std::vector<Ref<GameObject>> _mergeTutorialSteps; ///< Step 1 first.
    Ref<Canvas> _battleTutorialArrow;
    std::vector<Ref<Button>> _ignoredMultitouchButtons;

    /// Raised by every show through `ToggleWindow`, also of a window that was visible.
    Event<WindowType> CurrentWindowChanged;
    /// Raised on `Home` once the merge screen shows: the moment for popups to offer themselves.
    Event<> ReturnedHome;

    /// The main canvas with its header, countdown, mask, hand and input blocker.
    static UIManager& Build(GameObject& root);
    /// A new child that fills the canvas, for a window or a view to be built on.
    GameObject& AddChild(std::string name);

    /// Once, by the composition, before any feature's service.
    void Init();

    /// The window that was last shown through `ToggleWindow`; hiding does not change it.
    WindowType CurrentWindow() const { return _currentWindow; }
    void ToggleWindow(WindowType windowType, bool isActive);
    /// Hides every window of another type first.
    void ActivateOnlyWindow(WindowType windowType);
    /// Back to the merge screen, with `Home` posted and game time running.
    void CloseCurrentWindow();

    /// In hierarchy order.
    const std::vector<Ref<WindowBase>>& Windows() const { return _windows; }
    /// The first window of that type or class, or null.
    WindowBase* GetWindow(WindowType type) const;
    /// The visible window that is drawn over the other visible ones, or null.
    WindowBase* FrontWindow() const;
    /// Whether that window is visible and no other is, popups that show themselves included.
    bool ShowsOnly(WindowType type) const;
    template <class T>
    T* Get() const {
        for (const auto& window : _windows)
            if (T* match = dynamic_cast<T*>(window.Get()))
                return match;
        return nullptr;
    }

    /// The first component of that class anywhere on the canvas; throws when there is none. It searches: keep it.
    template <class T>
    T& GetView() const {
        return *Ref(GetObject().GetComponentInChildren<T>(Inactive::Include));
    }

    UIElement* GetUIElement(UIElementType uiElementType) const;
    void ToggleUIElement(UIElementType uiElementType, bool state);

    /// For a tutorial between two of its steps.
    void SetInputBlocked(bool isBlocked);
    /// Input is also blocked while any window is registered.
    void RegisterTweenWindow(WindowBase& window);
    void UnregisterTweenWindow(WindowBase& window);
    /// Whether a window animates in or out now.
    bool AnimatesWindows() const { return !_tweeningWindows.empty(); }

    /// Credits the difference while the counter runs; a currency without a counter is credited at once.
    void UpdateCoinsAndGemsValuesInMenu(MoneyType moneyType, const BigInteger& currentValue, const BigInteger& endValue,
                                        Action callback = {});
    /// The same for an amount on top of the present balance.
    void AddCurrency(MoneyType moneyType, const BigInteger& amount, Action callback = {});
    void SetLevelCounter(int value);
    /// Scales the canvas by its height while the battle pass is open.
    void EditCanvasSettingsForBPWindow(bool battlePassEntered);

    /// Shows 3, 2 and 1 over `time` seconds of game time, and then "FIGHT!" if there is a message.
    void Countdown(float time, std::string titleCaption, MatchCountDownType matchCountDownType,
                   std::string afterCountdownMessage = {});
    /// Takes a running countdown off the screen.
    void StopCountdown();
    bool IsCountdown() const { return _countdown.IsRunning(); }
    /// The counts that are still to come.
    float CurrentMatchStartCountdown = 0, CurrentMatchEndCountdown = 0;

    /// Shows that overlay of the merge tutorial alone; none for a step outside the list.
    void TutorialStep(int step);
    void DisableTutorialSteps() { TutorialStep(0); }
    void ShowTutorialHand(const Transform& target);
    void HideTutorialHand();
    /// Whether a tutorial points at something now: its mask, its hand, an arrow or a step's own overlay shows.
    bool IsTutorialShown() const;

    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void SortLayers();
    void ShowBalance(MoneyType currency, const BigInteger& balance);
    void ShowHome();
    void ShowBattle(WindowType window);
    void ShowJoystick(bool isShown);
    Task<> CountdownRoutine(float time, float* remaining, bool showsFight);

    Ref<GameObject> uiBlock;
    Ref<TutorialHandView> _tutorialHand;
    Ref<Label> _matchInitialCountdiwnTimer, _matchInitialCountdownTimerContainerTitle;
    Ref<GameObject> _matchInitialCountdownTimerContainer;

    std::vector<Ref<WindowBase>> _windows, _tweeningWindows;
    std::vector<Ref<UIElement>> _uiElements;
    WindowType _currentWindow = WindowType::None;
    bool _isInputBlocked = false;
    TaskHandle _countdown;
    Tween _counterSequence;
};

} // namespace QuorvexGames::Valdrune
