/*
 * Splits the shared tuning into groups of plain values, which ConfigSettings combines by
 * inheriting from them. The groups have no behaviour: choosing between variants and checking lists
 * is done in ConfigSettings. Since all groups end up in one object, a field name should occur in
 * just one of them, or its plain use through ConfigSettings becomes ambiguous. ExplosionSettings
 * and FontPreset are not bases but serve as field types inside the groups.
 */
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Template.h"
#include "engine/storage/Record.h"
#include "engine/tween/Ease.h"

namespace QuorvexGames::Engine {
// Placed in the Engine namespace because ForceMode belongs there; ExplosionSettings below has a
// field of this type in its record.
ENUM_NAMES(ForceMode, Force, Impulse, VelocityChange, Acceleration)
}

// The fields of `ConfigSettings`, by subject. Durations and delays are seconds, and a range is (least, most).
namespace QuorvexGames::Valdrune {

// Declared only, so that GemSettings can hold templates of both without including their headers.
class Destructible;
class Gem;

// The numbers are explicit and have a gap, so a value cannot serve as an array index. A further
// shape has to be added to ENUM_NAMES as well.
enum class RobotDetectAreaType { Sphere = 0, Box = 10 };
ENUM_NAMES(RobotDetectAreaType, Sphere, Box)

/// The push that throws the pieces of something apart.
struct ExplosionSettings {
    float explosionForce = 0;
    Vec3 explosionPosition; ///< Added to the position of what explodes.
    float explosionRadius = 0;
    float upwardsModifier = 0;
    // Decides how explosionForce is to be read, so changing the mode means tuning that number
    // again.
    ForceMode mode = ForceMode::Force;

    RECORD(ExplosionSettings, (), explosionForce, explosionPosition, explosionRadius, upwardsModifier, mode)
};

/// How a text is finished.
struct FontPreset {
    float Outline = 0; ///< Its width, in canvas units.
    Color OutlineColor = Color::Black();

    RECORD(FontPreset, (), Outline, OutlineColor)
};

// All the switches start as false, so an object that nothing has filled in has none of them on.
struct DeveloperSettings {
    bool _godmode = false; ///< The player's robot takes no damage.
    bool _isDebugMenuEnabled = false;
    bool _loopGameAfterTutorial = false; ///< For demonstrations: forgets the player and restarts after the tutorial.
    bool _forceSkipTutorial = false;
    bool _buyPartsForFree = false;
    bool _oneHitKill = false;
    // Unsigned, so unlike the experience below it cannot hold a negative amount.
    std::uint32_t _debugMoneyAmount = 1000000;
    int _debugExpAmount = 1000;

    // ConfigSettings takes these fields over by naming DeveloperSettings in the base list of its
    // own RECORD; the other groups work the same way.
    RECORD(DeveloperSettings, (), _godmode, _isDebugMenuEnabled, _loopGameAfterTutorial, _forceSkipTutorial,
           _buyPartsForFree, _oneHitKill, _debugMoneyAmount, _debugExpAmount)
};

// The kinds of unit are mixed here: seconds, a percentage, a distance and plain counts stand side
// by side, so check a field's unit before changing it.
struct MatchSettings {
    int _amountOfRobotsForMatch = 8; ///< The player's included.
    IVec2 _robotPartsScoreOffsetFromPlayer;
    float _matchDuration = 120; ///< Of a deathmatch.
    // Off at first although the duration below already holds 3 seconds, so a duration above zero
    // does not mean that there is a countdown.
    bool _useMatchCountdown = false;
    float _matchCountdownDuration = 3;
    Ease _matchCountdownEase = Ease::Linear;
    // A percentage rather than a fraction: 50 stands for one half, and 0.5 would be half a
    // percent.
    float _healthPackHealPercent = 50;
    // Least 5 and most 10 seconds, in that order.
    Vec2 _healthPackSpawnDurationRange{5, 10};
    float _assistDuration = 30;                       ///< How long a hit counts towards an assist.
    // GetRandomEnemyDestroyedComment draws from this list, and Validate demands at least one
    // entry.
    std::vector<std::string> _enemyDestroyedComments; ///< Translation keys.
    float _respawnClearRadius = 20;                   ///< A respawn point with no enemy this near is safe.
    int _moneyPerKill = 200;
    float _endMatchDelay = 0; ///< From the end of a match to its result window.
    float _gameplayUiFadeOutDuration = 0;

