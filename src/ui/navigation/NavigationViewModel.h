#pragma once

#include "ui/navigation/ConfigNavigationTabs.h"
#include "ui/navigation/NavigationView.h"

#include <optional>

namespace QuorvexGames::Valdrune {

/// Puts the tab bar into the states that its service decides on.
class NavigationViewModel final : public Object {
public:
    Event<const NavigationItemsData&> TabTapped, LockedTabTapped;

    NavigationViewModel(NavigationView& navigationView, const ConfigNavigationTabs& configNavigationTabs)
        : _view(navigationView), _config(configNavigationTabs) {}

    /// Wires the buttons and locks every tab but that one.
    void Initialize(WindowType defaultTab);

    /// The tabs that can be unlocked, and the first of them of a type, or null.
    const std::vector<NavigationItemsData>& Tabs() const { return _view->Items; }
    NavigationItemView* FindTab(WindowType type) const;
    /// Of any tab; throws when there is none.
    NavigationItemView& GetTab(WindowType type) const;

    void SetupTab(WindowType current);
    void SetupTabIcon(WindowType type, TabStates state);
    void SetTabUnlocked(WindowType type, bool isUnlocked);
    void SetVisible(bool isVisible);
    void ShowBadge(NavigationItemView& tab, int amount, const std::string& info, bool withTooltip);
    void HideBadge(NavigationItemView& tab);

private:
    Ref<NavigationView> _view;
    const ConfigNavigationTabs& _config;
    WindowType _previousWindowType = WindowType::None;
};

} // namespace QuorvexGames::Valdrune
