#pragma once

#include "core/services/IService.h"
#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/storage/Resources.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {

class DataManager;
class IncreaseRevenueService;
class MergeManager;
class OfflineIncomeView;
class UIManager;

class ConfigOfflineIncome final : public ConfigAsset {
public:
    int MaxTime = 0; ///< Minutes that count, at most.
    /// The part prices that so long a time is worth. A minute pays nothing until as many prices reach `MaxTime`.
    int MaxParts = 0;
    int RewardMultiplier = 0;           ///< For an ad.
    float MinOfflineTimeForDisplay = 0; ///< Minutes.
    float FadeOutDuration = 0;          ///< Seconds.

    void Validate() const;
    RECORD(ConfigOfflineIncome, (), MaxTime, MaxParts, RewardMultiplier, MinOfflineTimeForDisplay, FadeOutDuration)
};

struct OfflineIncomeData {
    /// From when the next absence counts. It never moves backwards, and lies no further ahead of the clock than
    /// `ConfigOfflineIncome::MaxTime`.
    DateTime QuitDateTime;

    RECORD(OfflineIncomeData, (), QuitDateTime)
};

enum class OfflineStatusTypes { Available = 0, UnAvailable = 1 };
ENUM_NAMES(OfflineStatusTypes, Available, UnAvailable)

/// Pays for the time that the game was closed, on the first `Home` of a run.
class OfflineIncomeService final : public IService {
public:
    static constexpr const char* AdPlacement = "offline_income";

    OfflineIncomeService(DataManager& dataManager, UIManager& uiManager, MergeManager& mergeManager,
                         Common::Ads::AdManager& adManager, const IncreaseRevenueService& increaseRevenueService,
                         const ConfigOfflineIncome& config, RewardAttractionPool& attractions,
                         std::function<bool()> isTutorialActive);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;

    /// The minutes of absence that this run offers to pay for, 0 to `ConfigOfflineIncome::MaxTime`.
    int CountedMinutes() const { return _minutes; }

private:
    TimeSpan Lead() const;
    void SetupOfflineIncomeWindow();
    void GetOfflineIncome() { Pay(_value); }
    void GetOfflineIncomeWithMultiplier();
    void Pay(const BigInteger& amount);
    void SaveQuitTime();

    DataManager& _dataManager;
    Ref<UIManager> _uiManager;
    Ref<MergeManager> _mergeManager;
    Common::Ads::AdManager& _adManager;
    const IncreaseRevenueService& _increaseRevenueService;
    const ConfigOfflineIncome& _config;
    RewardAttractionPool& _attractions;
    std::function<bool()> _isTutorialActive;
    Ref<OfflineIncomeView> _view;

    DateTime _stamp; ///< What the file holds.
    int _minutes = 0;
    BigInteger _value; ///< Boosted already.
    OfflineStatusTypes _currentStatus = OfflineStatusTypes::UnAvailable;
};

} // namespace QuorvexGames::Valdrune
