#include "hangar/skins/SkinPicture.h"

#include "engine/render/Picture.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPicture.h"
#include "hangar/skins/SkinTypes.h"

namespace QuorvexGames::Valdrune {

namespace {

Mat4 PoseOf(const Model& model, std::string_view anchor) {
    return model.RestPose(*model.Find(anchor));
}

/// Broad and smooth, to show much of a pattern.
ModelPicture DressMannequin(const MaterialPtr& finish, const std::string& ornament) {
    const Model& bottom = Model::Named("parts/bottom_02");
    const Model& top = Model::Named("parts/top_02");
    const Model& gun = Model::Named("parts/gun_02");
    const Mat4 waist = PoseOf(bottom, "top");
    return {.Subjects{{&bottom, Mat4(1), finish},
                      {&top, waist, finish, {ornament}},
                      {&gun, waist * PoseOf(top, "gun_left"), finish},
                      {&gun, waist * PoseOf(top, "gun_right"), finish}},
            .ViewEuler{14, 218, 0},
            .Zoom = 0.98f};
}

} // namespace

SkinPicture SkinPicture::Named(std::string_view look) {
    const std::string name = fmt::format("skin_{}", look);
    const MaterialPtr finish = Material::Named(look == "Default" ? "default" : name);
    const auto paint = [finish, name](IVec2 pixels) {
        ModelPicture picture = DressMannequin(finish, name);
        picture.Size = pixels;
        return picture.Render();
    };
    return {{name, {.Size{512, 512}, .MaxResolution = 1, .Paint = paint}}};
}

} // namespace QuorvexGames::Valdrune
