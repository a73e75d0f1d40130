#pragma once

#include "engine/canvas/draw/CanvasPainter.h"
#include "engine/render/gpu/Shader.h"

namespace QuorvexGames::Engine {

class Camera;

/// Draws the world canvases at the end of each camera's pass, and the screen canvases over everything.
class CanvasRenderer final : public Object {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;

    /// See `Canvases::PaintAhead`.
    void PaintAhead(GameObject& root);

private:
    void DrawWorld(const Camera& camera);
    void DrawScreen();
    void Flush(const Mat4& projection);
    /// Paints for `_ahead` in a frame that has painted nothing new, until it has spent a few milliseconds.
    void Rehearse();

    CanvasPainter _painter;
    std::vector<Ref<GameObject>> _ahead;
    std::size_t _aheadDone = 0; ///< Of `_ahead`, those painted since the pictures last started afresh.
    Shader _shader{"canvas"};
    GpuHandle _buffer{GpuHandle::Kind::Buffer}, _array{GpuHandle::Kind::VertexArray};
};

} // namespace QuorvexGames::Engine
