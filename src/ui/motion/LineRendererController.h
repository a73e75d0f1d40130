#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {
class LineRenderer;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

/// Draws the lines on its object through some transforms, or without any through its children.
class LineRendererController final : public Component {
public:
    bool _useLateFrameStep = false;

    /// Moves the children, in order; there must be a position for each.
    void SetPositions(const std::vector<Vec3>& positions);
    void SetTransforms(std::vector<Ref<Transform>> transforms) { _transformsToFollow = std::move(transforms); }

private:
    void OnCreate() override;
    void OnUpdate() override { DrawIf(!_useLateFrameStep); }
    void OnLateUpdate() override { DrawIf(_useLateFrameStep); }
    void DrawIf(bool isDue);

    std::vector<Ref<LineRenderer>> _lines;
    std::vector<Ref<Transform>> _transformsToFollow;
};

} // namespace QuorvexGames::Valdrune
