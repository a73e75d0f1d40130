#pragma once

#include "combat/parts/RobotPartType.h"
#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "core/pools/IPool.h"
#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/base/Random.h"
#include "engine/storage/Resources.h"
#include "hangar/offers/IOfferRequester.h"

namespace QuorvexGames::Valdrune {

class BuyPartTutorialState;
class ConfigMergeCameraPosition;
class EarnMarker;
class GameManager;
class MergeDeskView;
class MergeGridCell;
class MergeGridItem;
class MergeGridLayout;
class MergeMenuView;
class MergeScreenView;
class MultyParticlesEffect;
class PlayerRobotView;
class RobotViewStats;
class TapBoost;
struct MergeCellData;
struct MergeGridState;
struct PartPriceCache;
namespace Parts {
class RobotPartRandomSpawner;
}

/// The home screen: the grid of parts, what is bought, merged, sold and fitted there, the income that pays for it, and
/// the first half of the first-run tutorial.
class MergeManager final : public SceneSingleton<MergeManager>, public ISubscriber, public IOfferRequester {
public:
    /// A touch on an object with this tag closes the online rewards or the achievements.
    static constexpr std::string_view CloseWindowTag = "CloseWindowPanel";

    // Each is raised after the state has changed.
    Event<> OnBuyPart, OnSpawnPart, OnMergeParts, OnDropPart, OnSellPart;
    Event<> OnApply; ///< A part was fitted, or the screen was reset.
    Event<> OnMergedPartsOnRobot;
    Event<int> OnRobotSetup;                       ///< With the level that all three fitted parts now have.
    Event<MoneyType, int> OnMergeDeckOfferTouched; ///< With the cell's index.
    Event<> OnEarnTap;                             ///< Any cash income.
    Event<> OnIncomeUpgrade;
    Event<> OnGridBuilt; ///< A frame after the grid was built from its file: the moment to put offers back.

    bool MergeInProgress = false; ///< The screen is showing.

    // The scene.
    Ref<MergeScreenView> Screen;
    Ref<MergeDeskView> Desk;
    Ref<MergeMenuView> _container; ///< The backdrop.
    Ref<Transform> _playerRobotViewContainer;
    Ref<PlayerRobotView> _playerRobotView;
    Ref<Valdrune::RobotViewStats> RobotViewStats;

    MergeManager();
    ~MergeManager() override;

    /// With its backdrop, robot and desk; after the interface.
    static MergeManager& Build(GameObject& root);

    /// Once, by the composition. It chooses the first screen: the tutorial or the saved grid.
    void Init(GameManager& gameManager);
    void Reaction(Message message, const Parameters& parameters) override;
    /// Builds the robot anew from the saved levels and skin.
    void RefreshRobotView();

    // Prices and income.
    /// Of the next part: the unit of most cash rewards.
    BigInteger GetCurrentPartPrice();
    BigInteger GetPartPrice(int level);
    /// What a tap pays before any boost.
    BigInteger CurrentIncome() const;
    void UpgradeIncomeLevel(bool free = false);
    bool IsAutoTapInProgress() const;
    bool IsTapMultiplierInProgress() const;
    /// Whether the player holds a part, which hides the buttons below the grid until it is let go.
    bool IsDragging() const { return bool(_currentDraggedItem); }

    // The grid. A cell is free when it is owned and holds neither a part nor an offer.
    static MergeGridState GetDefaultSaveData();
    MergeGridLayout& Grid() const;
    const std::vector<Ref<MergeGridCell>>& Cells() const { return _currentCells; }
    MergeGridCell* GetFreeCell() const;
    bool HasFreeCell() const { return GetFreeCell() != nullptr; }
    /// Throws outside the grid.
    MergeGridCell& GetCellByIndex(int index) const { return *_currentCells.at(index); }
    /// -1 when it is not in the grid.
    int GetCellIndex(const MergeGridCell& cell) const;
    std::vector<MergeGridCell*> GetCellsWithPart() const;
    /// Neither saves nor raises anything.
    void SpawnPartAtCell(MergeGridCell& cell, RobotPartType type, int level);
    void SpawnPart(MergeGridCell& cell, RobotPartType type, int level);
    /// Answers the part's level, or -1 when no cell is free.
    int SpawnPartRandom();
    void SaveCurrentGridState();
    void BuyPart();
    static int GetPartLoopLevelByPartTypeAndLevel(RobotPartType type, int level);

    // What the desk reports.
    void CellWithItemButtonDown(MergeGridCell& cell);
    void CellMouseEnter(MergeGridCell& cell);
    void SetSellAreaState(bool isInside);

