#pragma once

#include "core/services/IService.h"
#include "progression/achievements/AchievementsLedger.h"

#include <climits>

namespace QuorvexGames::Valdrune {

class AchievementsIntroducer;
class AchievementsViewModel;
class GameManager;
class UIManager;
enum class AnnouncerTypes;

/// Counts what the player does, announces each tier at the moment its counter reaches it, and pays for claims.
class AchievementsService final : public IService {
public:
    AchievementsLedger& Ledger;
    AchievementsIntroducer& Introducer;

    AchievementsService(GameManager& gameManager, UIManager& uiManager, DataManager& dataManager,
                        AchievementsLedger& ledger, AchievementsViewModel& viewModel,
                        AchievementsIntroducer& introducer);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;
    /// A failure is logged, and made good by the next save.
    void SaveAchievementsData();

    /// For the debug menu: one more, as if it had been played.
    void Cheat(AchievementsTypes type);

private:
    // Counting.
    void SubscribeToMatches();
    void SubscribeToMenus();
    void SetupStartedMatchesData();
    void SetupPlayedMatchesData(int playerTeamPlace);
    void SetupKillsData(int killsInMatch);
    void SetupDestroyedWallsData(int destroyedWallsCount);
    void SetupMergedRobotData(int robotLevel);
    void SetupAnnouncersData(AnnouncerTypes announcer);
    void SetupLeagueData();
    void CountLeagueMatch();
    bool IsMode(GameMode mode) const;

    /// A counter at the highest number that a save holds stays there.
    void Increase(AchievementsTypes type) {
        if (const int counter = Ledger.Counter(type); counter < INT_MAX)
            RaiseTo(type, counter + 1);
    }
    /// Counters never fall, so no tier is announced twice.
    void RaiseTo(AchievementsTypes type, int amount);
    void Announce(AchievementTier tier);

    // Claiming.
    void Claim(AchievementTier tier, Vec3 rewardIconPosition);
    void SetAvailableCount(int count);

    Ref<GameManager> _gameManager;
    Ref<UIManager> _uiManager;
    DataManager& _dataManager;
    AchievementsViewModel& _achievementsViewModel;
    int _availableAchievementsCount = 0; ///< Announced and not yet claimed.
};

} // namespace QuorvexGames::Valdrune
