/*
 * Authored numbers, sprites and colours for the hangar, gathered in one asset. The fields are
 * public and read directly, except that the look of a booster slot is better asked of the two
 * getters, which choose between the active and passive variants by the booster's action type.
 */
#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"
#include "engine/tween/Ease.h"

namespace QuorvexGames::Valdrune {

/// The hangar window and its booster slots.
class ConfigHangarManager final : public SingletonAsset<ConfigHangarManager> {
public:
    int _boosterSlotsAmount = 3;
    int _lastBoosterSlotUnlockPrice = 10000;
    int _buyBoostersForGemsAmount = 3;
    int _buyBoostersForGemsPrice = 3;
    int _buyBoostersForAdAmount = 3;
    float _robotViewRotationSensitivity = 25;
    float _robotViewRotationSmoothing = 15;

    // The opening of a booster pack; durations are seconds.
    float _gachaBackgroundAlphaEndValue = 0;
    // The pack opening's numbers default to 0, so useful timings have to come from the authored
    // asset.
    float _gachaFadeOutDuration = 0;
    float _gachaBounceScaleMultiplier = 0;
    float _gachaBounceDuration = 0;
    float _gachaBackgroundFadeInDuration = 0;
    float _gachaBackgroundFadeOutDuration = 0;
    float _skipAnimationSpeed = 0;
    float _gachaButtonsFadeInDuration = 0;
    float _gachaButtonsFadeOutDuration = 0;
    Ease _ease = Ease::Linear;

    bool _setUnlockedBoostersTest = false;
    std::vector<BoosterType> _unlockedBoostersTest;
    // Two pairs, a sprite and a frame colour for each action type. The getters below pick from
    // them, so a further type needs a field in both pairs and a case in both getters.
    Sprite _slotSpriteForActiveBooster;
    Sprite _slotSpriteForPassiveBooster;
    Color _frameColorForActiveBooster;
    Color _frameColorForPassiveBooster;
    float _tabsSwitchingAnimationSpeed = 0;
    float _skinChangeDelay = 0;

    // Whatever is not `Active` gets the passive sprite, including an action type added later. The
    // reference points into this asset and is valid only as long as the asset lives.
    const Sprite& GetBoosterBackgroundSpriteByType(BoosterActionType type) const {
        return type == BoosterActionType::Active ? _slotSpriteForActiveBooster : _slotSpriteForPassiveBooster;
    }
    // Gives a colour, not a sprite, and by value, so the result does not depend on the asset's
    // lifetime. It splits the types as the sprite getter does, which keeps frame and background in
    // step.
    Color GetBoosterFrameSpriteByType(BoosterActionType type) const {
        return type == BoosterActionType::Active ? _frameColorForActiveBooster : _frameColorForPassiveBooster;
    }

    // Follows the order of declaration, which makes a forgotten field easy to spot.
    RECORD(ConfigHangarManager, (), _boosterSlotsAmount, _lastBoosterSlotUnlockPrice, _buyBoostersForGemsAmount,
           _buyBoostersForGemsPrice, _buyBoostersForAdAmount, _robotViewRotationSensitivity,
           _robotViewRotationSmoothing, _gachaBackgroundAlphaEndValue, _gachaFadeOutDuration,
           _gachaBounceScaleMultiplier, _gachaBounceDuration, _gachaBackgroundFadeInDuration,
           _gachaBackgroundFadeOutDuration, _skipAnimationSpeed, _gachaButtonsFadeInDuration,
           _gachaButtonsFadeOutDuration, _ease, _setUnlockedBoostersTest, _unlockedBoostersTest,
           _slotSpriteForActiveBooster, _slotSpriteForPassiveBooster, _frameColorForActiveBooster,
           _frameColorForPassiveBooster, _tabsSwitchingAnimationSpeed, _skinChangeDelay)
};

} // namespace QuorvexGames::Valdrune
