#pragma once

#include "engine/render/model/Model.h"
#include "match/arenas/building/GroundPainter.h"

#include <set>

namespace QuorvexGames::Valdrune {

/// The look of an arena: its ground, its props, its fence and the land beyond as far as any camera sees. It is the
/// same every time, and draws nothing from the game's generator.
class ArenaScenery {
public:
    /// The plan must outlive it.
    explicit ArenaScenery(const ArenaPlan& plan);

    /// All but the walls, the bushes and the tower, which take part in the game.
    void AddTo(GameObject& parent);
    /// The leaves for a patch of bushes, around its centre.
    void AddBushesTo(GameObject& parent, TileArea patch);
    /// Everything in `area`, at rest.
    Model Still(TileArea area);

private:
    struct Placed {
        const Model* Shown;
        Mat4 Pose;
        IVec2 Tile;
    };

    const Model& Themed(std::string_view model, const std::string& body = {});
    void Place(const Model& model, IVec2 tile, Vec3 position, float yaw = 0, float scale = 1);
    void PlaceProp(const ArenaProp& prop, TileArea area, float jitter = 0);
    void PlacePads();
    void PlaceFence();
    /// `density` scales each prop's chance.
    void PlaceOutskirts(TileArea land, float density);
    void StrewLitter(TileArea land);

    const ArenaPlan& _plan;
    TileArea _land;                       ///< The map and its surroundings.
    std::array<TileArea, 2> _sides;       ///< Beyond those to the west and the east, for wide windows.
    std::set<std::pair<int, int>> _taken; ///< Tiles of the land under props.
    Palette _palette;
    RandomGenerator _chance;
    GroundPainter _ground;
    std::map<std::pair<std::string, std::string>, Model> _models; ///< By name and colour.
    std::vector<Placed> _placed;
    std::size_t _placedOnLand = 0; ///< The first of `_placed`, before the sides.
};

} // namespace QuorvexGames::Valdrune
