#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Engine {
class SpriteRenderer;
}

namespace QuorvexGames::Valdrune {

/// Draws a closed path through its children.
class TransformPath final : public MyBehaviour {
public:
    float lineWidth = 0.15f;
    Color lineColor;
    std::vector<Ref<Transform>> points; ///< The children it had when it was created.
    float pathLength = 0;               ///< Without the way back from the last point.

    /// Wraps round. For a point that is not on the path, the first.
    Transform& GetNextPoint(const Transform& currentPoint, bool invertedOrder) const;

private:
    void OnCreate() override;
};

/// Colours a sprite by the value of the `SpriteSlider` on its object.
class SetSpriteColorFromGradient final : public Component {
public:
    std::vector<Color> _gradient; ///< Evenly spread from 0 to 1.
    Ref<SpriteRenderer> _spriteRenderer;

private:
    void OnCreate() override;
    void Show(float value);
};

/// Fits the camera on its object to a set of markers.
class CalibrateCameraView final : public MyBehaviour {
public:
    int _maxNumOfTries = 1000;
    float _orthographicStartSize = 1, _perspectiveStartDistance = 10;
    float _orthographicStep = 0.05f, _perspectiveStep = 0.05f;

    /// Starts close and backs off until every marker is in view.
    void CalibrateView(const std::vector<Transform*>& viewMarkers);
};

/// A snapshot of a rectangle's layout.
struct RectTransformData {
    Vec3 LocalPosition, LocalScale;
    Vec2 SizeDelta, AnchorMin, AnchorMax, AnchoredPosition, Pivot;
};

namespace RectTransformExtensions {

RectTransformData CopyRectTransformData(const RectTransform& rect);
void ApplyRectTransformData(RectTransform& rect, const RectTransformData& data);

} // namespace RectTransformExtensions

} // namespace QuorvexGames::Valdrune
