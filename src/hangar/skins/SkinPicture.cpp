/*
 * Turns a skin and a robot's three parts into a sprite that is painted on demand. Worn wraps a
 * name and a paint function around the picture from Dressed, which gathers the model, finish and
 * ornaments of each part for Assemble. Assemble places the parts by chaining rest poses: the
 * bottom at the origin, the top on the bottom, the guns on the top.
 */
#include "hangar/skins/SkinPicture.h"

#include "combat/parts/ConfigRobotPart.h"
#include "engine/render/Picture.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelPicture.h"
#include "hangar/skins/ConfigSkin.h"

namespace QuorvexGames::Valdrune {

namespace {

/// A part as it is pictured. A part's template bears the name of its model.
struct Dressed {
    const Model* Shown;
    MaterialPtr Finish;
    std::vector<std::string> Ornaments;

    Dressed(const ConfigSkin& skin, const ConfigRobotPart& part, const std::string& model)
        : Shown(&Model::Named(model)), Finish(skin.FinishOf(part)) {
        for (const Model::Node& node : Shown->Nodes)
            if (ConfigSkin::IsOrnament(node.Name, skin._skinType))
                Ornaments.push_back(node.Name);
    }

    Mat4 PoseOf(std::string_view anchor) const { return Shown->RestPose(*Shown->Find(anchor)); }
    ModelPicture::Subject At(const Mat4& pose) const { return {Shown, pose, Finish, Ornaments}; }
};

/// Built as the robot factory builds it, and seen from the front and a little from the side.
ModelPicture Assemble(const Dressed& bottom, const Dressed& top, const Dressed& gun, GunsLayoutType layout) {
    const Mat4 waist = bottom.PoseOf("top");
    ModelPicture picture{.Subjects{bottom.At(Mat4(1)), top.At(waist)}, .ViewEuler{14, 218, 0}, .Zoom = 0.98f};
    // The gun's anchor is relative to the top, so the waist pose goes in front to carry it into
    // the bottom's space. Single adds one gun here, Double adds two below, and Triple passes both
    // tests for three.
    if (layout == GunsLayoutType::Single || layout == GunsLayoutType::Triple)
        picture.Subjects.push_back(gun.At(waist * top.PoseOf("gun_top")));
    if (layout == GunsLayoutType::Double || layout == GunsLayoutType::Triple)
        for (const char* side : {"gun_left", "gun_right"})
            picture.Subjects.push_back(gun.At(waist * top.PoseOf(side)));
    return picture;
}

} // namespace

ModelPicture SkinPicture::Dressed(const ConfigSkin& skin, const RobotPartLevelsData& robot) {
    const ConfigBottom& bottom = *robot.Bottom.Config;
    const ConfigTop& top = *robot.Top.Config;
    const ConfigGun& gun = *robot.Gun.Config;
    // Inside this class Dressed names the function, so the braces build the part structs without
    // naming their type.
    return Assemble({skin, bottom, bottom._partBottomTemplate.Name}, {skin, top, top._partTopTemplate.Name},
                    {skin, gun, gun._partGunTemplate.Name}, gun._gunsLayout);
}

SkinPicture SkinPicture::Worn(const ConfigSkin& skin, const RobotPartLevelsData& robot) {
    const std::string name =
        fmt::format("skin:{}:{}:{}:{}", skin._skinId, robot.Bottom.Config->_partBottomTemplate.Name,
                    robot.Top.Config->_partTopTemplate.Name, robot.Gun.Config->_partGunTemplate.Name);
    // The picture is held by copy, so painting does not need the skin and robot references to be
    // still alive.
    const auto paint = [picture = Dressed(skin, robot)](IVec2 pixels) {
        ModelPicture sized = picture;
        sized.Size = pixels;
        return sized.Render();
    };
    return {{name, {.Size{512, 512}, .MaxResolution = 1, .Paint = paint}}};
}

} // namespace QuorvexGames::Valdrune
