/*
 * Gathers the templates, sprites and one material that several features draw on into a single
 * asset. Callers read the public fields directly, or go through three getters that pick by
 * currency or by map illumination. Currency icons take one step more: the request passes on to a
 * separate CurrencyIconsConfig asset, which searches its own list. The classes behind the
 * templates are only declared here, so code that works with one of them has to include that
 * class's header itself.
 */
#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/recipe/RecipeNames.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Engine {
// Declared in the Engine namespace, since a declaration inside Valdrune would create a different
// class of the same name.
class ParticleSystem;
}

namespace QuorvexGames::Valdrune {

// A class named in a Template field below has to be declared or included first; a plain
// declaration keeps the feature's own header out of this one.
class AmmoInfo;
class AmmoMarker;
class AttackVisualization;
class Battery;
class BatteryInfo;
class BattlePassItem;
class BattlePassItemInfoReward;
class BattlePassRewardClaimItem;
class DetectAreaTargetMarker;
class DirectionMarker;
class EarnMarker;
class HealthInfo;
class HealthPack;
class HitScanBullet;
class InvincibilityView;
class MatchEndRobotInfo;
class MergeGridCell;
class MultyParticlesEffect;
class NicknameInfo;
class Projectile;
class RewardAttractionView;
class Robot;
class SkinItem;
class SpriteSlider;
class TeamKillMarker;
class TutorialManager;
namespace Boosters::Views {
class SlotView;
}

// Maps currencies to sprites through a list that is searched from the front. It stands before
// ConfigReferences because the inline GetBattlePassIcon calls Get and needs the complete class.
class CurrencyIconsConfig final : public ConfigAsset {
public:
    struct Pair {
        MoneyType _key{};
        Sprite _data;

        RECORD(Pair, (), _key, _data)
    };

    // Order matters just for duplicates, where the first row wins. With an empty list each lookup
    // ends in the warning and an empty sprite.
    std::vector<Pair> _items;

    /// None, with a warning, for a currency that is not listed.
    Sprite Get(MoneyType currency) const;

    RECORD(CurrencyIconsConfig, (), _items)
};

/// The templates and pictures that several features share.
class ConfigReferences final : public SingletonAsset<ConfigReferences> {
public:
    // Robots.
    Template<Robot> _robotTemplate;
    Template<AttackVisualization> _attackVisualizationTemplate;
    Template<> _robotExplosionVFX;
    // GetInvincibilityVFX returns this for MapTypes::Light and the next field for MapTypes::Dark.
    // Both have the same type, so the compiler does not notice a swap.
    Template<InvincibilityView> _spawnInvincibilityLightVFX;
    Template<InvincibilityView> _spawnInvincibilityDarkVFX;
    Template<> _fragMarkerTemplate;
    Template<> _invisibilityMarkerTemplate;
    Template<Projectile> _baseProjectileTemplate;
    Template<HitScanBullet> _hitScanProjectileTemplate;
    Template<ParticleSystem> _robotDestroyParticle;
    MaterialName _materialDamaged; ///< Shown while a robot blinks.
    Template<DetectAreaTargetMarker> DetectAreaTargetMarkerTemplate;
    Template<SpriteSlider> _spriteSliderTemplate;

    // What hangs on a robot.
    Template<DirectionMarker> _robotDirectionMarkerTemplate;
    Template<AmmoInfo> _ammoInfoTemplate;
    Template<AmmoMarker> _ammoMarkerTemplate;
    Template<HealthInfo> _healthInfoTemplate;
    Template<NicknameInfo> _nicknameInfoTemplate;
    Template<BatteryInfo> _batteryInfoTemplate;
    Sprite _healthSpritePlayer;
    Sprite _healthSpriteEnemy;

