#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gpu/GpuHandle.h"

namespace QuorvexGames::Engine {

/// Colour and depth to draw into. Needs a context.
class RenderTarget {
public:
    const IVec2 Size;
    const int Samples;

    explicit RenderTarget(IVec2 size, int samples = 1);

    void Bind();
    /// Copies it into the window, with its lower left corner at `corner`.
    void CopyToWindow(IVec2 corner);
    Picture Read();

private:
    void BindForReading();

    GpuHandle _framebuffer{GpuHandle::Kind::Framebuffer};
    GpuHandle _color{GpuHandle::Kind::Renderbuffer}, _depth{GpuHandle::Kind::Renderbuffer};
    std::unique_ptr<RenderTarget> _resolved; ///< Several samples can only be read through a target of one.
};

} // namespace QuorvexGames::Engine
