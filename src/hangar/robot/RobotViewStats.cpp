/*
 * Keeps the panel of part figures lined up with the camera and the robot. Anchors picks a point on
 * each fitted part, and the late update turns the panel, then ends the lines and sets the pointers
 * on those points. UpdateStatsData fills the labels from the player's configuration rather than
 * from the robot, so it has to be called again when the fitted parts change. The remaining methods
 * measure, scale and place the panel, and rely on the corners in Bounds.
 */
#include "hangar/robot/RobotViewStats.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "combat/parts/ConfigRobotPart.h"
#include "combat/parts/ConfigRobotPartStats.h"
#include "combat/parts/PartBottom.h"
#include "combat/parts/PartGun.h"
#include "combat/parts/PartTop.h"
#include "data/config/ConfigManager.h"
#include "data/config/MergeScreenConfigs.h"
#include "engine/canvas/Label.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "hangar/robot/PlayerRobotView.h"

namespace QuorvexGames::Valdrune {

std::array<const Transform*, 3> LookAtCustomCamera::Anchors() const {
    if (!_robot || !_robot->Bottom)
        return {};
    const auto& guns = _robot->Guns;
    // A single gun is its own target; with two or more the line goes to the second, so four guns
    // give index 1.
    const Transform* gun = guns.empty() ? nullptr : guns[guns.size() == 1 ? 0 : 1]->AnchorPoint.Get();
    return {_robot->Bottom->AnchorPoint.Get(), _robot->Top->AnchorPoint.Get(), gun};
}

void LookAtCustomCamera::OnLateUpdate() {
    // The turn comes first: the line ends are stored in each line's own space, and turning the
    // panel afterwards would swing them off the parts.
    GetTransform().SetRotation(_camera->GetTransform().Rotation());
    const auto anchors = Anchors();
    for (std::size_t i = 0; i < anchors.size(); ++i) {
        LineRenderer& line = *_lines[i];
        line.SetEnabled(anchors[i] != nullptr);
        if (anchors[i])
            line.Points.at(2) = line.GetTransform().InverseTransformPoint(anchors[i]->Position());
    }
}

// Pointers are made once, one for each line. Until then the loop in OnLateUpdate has none to
// place.
void RobotViewStats::OnFirstFrame() {
    while (_pointers.size() < _lines.size())
        _pointers.emplace_back(
            MergeMenuViewConfig::Instance().StatsPointer.Instantiate(&GetTransform()).GetTransform());
}

void RobotViewStats::OnLateUpdate() {
    // The base call turns the panel, and the pointers are its children, so they are placed after
    // it.
    LookAtCustomCamera::OnLateUpdate();
    const auto anchors = Anchors();
    for (std::size_t i = 0; i < _pointers.size(); ++i) {
        _pointers[i]->GetObject().SetActive(anchors[i] != nullptr);
        if (anchors[i])
            _pointers[i]->SetPosition(anchors[i]->Position());
    }
}

void RobotViewStats::UpdateStatsData() {
    const auto show = [](const Ref<Label>& label, auto value) { label->SetText(fmt::format("{0}", value)); };
    const ConfigRobotPartStats& stats = *ConfigManager::Master().ConfigRobotPartStats;
    const auto [bottom, top, gun] = ConfigMergeSettings::Instance().GetPlayerRobotConfig();
    show(_partsStatsData.LegsLevelStatsText, bottom.Level);
    show(_partsStatsData.LegsSpeedStatsText, stats.GetBottomMoveSpeedValueByLevel(bottom.Level));
    show(_partsStatsData.BodyLevelStatsText, top.Level);
    show(_partsStatsData.BodyArmorStatsText, stats.GetTopHpValueByLevel(top.Level));
    show(_partsStatsData.GunLevelStatsText, gun.Level);
    show(_partsStatsData.GunDamageStatsText, gun.Config->GetDamageValue(gun.Level));
    // The damage is that of one pellet: a gun that fires a fan also says how many fly at once.
    const bool isFan = gun.Config->_gunAttackType == GunAttackType::MultipleProjectiles;
    // Five projectiles read "×5"; other guns clear the label, so no count stays behind from a gun
    // fitted before.
    _partsStatsData.GunPelletsText->SetText(isFan ? fmt::format("×{}", gun.Config->_amountOfProjectiles) : "");
    show(_partsStatsData.GunAttackSpeedStatsText, gun.Config->_delayBetweenShots);
}

std::vector<Rect> RobotViewStats::WrittenAreas() const {
    std::vector<Rect> areas;
    if (!_camera || !GetObject().IsActiveInHierarchy())
        return areas;
    for (const Ref<RectTransform>& card : _cards)
        for (const Transform* child : card->GetTransform().Children()) {
            const GameObject& part = child->GetObject();
            const auto* rect = part.GetComponent<RectTransform>();
            const auto* label = part.GetComponent<Label>();
            // A label without text draws nothing, such as the pellet count of a gun that fires no
            // fan, so it takes up no area.
            if (!rect || !part.IsActiveInHierarchy() || (label && label->Text().empty()))
                continue;
            // Starts inside out, with the minimum above the maximum, so that the first corner sets
            // both.
            Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec3& corner : rect->WorldCorners()) {
                const Vec3 point = _camera->WorldToScreenPoint(corner);
                // A corner level with the camera or behind it has no usable screen position. The
                // whole answer is then empty, not just this area.
                if (point.z <= 0)
                    return {};
                area = {glm::min(area.Min, Vec2(point)), glm::max(area.Max, Vec2(point))};
            }
            areas.push_back(area);
        }
    return areas;
}

