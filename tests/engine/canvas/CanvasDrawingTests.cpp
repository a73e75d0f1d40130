/*
 * Builds small canvas trees, draws a frame and checks single pixels, draw calls or camera passes.
 * Draw captures the screen into a picture that At reads, so every change needs a new Draw before
 * At can see it.
 */
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Label.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/camera/Camera.h"
#include "support/engine/CanvasTest.h"

namespace QuorvexGames::Testing {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0};

class CanvasDrawing : public CanvasTest {
protected:
    void Draw() { _screen = Display::Instance().Capture(); }

    /// The colour at a point in canvas units, as 0xRRGGBB.
    int At(int x, int y) const {
        // Two canvas units make one pixel. Canvas y grows upwards while the picture's rows run
        // from the top, hence the flip: y = 50 is the 26th row from the bottom.
        const Rgba8 pixel = _screen.At(x / 2, _screen.Size.y - 1 - y / 2);
        return pixel.R << 16 | pixel.G << 8 | pixel.B;
    }

private:
    Picture _screen;
};

TEST_F(CanvasDrawing, OrderClippingAndGroupsAllGoIntoOneCall) {
    RectTransform& raised = Box(Root, {0, 0}, {100, 100});
    // Raised is created before the window that covers the same corner, so only the sorting order
    // can keep it red at (50, 50).
    Add<Canvas>(raised).SetSortingOrder(1);
    Add<Image>(raised, Sprite(), Red);
    RectTransform& window = Box(Root, {0, 0}, {200, 200});
    window.ClipsChildren = true;
    Add<Image>(Box(window, {0, 0}, {400, 400}), Sprite(), Green);
    RectTransform& faded = Box(Root, {600, 0}, {100, 100});
    // White at 0.2 over black gives 0.2 * 255 = 51, which is 0x33 in each channel.
    Add<CanvasGroup>(faded).Alpha = 0.2f;
    Add<Image>(faded);
    Add<Label>(Box(Root, {0, 1000}, {1000, 100}), "Text");

    Draw();
    EXPECT_EQ(At(50, 50), 0xFF0000);
    EXPECT_EQ(At(190, 190), 0x00FF00);
    EXPECT_EQ(At(210, 190), 0);
    EXPECT_EQ(At(650, 50), 0x333333);
    EXPECT_EQ(Renderer::Instance().Stats.DrawCalls, 1);

    // Takes the nested canvas of raised with it, though that one stays enabled itself.
    Root.GetComponent<Canvas>()->SetEnabled(false);
    Draw();
    EXPECT_EQ(Renderer::Instance().Stats.DrawCalls, 0);
}

TEST_F(CanvasDrawing, SlicesKeepTheirCornersAndFillsCutTheRightPart) {
    const Sprite framed = Sprite::FromSvg(
        R"(<rect width="60" height="60" fill="#F00"/><rect x="20" y="20" width="20" height="20" fill="#0F0"/>)",
        {60, 60}, Insets::All(24));
    // The filled half is 400 wide and keeps both borders of 24. So x = 30 falls in the stretched
    // green middle, while x = 390 lies in the right border, at 50 in the sprite, and is red.
    // Merely cutting the full 800 would leave green there.
    Add<Image>(Box(Root, {0, 0}, {800, 200}), framed).FillAmount = 0.5f;
    auto& clock = Add<Image>(Box(Root, {0, 400}, {400, 400}));
    clock.FillMode = Fill::Clockwise;
    // 0.375 of a turn is 135 degrees clockwise from the top. Around the centre (200, 600), the
    // point (390, 450) lies at about 128 degrees and shows; (350, 410) at about 142 and (150, 750)
    // at about 342 do not.
    clock.FillAmount = 0.375f;

    Draw();
    EXPECT_EQ(At(10, 100), 0xFF0000);
    EXPECT_EQ(At(30, 100), 0x00FF00);
    EXPECT_EQ(At(390, 100), 0xFF0000);
    EXPECT_EQ(At(410, 100), 0);
    EXPECT_EQ(At(390, 450), 0xFFFFFF);
    EXPECT_EQ(At(350, 410), 0);
    EXPECT_EQ(At(150, 750), 0);
}

