/*
 * Checks how a camera converts between world points, screen points and rays, and how followers
 * steer it. The fixture adds one top camera to the 90 by 160 screen and hands it to each follower
 * as its output. The conversion tests compare the camera's answers with its own projection matrix.
 * The follower tests set targets and priorities, step whole frames, 60 to the second, and then
 * read where the camera stands.
 */
#include "engine/render/RenderTest.h"
#include "engine/render/camera/FollowCamera.h"

namespace QuorvexGames::Testing {
namespace {

class CameraTest : public RenderTest {
protected:
    FollowCamera& AddFollower(Vec3 position) {
        GameObject& object = GameObject::Create("Follower");
        // Hooks wait while the object is inactive, so the follower wakes with its output and
        // position already set.
        object.SetActive(false);
        object.GetTransform().SetPosition(position);
        auto& follower = object.AddComponent<FollowCamera>();
        follower.Output = View;
        object.SetActive(true);
        return follower;
    }

    Vec3 Eye() const { return View.GetTransform().Position(); }

    Camera& View = AddTopCamera();
};

TEST_F(CameraTest, ConversionsAgreeWithTheProjectionAndWithEachOther) {
    View.Viewport = {{0, 0.25f}, {1, 0.75f}};
    View.GetTransform().SetEuler({55, 20, 0});
    const Vec3 point(30, 2, 60);
    for (const bool orthographic : {true, false}) {
        View.Orthographic = orthographic;
        const Vec4 clip = View.ViewProjection() * Vec4(point, 1);
        const Vec3 screen = View.WorldToScreenPoint(point);
        // The viewport covers rows 40 to 120, so clip y = 0 lands on 80 and clip y = 1 lies 40
        // pixels higher.
        EXPECT_THAT(Vec3(screen.x, screen.y, 0), IsAt(Vec3(45 + 45 * clip.x / clip.w, 80 + 40 * clip.y / clip.w, 0)));
        EXPECT_THAT(View.ScreenToWorldPoint(screen), IsAt(point));
        const Ray ray = View.ScreenPointToRay(screen);
        // Holds only while the ray's direction has unit length, as the distance is passed in as
        // the parameter.
        EXPECT_THAT(ray.At(glm::distance(ray.Origin, point)), IsAt(point));
        EXPECT_LT(View.WorldToViewportPoint({0, 200, 0}).z, 0);
    }
}

TEST_F(CameraTest, ALensThatSeesBelowLeavesThePartAboveAsItWasAndGoesOnUnderIt) {
    const Vec3 inView(4, 0, 10), under(0, 0, -100);
    for (const bool orthographic : {true, false}) {
        View.Orthographic = orthographic;
        View.Viewport = {{0, 0.5f}, {1, 1}};
        View.SeesBelow = 0;
        // In the orthographic case 160 units fill 80 rows, half a pixel each: z = 10 gives 120 + 5
        // = 125, and z = -100 gives 70, under the viewport's edge at 80.
        const Vec3 before = View.WorldToScreenPoint(inView);
        ASSERT_GT(before.y, 80);
        ASSERT_LT(View.WorldToScreenPoint(under).y, 80); // Below the viewport, unseen.

        View.Viewport = {{0, 0}, {1, 1}};
        View.SeesBelow = 0.5f;
        EXPECT_THAT(View.WorldToScreenPoint(inView), IsAt(before));
        for (const Vec3 point : {inView, under}) {
            const Vec4 clip = View.ViewProjection() * Vec4(point, 1);
            const Vec3 screen = View.WorldToScreenPoint(point);
            EXPECT_THAT(Vec3(screen.x, screen.y, 0),
                        IsAt(Vec3(45 + 45 * clip.x / clip.w, 80 + 80 * clip.y / clip.w, 0)));
            EXPECT_THAT(View.ScreenToWorldPoint(screen), IsAt(point));
        }
        const float underY = View.WorldToScreenPoint(under).y;
        EXPECT_GT(underY, 0);
        EXPECT_LT(underY, 80);
    }
    View.SeesBelow = 0;
}

TEST_F(CameraTest, FollowingSnapsThenLagsAndStaysInTheConfiner) {
    Transform& target = GameObject::Create("Target").GetTransform();
    FollowCamera& follower = AddFollower({500, 0, 0});
    follower.Target = target;
    follower.Offset = {0, 50, -30};
    follower.Damping = {1, 0, 0};
    // The first step jumps from x = 500 straight to target plus offset, in spite of the damping on
    // x.
    Step();
    EXPECT_THAT(Eye(), IsAt(Vec3(0, 50, -30)));

    target.SetPosition({100, 0, 10});
    Step(30);
    // After half a second x still lacks 10 of its 100 units, as a decay to 1% per second gives
    // (0.01^0.5 = 0.1). Undamped z arrives at once: 10 - 30 = -20.
    EXPECT_THAT(Eye(), IsAt(Vec3(90, 50, -20)));

    follower.Confiner = Bounds{Vec3(-60), Vec3(60)};
    Step();
    EXPECT_THAT(Eye(), IsAt(Vec3(60, 50, -20)));
    target.GetObject().Destroy();
    // The target goes at the end of the first frame, so the second is the one that runs without
    // it.
    Step(2);
    EXPECT_THAT(Eye(), IsAt(Vec3(60, 50, -20)));
}

TEST_F(CameraTest, TheBestFollowerSteersAndBlendsOnlyWhenBothAllowIt) {
    AddFollower({}).BlendSeconds = 1;
    Step();
    FollowCamera& near = AddFollower({10, 0, 0});
    near.BlendSeconds = 2;
    // Priorities are equal and the newer follower takes over. Half a second is the middle of the
    // shorter blend, 1 second, hence x = 5.
    Step(30);
    EXPECT_THAT(Eye(), IsAt(Vec3(5, 0, 0)));

    FollowCamera& battle = AddFollower({0, 0, 99});
    battle.Priority = 1;
    // Newer than `battle` but lower in priority, so it has to wait. Neither sets a blend time, so
    // the camera cuts.
    AddFollower({0, 7, 0});
    Step();
    EXPECT_THAT(Eye(), IsAt(Vec3(0, 0, 99)));
    battle.GetObject().Destroy();
    Step(2);
    EXPECT_THAT(Eye(), IsAt(Vec3(0, 7, 0)));
}

} // namespace
} // namespace QuorvexGames::Testing
