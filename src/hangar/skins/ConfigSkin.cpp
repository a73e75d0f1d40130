/*
 * Turns a skin's settings into what the robot wears: the material for a part, the test for
 * ornament nodes and the icon, and looks up the saved skin in the catalogue.
 */
#include "hangar/skins/ConfigSkin.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/storage/DefineAsset.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune {

std::string ConfigSkin::SkinDescription() const {
    return Localize(_skinDescription);
}

MaterialPtr ConfigSkin::FinishOf(const ConfigRobotPart& part) const {
    const MaterialName& chosen = _skinType == SkinTypes::Default ? part._defaultMaterial : _skinMaterial;
    return chosen ? Material::Named(chosen) : nullptr;
}

// The underscore after the name keeps longer names apart: "skin_Dragonfly" is no ornament of
// Dragon, since "fly" follows.
bool ConfigSkin::IsOrnament(std::string_view node, SkinTypes type) {
    const std::string name = "skin_" + EnumName(type);
    return node == name || (node.starts_with(name) && node.substr(name.size()).starts_with('_'));
}

// Reads the fitted parts at the time of the call, so a picture taken before a merge may show older
// parts.
SkinPicture ConfigSkin::Icon() const {
    return SkinPicture::Worn(*this, ConfigMergeSettings::Instance().GetPlayerRobotConfig());
}

const ConfigSkin& ConfigSkinManager::GetCurrentPlayerSkin() const {
    const std::string id = DataManager::Instance().CurrentSkinID;
    const auto found = std::ranges::find(_skinConfigs, id, [](const auto& skin) { return skin->_skinId; });
    return found == _skinConfigs.end() ? *_defaultSkin : **found;
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigSkin)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigSkinManager)
