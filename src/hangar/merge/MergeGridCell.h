#pragma once

#include "engine/canvas/Forward.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"
#include "hangar/merge/MergeGridState.h"

namespace QuorvexGames::Engine {
class Animator;
}

namespace QuorvexGames::Valdrune {

class MergeGridCell;
class OfferOnMergeDeckItem;

/// A part as it stands on a cell or hangs from the finger.
class MergeGridItem final : public Component {
public:
    Ref<MergeGridCell> _cell; ///< While it is dragged, the one that it came from.
    RobotPartType _partType = RobotPartType::None;

    /// `size` is from 0 to 1: how much of the cell the model fills.
    static MergeGridItem& Build(GameObject& root, std::string_view model, RobotPartType type, float size);

    int Level() const { return _level; }
    void SetLevel(int level);
    void Bounce();
    void Hover();
    void Pickup();
    void PutDown(MergeGridCell& cell);
    /// Gone from sight at once, and destroyed at the end of the frame.
    void Discard();

private:
    void OnFirstFrame() override;
    void OnUpdate() override { Drag(); }
    void Drag();

    Ref<Label> _levelText;
    Ref<Animator> _animator;
    int _level = 0;
    bool _dragged = false;
};

/// One place on the desk. It shows its record and reports touches to the merge manager.
class MergeGridCell final : public Component, public IColliderPointerHandler {
public:
    static constexpr Vec2 Pitch{10, 11.2f}; ///< From one cell to the next, in x and z.

    Ref<Transform> _mergeVfxAnchor;
    bool _lockedMouseEnter = false, _lockedMouseDown = false;

    static MergeGridCell& Build(GameObject& root);

    /// Takes another record, and makes the item for its part in place of the one it had.
    void Init(const MergeCellData& data);
    const MergeCellData& Data() const { return _cellData; }
    bool IsOnSale() const { return _cellData._state == MergeCellState::AvailableForPurchase; }
    bool IsFree() const { return !IsOnSale() && !_item && !_offerItem; }
    bool HoldsTwinOf(const MergeGridItem& item) const;

    MergeGridItem* Item() const { return _item.Get(); }
    void SetItem(MergeGridItem& item);
    void RemoveItem();

    OfferOnMergeDeckItem* OfferItem() const { return _offerItem.Get(); }
    void InitWithOffer(OfferOnMergeDeckItem& offer);
    void RemoveOfferItem();

    void SpriteHoverSetState(bool isShown) { _spriteHover->SetActive(isShown); }
    void SpritePossibleMergeSetState(bool isShown) { _spritePossibleMerge->SetActive(isShown); }
    void SetAffordable(bool isAffordable);

    void OnPointerPressed() override;
    void OnPointerEntered() override;

private:
    MergeCellData _cellData;
    Ref<MergeGridItem> _item;
    Ref<OfferOnMergeDeckItem> _offerItem;
    Ref<GameObject> _priceInfoContainer, _spriteActive, _spriteAvailableForPurchase, _spriteHover, _spritePossibleMerge;
    Ref<Label> _priceText;
    Ref<Animator> _priceUnitAnimator;
};

} // namespace QuorvexGames::Valdrune
