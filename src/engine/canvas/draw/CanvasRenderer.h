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

private:
    void DrawWorld(const Camera& camera);
    void DrawScreen();
    void Flush(const Mat4& projection);

    CanvasPainter _painter;
    Shader _shader{"canvas"};
    GpuHandle _buffer{GpuHandle::Kind::Buffer}, _array{GpuHandle::Kind::VertexArray};
};

} // namespace QuorvexGames::Engine
