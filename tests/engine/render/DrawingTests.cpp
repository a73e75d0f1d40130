/*
 * Draws small scenes without a window and reads single pixels back, to pin down what the renderer
 * puts on the screen and in which order. The helper `Seen` captures a new picture at each call, so
 * a test can change an object and look again at once, and the renderer's counters describe the
 * latest picture alone. Swatches marked `glow` come out in their exact colour, which lets the
 * tests compare pixels for equality. Recipes have to be written before the scene is built, since
 * that restarts the engine.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "engine/render/model/ModelPicture.h"

namespace QuorvexGames::Testing {
namespace {

using DrawingTest = RenderTest;

SpriteRenderer& AddGroundSprite(Vec3 position, Color tint) {
    GameObject& object = GameObject::Create("Sprite");
    object.GetTransform().SetPosition(position);
    // Lays the sprite flat, facing the camera that looks down.
    object.GetTransform().SetEuler({90, 0, 0});
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.Size = {20, 20};
    sprite.Tint = tint;
    return sprite;
}

TEST_F(DrawingTest, AWindowlessRunOpensNoContextUntilItDraws) {
    AddTopCamera();
    AddBox({}, Vec3(10), "#FF0000 glow");
    Step(3);
    EXPECT_EQ(Display::ContextSerial(), 0u);
    // The capture inside `Seen` is the first thing here that needs a context.
    EXPECT_EQ(Seen(0, 0), 0xFF0000u);
}

TEST_F(DrawingTest, ShowsTheNearestSurfaceWhereItIsAndSkipsWhatIsOutOfView) {
    AddTopCamera();
    // A negative scale turns the winding round. The green top lies at y = 25, above the red one at
    // 22, and shows only if culling allows for the mirroring.
    AddBox({20, 20, 40}, Vec3(10), "#00FF00 glow").GetTransform().SetLocalScale({-1, 1, 1});
    AddBox({20, 20, 40}, {30, 4, 30}, "#FF0000 glow");
    AddBox({200, 0, 0}, Vec3(10), "#FFFFFF");

    EXPECT_EQ(Seen(20, 40), 0x00FF00u); // The inside of the mirrored box would be below the red one.
    EXPECT_EQ(Seen(30, 40), 0xFF0000u);
    // This point and the next would be lit if the picture were flipped in x or in z.
    EXPECT_EQ(Seen(-20, 40), 0u);
    EXPECT_EQ(Seen(20, -40), 0u);
    EXPECT_EQ(Renderer::Instance().Stats.DrawCalls, 2);
    // Two boxes of 12 triangles; the one at x = 200 is outside the 45 units seen to each side.
    EXPECT_EQ(Renderer::Instance().Stats.Triangles, 24);
}

TEST_F(DrawingTest, CamerasComposeByDepthLayerAndViewport) {
    Camera& front = AddTopCamera();
    front.Depth = 1;
    front.CullingMask = Layers::Bit(7);
    // Without a background the front camera keeps what the camera of lower depth has drawn.
    front.Background.reset();
    AddTopCamera().CullingMask = Layers::Bit(0);
    AddBox({0, 50, 0}, {200, 1, 200}, "#FF0000 glow");
    MeshRenderer& low = AddBox({}, Vec3(10), "#00FF00 glow");
    low.GetObject().SetLayer(7);
    // The red sheet at y = 50 is nearer, yet green wins: the later camera's picture is not held
    // back by the depth of the earlier one.
    EXPECT_EQ(Seen(0, 0), 0x00FF00u);
    EXPECT_EQ(Seen(20, 0), 0xFF0000u);

    // The front camera now covers the lower half of the screen. The box grows to 1000 units, so
    // that the viewport's edge, not the box's, parts the colours.
    front.Viewport.Max.y = 0.5f;
    low.GetTransform().SetLocalScale({100, 1, 100});
    EXPECT_EQ(Seen(0, -2), 0x00FF00u);
    EXPECT_EQ(Seen(0, 2), 0xFF0000u);
}

TEST_F(DrawingTest, ShadowsFallAwayFromTheSunAlsoFromCastersOutOfView) {
    AddTopCamera();
    // The sun shines towards +x, 45 degrees down. From a height of 40 the shadow lands 40 units
    // further on, at x = -20, while its caster at x = -60 is out of view.
    Renderer::Instance().SceneLighting.SunEuler = {45, 90, 0};
    AddBox({0, -1, 0}, {300, 2, 300}, "#808080");
    MeshRenderer& caster = AddBox({-60, 40, 0}, Vec3(10), "#808080");
    const std::uint32_t lit = Seen(20, 0);
    // Red is the top byte, so this asks for a red value at least 16 lower than in the light.
    EXPECT_LT(Seen(-20, 0), lit - 0x100000);
    EXPECT_EQ(Seen(-20, 30), lit);

    caster.CastsShadow = false;
    EXPECT_EQ(Seen(-20, 0), lit);
    caster.CastsShadow = true;
    Renderer::Instance().SetQualityLevel(0);
    EXPECT_EQ(Seen(-20, 0), lit);
}

TEST_F(DrawingTest, MaterialsAreSharedUntilARendererTakesItsOwn) {
    UseRecipes("materials", R"({"spots": {"Pattern": "Patches", "Colors": ["#0000FF glow", "#0000FF glow"]}})");
    AddTopCamera();
    MeshRenderer& painted = AddBox({-20, 0, 0}, Vec3(10), "#FF0000 paint");
    MeshRenderer& bare = AddBox({20, 0, 0}, Vec3(10), "#FF0000 glow");
    painted.SharedMaterial = bare.SharedMaterial = Material::Named("spots");
    // The pattern covers the `paint` swatch and leaves the `glow` one alone, though both share the
    // material.
    EXPECT_EQ(Seen(-20, 0), 0x0000FFu);
    EXPECT_EQ(Seen(20, 0), 0xFF0000u);

    // Both calls must reach the same copy: white from the flash at 0.2 opacity over black gives
    // 51, or 0x33.
    bare.OwnMaterial().Flash = Color::White();
    bare.OwnMaterial().Tint.A = 0.2f;
    EXPECT_EQ(Seen(-20, 0), 0x0000FFu);
    EXPECT_EQ(Seen(20, 0), 0x333333u);
}

TEST_F(DrawingTest, TranslucentThingsGoByOrderThenDistanceInOneDraw) {
    AddTopCamera();
    AddGroundSprite({0, 5, 0}, Color::Hex(0xFF0000));
    SpriteRenderer& low = AddGroundSprite({}, Color::Hex(0x00FF00));
    auto& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetCircle(30);
    line.SetWidth(4);
    EXPECT_EQ(Seen(0, 0), 0xFF0000u);
    EXPECT_EQ(Seen(-30, 0), 0xFFFFFFu);
    // The ring is 4 wide about a radius of 30, so it covers 28 to 32, and the sprites end at 10.
    EXPECT_EQ(Seen(-24, 0), 0u);
    EXPECT_EQ(Renderer::Instance().Stats.DrawCalls, 1);

    low.SortingOrder = 1;
    EXPECT_EQ(Seen(0, 0), 0x00FF00u);
    low.Additive = true;
    // Green now adds to the red below it instead of covering it.
    EXPECT_EQ(Seen(0, 0), 0xFFFF00u);
}

TEST_F(DrawingTest, ATrailLastsItsTimeAndCanBeCleared) {
    AddTopCamera();
    auto& trail = GameObject::Create("Trail").AddComponent<TrailRenderer>();
    trail.SetWidth(4);
    trail.Seconds = 0.5f;
    // One unit per step for 61 steps. Half a second keeps the last 30, so x = 5 is still covered
    // and x = -5, passed 35 steps before the end, has faded.
    for (int x = -30; x <= 30; ++x) {
        trail.GetTransform().SetPosition({x, 0, 0});
        Step();
    }
    EXPECT_EQ(Seen(5, 0), 0xFFFFFFu);
    EXPECT_EQ(Seen(-5, 0), 0u);
    trail.Clear();
    EXPECT_EQ(Seen(5, 0), 0u);
}

TEST_F(DrawingTest, APictureOfAModelIsPaintedInMidFrameAndOutlivesTheContext) {
    UseRecipes("models", R"({"flag": {"Parts": [{"Box": 2, "At": [0, 1, 0], "Color": "#FF0000 glow"},
                                               {"Box": 2, "At": [0, -1, 0], "Color": "#0000FF glow"}]}})");
    ModelPicture still = ModelPicture::Of("flag", {32, 32});
    still.ViewEuler = {};
    // Taken once, before the loop; the second run uses the same texture after a restart of the
    // engine.
    const TexturePtr texture = still.ToTexture();
    for (int run = 0; run < 2; ++run) {
        AddTopCamera().Background = Color::White();
        AddGroundSprite({}, {}).Image = texture;
        // Drawn in the same picture as the model's texture, it shows that painting the model
        // leaves the frame around it intact.
        AddGroundSprite({30, 1, 0}, Color::Hex(0x00FF00));
        EXPECT_EQ(Seen(30, 0), 0x00FF00u);
        EXPECT_EQ(Seen(0, 5), 0xFF0000u);
        EXPECT_EQ(Seen(0, -5), 0x0000FFu);
        EXPECT_EQ(Seen(-9, 0), 0xFFFFFFu);
        Start();
    }
}

TEST_F(DrawingTest, AWideWindowShowsThePortraitScreenCentredOnAStageThatCamerasMayReach) {
    Display& display = Display::Instance();
    int resizes = 0;
    display.Resized.Subscribe(&Owner, [&] { ++resizes; });
    display.Resize({400, 160}); // The stage stops at 16:9: 284 pixels, from 58 to 342 in the window.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Display::ScreenSize(), IVec2(90, 160));
    // The portrait screen starts at window x = (400 - 90) / 2 = 155, so the stage runs from 58 -
    // 155 = -97 to 342 - 155 = 187.
    EXPECT_EQ(Display::Stage(), (Rect{{-97, 0}, {187, 160}}));
    // x loses the 155 of the left margin, and y is counted from the bottom: 160 - 10 = 150.
    EXPECT_EQ(display.WindowToScreen({200, 10}), Vec2(45, 150));
    EXPECT_EQ(display.ScreenToWindow({45, 150}), Vec2(200, 10));

    Camera& camera = AddTopCamera();
    camera.Background = Color::White();
    AddBox({}, {400, 1, 400}, "#00FF00 glow");
    AddBox({0, 10, 60}, Vec3(6), "#0000FF glow");
    // Reads window pixels, because `Seen` assumes a picture of the plain 90 by 160 screen.
    const auto seen = [&](int x, int y) {
        const Picture picture = display.Capture();
        EXPECT_EQ(picture.Size, IVec2(400, 160));
        const Rgba8 pixel = picture.At(x, y);
        return std::uint32_t(pixel.R << 16 | pixel.G << 8 | pixel.B);
    };
    EXPECT_EQ(seen(200, 100), 0x00FF00u);
    EXPECT_EQ(seen(100, 100), 0u); // The stage beside the screen is not the camera's.
    EXPECT_EQ(seen(200, 20), 0x0000FFu);
    camera.ReachesSides = true;
    EXPECT_EQ(seen(100, 100), 0x00FF00u);
    EXPECT_EQ(seen(200, 20), 0x0000FFu); // As high up the screen as before.
    EXPECT_EQ(seen(20, 100), 0x0B1020u); // Beyond the stage.
    EXPECT_EQ(camera.ScreenAspect(), 90.0f / 160);

    display.Resize({90, 210});
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(display.Capture().Size, IVec2(90, 210));
    // A missing folder is reported by an exception and not passed over.
    EXPECT_THROW(display.SaveScreenshot(Folder.Path / "missing/shot.png"), std::runtime_error);
}

} // namespace
} // namespace QuorvexGames::Testing
