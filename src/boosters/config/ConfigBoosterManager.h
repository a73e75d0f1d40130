#pragma once

#include "boosters/config/ConfigBooster.h"
#include "core/behaviours/SingletonAsset.h"
#include "data/config/IntRange.h"

namespace QuorvexGames::Valdrune {

/// How a pack is split among booster types.
struct BoosterPackSettings {
    IntRange _distinctLots{2, 4}; ///< How many types it holds.
    Vec2 _ratio{20, 50};          ///< The least and the most that one type gets, in percent of the pack.

    /// Refuses shares that cannot add up to a pack.
    void Validate() const;

    RECORD(BoosterPackSettings, (), _distinctLots, _ratio)
};

class ConfigBoosterManager final : public SingletonAsset<ConfigBoosterManager> {
public:
    BoosterPackSettings _packs;
    std::vector<Asset<ConfigBooster>> _boosters; ///< In the order of their cards.
    float _inactiveSlotsAlphaInGameplay = 0;
    float _delayForBoostersTutorialInMath = 0; ///< Seconds from a match's start to the hint.
    Color _activeBoosterSlotFrameColor, _inActiveBoosterSlotFrameColor;
    float _usedBoosterSlotIconAlpha = 0;

    /// The first of that type. Throws when there is none.
    const ConfigBooster& Get(BoosterType type) const;
    Color GetBoosterSlotColor(bool isActive) const {
        return isActive ? _activeBoosterSlotFrameColor : _inActiveBoosterSlotFrameColor;
    }

    /// Refuses packs of more types than a new player can get.
    void Validate() const;

    RECORD(ConfigBoosterManager, (), _packs, _boosters, _inactiveSlotsAlphaInGameplay, _delayForBoostersTutorialInMath,
           _activeBoosterSlotFrameColor, _inActiveBoosterSlotFrameColor, _usedBoosterSlotIconAlpha)
};

} // namespace QuorvexGames::Valdrune