    RECORD(MatchSettings, (), _amountOfRobotsForMatch, _robotPartsScoreOffsetFromPlayer, _matchDuration,
           _useMatchCountdown, _matchCountdownDuration, _matchCountdownEase, _healthPackHealPercent,
           _healthPackSpawnDurationRange, _assistDuration, _enemyDestroyedComments, _respawnClearRadius, _moneyPerKill,
           _endMatchDelay, _gameplayUiFadeOutDuration)
};

// The plain numbers in this group all start at 0, so useful values have to come from the
// configuration.
struct GemSettings {
    // The type is written with its namespace because the member itself takes the name Gem inside
    // this struct.
    Template<Valdrune::Gem> Gem;
    Template<Destructible> Chest;
    int GemsOpeningMap = 0; ///< The first map level with gems.
    int ChestOpeningMap = 0;
    // Whole seconds, as this is an int, while the other durations in this group are floats and can
    // hold fractions.
    int GemRespawnDuration = 0;
    int MaxGems = 0; ///< On the map at once.
    float DistanceBetweenGems = 0;
    float RobotCheckRadius = 0; ///< A point with no robot this near is free.
    Vec2 ChestRotationRange;    ///< Degrees.

    // The gems that a chest throws out.
    int MinGemsCountFromChest = 0;
    // Forms a range with the field above, kept as two whole numbers instead of a Vec2 because gems
    // are counted.
    int MaxGemsCountFromChest = 0;
    float MovementDistance = 0;
    float JumpPower = 0;
    int JumpsCount = 0;
    float JumpDuration = 0;
    Ease JumpAnimationEase = Ease::Linear;
    float SpeedOfFollowingPlayer = 0;

    // The counter on the battle screen.
    float FadeDuration = 0;
    // A factor, so 1 would leave the size alone and 1.1 make it a tenth larger.
    float BounceScaleMultiplier = 0;
    float BounceDuration = 0;
    float DelayBeforeDisappear = 0;
    float DelayBeforeAddingAnimation = 0;
    float DelayBetweenBounces = 0;
    float AddingDurationInMenu = 0;

    RECORD(GemSettings, (), Gem, Chest, GemsOpeningMap, ChestOpeningMap, GemRespawnDuration, MaxGems,
           DistanceBetweenGems, RobotCheckRadius, ChestRotationRange, MinGemsCountFromChest, MaxGemsCountFromChest,
           MovementDistance, JumpPower, JumpsCount, JumpDuration, JumpAnimationEase, SpeedOfFollowingPlayer,
           FadeDuration, BounceScaleMultiplier, BounceDuration, DelayBeforeDisappear, DelayBeforeAddingAnimation,
           DelayBetweenBounces, AddingDurationInMenu)
};

// Covers a robot from its spawn through damage and healing to its debris, and the detection of
// targets, where the player and the bots are tuned apart.
struct RobotSettings {
    bool _useRobotSpawnDropAnimation = false;
    ExplosionSettings _robotExplosionSettings;
    float _invicibilityAfterSpawnDuration = 3;
    float _damageBlinkDuration = 0.2f;
    float _damageBlinkCooldown = 0.2f;
    Curve _destoyedScaleTweenCurve; ///< Of debris as it shrinks away.
    // Delay and duration add up: with the initial 1 and 1, the shrinking ends 2 seconds after it
    // was requested.
    float _destroyedScaleTweenDelay = 1;
    float _destroyedScaleTweenDuration = 1;
    // A rate in percent, not in health points: at 25, four seconds make up 100 percent, on top of
    // the delay below.
    float _selfHealPercentPerSecond = 25;
    float _selfHealDelayAfterDamage = 2;
    int _wallsBounceChannel = 0; ///< The feedback channel of the walls' scale shakers.
    bool _useFlashForWalls = false;
    float _wallFlashDuration = 0;

