#pragma once

#include "match/arenas/building/ArenaTheme.h"

namespace QuorvexGames::Valdrune {

/// The letters that mean the same in every theme.
namespace Marks {
inline constexpr char Nothing = '.', Wall = 'x', Bush = '*', Tower = 'T';
inline constexpr char Spawn = 'S', SpawnA = 'A', SpawnB = 'B';
inline constexpr char Health = '+', Gem = 'g', Chest = 'c', Battery = 'b';
/// Those that robots have to reach.
inline constexpr std::string_view Markers = "SAB+gcb";
inline constexpr std::string_view Reserved = ".x*TSAB+gcb";
} // namespace Marks

/// A rectangle of tiles; `Max` lies just outside it.
struct TileArea {
    IVec2 Min, Max;

    IVec2 Size() const { return Max - Min; }
    bool Contains(IVec2 tile) const { return tile.x >= Min.x && tile.x < Max.x && tile.y >= Min.y && tile.y < Max.y; }
    TileArea Grown(int tiles) const { return {Min - tiles, Max + tiles}; }
    /// Row by row.
    std::vector<IVec2> Tiles() const;
    /// Covers the tiles that pass `test` with few rectangles, none larger than `largest`.
    std::vector<TileArea> Cover(const std::function<bool(IVec2)>& test, IVec2 largest = {1000, 1000}) const;
};

/// An arena as its file in assets/arenas/ draws it. Tiles count east and south from the north-west corner, and the
/// world's origin is in the middle of the map.
class ArenaPlan {
public:
    static constexpr float TileSize = 10;

    ArenaTheme Theme;
    std::vector<std::string> Ground, Things; ///< A letter for each tile, in rows from north to south.
    IVec2 Sight{};                           ///< Its picture looks at the tiles just south of this one.

    /// Throws, naming the file, when a letter means nothing or a marker is shut in.
    static ArenaPlan Load(std::string_view name);
    void Validate() const;

    IVec2 Size() const { return {int(Ground.front().size()), int(Ground.size())}; }
    TileArea Area() const { return {{}, Size()}; }
    /// Of a tile's north-west corner; fractions lie within the tile.
    Vec3 Position(Vec2 tile) const;
    Vec3 Center(TileArea area) const { return Position(Vec2(area.Min + area.Max) * 0.5f); }
    Vec3 Center(IVec2 tile) const { return Center(TileArea{tile, tile + 1}); }

    // These also answer for tiles beyond the map.
    const ArenaGround& GroundAt(IVec2 tile) const;
    char ThingAt(IVec2 tile) const { return Area().Contains(tile) ? Things[tile.y][tile.x] : Marks::Nothing; }
    const ArenaProp* PropAt(IVec2 tile) const;
    /// Of what never breaks.
    Obstacle ObstacleAt(IVec2 tile) const;

    std::vector<IVec2> Find(char thing) const;
    /// Where each copy of that prop stands.
    std::vector<TileArea> Footprints(char thing) const;
    /// The corners between four free tiles that a robot can walk to from the first spawn without breaking a wall.
    std::vector<IVec2> ReachableCorners() const;

private:
    bool IsFree(IVec2 tile) const;
};

} // namespace QuorvexGames::Valdrune
