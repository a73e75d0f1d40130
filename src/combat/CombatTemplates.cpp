/*
 * Fills the template registry that the rest of the game asks for combat objects by name.
 * `RegisterCombatTemplates` pairs each name with a build function and the arguments that tell one
 * variant from another, and `Add` wraps the two into a callback that needs only a root object.
 * Nothing is built during registration; the callback does that when it is given a root. Effects
 * and robot parts take their names from the engine's lists, while the other names are written out
 * here.
 */
#include "combat/CombatTemplates.h"

#include "combat/detection/AttackVisualization.h"
#include "combat/detection/DetectAreaTargetMarker.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "combat/robot/Robot.h"
#include "combat/scenery/Destructible.h"
#include "combat/weapons/BallisticProjectile.h"
#include "combat/weapons/HitScanBullet.h"
#include "combat/weapons/Projectile.h"
#include "combat/widgets/AmmoInfo.h"
#include "combat/widgets/HealthInfo.h"
#include "combat/widgets/InvincibilityView.h"
#include "combat/widgets/RobotLabels.h"
#include "combat/widgets/WorldCanvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "ui/motion/SpriteSlider.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {
namespace {

/// A template that calls `build` with the root and these arguments.
template <class Build, class... Args>
void Add(std::string name, Build build, Args... args) {
    // Captured by value, because the callback outlives both this call and the loops below that
    // supply the names.
    Templates::Instance().Add(std::move(name), [=](GameObject& root) { build(root, args...); });
}

void BuildEffect(GameObject& root, const std::string& recipe) {
    root.AddComponent<ParticleSystem>(recipe);
}

// One length serves for both sides, so the icon is a square in the middle of its parent.
void BuildIcon(GameObject& root, const char* sprite, float size) {
    RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, Vec2(size));
    root.AddComponent<Image>(sprite);
}

void BuildPlainHealthBar(GameObject& root) {
    constexpr float CameraPitch = 55;
    SpriteSlider::Build(root, {9, 1.6f}, Theme::Ink, Theme::Foe);
    // Tilts the bar by the camera's pitch so that it is seen face on. The angle is local, so a
    // parent that turns carries the bar with it.
    root.GetTransform().SetLocalEuler({CameraPitch, 0, 0});
}

} // namespace

void RegisterCombatTemplates() {
    for (const std::string& recipe : ParticleSystem::Names())
        Add("effects/" + recipe, BuildEffect, recipe);
    // The prefix picks the builder, and the full name is both key and argument: "parts/gun_03" is
    // registered as such and handed to `PartGun::Build`. A model with none of these prefixes gets
    // no template here.
    for (const std::string& model : Model::Names()) {
        if (model.starts_with("parts/bottom_"))
            Add(model, PartBottom::Build, model);
        else if (model.starts_with("parts/top_"))
            Add(model, PartTop::Build, model);
        else if (model.starts_with("parts/gun_"))
            Add(model, PartGun::Build, model);
    }

    Add("Robot", Robot::Build);
    Add("Chest", Destructible::BuildChest);

    Add("Projectile", Projectile::Build);
    Add("HitScanBullet", HitScanBullet::Build);
    // Shells and pellets share one builder and differ only in these arguments.
    Add("CannonShell", ProjectileVisual::Build, "shot_cannon", Color::Hex(0xFFB020), 2.2f);
    Add("Pellet", ProjectileVisual::Build, "shot_scatter", Color::Hex(0xFF7A2E), 1.4f);
    Add("Grenade1", BallisticProjectile::Build, "props/grenade_1", Color::Hex(0xFFE08A));
    Add("Grenade2", BallisticProjectile::Build, "props/grenade_2", Color::Hex(0xE9A6FF));

    Add("AttackVisualization", AttackVisualization::Build);
    Add("DetectAreaTargetMarker", DetectAreaTargetMarker::Build);
    Add("DirectionMarker", DirectionMarker::Build);
    Add("HealthInfo", HealthInfo::Build);
    Add("PlainHealthBar", BuildPlainHealthBar);
    Add("NicknameInfo", NicknameInfo::Build);
    Add("BatteryInfo", BatteryInfo::Build);
    Add("AmmoInfo", AmmoInfo::Build);
    Add("AmmoMarker", AmmoMarker::Build);
    Add("FragMarker", BuildIcon, "battle/frag", 38.0f);
    Add("InvisibilityMarker", BuildIcon, "battle/hidden", 52.0f);
    Add("InvincibilityLight", InvincibilityView::Build, "invincible_light");
    Add("InvincibilityDark", InvincibilityView::Build, "invincible_dark");
}

} // namespace QuorvexGames::Valdrune
