#pragma once

#include "core/pools/ElementsController.h"
#include "progression/achievements/AchievementsLedger.h"
#include "progression/achievements/AchievementsView.h"

namespace QuorvexGames::Valdrune {

/// Lists every achievement at its current tier, and the robots near the player's: what can be claimed first, what is
/// complete last.
class AchievementsViewModel final : public Object {
public:
    Event<> OpenRequested, CloseRequested;
    /// With the place of the reward's icon on the screen.
    Event<AchievementTier, Vec3> ClaimRequested;

    AchievementsViewModel(AchievementsView& view, const ConfigAchievements& config, const AchievementsLedger& ledger);

    /// The badge on the menu's button, hidden at 0.
    void ShowNotification(int amount);
    void SetupView();

private:
    std::vector<AchievementTier> ListedTiers() const;
    bool IsRobotListed(AchievementTier tier) const;
    void FillViewInfo(AchievementsItemView& row, AchievementTier tier);

    Ref<AchievementsView> _achievementsView;
    const ConfigAchievements& _configAchievements;
    const AchievementsLedger& _ledger;
    Common::Pools::ElementsController<AchievementsItemView> _rows;
};

} // namespace QuorvexGames::Valdrune
