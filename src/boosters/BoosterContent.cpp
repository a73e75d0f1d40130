/*
 * Ties the boosters to the rest of the game in two separate steps. The first registers named
 * templates, each a builder with its arguments bound, from which slots, shields, drones and
 * projectiles can be made later. The second attaches the booster views to windows that are already
 * there and wires the battle slots into touch handling and name plate placement.
 */
#include "boosters/BoosterContent.h"

#include "boosters/effects/DroneBooster.h"
#include "boosters/effects/DroneProjectile.h"
#include "boosters/effects/EMField.h"
#include "boosters/effects/PyromancerBooster.h"
#include "boosters/effects/ShieldBooster.h"
#include "boosters/tutorial/BoostersTutorial.h"
#include "boosters/views/BoostersContainerView.h"
#include "boosters/views/SlotView.h"
#include "hangar/merge/MergeScreenView.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/NamePlates.h"
#include "shop/views/ShopView.h"
#include "ui/theme/ThemedButton.h"

namespace QuorvexGames::Valdrune {

void RegisterBoosterTemplates() {
    const auto add = [](std::string name, auto build, auto... args) {
        // The builder and its arguments are captured by copy, because the template may run long
        // after this function has returned. "Saw", for one, ends up calling
        // CircularItem::Build(root, "saw", colour, 4.2f). Templates that share a builder differ
        // only in these arguments.
        Templates::Instance().Add(std::move(name), [=](GameObject& root) { build(root, args...); });
    };
    add("BoosterSlot", SlotView::Build);
    add("Shield", ShieldComponent::Build);
    add("EMFieldLight", EMFieldItem::Build, "em_field_light");
    add("EMFieldDark", EMFieldItem::Build, "em_field_dark");
    add("Drone", Drone::Build, "boosters/drone", "drone_exhaust");
    add("BonusDrone", Drone::Build, "boosters/bonus_drone", "bonus_drone_exhaust");
    add("DroneShot", DroneProjectile::Build, "drone_shot", Color::Hex(0x2A8CFF), 2.0f);
    add("BonusDroneShot", DroneProjectile::Build, "bonus_drone_shot", Color::Hex(0xFF5CE1), 2.4f);
    add("Fireball", CircularItem::Build, "fireball", Color::Hex(0xFF7A24, 0.85f), 3.2f);
    add("IceShard", CircularItem::Build, "ice_shard", Color::Hex(0x3D7BFF, 0.8f), 3.2f);
    add("Saw", CircularItem::Build, "saw", Color::Hex(0xFFB52E, 0.7f), 4.2f);
}

// The shop's inventory place and close button and the merge screen's battle button are
// dereferenced here, and the gameplay window is reached through Current(), so all of them must be
// set up before this call.
void BuildBoosterViews(UIManager& ui) {
    const auto& shop = ui.GetView<Shops::BoostersShopView>();
    const auto& mergeScreen = ui.GetView<MergeScreenView>();
    BoostersContainerView::Build(shop.InventoryPlace->GetObject(), mergeScreen.GetObject());
    Boosters::BoostersTutorial::Build(ui, *shop.CloseButton, *mergeScreen._buttleButton);

    // They are pressed while another finger holds the joystick.
    for (const Ref<SlotView>& slot : BoostersInGameplayView::Build(GameplayWindow::Current()).BoosterSlots) {
        ui._ignoredMultitouchButtons.emplace_back(slot->GetButton());
        GameplayWindow::Current().Plates->KeepClearOf(RectTransform::Of(*slot));
    }
}

} // namespace QuorvexGames::Valdrune
