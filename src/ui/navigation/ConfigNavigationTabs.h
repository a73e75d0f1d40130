#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/storage/Resources.h"
#include "ui/windows/WindowType.h"

namespace QuorvexGames::Valdrune {

/// `Inactive` is unlocked but not current.
enum class TabStates { Locked = 0, Inactive = 10, Active = 20 };

struct WindowSortData {
    WindowType _type = WindowType::None;
    int _order = 0;

    RECORD(WindowSortData, (), _type, _order)
};

struct TabIconsData {
    WindowType _windowType = WindowType::None;
    Sprite _activeIcon, _inactiveIcon;

    RECORD(TabIconsData, (), _windowType, _activeIcon, _inactiveIcon)
};

/// The look of the tabs, and what is drawn over what: a higher order is on top.
class ConfigNavigationTabs final : public ConfigAsset {
public:
    int _tabsLayerOrder = 0; ///< The tab bar and the header.
    int _tabsNotificationSortingOrder = 0;
    int _overlappingWindowsLayerOrder = 0;
    int _tutorialMaskLayerOrder = 0;
    int _tutorialHandsLayerOrder = 0;
    std::vector<WindowSortData> _windowsSortData;
    std::vector<WindowType> _tabsWithInfoLabel; ///< They show it while they are not current.
    std::vector<TabIconsData> _tabIconsData;
    float _activeIconAlpha = 0, _lockIconAlpha = 0;
    Sprite _lockSprite, _activeBackground, _lockBackground;
    std::string _fullLockedFeedbackText; ///< A translation key.
    std::string _tempLockedFeedbackText; ///< A translation key; its text holds the battle pass's stars marker.

    /// Throws `std::out_of_range` for a type without a row.
    int GetWindowSortingOrder(WindowType type) const;
    int GetWindowCount() const { return int(_windowsSortData.size()); }
    bool IsTabUseLabelInfoByWindowType(WindowType type) const;
    const Sprite& GetTabIconSpriteByWindowType(WindowType type, TabStates tabState) const;
    const Sprite& GetBackgroundSpriteByTabState(TabStates tabState) const;
    float GetAlphaByTabState(TabStates tabState) const;

    void Validate() const;
    RECORD(ConfigNavigationTabs, (), _tabsLayerOrder, _tabsNotificationSortingOrder, _overlappingWindowsLayerOrder,
           _tutorialMaskLayerOrder, _tutorialHandsLayerOrder, _windowsSortData, _tabsWithInfoLabel, _tabIconsData,
           _activeIconAlpha, _lockIconAlpha, _lockSprite, _activeBackground, _lockBackground, _fullLockedFeedbackText,
           _tempLockedFeedbackText)
};

} // namespace QuorvexGames::Valdrune
