/*
 * Checks what a window wider than the game's screen shows and touches beside that screen. All
 * tests but the camera's begin by resizing to 1280x720; that one measures at the starting size
 * first. DrawnAt tells what is painted at a point, while the canvases' TargetAt tells what takes a
 * touch there, and the two need not agree. Window pixels are converted by WindowToScreen before
 * either is asked.
 */
#include "combat/player/CustomJoystick.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/ReachSides.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "support/game/MatchTest.h"
#include "ui/outside/HouseAdView.h"
#include "ui/tutorial/UIHighlightMask.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {
namespace {

class WideWindowTest : public MatchTest {
protected:
    /// Whatever can be pressed lies on the screen, unless it is a dim, a backdrop or the battle's touch area.
    static void ExpectControlsOnTheScreen(std::string_view where) {
        const Vec2 screen = Display::ScreenSize();
        // Only the horizontal extent counts, and a ReachSides found through the parents excuses a
        // control. A failed expectation does not end the loop, so one run names each offender.
        for (const ScreenItem& item : Canvases::Instance().Describe())
            if (item.IsControl && (item.Area.Min.x < 0 || item.Area.Max.x > screen.x))
                EXPECT_TRUE(item.Object->GetComponentInParent<ReachSides>()) << where << ": " << item.Object->Path();
    }

    /// The graphic that is drawn last at a point of the screen, or null.
    static const Graphic* DrawnAt(Vec2 point) {
        const Graphic* top = nullptr;
        // Later entries replace earlier ones, so the result relies on Shown listing from back to
        // front. The point must lie in the graphic's own rectangle, its shown bounds and, if it
        // has one, its clip; fully transparent graphics are passed over.
        for (const ShownGraphic& shown : Canvases::Instance().Shown(false)) {
            const Rect bounds = shown.Clip.value_or(shown.Bounds()), area = shown.Target->GetRect().WorldRect();
            if (shown.Alpha * shown.Target->Color.A > 0 && area.Contains(point) && bounds.Contains(point) &&
                shown.Bounds().Contains(point))
                top = shown.Target;
        }
        return top;
    }

    /// The name of that graphic, or of the named object above it that holds it.
    static std::string DrawnAt(Vec2 point, const std::vector<std::string_view>& holders) {
        const Graphic* drawn = DrawnAt(point);
        // Starts at the graphic itself, and the nearest listed name wins: a text inside "Banner"
        // gives "Banner" when that is listed. With an empty list the graphic's own name comes
        // back.
        for (const Transform* at = drawn ? &drawn->GetTransform() : nullptr; at; at = at->Parent())
            if (std::ranges::find(holders, at->GetObject().Name) != holders.end())
                return at->GetObject().Name;
        return drawn ? drawn->GetObject().Name : "nothing";
    }

    static Vec2 InWindow(Vec2 pixels) { return Display::Instance().WindowToScreen(pixels); }

    /// Of the robot on the screen: where it stands across, and how large a stretch of the arena is.
    struct Framing {
        float Across, Height, Width; ///< Shares of the screen's width and height.
    };