    // Matches.
    Template<HealthPack> _healthPackTemplate;
    Template<Battery> _batteryTemplate;
    Template<MatchEndRobotInfo> _matchEndRobotInfoTemplate;
    // Each team has two templates of one type, so only the field name tells the First variant from
    // the other.
    Template<TeamKillMarker> TeamAKillMarkerTemplateFirst;
    Template<TeamKillMarker> TeamAKillMarkerTemplate;
    Template<TeamKillMarker> TeamBKillMarkerTemplateFirst;
    Template<TeamKillMarker> TeamBKillMarkerTemplate;
    Template<TutorialManager> _tutorialManager;

    // The hangar.
    Template<EarnMarker> _earnMarkerTemplate;
    Template<MergeGridCell> _mergeGridCellTemplate;
    Template<MultyParticlesEffect> _sellVfxTemplate;
    Template<MultyParticlesEffect> _mergeVfxTemplate;
    Template<Boosters::Views::SlotView> _boosterSlotTemplate;
    Template<SkinItem> _skinItemTemplate;

    // Rewards.
    Template<BattlePassItem> _battlePassItemTemplate;
    Template<BattlePassItemInfoReward> _battlePassItemInfoRewardTemplate;
    // GetBattlePassIcon goes straight through this, so it has to refer to an asset before an icon
    // is asked for.
    Asset<CurrencyIconsConfig> _battlePassCurrencies;
    Sprite _battlePassIconRobotPart;
    Sprite _battlePassIconIncomeUpgrade;
    Template<BattlePassRewardClaimItem> _battlePassRewardClaimItemBig;
    Template<BattlePassRewardClaimItem> _battlePassRewardClaimItemSmall;
    // GetAttractionView returns this for MoneyType::Cash and the next field for MoneyType::Gems;
    // supporting a further currency takes both a new field and a new case there.
    Template<RewardAttractionView> _coinsAttractionView;
    Template<RewardAttractionView> _gemsAttractionView;

    // An unlisted currency gives an empty sprite here, whereas GetAttractionView throws for one it
    // does not know.
    Sprite GetBattlePassIcon(MoneyType currency) const { return _battlePassCurrencies->Get(currency); }
    // Returns a reference into this asset, so no template is copied; a value other than Light or
    // Dark fails.
    const Template<InvincibilityView>& GetInvincibilityVFX(MapTypes illumination) const;
    /// Throws for a currency other than cash and gems.
    const Template<RewardAttractionView>& GetAttractionView(MoneyType currency) const;

    // Names the fields a second time, so adding, renaming or removing one means changing this list
    // too.
    RECORD(ConfigReferences, (), _robotTemplate, _attackVisualizationTemplate, _robotExplosionVFX,
           _spawnInvincibilityLightVFX, _spawnInvincibilityDarkVFX, _fragMarkerTemplate, _invisibilityMarkerTemplate,
           _baseProjectileTemplate, _hitScanProjectileTemplate, _robotDestroyParticle, _materialDamaged,
           DetectAreaTargetMarkerTemplate, _spriteSliderTemplate, _robotDirectionMarkerTemplate, _ammoInfoTemplate,
           _ammoMarkerTemplate, _healthInfoTemplate, _nicknameInfoTemplate, _batteryInfoTemplate, _healthSpritePlayer,
           _healthSpriteEnemy, _healthPackTemplate, _batteryTemplate, _matchEndRobotInfoTemplate,
           TeamAKillMarkerTemplateFirst, TeamAKillMarkerTemplate, TeamBKillMarkerTemplateFirst, TeamBKillMarkerTemplate,
           _tutorialManager, _earnMarkerTemplate, _mergeGridCellTemplate, _sellVfxTemplate, _mergeVfxTemplate,
           _boosterSlotTemplate, _skinItemTemplate, _battlePassItemTemplate, _battlePassItemInfoRewardTemplate,
           _battlePassCurrencies, _battlePassIconRobotPart, _battlePassIconIncomeUpgrade, _battlePassRewardClaimItemBig,
           _battlePassRewardClaimItemSmall, _coinsAttractionView, _gemsAttractionView)
};

} // namespace QuorvexGames::Valdrune
