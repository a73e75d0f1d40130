/*
 * Runs the life of a wall or chest, from building its models to scattering its pieces. The
 * builders set the fields, and the first frame turns them into health, bars and remembered
 * materials. Hits go through TakeDamage, which either flashes and shakes the model or ends in Die.
 * Death hands over to the broken model and the burst, which are detached first because the object
 * itself is destroyed.
 */
#include "combat/scenery/Destructible.h"

#include "combat/GameLayers.h"
#include "combat/widgets/HealthInfo.h"
#include "combat/widgets/WorldCanvas.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "match/GameManager.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "ui/motion/SpriteSlider.h"

namespace QuorvexGames::Valdrune {

// The collider and the anchors are measured from the model at rest, so another model needs no
// numbers of its own here, only a "_broken" counterpart.
Destructible& Destructible::Build(GameObject& root, std::string_view modelName, const char* burst) {
    const Model& model = Model::Named(modelName);
    const Bounds bounds = model.RestBounds();
    const auto addAnchor = [&](const char* name, float height) -> GameObject& {
        GameObject& anchor = root.CreateChild(name);
        anchor.GetTransform().SetLocalPosition(Axis::Up * height);
        return anchor;
    };

    auto& destructible = root.AddComponent<Destructible>();
    root.AddComponent<BoxCollider>(bounds.Size(), bounds.Center());
    destructible._model = model.CreateUnder(root);
    destructible._fractured = Model::Named(fmt::format("{}_broken", modelName)).CreateUnder(root);
    // Stays switched off until Shatter.
    destructible._fractured->SetActive(false);
    destructible._damageTransform = addAnchor("Damage", bounds.Center().y).GetTransform();
    destructible._anchorHealthBar = addAnchor("HealthBar", bounds.Max.y + 3).GetTransform();
    destructible._explosionVFX = addAnchor("Burst", bounds.Center().y).AddComponent<ParticleSystem>(burst);
    destructible._explosionSettings = {.explosionForce = 22, .upwardsModifier = 2, .mode = ForceMode::VelocityChange};
    // Shorter than the defaults. The pieces lose their colliders at 1.6 seconds and are destroyed
    // at 2.4, which leaves them 0.8 seconds to sink.
    destructible.DelayBeforeMoveDown = 1.6f;
    destructible.DelayBeforeDestroy = 2.4f;
    return destructible;
}

Destructible& Destructible::BuildWall(GameObject& root, std::string_view model) {
    root.Tag = "Wall";
    root.SetLayer(GameLayers::Wall);
    Destructible& wall = Build(root, model, "wall_destroyed");
    // Takes effect because hp is not read until the first frame. A change after that no longer
    // reaches the current health.
    wall.hp = 150;
    return wall;
}

// Sets the layer, health and bar only. Being targeted, burning, shrinking pieces and Release
// depend on _isChest, which SetupDestructibleLikeChest sets.
Destructible& Destructible::BuildChest(GameObject& root) {
    root.SetLayer(GameLayers::Chest);
    Destructible& chest = Build(root, "props/chest", "chest_burst");
    chest.hp = 400;
    chest._useEnemyHealthBar = true;
    return chest;
}

void Destructible::OnFirstFrame() {
    GetTransform().SetParent(nullptr);
    GameManager::Instance().RegisterClearedObject(GetObject());
    // The maximum comes first, because SetCurrentHp divides by it when there is a bar. The bars
    // are created last, since SetCurrentHp would show them before the first hit.
    MaxHp = hp;
    SetCurrentHp(hp);
    CreateHealthBars();
    // Remembers the materials while they are still untouched, for Flash to put back.
    for (MeshRenderer* renderer : _model->GetComponentsInChildren<MeshRenderer>())
        _mainMeshRenderers.emplace_back(renderer, renderer->SharedMaterial);
    // On the model, so that the collider keeps its size.
    _scaleShaker = _model->AddComponent<ScaleShaker>();
    _scaleShaker->Channel = ConfigSettings::Instance()._wallsBounceChannel;
}

void Destructible::CreateHealthBars() {
    const ConfigReferences& references = ConfigReferences::Instance();
    if (_useHealthBar) {
        _spriteSlider = references._spriteSliderTemplate.Instantiate();
        _spriteSlider->SetParent(*_anchorHealthBar);
        _spriteSlider->GetObject().SetActive(false);
    }
    if (_useEnemyHealthBar) {
        _healthInfo = references._healthInfoTemplate.Instantiate();
        _healthInfo->Init(AddWorldCanvas(_anchorHealthBar->GetObject().CreateChild("Canvas")).GetTransform());
        _healthInfo->GetObject().SetActive(false);
    }
}

// The one place that changes the health, so the bars and the subscribers stay in step with it.
// Only the slider's fraction is clamped: a hit of 200 on 150 stores and reports -50, and the
// slider shows 0.
void Destructible::SetCurrentHp(float value) {
    _hp = value;
    if (_spriteSlider) {
        _spriteSlider->value = Clamp01(_hp / MaxHp);
        _spriteSlider->GetObject().SetActive(true);
    }
    if (_healthInfo) {
        _healthInfo->SetInfo(_hp, MaxHp);
        _healthInfo->GetObject().SetActive(true);
    }
    CurrentHpChanged.Raise(_hp);
}

void Destructible::OnUpdate() {
    _shootingMechanicEffects.Update(Time::Delta());
}

std::optional<int> Destructible::TargetTeam() const {
    return _isChest ? std::optional(NeutralTeam) : std::nullopt;
}

void Destructible::TakeDamage(float damage, IDamageSource& source, bool, bool canVisualReactToDamage) {
    if (ignored)
        return;
    SetCurrentHp(_hp - damage);
    if (_hp <= 0) {
        // Asked before Die sets IsDead, so a wall that is hit again after its death is not counted
        // twice. Chests and the kills of other robots do not count.
        if (!IsDead && source.IsPlayerRobot && !_isChest)
            GameManager::Instance().SetupDestroyedWallsCount();
        // A lethal hit skips the flash and the shake, as the model is about to go.
        return Die();
    }
    if (ConfigSettings::Instance()._useFlashForWalls)
        Flash();
    if (canVisualReactToDamage)
        FeelManager::Instance().Play(FeelEvent::WallDamaged, *_scaleShaker);
}

// Swaps the material of the whole model for a moment. The way back uses the materials stored on
// the first frame, not the current ones, so a hit during a flash cannot make the damaged look
// permanent.
void Destructible::Flash() {
    const MaterialPtr damaged = Material::Named(ConfigReferences::Instance()._materialDamaged);
    for (const auto& [renderer, material] : _mainMeshRenderers)
        renderer->SharedMaterial = damaged;
    const auto returnMaterial = [this] {
        for (const auto& [renderer, material] : _mainMeshRenderers)
            renderer->SharedMaterial = material;
    };
    // Drops the pending return of an earlier flash, which would otherwise cut this one short.
    _returnMaterial.Stop();
    _returnMaterial = ExecuteWithDelay(returnMaterial, ConfigSettings::Instance()._wallFlashDuration);
}

void Destructible::Die() {
    // Makes death happen once, even if a further hit or one of the calls below leads back here.
    if (std::exchange(IsDead, true))
        return;
    _shootingMechanicEffects.Dispose();
    // Before Shatter, so that the standing box is out of the way when the pieces fly.
    GetObject().RequireComponent<Collider>().SetEnabled(false);
    if (_fractured)
        Shatter();

    // Detached so that the burst outlives this object. It has to be registered for clearing on its
    // own from then on.
    _explosionVFX->GetTransform().SetParent(nullptr);
    _explosionVFX->Play();
    GameManager::Instance().RegisterClearedObject(_explosionVFX->GetObject());
    if (_isChest)
        FeelManager::Instance().Play(FeelEvent::ChestDestroyed, Position(), 1.0f);
    if (spawnAfterDeath)
        spawnAfterDeath.Instantiate().GetTransform().SetPosition(Position());

    // Raised before the object is destroyed, while subscribers can still use it.
    Destroyed.Raise(nullptr, {});
    GetObject().Destroy();
}

// Sets the broken model free and throws its pieces away from the centre of this object. The timers
// run on the broken model, because this object is destroyed at the end of Die and could not carry
// them.
void Destructible::Shatter() {
    GameObject& fractured = *_fractured;
    fractured.GetTransform().SetParent(nullptr);
    fractured.SetActive(true);
    GameManager::Instance().RegisterClearedObject(fractured);

    for (MeshRenderer* piece : fractured.GetComponentsInChildren<MeshRenderer>()) {
        const Shard shard(*piece);
        shard.Throw(_explosionSettings, Position());
        if (_isChest)
            shard.Shrink();
        // Without a collider a piece falls through the floor. The shard is captured by value,
        // since the local one ends with this pass of the loop.
        fractured.Run(After(Delay(DelayBeforeMoveDown), [shard] { shard.Body->GetCollider().SetEnabled(false); }));
    }
    fractured.Run(After(Delay(DelayBeforeDestroy), [&fractured] { fractured.Destroy(); }));
}

void Destructible::Release() {
    if (_isChest)
        GetObject().Destroy();
}

void Destructible::AddShootingMechanicEffect(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect) {
    // A dead chest takes no new effects, as Die has already disposed of the old ones.
    if (_isChest && !IsDead)
        _shootingMechanicEffects.Add(source, std::move(effect), GetTransform(), _damageTransform->Position());
}

} // namespace QuorvexGames::Valdrune
