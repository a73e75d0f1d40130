#pragma once

#include "combat/parts/RobotPartLevelsData.h"
#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Engine {
struct ModelPicture;
}

namespace QuorvexGames::Valdrune {

class ConfigSkin;

/// A picture of a robot as it looks wearing a skin: its own parts, with the finish and the ornaments that the parts
/// take for that skin. Pictures of one skin and one robot share a name.
struct SkinPicture : Engine::Sprite {
    static SkinPicture Worn(const ConfigSkin& skin, const RobotPartLevelsData& robot);
    /// What it shows: the bottom, the top and the guns, in the order the robot factory fits them.
    static ModelPicture Dressed(const ConfigSkin& skin, const RobotPartLevelsData& robot);
};

} // namespace QuorvexGames::Valdrune
