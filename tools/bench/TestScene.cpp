/*
 * Builds a fixed load for timing frames: a tiled ground with props, eight robots circling on a
 * ring, and a canvas of labelled boxes. BuildTestScene makes the camera and the root, then calls
 * the builders in turn. Once built, the scene runs by itself, as each robot's Circler moves it and
 * plays its effect every frame that crosses a mark.
 */
#include "bench/TestScene.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelMotion.h"

#include <fmt/core.h>

namespace QuorvexGames::Bench {

namespace {

constexpr float Tile = 10;
constexpr int Columns = 16, Rows = 26;
constexpr int RobotCount = 8;
// 28 / 27 radians a second is about 59.4 degrees, so a lap takes some six seconds.
constexpr float RingRadius = 27, RobotSpeed = 28;

/// Drives around the ring, setting off an effect every second.
class Circler final : public Component {
public:
    Circler(float bearing, ParticleSystem& effect) : _bearing(bearing), _effect(effect) {}

private:
    void OnUpdate() override {
        const float before = std::exchange(_bearing, _bearing + glm::degrees(RobotSpeed / RingRadius) * Time::Delta());
        GetTransform().SetPosition(YawDirection(_bearing) * RingRadius);
        GetTransform().SetEuler({0, _bearing + 90, 0});
        // Fires on crossing a multiple of 60 degrees: from 119.5 to 120.5 the quotient goes from 1
        // to 2. The bearing starts at zero or more and is never wrapped, so truncation is enough.
        // Robots four apart start 180 degrees apart, hence fire together and with the same effect.
        if (int(before / 60) != int(_bearing / 60))
            _effect->Play();
    }

    float _bearing;
    Ref<ParticleSystem> _effect;
};

void BuildScenery(GameObject& root) {
    const Geometry slab = Geometry::Box({Tile, 2, Tile}, 0.3f);
    const std::array props{"props/wall", "props/bush", "props/crate", "props/chest", "props/battery"};
    SceneryBuilder scenery;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column) {
            // Columns run from -75 to 75, centred on the ring; rows run from -105 to 145, shifted
            // two tiles forward.
            const Vec3 middle = Vec3(column - Columns / 2, 0, row - Rows / 2 + 2) * Tile + Vec3(Tile, 0, Tile) / 2.0f;
            const Swatch grass{Color::Hex((row + column) % 2 ? 0x8DCB5E : 0x82C056)};
            scenery.Add(slab, Placement(middle - Axis::Up), grass, SceneryBuilder::Shadow::None);
            // Keeps props more than a tile off the robots' ring. The rest is a fixed pattern: row
            // 1, column 1 gives 4 and gets a prop, row 2, column 1 gives 7 and stays bare.
            if (std::abs(glm::length(middle) - RingRadius) > Tile && (row * row + 3 * column) % 14 < 5)
                scenery.Add(Model::Named(props[(row + column) % props.size()]),
                            Placement(middle, AngleAxis(90.0f * float(Random::Range(0, 4)), Axis::Up)));
        }
    scenery.AddTo(root);
}

void BuildRobot(GameObject& root, int index) {
    const std::array effects{"explosion_1", "hit_cannon", "flame_1", "muzzle_scatter"};
    // Levels go from 20 down to 6, padded to two digits in the model's name. An eleventh robot
    // would ask for level 0.
    const int level = 20 - 2 * index;
    const auto part = [level](std::string_view kind) -> const Model& {
        return Model::Named(fmt::format("parts/{}_{:02}", kind, level));
    };

    GameObject& robot = part("bottom").CreateUnder(root);
    robot.RequireComponent<ModelMotion>().MoveRate = 2.5f;
    GameObject& top = part("top").CreateUnder(*robot.FindChild("top"));
    for (const char* mount : {"gun_top", "gun_left", "gun_right"})
        part("gun").CreateUnder(*top.FindChild(mount));
    // Runs after the top and guns are attached, so the skin reaches them too.
    if (index % 2 != 0)
        for (MeshRenderer* renderer : robot.GetComponentsInChildren<MeshRenderer>())
            renderer->SharedMaterial = Material::Named("skin_Leopard");
    auto& effect = top.FindChild("muzzle")->AddComponent<ParticleSystem>(effects[index % effects.size()]);
    robot.AddComponent<Circler>(360.0f * float(index) / RobotCount, effect);
}

void BuildCanvas(GameObject& root) {
    root.AddComponent<Canvas>();
    const Sprite panel =
        Sprite::FromSvg(R"(<rect width="64" height="64" rx="28" fill="#223059"/>)", {64, 64}, Insets::All(30));
    for (const Vec2 edge : {Anchor::TopLeft, Anchor::BottomLeft})
        for (int i = 0; i < 8; ++i) {
            // Steps of 258 and 126 leave 16 between boxes of 242 x 110. The sign makes rows grow
            // inwards from either edge.
            const Vec2 offset(32 + 258 * (i % 4), (32 + 126 * (i / 4)) * (edge == Anchor::TopLeft ? -1 : 1));
            RectTransform& box = RectTransform::Of(root).CreateChild("Box").Place(edge, offset, {242, 110});
            box.GetObject().AddComponent<Image>(panel);
            box.CreateChild("Text").GetObject().AddComponent<Label>(
                fmt::format("Score {}", 125 * i), TextStyle{.Face = Font::Heading, .Size = 44, .Outline = 4});
        }
}

} // namespace

void BuildTestScene() {
    GameObject& root = GameObject::Create("Test Scene");
    auto& camera = root.CreateChild("Camera").AddComponent<Camera>();
    camera.Near = 5;
    camera.ShadowDistance = 330;
    camera.GetTransform().SetEuler({55, 0, 0});
    // Backing off along the view direction keeps the origin, the ring's centre, in the middle of
    // the view. The rotation must be set first, since Forward follows from it.
    camera.GetTransform().SetPosition(camera.GetTransform().Forward() * -205.0f);

    BuildScenery(root);
    for (int i = 0; i < RobotCount; ++i)
        BuildRobot(root, i);
    BuildCanvas(GameObject::Create("Canvas"));
}

} // namespace QuorvexGames::Bench
