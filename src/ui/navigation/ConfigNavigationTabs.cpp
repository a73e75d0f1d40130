/*
 * Answers questions about tab looks and window order from the configured lists, each by a linear
 * search for the window type. Validation rejects a type with two sorting rows, since a search
 * would only ever find the first.
 */
#include "ui/navigation/ConfigNavigationTabs.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigNavigationTabs)

namespace QuorvexGames::Valdrune {

void ConfigNavigationTabs::Validate() const {
    for (const WindowSortData& row : _windowsSortData)
        if (std::ranges::count(_windowsSortData, row._type, &WindowSortData::_type) > 1)
            Fail("_windowsSortData has two rows for {}", EnumName(row._type));
}

int ConfigNavigationTabs::GetWindowSortingOrder(WindowType type) const {
    const auto row = std::ranges::find(_windowsSortData, type, &WindowSortData::_type);
    // There is no default order: each window type that is asked for needs a row.
    if (row == _windowsSortData.end())
        throw std::out_of_range(fmt::format("Could not find sorting data for window with type {}!", EnumName(type)));
    return row->_order;
}

bool ConfigNavigationTabs::IsTabUseLabelInfoByWindowType(WindowType type) const {
    return std::ranges::count(_tabsWithInfoLabel, type) > 0;
}

const Sprite& ConfigNavigationTabs::GetTabIconSpriteByWindowType(WindowType type, TabStates tabState) const {
    const auto row = std::ranges::find(_tabIconsData, type, &TabIconsData::_windowType);
    // The row is required even for a locked tab, although the lock sprite returned below is the
    // same for all types.
    if (row == _tabIconsData.end())
        Fail("Tab icon with window type {} is null", EnumName(type));
    if (tabState == TabStates::Locked)
        return _lockSprite;
    return tabState == TabStates::Active ? row->_activeIcon : row->_inactiveIcon;
}

const Sprite& ConfigNavigationTabs::GetBackgroundSpriteByTabState(TabStates tabState) const {
    // Active and inactive tabs share a background and, below, an alpha; only their icons differ.
    return tabState == TabStates::Locked ? _lockBackground : _activeBackground;
}

float ConfigNavigationTabs::GetAlphaByTabState(TabStates tabState) const {
    return tabState == TabStates::Locked ? _lockIconAlpha : _activeIconAlpha;
}

} // namespace QuorvexGames::Valdrune