    // Target detection.
    RobotDetectAreaType _detectAreaType = RobotDetectAreaType::Sphere;
    // A sphere needs a radius and a box a size, so both are stored and _detectAreaType tells which
    // shape is meant. The player's pair and the bots' pair start out equal and can be changed
    // separately.
    float _detectRadiusPlayer = 4.5f;
    Vec3 _detectSizePlayer{10};
    bool _useDetectRangeVisualisation = false;
    float _detectRadiusAI = 4.5f;
    Vec3 _detectSizeAI{10};
    Vec2 _AiShootingBlockDurationRange; ///< A bot hesitates this long before it shoots.

    RECORD(RobotSettings, (), _useRobotSpawnDropAnimation, _robotExplosionSettings, _invicibilityAfterSpawnDuration,
           _damageBlinkDuration, _damageBlinkCooldown, _destoyedScaleTweenCurve, _destroyedScaleTweenDelay,
           _destroyedScaleTweenDuration, _selfHealPercentPerSecond, _selfHealDelayAfterDamage, _wallsBounceChannel,
           _useFlashForWalls, _wallFlashDuration, _detectAreaType, _detectRadiusPlayer, _detectSizePlayer,
           _useDetectRangeVisualisation, _detectRadiusAI, _detectSizeAI, _AiShootingBlockDurationRange)
};

/// The result windows and the kill feed.
struct ResultScreenSettings {
    // GetFontMaterialPresetByPlayerStatus returns this for the player and the next field for the
    // others.
    FontPreset _playerFontMaterialPreset;
    FontPreset _defaultFontMaterialPreset;
    // Validate does not look at the length of this list, so code that indexes it has to check the
    // bound.
    std::vector<FontPreset> _fontMaterialPresetsOfPlaces;
    Color _playerBgColor;
    Color _playerBgUserIconColor;
    Color _playerBgCup;
    Color _robotRatingDefaultColor;
    // Channels run from 0 to 1; these equal 255, 235 and 4 on a scale of 255.
    Color _robotRatingPlayerColor{1, 0.92156863f, 0.015686275f};
    // GetFontSizeByPlayerStatus returns 50 for the player and 36 for a bot, unless the
    // configuration changes them.
    float _playerFontSize = 50;
    float _botFontSize = 36;
    Color _colorForPositiveCupsAmount;
    // GetColorByCupsAmount uses this below zero, unless its caller passes true for
    // notToChangeColorForNegativeCups, which selects the next field instead.
    Color _colorForNegativeCupsAmount;
    Color _defaultColorForNegativeCupsAmount;
    Color _colorForZeroCupsAmount;
    // Selected by GetKillFeedColorByPlayerState, with the next field for a bot.
    Color _colorKillFeedForPlayer;
    Color _colorKillFeedForBot;
    Color _playerColorAlpha; ///< Of these two only the alpha counts.
    Color _defaultColorAlpha;

    float _winScreenSkipRewardButtonDelay = 2;
    float _stepDelay = 0;
    float _itemAnimationDuration = 0;
    float _currencyAddingDelay = 0;
    float _currencyAddingAnimationDuration = 0;
    Ease _victoryViewAnimationEase = Ease::Linear;
    float _itemDepthOnAnimationStart = 0;
    float _continueButtonFadeInDelay = 0;
    float _continueButtonFadeInDuration = 0;
    // A whole factor, so 2 doubles a reward but 1.5 cannot be set. It starts at 0, which makes a
    // product 0 until the configuration supplies a value.
    int _victoryRewardMultiplier = 0;

