#pragma once

#include "core/bus/Message.h"
#include "core/pools/IPool.h"
#include "core/services/IService.h"
#include "data/rewards/Reward.h"
#include "ui/windows/WindowType.h"

#include <map>
#include <optional>

namespace QuorvexGames::Valdrune {

class ConfigNavigationTabs;
class DataManager;
class NavigationDataModel;
class NavigationItemView;
class NavigationViewModel;
class RewardAttractionView;
class UIManager;
struct NavigationItemsData;

/// Switches between the main screens, and keeps which of their tabs are unlocked.
class NavigationService final : public IService {
public:
    /// A screen that opens itself and has news of its own for its tab's badge: a shop.
    struct Storefront {
        struct News {
            bool IsShown = false;
            int Amount = 0;
            std::string Info;
        };

        Action Open;
        std::function<News()> GetNews;
    };

    /// The hint of a tab that the battle pass unlocks: given the text with its marker, and the tab's opener, it answers
    /// the text with the stars of the first item that opens the tab, or none when the track has no such item.
    std::function<std::optional<std::string>(const std::string& text, bool (*opener)(const Reward&))> DescribeUnlock;

    Event<> OnTabSwitched;
    Event<> OnTabSwitchedToHomeState; ///< Before that, when the tap has left the merge screen current.

    NavigationService(UIManager& uiManager, DataManager& dataManager, NavigationViewModel& navigationViewModel,
                      const ConfigNavigationTabs& configNavigationTabs,
                      ICompositePool<MoneyType, RewardAttractionView>& rewardAttractionViewPool);

    void Initialize() override;

    void AddStorefront(WindowType windowType, Storefront storefront);
    /// For when a storefront's news has changed.
    void RefreshStorefrontBadge(WindowType windowType);
    /// What follows every change of the current window.
    void SetupTabsNotifications(WindowType windowType);

    void SetNavigationTabsVisibleStatus(bool visibleStatus);
    /// Whether the tabs answer taps; what is unlocked stays as it is.
    void SetNavigationTabsActiveStatus(bool activeStatus);
    /// Makes one tab act unlocked or locked, without saving that.
    void SetNavigationTabActiveStatusByWindowType(WindowType windowType, bool activeStatus);
    /// Throws when there is no such tab.
    NavigationItemView& GetTabDataByWindowType(WindowType windowType) const;

    void UnlockTabByWindowType(WindowType windowType);
    /// Saves the tabs that these rewards unlock; they look it from the next return to the merge screen.
    void UpdateNavigationTabsStatus(std::span<const Reward> rewards);

    /// Unless `ignoreTutorial` is set, a badge waits for the boosters tutorial and is not shown on the current tab.
    void SetupNotificationStatus(WindowType windowType, bool isActive, int amount, const std::string& info = {},
                                 bool ignoreTutorial = false);
    void SetupNotificationStatusForTabs(bool isActive);

private:
    static constexpr WindowType DefaultWindowType = WindowType::MergeScreen;

    void OpenNavigationWindow(const NavigationItemsData& tab);
    void ShowLockedFeedback(const NavigationItemsData& tab);
    void SetCurrentTab(WindowType type);
    void ActivateTabsBySavedData();

    Ref<UIManager> _uiManager;
    DataManager& _dataManager;
    NavigationViewModel& _viewModel;
    const ConfigNavigationTabs& _config;
    ICompositePool<MoneyType, RewardAttractionView>& _rewardAttractionViewPool;
    NavigationDataModel& _model;
    std::map<WindowType, Storefront> _storefronts;
    WindowType _currentTabWindowType = DefaultWindowType;
};

} // namespace QuorvexGames::Valdrune
