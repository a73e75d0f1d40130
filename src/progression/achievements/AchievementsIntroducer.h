#pragma once

#include "engine/base/Event.h"
#include "progression/achievements/AchievementsLedger.h"

namespace QuorvexGames::Valdrune {

class AchievementIntroducePanel;
class AnnouncersService;

/// Announces reached tiers, one banner after another: in the menu, or in a match, where they take turns with the
/// kill-streak announcers. The menu's banners wait for the end of a tutorial.
class AchievementsIntroducer final : public Object {
public:
    Event<> OnAchievementAdded;

    AchievementsIntroducer(AchievementIntroducePanel& panel, const ConfigAchievements& config,
                           AnnouncersService& announcers, std::function<bool()> isTutorialActive);

    /// Queues its banner and reports it.
    void CacheAchievement(AchievementTier tier, bool showInGameplay);
    void ShowGameplayAchievements() { Run(ShowInTurn()); }
    void ShowMenuAchievements();
    /// Drops the banners that have been started; the queues stay.
    void ClearAchievementsIntroduce();
    bool IsAchievementsIntroducing() const;

private:
    using Queue = std::vector<AchievementTier>;

    Task<> ShowInTurn();
    void Show(Queue& queue);

    Ref<AchievementIntroducePanel> _panel;
    const ConfigAchievements& _configAchievements;
    Ref<AnnouncersService> _announcersService;
    std::function<bool()> _isTutorialActive;
    Queue _introduceInMergeMenu, _introduceInGameplay;
};

} // namespace QuorvexGames::Valdrune
