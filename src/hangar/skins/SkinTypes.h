#pragma once

#include "engine/Forward.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// The look of a skin, which decides the ornaments that the parts show.
enum class SkinTypes {
    Default,
    Carbon,
    Cow,
    Dragon,
    Golden,
    Honey,
    Leopard,
    Military,
    MilitaryBit,
    Nano,
    Voronoi,
    Zaly,
    Angelic,
    Howl,
    Wasteland,
    Cyberpunk,
    Steampunk
};
ENUM_NAMES(SkinTypes, Default, Carbon, Cow, Dragon, Golden, Honey, Leopard, Military, MilitaryBit, Nano, Voronoi, Zaly,
           Angelic, Howl, Wasteland, Cyberpunk, Steampunk)

} // namespace QuorvexGames::Valdrune
