/*
 * Keeps two queues of reached tiers, one for matches and one for the menu, and turns a queue into
 * banners when asked. CacheAchievement picks the queue and reports the tier; Show hands a queue's
 * titles and descriptions to TweenManager and starts the sequence, which the panel's events hold
 * or replay.
 */
#include "progression/achievements/AchievementsIntroducer.h"

#include "engine/tween/Animator.h"
#include "match/announcers/AnnouncersService.h"
#include "progression/achievements/AchievementsView.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/tweens/TweenManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

// `config` is kept by reference and must outlive this object.
AchievementsIntroducer::AchievementsIntroducer(AchievementIntroducePanel& panel, const ConfigAchievements& config,
                                               AnnouncersService& announcers, std::function<bool()> isTutorialActive)
    : _panel(panel),
      _configAchievements(config),
      _announcersService(announcers),
      _isTutorialActive(std::move(isTutorialActive)) {
    // A banner that waits for room keeps the rest from playing meanwhile.
    panel.Waiting.Subscribe(this,
                            [](bool waits) { TweenManager::Instance().HoldAchievementsIntroduceSequence(waits); });
    // One that goes before it has shown whole, as when a tutorial starts, comes again from its start.
    panel.Withdrawn.Subscribe(this, [] { TweenManager::Instance().ReplayAchievementsIntroduce(); });
}

void AchievementsIntroducer::CacheAchievement(AchievementTier tier, bool showInGameplay) {
    // A tutorial or a running match-end countdown sends even a tier reached in play to the menu
    // queue.
    if (showInGameplay && !_isTutorialActive() && UIManager::Instance().CurrentMatchEndCountdown <= 0)
        _introduceInGameplay.push_back(tier);
    else
        _introduceInMergeMenu.push_back(tier);
    AnalyticsEventsExtensions::SendNewAchievementEvent(Common::Analytics::AnalyticsManager::Instance(),
                                                       _configAchievements._internalEventDataName,
                                                       tier.Data().EventName);
    // Raised after queueing, so a listener that shows the banners at once finds this tier among
    // them.
    OnAchievementAdded.Raise();
}

void AchievementsIntroducer::ShowMenuAchievements() {
    if (!_isTutorialActive())
        Show(_introduceInMergeMenu);
}

// The queue is read only after both waits, so tiers cached meanwhile are shown too. If two calls
// overlap, the first takes everything and the second finds only what came since.
Task<> AchievementsIntroducer::ShowInTurn() {
    co_await Delay(UIManager::Instance().CurrentMatchStartCountdown);
    co_await WaitWhile([this] { return _announcersService->IsKillStreakActive(); });
    Show(_introduceInGameplay);
}

void AchievementsIntroducer::Show(Queue& queue) {
    if (queue.empty())
        return;
    TweenManager& tweens = TweenManager::Instance();
    // The queue is emptied before its banners are added, so the next call doesn't announce the
    // same entries again.
    for (const AchievementTier tier : std::exchange(queue, {}))
        tweens.AddAchievementsIntroduceTween({*_panel->Title, *_panel->Description, *_panel->Animator},
                                             AchievementIntroducePanel::ShowFlag, tier.Title(), tier.Description(),
                                             _configAchievements._achievementIntroduceDuration);
    tweens.PlayAchievementsIntroduceSequence();
}

void AchievementsIntroducer::ClearAchievementsIntroduce() {
    // With the flag off, the panel's animator goes from Shown back to Hidden, whose pose hides the
    // banner.
    _panel->Animator->SetBool(AchievementIntroducePanel::ShowFlag, false);
    TweenManager::Instance().StopAchievementsIntroduceSequence();
}

bool AchievementsIntroducer::IsAchievementsIntroducing() const {
    return TweenManager::Instance().IsIntroducingAchievements();
}

} // namespace QuorvexGames::Valdrune
