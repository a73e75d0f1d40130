/*
 * Reads an arena's letters from its file, checks them against the theme and answers questions
 * about single tiles, areas and ways. Load joins the arena's file with its theme's and runs
 * Validate, on which the other methods rely: they index rows and look up grounds without checks of
 * their own. Both the colliders and the walkable corners rest on ObstacleAt, so a change there
 * moves the two together.
 */
#include "match/arenas/building/ArenaPlan.h"

#include "engine/storage/AssetFile.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Valdrune {

namespace {

struct ArenaFile {
    AssetFile<"arenas/themes/{}.json"> Theme;
    std::vector<std::string> Ground, Things;
    IVec2 Sight{};

    RECORD(ArenaFile, (), Theme, Ground, Things, Sight)
};

/// A flag for each tile of an area.
class TileSet {
public:
    explicit TileSet(TileArea area) : _area(area), _flags(std::size_t(area.Size().x * area.Size().y)) {}

    bool Contains(IVec2 tile) const { return _flags[IndexOf(tile)]; }
    void Add(IVec2 tile) { _flags[IndexOf(tile)] = true; }

private:
    // Counted from the area's own corner, so negative tiles work: from (-1, -1) and 5 wide, tile
    // (0, 1) has index 2 * 5 + 1 = 11. Nothing checks the range, so callers must stay inside the
    // area.
    std::size_t IndexOf(IVec2 tile) const { return (tile.y - _area.Min.y) * _area.Size().x + tile.x - _area.Min.x; }

    TileArea _area;
    std::vector<bool> _flags;
};

} // namespace

void ArenaProp::Validate() const {
    if (Models.empty())
        Fail("a prop needs a model");
}

void ArenaGround::Validate() const {
    if (Colors.size() != 2)
        Fail("a ground has two colours");
}

void ArenaTheme::Validate() const {
    if (!Grounds.contains(Outside))
        Fail("there is no ground \"{}\" for the outside", Outside);
    // PropAt looks props up by letter alone, so a prop with a reserved letter would turn that mark
    // into a prop. Other code reads letter[0] and counts on there being exactly one.
    for (const auto& [letter, prop] : Props)
        if (letter.size() != 1 || Marks::Reserved.find(letter) != std::string_view::npos)
            Fail("\"{}\" is not a letter that a prop may have", letter);
}

std::vector<IVec2> TileArea::Tiles() const {
    std::vector<IVec2> tiles;
    for (int y = Min.y; y < Max.y; ++y)
        for (int x = Min.x; x < Max.x; ++x)
            tiles.emplace_back(x, y);
    return tiles;
}

// Greedy: from the first tile not yet covered it grows east as far as it can, then south by whole
// rows. The rectangles never overlap, but they need not be the fewest possible.
std::vector<TileArea> TileArea::Cover(const std::function<bool(IVec2)>& test, IVec2 largest) const {
    std::vector<TileArea> areas;
    TileSet covered(*this);
    // The order matters: Contains shields the lookup in the set, which has no flags for tiles
    // outside the area.
    const auto isWanted = [&](IVec2 tile) { return Contains(tile) && !covered.Contains(tile) && test(tile); };
    for (const IVec2 first : Tiles()) {
        if (!isWanted(first))
            continue;
        TileArea area{first, first + 1};
        while (area.Size().x < largest.x && isWanted({area.Max.x, first.y}))
            ++area.Max.x;
        while (area.Size().y < largest.y &&
               std::ranges::all_of(TileArea{{first.x, area.Max.y}, {area.Max.x, area.Max.y + 1}}.Tiles(), isWanted))
            ++area.Max.y;
        for (const IVec2 tile : area.Tiles())
            covered.Add(tile);
        areas.push_back(area);
    }
    return areas;
}

ArenaPlan ArenaPlan::Load(std::string_view name) {
    const std::string path = fmt::format("arenas/{}.json", name);
    auto file = LoadRecord<ArenaFile>(path);
    ArenaPlan plan;
    plan.Theme = LoadRecord<ArenaTheme>(file.Theme.Path());
    plan.Ground = std::move(file.Ground);
    plan.Things = std::move(file.Things);
    plan.Sight = file.Sight;
    // Validate knows tiles but not the file, so the path is put in front of its message here.
    try {
        plan.Validate();
    } catch (const std::runtime_error& error) {
        Fail("{}: {}", path, error.what());
    }
    return plan;
}

