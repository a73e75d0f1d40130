/*
 * Answers lookups in the booster configurations and refuses pack settings that could not be met.
 * Lookups go by booster type, by arena illumination or by pack size. The two `Validate` methods
 * check the extreme cases of the ranges, so whatever is picked between them also works.
 */
#include "boosters/config/ConfigBoosterManager.h"

#include "boosters/config/BoosterPackIconsConfig.h"
#include "core/text/LocalizationExtensions.h"
#include "engine/storage/DefineAsset.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune {

// Translated at each call; the configuration itself keeps only the key.
std::string ConfigBooster::BonusName() const {
    return Localize(_bonusName);
}

std::string ConfigBooster::BonusDescription() const {
    return Localize(_bonusDescription);
}

const Template<EMFieldItem>& EMFieldConfig::GetVFX(MapTypes illumination) const {
    switch (illumination) {
    case MapTypes::Light: return _lightVfx;
    case MapTypes::Dark: return _darkVfx;
    }
    // Reached only by a value outside the two cases.
    Fail("Config {} contains no vfx for {}", AssetName(), int(illumination));
}

void BoosterPackSettings::Validate() const {
    if (_distinctLots._min < 1 || _distinctLots._min > _distinctLots._max)
        Fail("_distinctLots must rise from 1 or more");
    // The most types at their least share is the tightest fit. With 4 types, 20% each takes 80%
    // and passes, while 30% would take 120% and is refused.
    if (_ratio.x < 0 || double(_ratio.x) * _distinctLots._max > 100)
        Fail("{} types of at least {}% each do not fit into a pack", _distinctLots._max, _ratio.x);
    // The fewest types at their greatest share is the hardest to fill. With 2 types, 50% each
    // gives exactly 100% and passes, while 40% would leave a fifth of the pack empty.
    if (double(_ratio.y) * _distinctLots._min < 100)
        Fail("{} types of at most {}% each do not fill a pack", _distinctLots._min, _ratio.y);
}

const ConfigBooster& ConfigBoosterManager::Get(BoosterType type) const {
    for (const Asset<ConfigBooster>& booster : _boosters)
        if (booster->_boosterType == type)
            return *booster;
    Fail("Config {} contains no booster {}", AssetName(), EnumName(type));
}

void ConfigBoosterManager::Validate() const {
    const auto types = std::ranges::count_if(_boosters, [](const Asset<ConfigBooster>& booster) {
        return booster->_boosterType != BoosterType::BonusAuxiliaryDrone;
    });
    // Compared with the upper end of the range, since a pack may ask for that many types.
    if (types < _packs._distinctLots._max)
        Fail("_packs asks for {} types, but a new player can get only {}", _packs._distinctLots._max, types);
}

Sprite BoosterPackIconsConfig::GetIcon(std::uint32_t size) const {
    const PackIcon* best = nullptr;
    // Takes the highest threshold that the size reaches: with 1, 10 and 50, a pack of 20 gets the
    // picture for 10. Of equal thresholds the later entry wins.
    for (const PackIcon& icon : _icons)
        if (icon._minThreshold <= size && (!best || icon._minThreshold >= best->_minThreshold))
            best = &icon;
    return best ? best->_icon : Sprite();
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBooster, QuorvexGames::Valdrune::ShieldConfig,
             QuorvexGames::Valdrune::EMFieldConfig, QuorvexGames::Valdrune::AuxiliaryDroneConfig,
             QuorvexGames::Valdrune::PyromancerConfig)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBoosterManager)
DEFINE_ASSET(QuorvexGames::Valdrune::BoosterPackIconsConfig)
