#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class ConfigOnlineRewards;

/// On the merge screen.
struct OnlineRewardsButtonView {
    Ref<Engine::Button> Button;
    Ref<Label> InfoLabel;
    Ref<GameObject> Notification;
};

struct OnlineRewardsItemView {
    Ref<Transform> Root;
    Ref<Image> RewardIcon;
    Ref<Label> Reward, ProgressAmount;
    Ref<Engine::Slider> Slider;
    Ref<Button> GetRewardButton;
    Ref<GameObject> CompleteState; ///< Shown once it has been claimed.
};

class OnlineRewardsView final : public Window {
public:
    std::vector<OnlineRewardsItemView> Items; ///< In the configuration's order.
    Ref<Label> ResetTimerText;
    OnlineRewardsButtonView OpenButton; ///< Hidden until the service starts.

    OnlineRewardsView() : Window(WindowType::OnlineRewards) {}
    static OnlineRewardsView& Build(GameObject& root, const ConfigOnlineRewards& config, GameObject& buttonPlace);
};

} // namespace QuorvexGames::Valdrune