void ArenaPlan::Validate() const {
    const auto isWhole = [this](const std::string& row) { return !row.empty() && row.size() == Ground[0].size(); };
    // Emptiness is tested first because isWhole reads Ground[0]. Things are measured against that
    // same row.
    if (Ground.empty() || Ground.size() != Things.size() || !std::ranges::all_of(Ground, isWhole) ||
        !std::ranges::all_of(Things, isWhole))
        Fail("Ground and Things must be rectangles of one size");

    const auto refuse = [](IVec2 tile, char letter, std::string_view fault) {
        Fail("the \"{}\" in row {}, column {} {}", letter, tile.y + 1, tile.x + 1, fault);
    };
    for (const IVec2 tile : Area().Tiles()) {
        if (const char ground = Ground[tile.y][tile.x]; !Theme.Grounds.contains({ground}))
            refuse(tile, ground, "is not a ground of the theme");
        if (!PropAt(tile) && Marks::Reserved.find(ThingAt(tile)) == std::string_view::npos)
            refuse(tile, ThingAt(tile), "is not a prop of the theme");
    }
    // A prop may lie turned: one of 2 by 3 tiles also fits 3 by 2. A drawing with a tile missing
    // yields a rectangle of another size and is refused.
    for (const auto& [letter, prop] : Theme.Props)
        for (const TileArea area : Footprints(letter[0]))
            if (area.Size() != prop.Size && area.Size() != IVec2(prop.Size.y, prop.Size.x))
                refuse(area.Min, letter[0], fmt::format("needs {} by {} tiles", prop.Size.x, prop.Size.y));

    // Only after the letters are checked, since the search looks up the ground of tiles and would
    // fail on an unknown one without naming its place.
    const std::vector<IVec2> corners = ReachableCorners();
    // One reachable corner of the marker's four is enough, as it proves that a free block of 2 by
    // 2 tiles includes the marker.
    for (const char marker : Marks::Markers)
        for (const IVec2 tile : Find(marker))
            if (std::ranges::none_of(corners,
                                     [tile](IVec2 corner) { return TileArea{tile, tile + 2}.Contains(corner); }))
                refuse(tile, marker, "cannot be reached by a way two tiles wide");
}

Vec3 ArenaPlan::Position(Vec2 tile) const {
    // Rows count southwards while z grows northwards, hence the minus: on a map of 40 by 60 tiles,
    // tile (0, 0) lies at (-200, 0, 300).
    const Vec2 offset = (tile - Vec2(Size()) * 0.5f) * TileSize;
    return {offset.x, 0, -offset.y};
}

const ArenaGround& ArenaPlan::GroundAt(IVec2 tile) const {
    const IVec2 nearest = glm::clamp(tile, {}, Size() - 1);
    const ArenaGround& ground = Theme.Grounds.at({Ground[nearest.y][nearest.x]});
    // Beyond the map, the ground of the nearest edge tile goes on if it is one that continues;
    // otherwise the theme's outside ground takes over.
    return nearest == tile || ground.Continues ? ground : Theme.Grounds.at(Theme.Outside);
}

const ArenaProp* ArenaPlan::PropAt(IVec2 tile) const {
    const auto found = Theme.Props.find({ThingAt(tile)});
    return found == Theme.Props.end() ? nullptr : &found->second;
}

Obstacle ArenaPlan::ObstacleAt(IVec2 tile) const {
    // What the prop stops outranks the ground. A prop that stops nothing falls through, so on
    // sunken ground the tile still stops robots.
    if (const ArenaProp* prop = PropAt(tile); prop && prop->Stops != Obstacle::Nothing)
        return prop->Stops;
    return !Area().Contains(tile) || GroundAt(tile).Depth > 0 ? Obstacle::Robots : Obstacle::Nothing;
}

bool ArenaPlan::IsFree(IVec2 tile) const {
    return ObstacleAt(tile) == Obstacle::Nothing && ThingAt(tile) != Marks::Wall && ThingAt(tile) != Marks::Tower;
}

std::vector<IVec2> ArenaPlan::Find(char thing) const {
    std::vector<IVec2> tiles = Area().Tiles();
    std::erase_if(tiles, [&](IVec2 tile) { return ThingAt(tile) != thing; });
    return tiles;
}

std::vector<TileArea> ArenaPlan::Footprints(char thing) const {
    const IVec2 size = Theme.Props.at({thing}).Size;
    // The limit is a square of the longer side, so that a turned copy fits and copies in line are
    // split. Two props of 2 by 1, one above the other, merge into 2 by 2, which Validate refuses.
    return Area().Cover([&](IVec2 tile) { return ThingAt(tile) == thing; }, IVec2(std::max(size.x, size.y)));
}

std::vector<IVec2> ArenaPlan::ReachableCorners() const {
    std::vector<IVec2> corners;
    // Corners run from 0 up to and including the map's size, one more each way than tiles, so the
    // set needs the extra margin.
    TileSet seen(Area().Grown(1));
    const auto visit = [&](IVec2 corner) {
        if (seen.Contains(corner))
            return;
        seen.Add(corner);
        // Tiles beyond the map are never free, so corners on its edge fail here and the search
        // can't leave the map.
        if (std::ranges::all_of(TileArea{corner - 1, corner + 1}.Tiles(), [this](IVec2 tile) { return IsFree(tile); }))
            corners.push_back(corner);
    };

    std::vector<IVec2> spawns = Find(Marks::Spawn);
    // Team A's spawns stand in when there are no general ones; a map with only B marks is refused.
    if (spawns.empty() && (spawns = Find(Marks::SpawnA)).empty())
        Fail("there is no spawn");
    for (const IVec2 corner : TileArea{spawns.front(), spawns.front() + 2}.Tiles())
        visit(corner);
    // The list is both the result and the queue, and visit appends to it during the loop. An index
    // stays valid when the vector grows, which an iterator would not.
    for (std::size_t i = 0; i < corners.size(); ++i)
        for (const IVec2 step : {IVec2(1, 0), IVec2(-1, 0), IVec2(0, 1), IVec2(0, -1)})
            visit(corners[i] + step);
    return corners;
}

} // namespace QuorvexGames::Valdrune
