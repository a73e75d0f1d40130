/*
 * Turns counter changes into announcements and claims into rewards, keeping the badge count in
 * step with both. Initialize connects the view model, the introducer and the game's reset to the
 * handlers here. A raised counter goes through RaiseTo to Announce, and a claim goes through the
 * ledger before any currency is added.
 */
#include "progression/achievements/AchievementsService.h"

#include "combat/PoolsService.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "match/GameManager.h"
#include "progression/achievements/AchievementsIntroducer.h"
#include "progression/achievements/AchievementsViewModel.h"
#include "ui/widgets/RewardAttractionView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

AchievementsService::AchievementsService(GameManager& gameManager, UIManager& uiManager, DataManager& dataManager,
                                         AchievementsLedger& ledger, AchievementsViewModel& viewModel,
                                         AchievementsIntroducer& introducer)
    : Ledger(ledger),
      Introducer(introducer),
      _gameManager(gameManager),
      _uiManager(uiManager),
      _dataManager(dataManager),
      _achievementsViewModel(viewModel) {}

void AchievementsService::Initialize() {
    SubscribeToMatches();
    SubscribeToMenus();
    _gameManager->OnReset.Subscribe(this, [this] {
        Introducer.ShowMenuAchievements();
        SaveAchievementsData();
    });

    _achievementsViewModel.OpenRequested.Subscribe(this, [this] {
        _achievementsViewModel.SetupView();
        _uiManager->ToggleWindow(WindowType::Achievements, true);
    });
    _achievementsViewModel.CloseRequested.Subscribe(
        this, [this] { _uiManager->ActivateOnlyWindow(WindowType::MergeScreen); });
    _achievementsViewModel.ClaimRequested.Subscribe(this, &AchievementsService::Claim);
    Introducer.OnAchievementAdded.Subscribe(this, [this] { SetAvailableCount(_availableAchievementsCount + 1); });
    // Restores the saved count through the same setter, so the badge is right before anything new
    // is announced.
    SetAvailableCount(_dataManager.AchievementNotifications);
}

void AchievementsService::HandleApplicationFocusChange(bool hasFocus) {
    if (!hasFocus)
        SaveAchievementsData();
}

void AchievementsService::SaveAchievementsData() {
    // DataManager's number is refreshed only here, so between saves it can lag behind the badge.
    _dataManager.AchievementNotifications = _availableAchievementsCount;
    Ledger.Save();
}

void AchievementsService::RaiseTo(AchievementsTypes type, int amount) {
    if (amount <= Ledger.Counter(type))
        return;
    Ledger.Data.Data[type] = amount;
    // The match is exact: with tiers at 5 and 10, reaching 6 announces nothing. The claim check
    // matters where amounts follow the arena: a tier claimed at 5 whose amount is now 7 stays
    // silent when the counter reaches 7.
    if (const auto tier = Ledger.GetAchievementInfoByTypeAndAmount(type, amount); tier && !Ledger.IsClaimed(*tier))
        Announce(*tier);
}

// A tier of the other kind waits in its queue.
void AchievementsService::Announce(AchievementTier tier) {
    const bool showInMatch = tier.Entry->ShowInMatch;
    // Queued in every case, before any show call; a menu tier reached during a match is shown when
    // OnReset fires.
    Introducer.CacheAchievement(tier, showInMatch);
    if (showInMatch && _gameManager->IsGameplay)
        Introducer.ShowGameplayAchievements();
    else if (!showInMatch && !_gameManager->IsGameplay)
        Introducer.ShowMenuAchievements();
}

void AchievementsService::Claim(AchievementTier tier, Vec3 rewardIconPosition) {
    // Marks the tier before anything is paid, so a repeated request for it returns here without a
    // second reward.
    if (!Ledger.TryClaim(tier))
        return;
    // Lowered before the save, which copies this count.
    SetAvailableCount(_availableAchievementsCount - 1);
    SaveAchievementsData();
    const MoneyType currency = tier.Entry->MoneyType;
    _uiManager->AddCurrency(currency, tier.Data().Reward);
    RewardAttractionExtension::Play(*_gameManager->PoolsService->RewardAttractionViewByTypePool, currency,
                                    rewardIconPosition);
    // Runs last so that the view is set up from the new claim flag.
    _achievementsViewModel.SetupView();
}

void AchievementsService::SetAvailableCount(int count) {
    // A claim made while the count is 0 would give -1, and is held at 0.
    _availableAchievementsCount = std::max(count, 0);
    _achievementsViewModel.ShowNotification(_availableAchievementsCount);
}

} // namespace QuorvexGames::Valdrune
