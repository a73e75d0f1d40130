#pragma once

#include "combat/damage/EffectsData.h"
#include "combat/damage/IDamageable.h"
#include "combat/parts/Debris.h"
#include "core/behaviours/MyBehaviour.h"
#include "data/config/SettingsGroups.h"
#include "engine/render/Material.h"

namespace QuorvexGames::Valdrune {

class HealthInfo;
class ScaleShaker;
class SpriteSlider;

/// A wall, which every robot can hit and none aims at, or a chest, which only the player aims at. On its first frame it
/// leaves its parent, so that hits resolve to it, and has itself cleared with the match.
class Destructible final : public MyBehaviour, public IDamageable, public ITarget {
public:
    bool ignored = false; ///< Takes no damage.
    float hp = 3;
    Template<> spawnAfterDeath;
    float DelayBeforeMoveDown = 3; ///< Seconds from its death until the pieces sink.
    float DelayBeforeDestroy = 5;  ///< And until those of a wall are destroyed.
    ExplosionSettings _explosionSettings;
    bool _useHealthBar = false;      ///< A plain bar, from the first hit on.
    bool _useEnemyHealthBar = false; ///< A robot's bar, likewise.

    /// `model` is what stands, and gives the collider its size; "<model>_broken" has a node for each piece.
    static Destructible& BuildWall(GameObject& root, std::string_view model = "props/wall");
    static Destructible& BuildChest(GameObject& root);

    void SetupDestructibleLikeChest() { _isChest = true; }
    /// Removes a chest, with its pieces. A wall stays.
    void Release();

    std::optional<int> TargetTeam() const override;
    IDamageable& Damageable() override { return *this; }
    GameObject& SceneObject() const override { return GetObject(); }
    void TakeDamage(float damage, IDamageSource& source, bool isCriticalDamage, bool canVisualReactToDamage) override;
    void Die() override;
    /// Only chests burn.
    void AddShootingMechanicEffect(IDamageSource& source, std::unique_ptr<IShootingMechanicEffect> effect) override;

private:
    static Destructible& Build(GameObject& root, std::string_view model, const char* burst);

    void OnFirstFrame() override;
    void OnUpdate() override;
    void CreateHealthBars();
    void SetCurrentHp(float value);
    void Flash();
    void Shatter();

    Ref<GameObject> _model, _fractured;
    Ref<Transform> _anchorHealthBar;
    Ref<ParticleSystem> _explosionVFX;
    std::vector<std::pair<Ref<MeshRenderer>, MaterialPtr>> _mainMeshRenderers; ///< Each with its own material.
    ShootingMechanicEffects _shootingMechanicEffects;
    Ref<SpriteSlider> _spriteSlider;
    Ref<HealthInfo> _healthInfo;
    Ref<ScaleShaker> _scaleShaker;
    TaskHandle _returnMaterial;
    bool _isChest = false;
};

} // namespace QuorvexGames::Valdrune
