#pragma once

#include "data/GameEnums.h"
#include "data/saves/StoredValue.h"
#include "engine/base/BigInteger.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

/// The part of `DataManager` that lives in the preference store. Events are raised after the store was written, at
/// every assignment unless said otherwise.
class PlayerPreferences {
public:
    static constexpr const char* PlayerDefaultNicknameLocKey = "hangar.player";
    /// Characters that the nickname's field takes; a longer saved one is cut to it.
    static constexpr int NicknameCharacterLimit = 14;

    Event<> OnExperienceChanged; ///< Only for a new value.
    Event<> OnBattlePassLevelChanged;
    Event<> OnIncomeLevelChange;
    Event<> OnBuyPartLevelChange;
    Event<BoostersTutorialStep> OnBoostersTutorialChanged;
    Event<> OnSkinChanged;
    Event<bool> LeaderboardUnlocked; ///< Only for a new value.

    /// What `CurrentSkinID` answers until a skin is chosen; the skin configuration's owner sets it.
    std::string DefaultSkinID;

    // The economy. None of these goes below 0.
    StoredValue<BigInteger> TempSmoothAddingMoney = Amount("TempSmoothAddingMoney"); ///< Not yet credited by a counter.
    StoredValue<BigInteger> TempSmoothAddingGems = Amount("TempSmoothAddingGems");
    StoredValue<int> Experience = CachedExperience();
    StoredValue<int> BattlePassLastUnlockingItemIndex =
        Count("BattlePassLastUnlockingItemIndex", -1, &OnBattlePassLevelChanged);
    StoredValue<int> IncomeLevel = Count("IncomeLevel", 1, &OnIncomeLevelChange);
    StoredValue<int> BuyPartLevel = Count("BuyPartLevel", 1, &OnBuyPartLevelChange);
    StoredValue<int> SellPartLevel = Count("SellPartLevel", 1);
    StoredValue<int> BuyGridCellLevel = Count("BuyGridCellLevel", 1);

    // The robot.
    StoredValue<int> PlayerBottom = Plain("PlayerBottom", 1);
    StoredValue<int> PlayerTop = Plain("PlayerTop", 1);
    StoredValue<int> PlayerGun = Plain("PlayerGun"); ///< 0: none.
    StoredValue<int> BottomLoopLevel = Plain("BottomLoopLevel");
    StoredValue<int> TopLoopLevel = Plain("TopLoopLevel");
    StoredValue<int> GunLoopLevel = Plain("GunsLoopLevel");
    StoredValue<int> MaxMergedRobotLevel = Plain("MaxMergedRobotLevel");
    StoredValue<int> ExtraRobotPartsAmount = Plain("ExtraRobotPartsAmount"); ///< Parts owed to the merge grid.
    StoredValue<std::string> PlayerNickname = CachedNickname();
    StoredValue<std::string> CurrentSkinID = Skin();

    // Switches: 1 is on.
    StoredValue<int> SoundState = Plain("SoundState", 1);
    StoredValue<int> MusicState = Plain("MusicState", 1);
    StoredValue<int> VibrationState = Plain("VibrationState", 1);

    // Progress.
    StoredValue<int> Level = Plain("Level", 1);
    StoredValue<int> AchievementNotifications = Plain("AchievementNotifications"); ///< Ready to claim.
    StoredValue<bool> IsLeaderboardUnlocked = CachedLeaderboard();                 ///< True at every start.
    StoredValue<HangarContentType> LastUnlockedHangarContentType = HangarContent();
    StoredValue<int> NeedToSendAnalyticsAfterClosingGame = Plain("NeedToSendAnalyticsAfterClosingGame");

    // Tutorials.
    StoredValue<int> BaseTutorialState = Plain("TutorialCompleted"); ///< 1 once the first-run tutorial has ended.
    StoredValue<int> BattlePassTutorialState = Plain("BattlePassTutorialState");
    StoredValue<BoostersTutorialStep> BoostersTutorialState = BoostersStep();
    StoredValue<int> SkinsTutorialState = Plain("SkinsTutorialState");
    StoredValue<int> HangarIntroduceState = Plain("HangarIntroduceState");
    /// 0 during the boosters tutorial's battle, 1 once its end has been reported.
    StoredValue<int> FirstMatchAfterTutorial = Plain("FirstMatchAfterTutorial", -1);
    /// 1 while the game is away during that tutorial.
    StoredValue<int> TutorialMergeAndGameplayQuitted = Plain("TutorialMergeAndGameplayQuitted");
    StoredValue<int> TutorialBattlePassQuitted = Plain("TutorialBattlePassQuitted");
    StoredValue<int> TutorialBoosterQuitted = Plain("TutorialBoosterQuitted");

    /// Back to the robot of a new player.
    void DeletePlayerRobotLevels();
    /// The sum of the three part levels.
    int GetPlayerRobotIndex() const;

private:
    static StoredValue<int> Plain(const char* key, int fallback = 0);
    static StoredValue<int> Count(const char* key, int fallback, const Event<>* changed = nullptr);
    static StoredValue<BigInteger> Amount(const char* key);
    static StoredValue<HangarContentType> HangarContent();
    StoredValue<int> CachedExperience();
    StoredValue<std::string> CachedNickname();
    StoredValue<bool> CachedLeaderboard();
    StoredValue<std::string> Skin();
    StoredValue<BoostersTutorialStep> BoostersStep();

    std::optional<int> _experience;
    std::optional<std::string> _playerName;
    bool _isLeaderboardUnlocked = true;
};

} // namespace QuorvexGames::Valdrune
