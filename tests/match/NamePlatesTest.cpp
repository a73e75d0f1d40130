#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/camera/Camera.h"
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

} // namespace QuorvexGames::Testing