    // The tutorial.
    /// 0 unless a step of the merge tutorial is running.
    int TutorialStep() const { return _tutorialStep; }
    /// The first-run tutorial, or that of the battle pass or of the boosters.
    bool IsTutorialInProgress() const;

private:
    static constexpr float DelayForTryingToShowInterstitial = 1; ///< Seconds.

    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    // The screen.
    void BindButtons();
    void ApplyDeveloperSettings();
    void Reset();
    void Show();
    void Hide();
    void ShowGrid(bool isVisible);
    void SetupRobotView();
    void SetCameraPosition();
    void TryCloseCurrentWindow();
    bool IsOnMergeScreen() const;

    // The grid.
    void GenerateGridFromData();
    void ReplaceGrid(const MergeGridState& state);
    void AddCell(const MergeCellData& data, std::string name);
    void BuyCell(MergeGridCell& cell);
    void UpdatePurchaseCell();
    void TryToSpawnPartFromExtra();
    void UpdateBuyPartButton();
    /// Shows of each thing for sale whether the cash covers it.
    void UpdatePrices();

    // Dragging.
    void PickUp(MergeGridCell& cell);
    void TouchOffer(MergeGridCell& cell);
    void HighlightPossibleMergeCells();
    void Drop();
    void MouseUpCheck();
    void MergeInto(MergeGridCell& cell);
    int GetNextPartLevel(int level) const;
    void PutDraggedItemInto(MergeGridCell& cell);
    void ResetCurrentDraggableItemToDefault();
    void ShowDragControls(bool isDragging);
    void SellCurrentItem();
    void BlockTapForOneFrame();

    // Fitting.
    void TryToApplyComponentToPlayer();
    void MergePartsOnRobot(MergeGridItem& item);
    void ApplyComponentToPlayer(MergeGridItem& item);
    void Fit(MergeGridItem& item, int level);
    void PlayMergeEffectsOnRobot(RobotPartType type);
    void ReportRobotSetup();
    void SetupPartLoopLevel(RobotPartType type, int level);
    void AnswerDowngrade(bool isConfirmed);

    // Income. Positions are in the space of the earn markers' area.
    void TapToEarn(Vec2 position, BigInteger amount, bool isFromTap);
    void PayTap(Vec2 screenPoint);
    void ShowTapResultOnDevice();
    void ManualTap();
    Vec2 GetRandomTapPosition();
    Task<> AutoClick();
    void AutoTapStart();
    void UpdateUpgradeIncomeButton();
    void TryShowInterstitial();

    // The tutorial.
    void SetupTutorialStates();
    /// Whether the records other than the first-run flag show a player past the first run.
    static bool HasPlayedPastTheFirstRun();
    /// Sets a lost first-run flag again where the other records show that the first run is over.
    static void RestoreTheFirstRunFlag();
    void TutorialStep1();
    void TutorialStep3();
    void TutorialStep4();
    void TutorialStep5();
    void TutorialStep6();
    void TutorialEnd();
    void SkipTutorial();
    void EnterTutorialStep(int step);
    void CheckTutorialStepEarn();
    void BuyTutorialPart();

    Ref<GameManager> _gameManager;
    Asset<ConfigMergeCameraPosition> _configMergeCameraPosition;
    bool _isInit = false;

    std::vector<Ref<MergeGridCell>> _currentCells;
    Ref<MergeGridCell> _currentAvailableForPurchaseCell;
    std::unique_ptr<Parts::RobotPartRandomSpawner> _robotPartRandomSpawner;
    std::unique_ptr<PartPriceCache> _partPriceCache;

    Ref<MergeGridItem> _currentDraggedItem, _currentDowngradeItem;
    Ref<MergeGridCell> _currentEnteredCell; ///< Kept until another is entered, also after a drop.
    BigInteger _currentSellPrice;           ///< Fixed when the part is picked up.
    bool _cursorIsInsideSellArea = false;
    std::unique_ptr<IPool<MultyParticlesEffect>> _mergeParticles, _sellParticles;

    std::unique_ptr<IPool<EarnMarker>> _coinsPool;
    std::unique_ptr<TapBoost> _autoTap, _tapMultiplier;
    TaskHandle _autoClick, _tapCooldown, _tapBlockedByMergeDeckInteraction;
    RandomGenerator _markerScatter;
    float _currentInterstitialDelay = 0; ///< Seconds of rest before the next request.

    int _tutorialStep = 0;
    bool _needToCheckAppQuit = false;
    std::unique_ptr<BuyPartTutorialState> _buyPartTutorialState;
};

} // namespace QuorvexGames::Valdrune
