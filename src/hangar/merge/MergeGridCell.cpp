/*
 * Keeps a cell's record, its sprites and the part standing on it in step. The cell holds the item,
 * and the item points back to its cell. SetItem and RemoveItem change the cell's side of that
 * link, while PutDown changes the item's side, so a move needs both. Touches go to the merge
 * manager, and a held item follows the pointer by itself on each update.
 */
#include "hangar/merge/MergeGridCell.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "core/text/StringFormatExtensions.h"
#include "engine/canvas/Label.h"
#include "engine/input/Input.h"
#include "engine/tween/Animator.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/offers/OfferOnMergeDeckItem.h"

namespace QuorvexGames::Valdrune {

void MergeGridItem::SetLevel(int level) {
    _level = level;
    _levelText->SetText(std::to_string(level));
}

void MergeGridItem::OnFirstFrame() {
    // An item picked up before its first frame keeps its hover animation.
    if (!_dragged)
        Bounce();
}

void MergeGridItem::Bounce() {
    // The opposite trigger is cleared first, so that a quick pick-up and release doesn't leave
    // both pending.
    _animator->ResetTrigger("hover_t");
    _animator->SetTrigger("bounce_t");
}

void MergeGridItem::Hover() {
    _animator->ResetTrigger("bounce_t");
    _animator->SetTrigger("hover_t");
}

void MergeGridItem::Pickup() {
    _dragged = true;
    Hover();
}

// Leaves the cell's record alone: the caller must also call SetItem on the cell.
void MergeGridItem::PutDown(MergeGridCell& cell) {
    _dragged = false;
    _cell = cell;
    GetTransform().SetParent(&cell.GetTransform(), Keep::Local);
    GetTransform().ResetLocal();
    Bounce();
}

void MergeGridItem::Discard() {
    GetObject().SetActive(false);
    GetObject().Destroy();
}

void MergeGridItem::Drag() {
    if (_dragged)
        GetTransform().SetPosition(MergeManager::Instance().Desk->CarryingPoint(Input::PointerPosition()));
}

void MergeGridCell::Init(const MergeCellData& data) {
    if (_item)
        std::exchange(_item, nullptr)->Discard();
    // Only the state and the price are copied. The part and its level stay None and 0 until
    // SetItem fills them from the new item, so a cell without a part never records one.
    _cellData = {data._state, data._purchasePrice};
    _priceInfoContainer->SetActive(IsOnSale());
    _spriteAvailableForPurchase->SetActive(IsOnSale());
    _spriteActive->SetActive(!IsOnSale());
    _priceText->SetText(FormatToK(data._purchasePrice));

    if (!data.HoldsPart())
        return;
    MergeGridItem& item = ConfigMergeSettings::Instance()
                              .GetPartConfig(data._partType, data._level)
                              ._mergeGridItem.Instantiate(&GetTransform());
    // Must come before SetItem, which reads the level back from the item.
    item.SetLevel(data._level);
    item._cell = this;
    SetItem(item);
}

// Compares type and level, not identity, so a cell still holding this very item answers true.
bool MergeGridCell::HoldsTwinOf(const MergeGridItem& item) const {
    return _item && _cellData._partType == item._partType && _cellData._level == item.Level();
}

void MergeGridCell::SetItem(MergeGridItem& item) {
    _item = item;
    _cellData._partType = item._partType;
    _cellData._level = item.Level();
}

// Lets go of the item without destroying it; whoever takes it over must place or discard it.
void MergeGridCell::RemoveItem() {
    _item = nullptr;
    _cellData._partType = RobotPartType::None;
    _cellData._level = 0;
    SpriteHoverSetState(true);
}

void MergeGridCell::InitWithOffer(OfferOnMergeDeckItem& offer) {
    // An empty record makes the cell owned and discards its part. The offer then keeps it from
    // counting as free.
    Init({});
    offer.GetTransform().SetParent(&GetTransform(), Keep::Local);
    offer.GetTransform().ResetLocal();
    offer.GetObject().SetLayerRecursively(GetObject().Layer());
    _offerItem = offer;
}

void MergeGridCell::RemoveOfferItem() {
    if (_offerItem)
        std::exchange(_offerItem, nullptr)->GetObject().Destroy();
}

void MergeGridCell::SetAffordable(bool isAffordable) {
    _priceUnitAnimator->SetBool("active_b", isAffordable);
}

void MergeGridCell::OnPointerPressed() {
    if (!_lockedMouseDown)
        MergeManager::Instance().CellWithItemButtonDown(*this);
}

void MergeGridCell::OnPointerEntered() {
    if (!_lockedMouseEnter)
        MergeManager::Instance().CellMouseEnter(*this);
}

} // namespace QuorvexGames::Valdrune
