#pragma once

#include "combat/parts/RobotPartLevelsData.h"
#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune {

class ConfigSkin;

/// A picture of a robot as it looks wearing a skin: its own parts, with the finish and the ornaments that the parts
/// take for that skin. Pictures of one skin and one robot share a name.
struct SkinPicture : Engine::Sprite {
    static SkinPicture Worn(const ConfigSkin& skin, const RobotPartLevelsData& robot);
};

} // namespace QuorvexGames::Valdrune
