#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "support/game/MatchTest.h"

#include <glm/ext/matrix_transform.hpp>

namespace QuorvexGames::Testing {
namespace {

/// A text over a robot as a player sees it: where its letters are on the screen, and how strongly they show.
struct SeenText {
    const Canvas* Plate = nullptr; ///< Each robot has one.
    std::string Text;
    Rect Area;
    float Alpha = 0;
};

/// Drawn the way the canvas renderer draws a canvas that faces the camera.
std::vector<SeenText> TextsOverRobots() {
    const Camera& camera = *Camera::Main();
    std::vector<SeenText> seen;
    for (const ShownGraphic& item : Canvases::Instance().Shown(true)) {
        auto* label = dynamic_cast<Label*>(item.Target);
        if (!label || label->Text().empty())
            continue;
        const Transform& canvas = item.Root->GetTransform();
        const Mat4 plane = glm::translate(Mat4(1), canvas.Position()) *
                           glm::scale(glm::mat4_cast(camera.GetTransform().Rotation()), canvas.Scale());
        const Mat4 toWorld = plane * item.ToCanvas(label->GetTransform());
        const Vec2 center = RectTransform::Of(*label).LocalRect().Center(), half = label->TextSize() / 2.0f;
        Rect area{Vec2(1e9f), Vec2(-1e9f)};
        for (const Vec2 corner : {center - half, center + half, Vec2(center.x - half.x, center.y + half.y),
                                  Vec2(center.x + half.x, center.y - half.y)}) {
            const Vec2 screen = Vec2(camera.WorldToScreenPoint(Vec3(toWorld * glm::vec4(corner, 0, 1))));
            area = {glm::min(area.Min, screen), glm::max(area.Max, screen)};
        }
        seen.push_back({item.Root, label->Text(), area, item.Alpha});
    }
    return seen;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// Where the battle screen's own widgets show, in screen pixels.
std::vector<std::pair<std::string, Rect>> ScreenWidgets() {
    std::vector<std::pair<std::string, Rect>> widgets;
    for (const char* name : {"Leave", "Clock", "Rating", "BoosterButtons/Slot1", "BoosterButtons/Slot2"})
        if (GameObject* widget = Scene::Instance().Find(name))
            if (const std::optional<Rect> area = Canvases::Instance().VisibleArea(*widget))
                widgets.emplace_back(name, *area);
    return widgets;
}

} // namespace

TEST_F(MatchTest, NamesAndHealthStayReadableWhereRobotsCrowd) {
    EnterQuietMatch(GameMode::DeathMatch);
    const Vec3 spot = Me().Position() + Vec3(0, 0, 25);
    for (int bot = 0; bot < 4; ++bot)
        Foe(bot).Agent().Warp(spot + Vec3(float(bot % 2) * 5, 0, float(bot / 2) * 4));
    Game.Wait(1);

    const std::vector<SeenText> crowd = TextsOverRobots();
    int clear = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        clear += crowd[i].Alpha > 0.9f;
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            if (crowd[i].Plate != crowd[j].Plate && crowd[i].Alpha > 0.9f && crowd[j].Alpha > 0.9f)
                EXPECT_FALSE(Overlap(crowd[i].Area, crowd[j].Area)) << crowd[i].Text << " and " << crowd[j].Text;
    }
    EXPECT_GE(clear, 5) << "the player's health and at least the nearest bot's name and health";
    for (int bot = 0; bot < 4; ++bot)
        EXPECT_TRUE(std::ranges::any_of(crowd, [&](const SeenText& text) {
            return text.Text == Foe(bot)._nickname && text.Alpha > 0.2f;
        })) << "every name still shows, if faintly";

    for (int bot = 0; bot < 4; ++bot)
        Foe(bot).Agent().Warp(Me().Position() + Vec3(float(bot - 2) * 40, 0, 60));
    Game.Wait(1);
    for (const SeenText& text : TextsOverRobots())
        EXPECT_GT(text.Alpha, 0.95f) << text.Text << " is clear again once the robots are apart";
}

TEST_F(MatchTest, PlatesKeepClearOfTheBattleScreensWidgetsAndEdges) {
    EnterQuietMatch(GameMode::DeathMatch);
    const std::vector<std::pair<std::string, Rect>> widgets = ScreenWidgets();
    ASSERT_GE(widgets.size(), 3u);
    const Camera& camera = *Camera::Main();
    int hidden = 0;
    // Two bots side by side go along the widgets and the edges of the screen, so that one's plate rises into them.
    const Rect pixels = camera.PixelRect();
    for (const Vec2 screen :
         {Vec2(0.5f, 0.86f), Vec2(0.5f, 0.8f), Vec2(0.75f, 0.84f), Vec2(0.7f, 0.75f), Vec2(0.1f, 0.85f),
          Vec2(0.9f, 0.15f), Vec2(0.9f, 0.3f), Vec2(0.99f, 0.5f), Vec2(0.01f, 0.6f)}) {
        const Vec3 eye = camera.ViewportToWorldPoint({screen, 1}), far = camera.ViewportToWorldPoint({screen, 100});
        const Vec3 ground = eye + (far - eye) * ((Me().Position().y - eye.y) / (far.y - eye.y));
        Foe(0).Agent().Warp(ground);
        Foe(1).Agent().Warp(ground + Vec3(0.5f, 0, -1));
        Game.Wait(1);
        for (const SeenText& text : TextsOverRobots()) {
            if (text.Alpha < 0.05f) {
                ++hidden;
                continue;
            }
            if (Overlap(text.Area, pixels))
                EXPECT_TRUE(text.Area.Min.x >= pixels.Min.x - 1 && text.Area.Max.x <= pixels.Max.x + 1)
                    << text.Text << " is cut by the screen's edge with the bots at " << screen.x << ", " << screen.y;
            for (const auto& [name, area] : widgets)
                EXPECT_FALSE(Overlap(text.Area, area))
                    << text.Text << " shows under " << name << " with the bots at " << screen.x << ", " << screen.y;
        }
    }
    EXPECT_GT(hidden, 0) << "some plate was made to go under a widget";
}

} // namespace QuorvexGames::Testing
