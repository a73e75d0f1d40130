#include "hangar/skins/ConfigSkin.h"

#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {

std::string ConfigSkin::SkinDescription() const {
    return Localize(_skinDescription);
}

const ConfigSkin& ConfigSkinManager::GetCurrentPlayerSkin() const {
    const std::string id = DataManager::Instance().CurrentSkinID;
    const auto found = std::ranges::find(_skinConfigs, id, [](const auto& skin) { return skin->_skinId; });
    return found == _skinConfigs.end() ? *_defaultSkin : **found;
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigSkin)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigSkinManager)
