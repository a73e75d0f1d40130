/*
 * Saves which tabs are unlocked, without duplicates. Changed is raised only when the list really
 * changes, so repeated calls to Add or Remove are harmless.
 */
#pragma once

#include "data/saves/SaveData.h"
#include "ui/windows/WindowType.h"

namespace QuorvexGames::Valdrune {

/// The unlocked tabs, in the order they were unlocked.
class NavigationDataModel final : public ISaveData {
public:
    const std::vector<WindowType>& ActiveTabs() const { return _activeTabs; }
    bool Contains(WindowType type) const { return std::ranges::count(_activeTabs, type) > 0; }

    void Add(WindowType type) {
        if (Contains(type))
            return;
        _activeTabs.push_back(type);
        Changed.Raise();
    }

    void Remove(WindowType type) {
        if (std::erase(_activeTabs, type) > 0)
            Changed.Raise();
    }

private:
    // The starting tabs are the two that the navigation bar builds without an unlocking reward.
    std::vector<WindowType> _activeTabs{WindowType::MergeScreen, WindowType::LeaderBoard};

    RECORD(NavigationDataModel, (), _activeTabs)
};

} // namespace QuorvexGames::Valdrune
