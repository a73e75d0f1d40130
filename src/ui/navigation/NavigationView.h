#pragma once

#include "core/bus/Message.h"
#include "data/rewards/Reward.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "ui/windows/WindowType.h"

namespace QuorvexGames::Engine {
class Animator;
}

namespace QuorvexGames::Valdrune {

class TabNotificationView;
class TabTooltipView;

/// One tab.
class NavigationItemView final : public Component {
public:
    Ref<Button> TabButton;
    Ref<Button> FeedbackButton; ///< Covers the tab while it is locked.
    Ref<TabNotificationView> Notification;
    Ref<TabTooltipView> Tooltip;
    Ref<Canvas> NotificationsCanvas;
    Ref<Transform> LockedFeedbackAnchor, TutorialAnchor;
    Ref<Image> Icon, Background;
    Ref<GameObject> ActiveState; ///< Shown while the tab is unlocked.

    static NavigationItemView& Build(GameObject& root, std::string_view captionKey);

    /// Makes it the current tab, or one of the others.
    void SetActive();
    void SetInactive(bool wasPrevious);
    void ShowInfoLabel(bool isVisible) { _infoLabel->SetActive(isVisible); }
    void ShowShine(bool isActive) { _shine->SetActive(isActive); }

private:
    Ref<Animator> _tabAnimator;
    Ref<GameObject> _infoLabel, _shine;
};

struct NavigationItemsData {
    /// Whether claiming that reward of the battle pass unlocks a tab. The tab's hint names the first such item.
    using Opener = bool (*)(const Reward& reward);

    WindowType Window = WindowType::None;
    Message MessageType = Message::None;                ///< Posted when the tab opens its window.
    RewardType BattlePassRewardType = RewardType::None; ///< The kind of reward that unlocks the tab, or none.
    /// Which rewards of that kind, or of another feature that the tab's window holds, unlock it; null with none.
    Opener OpensWith = nullptr;
    Ref<NavigationItemView> View;
};

/// The bar at the bottom of the menus.
class NavigationView final : public Component {
public:
    Ref<CanvasGroup> Group;
    Ref<Canvas> InternalCanvas;
    std::vector<NavigationItemsData> Items;          ///< Those that can be unlocked, in the bar's order.
    std::vector<NavigationItemsData> FullLockedTabs; ///< Shown locked for ever.

    static NavigationView& Build(GameObject& root);
};

} // namespace QuorvexGames::Valdrune
