/*
 * Carries the player's drag of a part across the merge desk, from the press on a cell to the
 * release. PickUp moves the item out of its cell into _currentDraggedItem, the cell and sell area
 * callbacks track where the pointer is, and Drop chooses between the robot, a sale, a merge, a
 * move and a return. A branch that uses up the item empties _currentDraggedItem, and MouseUpCheck
 * relies on that to know whether something is still to be put down.
 */
#include "hangar/merge/MergeManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "core/pools/ParticleEffects.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/render/camera/Camera.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"
#include "hangar/robot/PlayerRobotView.h"
#include "match/GameManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

/// A sale pays this share of the next part's price: so little that no boost makes buying to sell worth it.
constexpr int SellPriceDivisor = 10;

// Scale and layer are set on every use because PlayMergeEffectsOnRobot takes effects from the same
// merge pool and gives them another scale and the Default layer.
void PlayOnDesk(IPool<MultyParticlesEffect>& pool, Vec3 position) {
    MultyParticlesEffect& effect = pool.Take();
    effect.GetTransform().SetPosition(position);
    effect.GetTransform().SetLocalScale(1);
    effect.SetLayer("MergeGrid");
    effect.Play();
}

/// As by the loss of the focus: the player did not choose to let go.
bool WasTouchCancelled() {
    return std::ranges::any_of(Input::Instance().FrameEvents(), [](const InputEvent& event) {
        const auto* touch = std::get_if<TouchInput>(&event);
        return touch && touch->Phase == TouchPhase::Cancelled;
    });
}

const char* AnalyticsName(RobotPartType type) {
    switch (type) {
    case RobotPartType::Guns: return "gun";
    case RobotPartType::Top: return "top";
    case RobotPartType::Bottom: return "bottom";
    default: return "";
    }
}

} // namespace

void MergeManager::CellWithItemButtonDown(MergeGridCell& cell) {
    // A press while an item is already held is ignored: PickUp would overwrite
    // _currentDraggedItem, and the first item would belong to no cell.
    if (UIManager::Instance().CurrentWindow() != WindowType::MergeScreen || Input::TouchCount() > 1 ||
        _gameManager->IsTutorialMaskActive || _currentDraggedItem)
        return;
    if (cell.IsOnSale())
        BuyCell(cell);
    else if (cell.Item())
        PickUp(cell);
    else if (cell.OfferItem())
        TouchOffer(cell);
}

void MergeManager::PickUp(MergeGridCell& cell) {
    BlockTapForOneFrame();
    _currentDraggedItem = cell.Item();
    // The home cell counts as entered from the start, so letting go without leaving it has a cell
    // to land in, and MouseUpCheck can dereference _currentEnteredCell.
    _currentEnteredCell = cell;
    cell.RemoveItem();
    _currentDraggedItem->Pickup();
    // Fixed at pick-up from the price of the next part to buy, whatever the level of the held one:
    // at a price of 500 the label shows 50, and SellCurrentItem pays that same amount.
    _currentSellPrice = GetCurrentPartPrice() / SellPriceDivisor;
    Desk->_sellContainerView->_sellText->SetText(FormatToK(_currentSellPrice));
    ShowDragControls(true);
    // Comes after RemoveItem, so the item is not compared with itself in its own cell.
    HighlightPossibleMergeCells();
}

void MergeManager::TouchOffer(MergeGridCell& cell) {
    BlockTapForOneFrame();
    Log::Info("{}", cell.OfferItem()->GetObject().Name);
    OnMergeDeckOfferTouched.Raise(cell.OfferItem()->MoneyType, GetCellIndex(cell));
    cell.RemoveOfferItem();
}

void MergeManager::HighlightPossibleMergeCells() {
    for (const auto& cell : _currentCells)
        cell->SpritePossibleMergeSetState(cell->HoldsTwinOf(*_currentDraggedItem));
}

void MergeManager::CellMouseEnter(MergeGridCell& cell) {
    _currentEnteredCell = cell;
    if (_currentDraggedItem)
        for (const auto& other : _currentCells)
            other->SpriteHoverSetState(other == &cell && !cell.IsOnSale());
}

void MergeManager::SetSellAreaState(bool isInside) {
    _cursorIsInsideSellArea = isInside;
    Desk->_sellContainerView->ActiveState->SetActive(isInside);
    if (_currentEnteredCell)
        _currentEnteredCell->SpriteHoverSetState(!isInside && _currentDraggedItem);
}

void MergeManager::ShowDragControls(bool isDragging) {
    Desk->_sellContainerView->RootObject->SetActive(isDragging && _tutorialStep == 0);
    Screen->_lowerButtonsContainer->SetActive(!isDragging);
    if (isDragging)
        return;
    // Clears _cursorIsInsideSellArea too; left true, it could turn the next Drop into a sale.
    SetSellAreaState(false);
    for (const auto& cell : _currentCells) {
        cell->SpriteHoverSetState(false);
        cell->SpritePossibleMergeSetState(false);
    }
}

