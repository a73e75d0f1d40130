/*
 * Keeps a framebuffer with colour and depth renderbuffers, and a second, single-sample target when
 * it has several samples. Drawing goes to the first; copying to the window and reading pixels both
 * pass through `BindForReading`, which resolves the samples on the way.
 */
#include "engine/render/gpu/RenderTarget.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

RenderTarget::RenderTarget(IVec2 size, int samples) : Size(size), Samples(samples) {
    // The inner target has one sample, so this goes no deeper. It binds its own framebuffer while
    // being built, so it has to come before `Bind` below.
    if (samples > 1)
        _resolved = std::make_unique<RenderTarget>(size);
    _framebuffer.Ensure();
    Bind();
    const auto attach = [&](GpuHandle& buffer, GLenum format, GLenum attachment) {
        buffer.Ensure();
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        // A count of 0 asks for plain storage. Colour and depth must have the same count, or the
        // framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Fail("The graphics driver cannot draw a picture of {}x{}", size.x, size.y);
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, Size.x, Size.y);
}

void RenderTarget::BindForReading() {
    // The scissor would clip the blits as well.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    if (!_resolved)
        return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved->_framebuffer.Id());
    // Resolving samples requires equal rectangles and formats on both sides.
    glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, Size.x, Size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    _resolved->BindForReading();
}

void RenderTarget::CopyToWindow(IVec2 corner) {
    BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const IVec2 end = corner + Size;
    // Leaves the window bound for drawing, so `Bind` is needed before drawing into the target
    // again.
    glBlitFramebuffer(0, 0, Size.x, Size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Picture RenderTarget::Read() {
    BindForReading();
    Picture picture(Size);
    glReadPixels(0, 0, Size.x, Size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    // The library delivers the bottom row first, while a picture starts at the top. Of 5 rows, 0
    // and 4 then 1 and 3 trade places, and row 2 stays.
    for (int y = 0; y < Size.y / 2; ++y)
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + Size.x, &picture.At(0, Size.y - 1 - y));
    return picture;
}

} // namespace QuorvexGames::Engine
