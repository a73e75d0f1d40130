/*
 * Makes a sprite whose pixels come from rendering the arena's own plan and scenery, with no game
 * objects involved.
 */
#include "match/arenas/building/ArenaPicture.h"

#include "engine/render/Picture.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPicture.h"
#include "engine/storage/AssetFile.h"
#include "match/arenas/building/ArenaScenery.h"

namespace QuorvexGames::Valdrune {

namespace {

Picture Paint(const std::string& name, IVec2 pixels) {
    constexpr int Reach = 12; // Tiles: enough to fill the picture's corners.

    const ArenaPlan plan = ArenaPlan::Load(name);
    // The tile of Sight and 12 more on every side, 25 by 25 in all.
    const Model model = ArenaScenery(plan).Still(TileArea{plan.Sight, plan.Sight + 1}.Grown(Reach));
    ModelPicture picture{.Subjects{{&model}}, .Size = pixels, .ViewEuler{34, 28, 0}, .Zoom = 2.6f};
    // Neither lookup can fail, as the theme's checks demand that the outside ground exists and has
    // two colours.
    picture.Background = plan.Theme.Grounds.at(plan.Theme.Outside).Colors.front();
    picture.Light = plan.Theme.Light;
    return picture.Render();
}

} // namespace

ArenaPicture ArenaPicture::Named(std::string_view name) {
    // The function outlives this call, so it keeps its own copy of the name and not the view.
    const auto paint = [arena = AssetFile<"arenas/{}.json">::Named(name).Name](IVec2 pixels) {
        return Paint(arena, pixels);
    };
    return {Sprite(fmt::format("arena:{}", name), {Size, {}, 1, paint})};
}

} // namespace QuorvexGames::Valdrune