// A cancelled touch is tested first, so the item goes home even from over the robot or the sell
// area. MouseUpCheck follows each branch and puts down an item that none of them took, such as a
// level 0 part, which the robot refuses.
void MergeManager::Drop() {
    if (WasTouchCancelled())
        ResetCurrentDraggableItemToDefault();
    else if (Screen->_playerViewEventTrigger->IsPointerInside())
        TryToApplyComponentToPlayer();
    else if (_cursorIsInsideSellArea)
        SellCurrentItem();
    MouseUpCheck();
}

void MergeManager::MouseUpCheck() {
    if (_currentDowngradeItem)
        return;
    if (_currentDraggedItem) {
        MergeGridCell& cell = *_currentEnteredCell;
        if (cell.HoldsTwinOf(*_currentDraggedItem))
            MergeInto(cell);
        else if (cell.IsFree())
            PutDraggedItemInto(cell);
        else
            ResetCurrentDraggableItemToDefault();
        _currentInterstitialDelay = DelayForTryingToShowInterstitial;
        SaveCurrentGridState();
    }
    ShowDragControls(false);
    UpdateBuyPartButton();
}

void MergeManager::MergeInto(MergeGridCell& cell) {
    const RobotPartType type = _currentDraggedItem->_partType;
    // The next level is worked out before the drag is cleared, because GetNextPartLevel reads the
    // type from _currentDraggedItem.
    const int level = _currentDraggedItem->Level(), next = GetNextPartLevel(level);
    std::exchange(_currentDraggedItem, nullptr)->Discard();
    SpawnPartAtCell(cell, type, next);

    PlayOnDesk(*_mergeParticles, cell._mergeVfxAnchor->Position());
    FeelManager::Instance().Play(FeelEvent::MergeMenuMerge);
    // At the cap the two parts still become one, of the same level.
    if (next == level)
        FeelManager::Instance().Play(FeelEvent::LastLevelPartsMerge, Vec3(Desk->ToScreen(cell.GetTransform()), 0), 1);
    OnMergeParts.Raise();
    TryToSpawnPartFromExtra();
}

int MergeManager::GetNextPartLevel(int level) const {
    const ConfigMergeSettings& settings = ConfigMergeSettings::Instance();
    // The cap is the number of loops times the parts of the type less one: with 3 loops and 13
    // parts it is 36, so 35 gives 36 and 36 stays 36.
    const int cap = settings._robotPartsMaxLoop * (settings.GetPartsCountByType(_currentDraggedItem->_partType) - 1);
    return level < cap ? level + 1 : level;
}

void MergeManager::PutDraggedItemInto(MergeGridCell& cell) {
    MergeGridItem& item = *std::exchange(_currentDraggedItem, nullptr);
    cell.SetItem(item);
    item.PutDown(cell);
    // ReplaceGrid gets here without MouseUpCheck, so the controls have to be hidden here too.
    ShowDragControls(false);
    OnDropPart.Raise();
}

void MergeManager::ResetCurrentDraggableItemToDefault() {
    if (_currentDraggedItem)
        PutDraggedItemInto(*_currentDraggedItem->_cell);
}

void MergeManager::SellCurrentItem() {
    if (!_currentDraggedItem)
        return;
    // Cleared before TryToSpawnPartFromExtra below, so that GetFreeCell may give the item's home
    // cell to the extra part.
    MergeGridItem& item = *std::exchange(_currentDraggedItem, nullptr);
    item.Discard();
    TapToEarn(GetRandomTapPosition(), _currentSellPrice, false);
    DataManager& data = DataManager::Instance();
    data.SellPartLevel += 1;
    PlayOnDesk(*_sellParticles, item.GetTransform().Position());
    // SellPartLevel has already gone up, so the event carries the count before this sale: 5
    // stored, 4 sent.
    AnalyticsEventsExtensions::SendSellPartEvent(Common::Analytics::AnalyticsManager::Instance(),
                                                 AnalyticsName(item._partType), item.Level(), data.SellPartLevel - 1);

    _currentInterstitialDelay = DelayForTryingToShowInterstitial;
    FeelManager::Instance().Play(FeelEvent::MergeMenuSell);
    SaveCurrentGridState();
    TryToSpawnPartFromExtra();
    OnSellPart.Raise();
}

void MergeManager::BlockTapForOneFrame() {
    _tapBlockedByMergeDeckInteraction.Stop();
    _tapBlockedByMergeDeckInteraction = ExecuteInOneFrame([] {});
}

} // namespace QuorvexGames::Valdrune
