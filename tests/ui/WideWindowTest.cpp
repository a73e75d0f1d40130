#include "combat/player/CustomJoystick.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/ReachSides.h"
#include "engine/render/Display.h"
#include "engine/render/camera/Camera.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {
namespace {

class WideWindowTest : public MatchTest {
protected:
    /// Whatever can be pressed lies on the screen, unless it is a dim, a backdrop or the battle's touch area.
    static void ExpectControlsOnTheScreen(std::string_view where) {
        const Vec2 screen = Display::ScreenSize();
        for (const ScreenItem& item : Canvases::Instance().Describe())
            if (item.IsControl && (item.Area.Min.x < 0 || item.Area.Max.x > screen.x))
                EXPECT_TRUE(item.Object->GetComponentInParent<ReachSides>()) << where << ": " << item.Object->Path();
    }

    /// Of the robot on the screen: where it stands across, and how large a stretch of the arena is.
    struct Framing {
        float Across, Height, Width; ///< Shares of the screen's width and height.
    };

    Framing Frame() {
        const Camera& camera = *Camera::Main();
        const Vec2 screen = Display::ScreenSize();
        const Vec3 at = Me().GetTransform().Position();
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

TEST_F(WideWindowTest, TheBattleCameraSeesMoreToTheSidesWithTheSameFraming) {
    EnterQuietMatch(GameMode::DeathMatch);
    Play("wait 2");
    const Framing portrait = Frame();
    Play("resize 1280x720\nwait 2");
    const Framing wide = Frame();
    EXPECT_NEAR(wide.Across, portrait.Across, 0.01f);
    EXPECT_NEAR(wide.Height, portrait.Height, 0.005f);
    EXPECT_NEAR(wide.Width, portrait.Width, 0.005f);
    EXPECT_GT(Camera::Main()->Aspect(), 1.7f);
}

} // namespace
} // namespace QuorvexGames::Testing
