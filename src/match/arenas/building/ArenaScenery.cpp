#include "match/arenas/building/ArenaScenery.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/scene/GameObject.h"

namespace QuorvexGames::Valdrune {

namespace {

/// The tiles that the tallest screen shows beyond the map: to the west and north, and to the east and south.
constexpr IVec2 MarginBefore{5, 15}, MarginAfter{5, 6};
/// What the widest window shows besides to the west and the east. Its scenery is placed after the rest, so that the
/// rest stays as it was; it is sparser and without litter, to keep a wide frame within its budget.
constexpr int WideMargin = 14;
constexpr float SidesDensity = 0.45f;
/// Of the merged scenery: smaller ones are culled more closely but cost more draws. A 16:9 battle keeps both within
/// the budget with these; the pictures, which are one draw, keep the squares they were made with.
constexpr float SquareSize = 46, PictureSquareSize = 40;
constexpr float LampReach = 24, GroundGlowReach = 16;

bool Moves(const Model& model) {
    return std::ranges::any_of(model.Nodes, [](const Model::Node& node) { return !node.Motions.empty(); });
}

} // namespace

ArenaScenery::ArenaScenery(const ArenaPlan& plan)
    : _plan(plan),
      _land{-MarginBefore, plan.Size() + MarginAfter},
      _sides{TileArea{{_land.Min.x - WideMargin, _land.Min.y}, {_land.Min.x, _land.Max.y}},
             TileArea{{_land.Max.x, _land.Min.y}, {_land.Max.x + WideMargin, _land.Max.y}}},
      _ground(plan) {
    for (const auto& [name, text] : plan.Theme.Palette)
        _palette[name] = Swatch::Parse(text, _palette);

    for (const auto& [letter, prop] : plan.Theme.Props)
        for (const TileArea area : plan.Footprints(letter[0]))
            PlaceProp(prop, area);
    PlacePads();
    PlaceFence();
    const auto dress = [&](TileArea land, float density) {
        PlaceOutskirts(land, density);
        if (density == 1)
            StrewLitter(land);
        for (const IVec2 tile : land.Tiles())
            if (const Color glow = plan.GroundAt(tile).Glow; glow.A > 0)
                _ground.AddLamp(plan.Center(tile), glow, GroundGlowReach);
    };
    dress(_land, 1);
    _placedOnLand = _placed.size();
    for (const TileArea& side : _sides)
        dress(side, SidesDensity);
}

const Model& ArenaScenery::Themed(std::string_view model, const std::string& body) {
    const std::pair key{std::string(model), body};
    if (!_models.contains(key)) {
        Palette colors = _palette;
        if (!body.empty())
            colors["body"] = Swatch::Parse(body, _palette);
        _models.emplace(key, Model::Build(model, colors));
    }
    return _models.at(key);
}

void ArenaScenery::Place(const Model& model, IVec2 tile, Vec3 position, float yaw, float scale) {
    _placed.push_back({&model, Placement(position, FromEuler({0, yaw, 0}), Vec3(scale)), tile});
}

void ArenaScenery::PlaceProp(const ArenaProp& prop, TileArea area, float jitter) {
    const auto pick = [this](const auto& choices) { return choices[_chance.Range(0, int(choices.size()))]; };
    const ModelName model = pick(prop.Models);
    const std::string body = prop.Colors.empty() ? "" : pick(prop.Colors);

    float yaw = area.Size() == prop.Size ? 0 : 90;
    Vec3 position = _plan.Center(area) - Axis::Up * _plan.GroundAt(area.Min).Depth;
    if (prop.Turn == PropTurn::Quarters) {
        yaw += float(_chance.Range(0, 4) * (prop.Size.x == prop.Size.y ? 90 : 180));
    } else if (prop.Turn == PropTurn::Freely) {
        yaw = _chance.Range(0.0f, 360.0f);
        const Vec2 offset = _chance.InsideUnitCircle() * jitter;
        position += Vec3(offset.x, 0, offset.y);
    }
    Place(Themed(model, body), area.Min, position, yaw, prop.Scale.Pick(_chance));
    if (prop.Glow.A > 0)
        _ground.AddLamp(position, prop.Glow, LampReach);
}

void ArenaScenery::PlacePads() {
    using namespace Marks;
    for (const auto& [marker, pad] : {std::pair{Spawn, "scenery/pad_spawn"},
                                      {SpawnA, "scenery/pad_friend"},
                                      {SpawnB, "scenery/pad_foe"},
                                      {Health, "scenery/pad_health"},
                                      {Battery, "scenery/pad_battery"}})
        for (const IVec2 tile : _plan.Find(marker))
            Place(Themed(pad), tile, _plan.Center(tile));
    for (const IVec2 tile : _plan.Area().Tiles())
        if (_plan.ObstacleAt(tile) == Obstacle::Everything)
            _ground.AddShade({tile, tile + 1});
}

void ArenaScenery::PlaceFence() {
    const ArenaTheme& theme = _plan.Theme;
    const TileArea map = _plan.Area();
    std::set<std::pair<int, int>> posts; // Corners of tiles.
    for (const IVec2 tile : map.Tiles()) {
        for (const IVec2 outward : {IVec2(0, -1), IVec2(1, 0), IVec2(0, 1), IVec2(-1, 0)}) {
            if (map.Contains(tile + outward) || _plan.GroundAt(tile).Depth > 0)
                continue;
            const Vec2 middle = Vec2(tile) + 0.5f + Vec2(outward) * 0.5f, along(outward.y, outward.x);
            if (theme.Fence)
                Place(Themed(theme.Fence), tile, _plan.Position(middle), YawOf({outward.x, 0, -outward.y}));
            for (const IVec2 end : {IVec2(middle + along * 0.5f), IVec2(middle - along * 0.5f)})
                if (theme.Post && posts.emplace(end.x, end.y).second)
                    Place(Themed(theme.Post), tile, _plan.Position(end));
        }
    }
}

void ArenaScenery::PlaceOutskirts(TileArea land, float density) {
    // What stood right behind the southern fence would hide the robots in front of it.
    const TileArea clear{{}, _plan.Size() + IVec2(0, 1)};
    std::set<std::pair<int, int>>& taken = _taken;
    for (const IVec2 first : land.Tiles()) {
        const ArenaGround& ground = _plan.GroundAt(first);
        const auto isFree = [&](IVec2 tile) {
            return !clear.Contains(tile) && !taken.contains({tile.x, tile.y}) && &_plan.GroundAt(tile) == &ground;
        };
        for (const ArenaProp& prop : ground.Scenery) {
            const TileArea area{first, first + prop.Size};
            if (_chance.Value() > prop.Chance * density || !std::ranges::all_of(area.Tiles(), isFree))
                continue;
            for (const IVec2 tile : area.Tiles())
                taken.emplace(tile.x, tile.y);
            PlaceProp(prop, area, 2);
        }
    }
}

void ArenaScenery::StrewLitter(TileArea land) {
    for (const IVec2 tile : land.Tiles()) {
        if (_plan.ThingAt(tile) != Marks::Nothing && _plan.ThingAt(tile) != Marks::Wall)
            continue;
        const auto& litter = _plan.GroundAt(tile).Litter;
        const auto lucky =
            std::ranges::find_if(litter, [this](const auto& prop) { return _chance.Value() <= prop.Chance; });
        if (lucky != litter.end())
            PlaceProp(*lucky, {tile, tile + 1}, 2);
    }
}

void ArenaScenery::AddTo(GameObject& parent) {
    SceneryBuilder builder(SquareSize);
    _ground.Paint(builder, _land);
    for (const TileArea& side : _sides)
        _ground.Paint(builder, side);
    for (std::size_t index = 0; index < _placed.size(); ++index) {
        const auto& [model, pose, tile] = _placed[index];
        // Beside the land it stays at rest, as what moves costs a draw of its own.
        if (index >= _placedOnLand || !Moves(*model)) {
            builder.Add(*model, pose);
            continue;
        }
        Transform& live = model->CreateUnder(parent).GetTransform();
        live.SetLocalPosition(pose[3]);
        live.SetLocalEuler({0, YawOf(pose[2]), 0});
        live.SetLocalScale(glm::length(Vec3(pose[1])));
    }
    builder.AddTo(parent);
}

void ArenaScenery::AddBushesTo(GameObject& parent, TileArea patch) {
    // One mesh, from north to south: translucent leaves have to be drawn from far to near.
    MeshBuilder builder;
    const Model& bush = Themed(_plan.Theme.Bush);
    for (const IVec2 tile : patch.Tiles())
        builder.Add(*bush.Nodes.front().Shape, Placement(_plan.Center(tile) - _plan.Center(patch)));
    parent.CreateChild("Leaves").AddComponent<MeshRenderer>(builder.Build());
}

Model ArenaScenery::Still(TileArea area) {
    SceneryBuilder builder(PictureSquareSize);
    _ground.Paint(builder, area);
    // The pictures keep to what a portrait screen sees.
    for (const auto& [model, pose, tile] : std::span(_placed).first(_placedOnLand))
        if (area.Contains(tile))
            builder.Add(*model, pose);
    for (const auto& [thing, model] : {std::pair<char, std::string_view>{Marks::Wall, _plan.Theme.Wall},
                                       {Marks::Bush, _plan.Theme.Bush},
                                       {Marks::Tower, "props/battery_tower"}})
        for (const IVec2 tile : _plan.Find(thing))
            if (area.Contains(tile))
                builder.Add(Themed(model), Placement(_plan.Center(tile)));
    return builder.Build();
}

} // namespace QuorvexGames::Valdrune
