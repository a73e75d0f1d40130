/*
 * Puts a dragged part onto the robot. TryToApplyComponentToPlayer compares its level with the
 * fitted one: equal levels merge, a different level takes the fitted part's place. Both ways meet
 * in Fit, which stores the level, uses up the item, ends the drag, saves the grid and raises
 * OnApply. Fitted maps a part type to its stored values, so the methods here can read and write
 * them without a switch of their own.
 */
#include "hangar/merge/MergeManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "core/pools/ParticleEffects.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/robot/PlayerRobotView.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr std::string_view PartUpgradeLocalizeKey = "merge.upgrade", PartDowngradeLocalizeKey = "merge.downgrade";

/// Where the saves keep what is fitted of one type.
struct FittedPart {
    // References into DataManager, so an assignment through them changes the stored value itself.
    StoredValue<int>& Level;
    StoredValue<int>& Loop;
};

FittedPart Fitted(RobotPartType partType) {
    DataManager& data = DataManager::Instance();
    switch (partType) {
    case RobotPartType::Bottom: return {data.PlayerBottom, data.BottomLoopLevel};
    case RobotPartType::Top: return {data.PlayerTop, data.TopLoopLevel};
    case RobotPartType::Guns: return {data.PlayerGun, data.GunLoopLevel};
    default: throw std::out_of_range("partType");
    }
}

} // namespace

void MergeManager::TryToApplyComponentToPlayer() {
    // A refused item stays in _currentDraggedItem, so MouseUpCheck still finds it and puts it down
    // on the grid.
    if (!_currentDraggedItem || _currentDraggedItem->Level() == 0)
        return;
    MergeGridItem& item = *_currentDraggedItem;
    const int fitted = Fitted(item._partType).Level;
    if (item.Level() == fitted)
        return MergePartsOnRobot(item);

    _currentInterstitialDelay = DelayForTryingToShowInterstitial;
    const Vec3 anchor = Screen->_downgradeInfoAnchor->Position();
    if (item.Level() < fitted) {
        _currentDowngradeItem = item;
        FeelManager::Instance().Play(FeelEvent::PartDowngrade, anchor, Localize(PartDowngradeLocalizeKey));
    } else {
        FeelManager::Instance().Play(FeelEvent::PartUpgrade, anchor, Localize(PartUpgradeLocalizeKey));
    }
    ApplyComponentToPlayer(item);
}

// With level 4 both on the robot and in hand, 5 is stored; at INT_MAX the level stays. The effects
// wait until Fit has set up the robot view, since they hang on the transforms of its parts.
void MergeManager::MergePartsOnRobot(MergeGridItem& item) {
    // Without a cap, but within what a level can hold.
    Fit(item, item.Level() + int(item.Level() < INT_MAX));
    OnMergedPartsOnRobot.Raise();
    PlayMergeEffectsOnRobot(item._partType);
    ReportRobotSetup();
}

void MergeManager::ApplyComponentToPlayer(MergeGridItem& item) {
    // Copied before Fit overwrites it: with 3 fitted and 7 dragged, the robot gets 7, and the
    // returned 3 goes to the cell the 7 came from.
    const int oldLevel = Fitted(item._partType).Level;
    // Done before Fit, so that the new loop level is stored by the time the robot view is set up
    // and OnApply is raised.
    SetupPartLoopLevel(item._partType, item.Level());
    Fit(item, item.Level());
    ReportRobotSetup();
    if (ConfigMergeSettings::Instance()._isReturnPartFromRobot && _tutorialStep == 0)
        SpawnPart(*item._cell, item._partType, oldLevel);
}

void MergeManager::Fit(MergeGridItem& item, int level) {
    Fitted(item._partType).Level = level;
    item.Discard();
    // Cleared before the save and OnApply, so that neither meets a drag of an item already used
    // up.
    _currentDraggedItem = _currentDowngradeItem = nullptr;
    SetupRobotView();
    _playerRobotView->PlayMergeFeedback(item._partType);
    SaveCurrentGridState();
    // Sends the level of the dragged item, which in a merge differs from the stored one: 4 against
    // 5.
    AnalyticsEventsExtensions::SendApplyPartEvent(Common::Analytics::AnalyticsManager::Instance(), item.Level());
    FeelManager::Instance().Play(FeelEvent::MergeMenuApplyPart);
    OnApply.Raise();
}

void MergeManager::PlayMergeEffectsOnRobot(RobotPartType type) {
    const ConfigMergeSettings& settings = ConfigMergeSettings::Instance();
    const std::vector<Transform*> places = _playerRobotView->GetPartTransformsByPartType(type);
    const auto offsetAt = [&](const Transform* place) {
        if (type != RobotPartType::Guns)
            return settings.MergeOnRobotVfxOffset;
        if (places.size() == 1)
            return settings.MergeOnRobotVfxOffsetForSingleGun;
        // A third gun or a later one would share the offset of the second.
        return place == places.front() ? settings.MergeOnRobotVfxOffsetForFirstGun
                                       : settings.MergeOnRobotVfxOffsetForSecondGun;
    };
    for (Transform* place : places) {
        MultyParticlesEffect& effect = _mergeParticles->Take();
        // The parent comes first, so that the scale and position below are relative to the part.
        effect.GetTransform().SetParent(place);
        effect.GetTransform().SetLocalScale(settings.MergeOnRobotVfxScale);
        effect.GetTransform().SetLocalPosition(offsetAt(place));
        effect.SetLayer("Default");
        effect.Play();
    }
}

// Silent unless the three parts share one level: 5, 5, 5 raises 5, while 5, 5, 6 raises nothing.
void MergeManager::ReportRobotSetup() {
    const DataManager& data = DataManager::Instance();
    const int level = data.PlayerBottom;
    if (data.PlayerTop == level && data.PlayerGun == level)
        OnRobotSetup.Raise(level);
}

void MergeManager::SetupPartLoopLevel(RobotPartType type, int level) {
    const FittedPart fitted = Fitted(type);
    fitted.Loop = GetPartLoopLevelByPartTypeAndLevel(type, level);
    Log::Info("Part: {0}; Loop level: {1}", EnumName(type), fitted.Loop.Get());
}

void MergeManager::AnswerDowngrade(bool isConfirmed) {
    UIManager::Instance().ActivateOnlyWindow(WindowType::MergeScreen);
    if (const auto item = std::exchange(_currentDowngradeItem, nullptr); item && isConfirmed)
        ApplyComponentToPlayer(*item);
}

} // namespace QuorvexGames::Valdrune
