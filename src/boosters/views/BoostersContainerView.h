#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

class BoosterItemView;
class WindowBase;
namespace Boosters::Views {
class SlotView;
}
using Boosters::Views::SlotView;

/// The inventory tab of the boosters shop, and the place of the slots on the merge screen.
class BoostersContainerView final : public Component {
public:
    Ref<Transform> SlotsAnchor, SlotInMergeAnchor;
    Ref<ScrollView> ScrollRect;

    static BoostersContainerView& Build(GameObject& root, GameObject& mergeScreen);

    /// A new last card.
    BoosterItemView& CreateItem() const;
    /// Without a name, the panel says how cards are used.
    void ShowInfo(const std::string& name, const std::string& description);

private:
    Template<BoosterItemView> _itemTemplate;
    Ref<Transform> _boostersAnchor;
    Ref<Label> _boosterNameLabel, _boosterDescriptionLabel;
    Ref<GameObject> _instruction;
};

/// The booster buttons of the battle screen.
class BoostersInGameplayView final : public Component {
public:
    Ref<GameObject> ParentContainer;
    std::vector<Ref<SlotView>> BoosterSlots;

    static BoostersInGameplayView& Build(WindowBase& battleScreen);

private:
    void OnVisibilityChanged(bool isVisible);
};

/// A booster's description beside its card, which any touch takes away.
class BoosterInfoPanel final : public Component {
public:
    static BoosterInfoPanel& Build(GameObject& root);

    /// The card that it shows already hides it.
    void Show(BoosterItemView& card);
    void Hide();

private:
    void OnUpdate() override;

    Ref<Label> _boosterDescriptionText;
    Ref<BoosterItemView> _currentItem;
};

} // namespace QuorvexGames::Valdrune
