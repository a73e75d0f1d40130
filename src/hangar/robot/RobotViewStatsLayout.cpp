/*
 * Builds the panel as a canvas in the world: three glass cards stacked from the top for gun, body
 * and legs, each with a header, its figures and a line towards its part. Sizes are in canvas
 * units, and whatever is placed outside the canvas is multiplied by `unit`. The cards must be
 * added from top to bottom, since each one moves the offset for the next, while the line numbers
 * 2, 1 and 0 follow the order of Anchors.
 */
#include "hangar/robot/RobotViewStats.h"

#include "engine/render/effects/LineRenderer.h"
#include "hangar/merge/PartLook.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float Width = 236, RowHeight = 48, Gap = 14;

/// Answers the label of the level.
Ref<Label> AddHeader(const Ui::Widget<Image>& card, RobotPartType type, const char* caption) {
    Ui::Heading(card, caption, 32)
        .Size(150, RowHeight)
        .Left()
        .At(Anchor::TopLeft, 18, -10)
        .Colored(Theme::Lighter(ColorOf(type), 0.6f));
    const auto badge = Ui::Shape(card, Theme::PillShape(ColorOf(type))).Size(70, 62).At(Anchor::TopRight, 4, 4);
    return Ui::Heading(badge, {}, 44).Stretch({2, 4, 2, 0});
}

Ref<Label> AddFigure(const Ui::Widget<Image>& card, int row, const char* icon) {
    // Row 0 is the header's, so figures start at row 1: y is -56 there and -104 in row 2.
    const float y = -8 - RowHeight * float(row);
    Ui::Icon(card, icon, 46).At(Anchor::TopLeft, 14, y);
    return Ui::Heading(card, {}, 40).Size(156, RowHeight).Left().At(Anchor::TopLeft, 68, y - 2);
}

} // namespace

RobotViewStats& RobotViewStats::Build(GameObject& root, float unit) {
    // The gun's card has two rows of figures, the others one: 116 for a short card, 164 for the
    // tall one and 424 for the whole panel.
    constexpr float Short = 2 * RowHeight + 20, Tall = Short + RowHeight, Height = Tall + 2 * (Short + Gap);
    auto& stats = root.AddComponent<RobotViewStats>();
    const auto canvas = Ui::WorldCanvas(root, {Width, Height}, unit);
    canvas->Resolution = 1;

    float top = 0;
    const auto addCard = [&](int line, float height) {
        const auto card = Ui::Glass(canvas).Size(Width, height).At(Anchor::Top, 0, -top);
        // The line leaves the card's right edge 27 below its top, measured from the panel's
        // centre: y is 185, 7 and -123 for the three cards, before scaling.
        const Vec3 start = Vec3(Width / 2, Height / 2 - top - 27, 0) * unit;
        auto& renderer = root.CreateChild("Line").AddComponent<LineRenderer>();
        renderer.UseWorldSpace = false;
        // The middle point gives a level run of 40 before the line bends. The last one is only a
        // start value, which the late update replaces.
        renderer.Points = {start, start + Axis::Right * (40 * unit), start};
        renderer.SetWidth(4.5f * unit);
        renderer.SetColor(Color::White().WithAlpha(0.85f));
        stats._lines[line] = renderer;
        top += height + Gap;
        stats._cards.emplace_back(card.GetRect());
        return card;
    };
    PartsStatsData& texts = stats._partsStatsData;
    const auto gun = addCard(2, Tall);
    texts.GunLevelStatsText = AddHeader(gun, RobotPartType::Guns, "merge.gun");
    texts.GunDamageStatsText = AddFigure(gun, 1, "damage");
    texts.GunPelletsText = Ui::Heading(gun, {}, 34)
                               .Size(84, RowHeight)
                               .Right()
                               .At(Anchor::TopRight, -14, -8 - RowHeight - 2)
                               .Colored(Theme::Lighter(ColorOf(RobotPartType::Guns), 0.6f));
    texts.GunAttackSpeedStatsText = AddFigure(gun, 2, "timer");
    const auto body = addCard(1, Short);
    texts.BodyLevelStatsText = AddHeader(body, RobotPartType::Top, "merge.body");
    texts.BodyArmorStatsText = AddFigure(body, 1, "health");
    const auto legs = addCard(0, Short);
    texts.LegsLevelStatsText = AddHeader(legs, RobotPartType::Bottom, "merge.legs");
    texts.LegsSpeedStatsText = AddFigure(legs, 1, "speed");

    // Two opposite corners, lower left and upper right, are enough for a flat panel that faces the
    // camera; Zoom reads the top edge from the upper one.
    for (const float side : {-0.5f, 0.5f}) {
        Transform& corner = root.CreateChild("Corner").GetTransform();
        corner.SetLocalPosition(Vec3(Width, Height, 0) * (side * unit));
        stats.Bounds.emplace_back(corner);
    }
    return stats;
}

void RobotViewStats::BuildPointer(GameObject& root) {
    const auto canvas = Ui::WorldCanvas(root, {16, 16}, 0.025f);
    canvas->Resolution = 1;
    Ui::Shape(canvas, Theme::Disc(), Color::White().WithAlpha(0.9f));
}

} // namespace QuorvexGames::Valdrune