    RECORD(ResultScreenSettings, (), _playerFontMaterialPreset, _defaultFontMaterialPreset,
           _fontMaterialPresetsOfPlaces, _playerBgColor, _playerBgUserIconColor, _playerBgCup, _robotRatingDefaultColor,
           _robotRatingPlayerColor, _playerFontSize, _botFontSize, _colorForPositiveCupsAmount,
           _colorForNegativeCupsAmount, _defaultColorForNegativeCupsAmount, _colorForZeroCupsAmount,
           _colorKillFeedForPlayer, _colorKillFeedForBot, _playerColorAlpha, _defaultColorAlpha,
           _winScreenSkipRewardButtonDelay, _stepDelay, _itemAnimationDuration, _currencyAddingDelay,
           _currencyAddingAnimationDuration, _victoryViewAnimationEase, _itemDepthOnAnimationStart,
           _continueButtonFadeInDelay, _continueButtonFadeInDuration, _victoryRewardMultiplier)
};

// Timing and look of menu animations. Many of these start with usable values; a delay that starts
// at 0 means no wait.
struct MenuSettings {
    // The battle pass.
    float _claimPopupBackgroundTargetAlpha = 0.3f;
    float _claimPopupTweenDurationFadeIn = 0.3f;
    float _claimPopupTweenDurationScaleItems = 0.5f;
    float _claimPopupTweenDurationScaleClaimButton = 0.5f;
    float _claimPopupTweenDurationBounceClaimButton = 0.5f;
    // A scale and not a length: 1.1 is a tenth larger than normal.
    float _claimPopupTweenSizeBounceClaimButton = 1.1f;
    // OutBounce ends a movement with a few shrinking rebounds, while the InOutSine used for the
    // button's bounce starts and stops gently.
    Ease _claimPopupScaleItemsEase = Ease::OutBounce;
    Ease _claimPopupScaleClaimButtonEase = Ease::OutBounce;
    Ease _claimPopupBounceClaimButtonEase = Ease::InOutSine;
    float _claimPopupTweenDurationFadeOut = 0.5f;
    float _firstBpRewardPointerDelay = 0;
    int _battlePassButtonBounceAmount = 2;
    float _battlePassButtonBounceScale = 1.1f;
    float _battlePassButtonBounceDuration = 0.5f;
    float _battlePassButtonBounceIdleTime = 5;
    std::string _battlePassButtonNewContentText = "CLAIM YOUR REWARD";
    std::string _battlePassButtonMaxExperienceText = "MAX";
    int _battlePassOnEnterNumOfItemsOffset = 3;
    float _rewardAmountAddingDuration = 0;
    float _claimItemsForRewardBounceScaleMultiplier = 1.1f;
    float _claimItemsForRewardBounceDuration = 1.5f;
    Ease _claimItemsForRewardBounceEase = Ease::InOutQuad;

    // The buttons of the hangar and of the booster slots.
    float _hangarButtonTweenPositionOffset = 125;
    float _hangarButtonTweenDuration = 0.5f;
    Ease _hangarButtonTweenEase = Ease::Linear;
    float _delayBetweenSwitchingStates = 0;
    float _showNewStateDelay = 0;
    // The way back has its own duration and ease. It starts at 0, which is instant, against half a
    // second for the way out, so changing one does not change the other.
    float _hangarButtonRevertTweenDuration = 0;
    Ease _hangarButtonRevertTweenEase = Ease::Linear;

    // The switches of the settings window.
    std::vector<Color> _toggleColors; ///< Off, then on.
    // Applies to the change between the two colours above; 0 makes it immediate.
    float _toggleTransitionDuration = 0;

    // A misspelt name here stops the build, so a renamed field has to be changed in both places at
    // once.
    RECORD(MenuSettings, (), _claimPopupBackgroundTargetAlpha, _claimPopupTweenDurationFadeIn,
           _claimPopupTweenDurationScaleItems, _claimPopupTweenDurationScaleClaimButton,
           _claimPopupTweenDurationBounceClaimButton, _claimPopupTweenSizeBounceClaimButton, _claimPopupScaleItemsEase,
           _claimPopupScaleClaimButtonEase, _claimPopupBounceClaimButtonEase, _claimPopupTweenDurationFadeOut,
           _firstBpRewardPointerDelay, _battlePassButtonBounceAmount, _battlePassButtonBounceScale,
           _battlePassButtonBounceDuration, _battlePassButtonBounceIdleTime, _battlePassButtonNewContentText,
           _battlePassButtonMaxExperienceText, _battlePassOnEnterNumOfItemsOffset, _rewardAmountAddingDuration,
           _claimItemsForRewardBounceScaleMultiplier, _claimItemsForRewardBounceDuration,
           _claimItemsForRewardBounceEase, _hangarButtonTweenPositionOffset, _hangarButtonTweenDuration,
           _hangarButtonTweenEase, _delayBetweenSwitchingStates, _showNewStateDelay, _hangarButtonRevertTweenDuration,
           _hangarButtonRevertTweenEase, _toggleColors, _toggleTransitionDuration)
};

} // namespace QuorvexGames::Valdrune