void RobotViewStats::Zoom(bool isZoomed) {
    Transform& panel = GetTransform();
    // Stops a zoom still under way, so that the new one starts from the scale reached and two
    // never pull at the panel together.
    Tweens::KillAll(panel);
    // It grows from the middle of its top edge, which stays where it is, so that nothing above it comes under it: a
    // banner may lie just above.
    float top = 0;
    for (const Ref<Transform>& corner : Bounds)
        top = std::max(top, corner->LocalPosition().y);
    const auto raised = [rotation = panel.LocalRotation(), top](float scale) {
        return rotation * Vec3(0, top * (1 - scale), 0);
    };
    // Takes the present shift back out, so that interrupted zooms don't add up to a drift. With
    // the top at 10 and a scale of 1.08 the shift is -0.8: the edge lies at 10.8 - 0.8, still 10
    // above the resting place.
    const Vec3 resting = panel.LocalPosition() - raised(panel.LocalScale().y);
    Tweens::Value(panel, panel.LocalScale().y, isZoomed ? 1.08f : 1, 0.18f,
                  [panel = Ref<Transform>(panel), resting, raised](float scale) {
                      if (!panel)
                          return;
                      panel->SetLocalScale(scale);
                      // OutBack runs past its target before settling. The shift is worked out from
                      // the scale of the moment, so the top edge holds through the overshoot too.
                      panel->SetLocalPosition(resting + raised(scale));
                  })
        .SetEase(Ease::OutBack);
}

// Steps along the panel's own forward axis, which leads away from the camera once the panel is
// turned like it. At most 400 steps of 0.1 are taken, 40 units in all; the panel is attached to
// the camera even if a corner is still out of view by then.
void RobotViewStats::FitIntoCameraView() {
    constexpr int MostSteps = 400;
    constexpr float Step = 0.1f;
    const auto isSeen = [this](const Ref<Transform>& corner) {
        const Vec3 point = _camera->WorldToViewportPoint(corner->Position());
        return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
    };
    Transform& panel = GetTransform();
    for (int step = 0; step < MostSteps && !std::ranges::all_of(Bounds, isSeen); ++step)
        panel.SetPosition(panel.Position() + panel.Forward() * Step);
    panel.SetParent(&_camera->GetTransform());
}

} // namespace QuorvexGames::Valdrune
