#pragma once

#include "data/GameEnums.h"
#include "engine/base/Event.h"

#include <map>
#include <optional>

namespace QuorvexGames::Valdrune {
class BoosterItemView;
class BoosterManager;
class BoostersCache;
class BoostersContainerView;
class BoostersInGameplayView;
class SlotsSave;
namespace Boosters::Views {
class SlotView;
enum class BoosterSlotType;
} // namespace Boosters::Views
} // namespace QuorvexGames::Valdrune

namespace QuorvexGames::Valdrune::Shops {

class GameplayBoosterSlotController;
class IShop;

/// The player's side of the boosters. It keeps the cards and the three rows of slots (inventory, merge screen, battle)
/// in step with the saves, and turns taps on them into equipping, buying and using.
class BoostersContainer final : public Object {
public:
    using SlotView = Boosters::Views::SlotView;

    BoostersContainer(IShop& boostersShop, IShop& itemsShop, BoostersContainerView& containerView,
                      BoostersInGameplayView& gameplayView);
    ~BoostersContainer() override;

    BoostersContainerView& ContainerView() const { return *_boostersContainerView; }
    BoostersInGameplayView& GameplayView() const { return *_boostersInGameplayView; }
    /// Null for a type without a card.
    BoosterItemView* GetBoosterItem(BoosterType type) const;

    /// Turns on the badges of the unlocked boosters that the player has never equipped, and counts them.
    int CheckForNewBoosters();
    /// Brings the highlighted slot, the badges and the saved count of usable boosters up to date.
    void UpdateViewStatus();
    void ClearBoosterInfo();

    /// The battle buttons that have a booster to use, and their number.
    std::vector<SlotView*> GetActiveBoosterSlotsInGameplay() const;
    int GetCurrentActiveBoostersAmount() const { return int(GetActiveBoosterSlotsInGameplay().size()); }

private:
    /// The three faces of one saved slot.
    struct Slot {
        Ref<SlotView> InShop, InMergeMenu;
        std::unique_ptr<GameplayBoosterSlotController> InGameplay;
    };

    void AddBooster(BoosterType type);
    void AddSlot(int index);
    SlotView& CreateSlotView(Transform& parent, int index, Boosters::Views::BoosterSlotType type) const;
    void FindAvailableSlot();

    void BoosterItemPressed(BoosterItemView& card);
    void ShowBoosterInfo(const BoosterItemView& card);
    void BoosterSlotPressed(int index);
    void OnLockedSlotPressed(const Slot& slot);
    void Redirect();
    void ActivateBoosterInMatch(int index);

    void OnSlotSelectionChanged(int index, BoosterType type);
    void OnBoosterBalanceChanged(BoosterType type, std::uint32_t amount);

    IShop& _boostersShop;
    IShop& _itemsShop;
    Ref<BoostersContainerView> _boostersContainerView;
    Ref<BoostersInGameplayView> _boostersInGameplayView;
    Ref<BoosterManager> _boosterManager;
    BoostersCache& _inventory;
    SlotsSave& _savedSlots;
    std::map<BoosterType, Ref<BoosterItemView>> _boosterItems;
    std::vector<Slot> _slots;
};

} // namespace QuorvexGames::Valdrune::Shops