TEST_F(CanvasDrawing, AWorldCanvasShowsOnlyToCamerasThatSeeItsLayer) {
    auto& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.Background = Color::Black();
    auto& sign = GameObject::Create("Sign").AddComponent<Canvas>(CanvasSpace::World);
    sign.GetTransform().SetPosition({0, 0, 500});
    // Leaves the sign edge-on to the camera, so it can be seen only if FacesCamera turns it.
    sign.GetTransform().SetEuler({0, 90, 0});
    sign.FacesCamera = true;
    Add<Image>(sign.GetRect(), Sprite(), Red);
    Draw();
    EXPECT_EQ(At(560, 960), 0xFF0000);

    camera.CullingMask = Layers::Bit(Layers::UI);
    Draw();
    EXPECT_EQ(At(560, 960), 0);
}

TEST_F(CanvasDrawing, NothingIsDrawnBehindAnOpaqueScreenUntilItFadesOrMoves) {
    GameObject::Create("Camera").AddComponent<Camera>();
    int passes = 0;
    Renderer::Instance().DrawingCamera.Subscribe(&Owner, [&] { ++passes; });
    Add<Label>(Root.CreateChild("Behind"), "Behind");
    auto& cover = Add<Image>(Root.CreateChild("Cover"));
    cover.IsOpaque = cover.RaycastTarget = true;
    Draw();
    EXPECT_EQ(passes, 0);
    EXPECT_TRUE(Canvases::Instance().Describe().empty());

    cover.SetAlpha(0.9f);
    Draw();
    cover.SetAlpha(1);
    // Opaque again, but shifted by 10 units it leaves a strip uncovered, so this draw needs a
    // camera pass like the faded one before it.
    cover.GetRect().SetAnchoredX(10);
    Draw();
    EXPECT_EQ(passes, 2);
}

TEST_F(CanvasDrawing, AHiddenWindowPaintedAheadPaintsNothingWhenItFirstShows) {
    std::vector<IVec2> painted;
    // Records every call to Paint, so the size of painted tells how often the sprite was really
    // produced.
    const Sprite slow("slow", {.Size{400, 200}, .MaxResolution = 1, .Paint = [&](IVec2 pixels) {
                                   painted.push_back(pixels);
                                   return Picture(pixels, {0, 255, 0, 255});
                               }});
    RectTransform& window = Box(Root, {0, 0}, {800, 400});
    Canvas& canvas = Add<Canvas>(window);
    canvas.SetEnabled(false);
    Add<CanvasGroup>(window).Alpha = 0;
    Add<Image>(Box(window, {0, 0}, {400, 200}), slow);
    RectTransform& away = Box(window, {0, 0}, {400, 200});
    away.GetObject().SetActive(false);
    Add<Image>(away, Sprite::FromSvg(R"(<rect width="9" height="9"/>)", {9, 9}));

    // Must paint the sprite although its canvas is disabled and its group has alpha 0. The two
    // draws that follow add nothing.
    Canvases::Instance().PaintAhead(window.GetObject());
    Draw();
    Draw();
    EXPECT_EQ(painted.size(), 1u);

    canvas.SetEnabled(true);
    window.GetComponent<CanvasGroup>()->Alpha = 1;
    Draw();
    // Still one: the first visible frame reuses the picture painted ahead.
    EXPECT_EQ(painted.size(), 1u);
    EXPECT_EQ(At(100, 100), 0x00FF00);
}

TEST_F(CanvasDrawing, ParticlesReportEachEndAndTheLastOnce) {
    auto& particles = Add<CanvasParticles>(Root.CreateChild("Coins"));
    particles.Burst = 3;
    particles.Rate = 60;
    // At 60 a second this is two full intervals and part of a third, giving 3 particles besides
    // the burst of 3.
    particles.Duration = 0.04f;
    int finished = 0, finishedAtLast = 0;
    particles.ParticleFinished.Subscribe(&Owner, [&] { ++finished; });
    // Adds the count instead of setting a flag: a second raise would push the sum past 6, and one
    // before the last end would leave it short.
    particles.LastParticleFinished.Subscribe(&Owner, [&] { finishedAtLast += finished; });
    particles.Play();
    StepSeconds(2);
    EXPECT_EQ(finishedAtLast, 6);
    EXPECT_FALSE(particles.IsPlaying());
}

} // namespace
} // namespace QuorvexGames::Testing
