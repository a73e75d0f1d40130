#pragma once

#include "core/behaviours/SingletonAsset.h"
#include "engine/render/Material.h"
#include "engine/render/recipe/RecipeNames.h"
#include "hangar/skins/SkinPicture.h"
#include "hangar/skins/SkinTypes.h"

namespace QuorvexGames::Valdrune {

class ConfigRobotPart;

class ConfigSkin final : public ConfigAsset {
public:
    std::string _skinId;          ///< As it is saved.
    std::string _skinDescription; ///< The translation key of its name.
    MaterialName _skinMaterial;
    SkinTypes _skinType = SkinTypes::Default;
    bool _isSkinForReward = false; ///< Unlocked by watching ads.
    std::string _hashName;         ///< The key under which those are counted.
    int _targetAdsAmount = 0;
    bool _isInAppSkin = false; ///< Sold in the shop, and not listed until then.

    std::string SkinDescription() const;
    /// What the parts take, for the robot and for its pictures alike: the skin's material, or with the default skin
    /// the part's own (where it has none, its model keeps its colours).
    MaterialPtr FinishOf(const ConfigRobotPart& part) const;
    /// Whether a node of a part's model is an ornament of that look: "skin_Dragon" or "skin_Dragon_horns".
    static bool IsOrnament(std::string_view node, SkinTypes type);
    /// The list's icon: the player's robot, as it would look wearing the skin.
    SkinPicture Icon() const;

    RECORD(ConfigSkin, (), _skinId, _skinDescription, _skinMaterial, _skinType, _isSkinForReward, _hashName,
           _targetAdsAmount, _isInAppSkin)
};

/// The catalogue of skins.
class ConfigSkinManager final : public SingletonAsset<ConfigSkinManager> {
public:
    Asset<ConfigSkin> _defaultSkin;
    std::vector<Asset<ConfigSkin>> _skinConfigs; ///< In the order they are listed.
    int _botsSkinsChance = 50;                   ///< Percent of matches in which bots wear skins.
    int _botsSkinsPercent = 50;                  ///< Percent of the bots that then do.
    float _adDelay = 0;                          ///< Seconds for which the ad buttons stay locked after an ad.

    /// The default skin when the saved one is not in the catalogue.
    const ConfigSkin& GetCurrentPlayerSkin() const;

    RECORD(ConfigSkinManager, (), _defaultSkin, _skinConfigs, _botsSkinsChance, _botsSkinsPercent, _adDelay)
};

} // namespace QuorvexGames::Valdrune
