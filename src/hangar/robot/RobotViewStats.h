#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
class Camera;
class LineRenderer;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class PlayerRobotView;

/// Late in each frame, turns its object as a camera is turned, and ends three lines on the parts of the robot.
class LookAtCustomCamera : public Component {
public:
    Ref<Camera> _camera;
    Ref<PlayerRobotView> _robot;
    /// To the legs, the body and the gun; the last of a line's three points follows the part.
    std::array<Ref<LineRenderer>, 3> _lines;

protected:
    void OnLateUpdate() override;
    /// In the order of the lines; null where the robot has no such part.
    std::array<const Transform*, 3> Anchors() const;
};

struct PartsStatsData {
    Ref<Label> LegsLevelStatsText, LegsSpeedStatsText;
    Ref<Label> BodyLevelStatsText, BodyArmorStatsText;
    Ref<Label> GunLevelStatsText, GunDamageStatsText, GunAttackSpeedStatsText;
    Ref<Label> GunPelletsText; ///< Beside the damage, of a gun that fires a fan; empty for the others.
};

/// The panel beside the robot with the level and the main figures of each fitted part.
class RobotViewStats final : public LookAtCustomCamera {
public:
    std::vector<Ref<Transform>> Bounds; ///< Its corners.

    /// `unit` is the length at the panel's distance that the camera shows as one canvas unit.
    static RobotViewStats& Build(GameObject& root, float unit);
    /// What marks the end of a line.
    static void BuildPointer(GameObject& root);

    void UpdateStatsData();
    /// Where its words, figures, icons and badges are drawn, in screen pixels; none while it is hidden.
    std::vector<Rect> WrittenAreas() const;
    void SetVisibility(bool isVisible) { GetObject().SetActive(isVisible); }
    /// Makes it a little larger, or as it was, about the middle of its top edge.
    void Zoom(bool isZoomed);
    /// Backs away until the camera sees all of it, within reason, and then stays with the camera.
    void FitIntoCameraView();

private:
    void OnFirstFrame() override;
    void OnLateUpdate() override;

    PartsStatsData _partsStatsData;
    std::vector<Ref<RectTransform>> _cards;
    std::vector<Ref<Transform>> _pointers;
};

} // namespace QuorvexGames::Valdrune
