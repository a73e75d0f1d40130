#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "match/hud/NamePlates.h"
#include "support/game/MatchTest.h"

namespace QuorvexGames::Testing {
namespace {

/// Where a robot's plate takes room on the screen, as the floating texts keep off it: the area above or below its
/// origin, which is the nearest.
Rect AreaOf(const Robot& robot) {
    const Vec2 origin(Camera::Main()->WorldToScreenPoint(robot._plate->GetTransform().Parent()->Position()));
    const auto away = [&](const Rect& area) {
        return area.Min.x <= origin.x && origin.x <= area.Max.x
                   ? std::max({area.Min.y - origin.y, origin.y - area.Max.y, 0.0f})
                   : INFINITY;
    };
    const std::span<const Rect> areas = Ref(Scene::Instance().FindFirst<NamePlates>())->Areas();
    const auto nearest = std::ranges::min_element(areas, {}, away);
    if (nearest == areas.end() || away(*nearest) > 100) {
        ADD_FAILURE() << "the plate takes no room";
        return {};
    }
    return *nearest;
}

} // namespace

// The plates keep what they found in a robot's rows from frame to frame; each change below shows on the next frame.
TEST_F(MatchTest, APlateTakesTheRoomOfWhatItShowsNowFrameByFrame) {
    EnterQuietMatch(GameMode::DeathMatch);
    Robot& bot = Foe(0);
    bot.Agent().Warp(Me().Position() + Vec3(0, 0, 45));
    for (int other = 1; other < 4; ++other)
        Foe(other).Agent().Warp(Me().Position() + Vec3(float(other - 2) * 40, 0, 90));
    Game.Wait(1);
    const auto next = [&](const auto& change) {
        change();
        Game.Wait(1.0f / 60);
        return AreaOf(bot);
    };
    const Rect before = AreaOf(bot);
    Label& health = *bot._anchorHealthBar->GetObject().GetComponentInChildren<Label>();
    const std::string text = health.Text();
    ASSERT_FALSE(text.empty());

    const Rect longer = next([&] { health.SetText("8888888/8888888"); });
    EXPECT_GT(longer.Width(), before.Width() + 20) << "a longer text";
    const Rect moved =
        next([&] { health.GetTransform().SetLocalPosition(health.GetTransform().LocalPosition() + Vec3(60, 0, 0)); });
    EXPECT_GT(moved.Max.x, longer.Max.x + 20) << "a text moved, which nothing announces";
    EXPECT_EQ(next([&] {
                  health.GetTransform().SetLocalPosition(health.GetTransform().LocalPosition() - Vec3(60, 0, 0));
                  health.SetText(text);
              }),
              before);

    // The battle shows and hides the rows themselves in every frame; what hangs on one may go on its own.
    GameObject& bar = bot._anchorHealthBar->Children()[0]->GetObject();
    const Rect hidden = next([&] { bar.SetActive(false); });
    EXPECT_GT(hidden.Min.y, before.Min.y + 5) << "the health bar hidden";
    EXPECT_EQ(next([&] { bar.SetActive(true); }), before) << "and shown again";

    RectTransform& row = RectTransform::Of(*bot._anchorHealthBar);
    const float width = row.Size().x;
    EXPECT_GT(next([&] { row.SetWidth(500); }).Width(), before.Width() * 1.5f) << "a wider health bar";
    EXPECT_EQ(next([&] { row.SetWidth(width); }), before);

    // A text where there was none: its object is found first, then it is given the text.
    RectTransform& spot = RectTransform::Of(*bot._anchorHealthBar->Children()[0]).CreateChild("Extra");
    spot.PlaceCenter(Anchor::Center, {}, {600, 40});
    EXPECT_EQ(next([] {}), before);
    EXPECT_GT(next([&] { spot.GetObject().AddComponent<Label>("MMMMMMMMMMMM", health.Style); }).Width(),
              before.Width() * 1.4f)
        << "a text added";
}

} // namespace QuorvexGames::Testing