    Framing Frame() {
        const Camera& camera = *Camera::Main();
        const Vec2 screen = Display::ScreenSize();
        const Vec3 at = Me().GetTransform().Position();
        // Projects the robot and two points, 20 ahead along z and 8 aside along x. Shares of the
        // screen, unlike pixels, can be compared between window sizes.
        const Vec3 robot = camera.WorldToScreenPoint(at), ahead = camera.WorldToScreenPoint(at + Vec3(0, 0, 20)),
                   aside = camera.WorldToScreenPoint(at + Vec3(8, 0, 0));
        return {robot.x / screen.x, (ahead.y - robot.y) / screen.y, (aside.x - robot.x) / screen.x};
    }
};

TEST_F(WideWindowTest, NothingToPressLeavesTheScreenWhilePopupsDimAndTheBattleTakesTouchesBesideIt) {
    Play("resize 1280x720\nwait 1");
    ASSERT_EQ(Display::Stage(), (Rect{{-437, 0}, {842, 720}}));
    ExpectControlsOnTheScreen("merge screen");

    Play("tap OpenSettings\nwait 1");
    ExpectControlsOnTheScreen("settings");
    // The stage starts at x -437 and is as wide as the window to within a unit, so 30 pixels from
    // the left edge is about x -407, beside the screen.
    const auto dim = Canvases::Instance().TargetAt(Display::Instance().WindowToScreen({30, 360}));
    ASSERT_TRUE(dim);
    EXPECT_EQ(dim->Name, "Outside");
    Play("tap Close\nwait 1");

    EnterQuietMatch(GameMode::DeathMatch);
    ExpectControlsOnTheScreen("battle");
    // Drag anywhere to walk.
    for (const Vec2 beside : {Vec2(60, 360), Vec2(1220, 600)}) {
        const GameObject* touched = Canvases::Instance().TargetAt(Display::Instance().WindowToScreen(beside));
        ASSERT_TRUE(touched);
        EXPECT_TRUE(touched->GetComponent<CustomJoystick>()) << touched->Path();
    }
}

TEST_F(WideWindowTest, APopupsDimCoversTheBannerAndTheSides) {
    Play("resize 1280x720\nwait 1");
    EnterQuietMatch(GameMode::DeathMatch);
    Play("wait 1");
    const HouseAdView& ads = *Ref(Scene::Instance().FindFirst<HouseAdView>());
    const Vec2 banner = ads.BannerArea().WorldRect().Center();
    // If the banner were not on top now, finding the dim there later would prove nothing.
    ASSERT_EQ(DrawnAt(banner, {"Banner"}), "Banner") << "the banner shows in battle";

    Play("tap Leave\nwait 1");
    for (const Vec2 point : {banner, InWindow({20, 700}), InWindow({1260, 20})})
        EXPECT_EQ(DrawnAt(point, {"Banner"}), "Outside") << point.x << ", " << point.y;
}

TEST_F(WideWindowTest, TheTutorialsMaskDarkensTheSidesAndKeepsItsHoleOverTheTarget) {
    Play("resize 1280x720\nwait 1");
    UIManager& ui = UIManager::Instance();
    const RectTransform& target = ui._currencyGroup->SettingsButton->GetRect();
    ui._highlightMask->Highlight(target);
    Game.Step();
    for (const Vec2 point : {InWindow({20, 360}), InWindow({1260, 700})}) {
        EXPECT_TRUE(DrawnAt(point, {}).starts_with("Block")) << DrawnAt(point, {});
        const GameObject* touched = Canvases::Instance().TargetAt(point);
        EXPECT_TRUE(touched && touched->Name.starts_with("Block")) << (touched ? touched->Path() : "nothing");
    }
    // The mask's own rectangle is the hole. Pulling the target's corners in by one unit lets the
    // hole fall short by almost that much.
    const Rect hole = RectTransform::Of(*ui._highlightMask).WorldRect();
    EXPECT_TRUE(hole.Contains(target.WorldRect().Min + 1.0f) && hole.Contains(target.WorldRect().Max - 1.0f));
    EXPECT_EQ(Canvases::Instance().TargetAt(target.WorldRect().Center()), &target.GetObject());
}

TEST_F(WideWindowTest, TheBattleCameraSeesMoreToTheSidesWithTheSameFraming) {
    EnterQuietMatch(GameMode::DeathMatch);
    Play("wait 2");
    const Framing portrait = Frame();
    Play("resize 1280x720\nwait 2");
    const Framing wide = Frame();
    EXPECT_NEAR(wide.Across, portrait.Across, 0.01f);
    EXPECT_NEAR(wide.Height, portrait.Height, 0.005f);
    EXPECT_NEAR(wide.Width, portrait.Width, 0.005f);
    // 1280 / 720 is about 1.78, so the camera must span the window, not just the upright screen.
    EXPECT_GT(Camera::Main()->Aspect(), 1.7f);
}

} // namespace
} // namespace QuorvexGames::Testing
