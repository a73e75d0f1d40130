#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace QuorvexGames::Valdrune {

class ConfigOnlineRewards;
class OnlineRewardsView;

/// Draws the window and its button from the service's counters, all of it each time.
class OnlineRewardsViewModel final : public Object {
public:
    Event<> OpenRequested, CloseRequested;
    /// With the item's index and the point of the screen where its reward is.
    Event<int, Vec3> OnRewardReceived;

    OnlineRewardsViewModel(OnlineRewardsView& view, const ConfigOnlineRewards& config);

    void SetupView(const BigInteger& currentPartPrice);
    /// Seconds online in this period, and until its end.
    void SetupTimerValue(int totalSeconds, int timeToReset, const std::vector<bool>& receivedItems);

private:
    Ref<OnlineRewardsView> _onlineRewardsView;
    const ConfigOnlineRewards& _config;
};

} // namespace QuorvexGames::Valdrune
