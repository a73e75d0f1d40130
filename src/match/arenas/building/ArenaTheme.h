#pragma once

#include "data/GameEnums.h"
#include "engine/render/Lighting.h"
#include "engine/render/recipe/RecipeNames.h"
#include "engine/render/recipe/RecipeValues.h"

#include <map>

namespace QuorvexGames::Valdrune {

/// What cannot pass a tile.
enum class Obstacle { Everything, Robots, Nothing };
ENUM_NAMES(Obstacle, Everything, Robots, Nothing)

enum class PropTurn { Never, Quarters, Freely };
ENUM_NAMES(PropTurn, Never, Quarters, Freely)

/// A kind of thing that stands on tiles. Each copy picks its model, colour, turn and scale by chance.
struct ArenaProp {
    std::vector<ModelName> Models;
    std::vector<std::string> Colors; ///< For the models' colour "body".
    IVec2 Size{1, 1};                ///< Tiles. A long one is turned to fit its place on the map.
    Obstacle Stops = Obstacle::Everything;
    PropTurn Turn = PropTurn::Quarters;
    Interval Scale{1, 1};
    Color Glow = Color::Clear(); ///< The light that it throws on the ground; the alpha is its strength.
    float Chance = 1;            ///< Of a scattered one, on each tile.

    void Validate() const;

    RECORD(ArenaProp, (), Models, Colors, Size, Stops, Turn, Scale, Glow, Chance)
};

/// How a ground's two colours are mixed.
enum class GroundPattern { Clouds, Checker, Stripes, Paving, Planks };
ENUM_NAMES(GroundPattern, Clouds, Checker, Stripes, Paving, Planks)

struct ArenaGround {
    std::vector<Color> Colors;
    GroundPattern Pattern = GroundPattern::Clouds;
    float Depth = 0;                   ///< Below the floor. Robots cannot cross sunken ground, but shots can.
    std::optional<Color> Rim;          ///< A line along its edge: a kerb, or foam.
    Color Bank = Color::Hex(0x8A6444); ///< Its side, where the ground next to it is lower.
    Color Glow = Color::Clear();       ///< Makes it shine, and light the ground around.
    bool Square = false;               ///< Else its corners are rounded.
    bool Continues = false;            ///< Beyond the edge of the map, like a river or a road.
    std::vector<ArenaProp> Litter;     ///< Strewn over it, and in nobody's way.
    std::vector<ArenaProp> Scenery;    ///< Stands on it beyond the fence.

    void Validate() const;

    RECORD(ArenaGround, (), Colors, Pattern, Depth, Rim, Bank, Glow, Square, Continues, Litter, Scenery)
};

struct ArenaLight : Lighting {
    RECORD(ArenaLight, (), SunEuler, Sun, Sky, Ground, Rim)
};

/// What the letters of a tile map stand for; a file in assets/arenas/themes/.
struct ArenaTheme {
    MapTypes Illumination = MapTypes::Light;
    ArenaLight Light;
    PaletteRecipe Palette; ///< Replaces the models' own colours.

    std::map<std::string, ArenaGround> Grounds;
    std::map<std::string, ArenaProp> Props;
    std::string Outside; ///< The ground beyond the fence.
    ModelName Fence;     ///< A tile's length along x, with the arena to its -z.
    ModelName Post;      ///< Between those lengths.
    ModelName Wall;      ///< Breakable.
    ModelName Bush;

    void Validate() const;

    RECORD(ArenaTheme, (), Illumination, Light, Palette, Grounds, Props, Outside, Fence, Post, Wall, Bush)
};

} // namespace QuorvexGames::Valdrune
