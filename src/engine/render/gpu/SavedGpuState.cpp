/*
 * Reads the graphics state into members when constructed and writes it back when destroyed, so its
 * scope must enclose the drawing it shields. Both ends need the same context to be current.
 */
#include "engine/render/gpu/SavedGpuState.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

namespace {
// The position here is also the index into `_switches`, so both arrays must keep the same length.
constexpr std::array<GLenum, 4> Switches{GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST};
}

SavedGpuState::SavedGpuState() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &_program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &_vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &_buffer);
    // Has to be read before the loop below, which changes the active unit.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &_activeUnit);
    glGetIntegerv(GL_DEPTH_WRITEMASK, &_depthWrite);
    glGetIntegerv(GL_VIEWPORT, _viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, _scissor.data());
    for (unsigned unit = 0; unit < _textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        // The query answers for the active unit, hence the switch before it. Units beyond the size
        // of `_textures` are not saved.
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &_textures[unit]);
    }
    for (std::size_t i = 0; i < Switches.size(); ++i)
        _switches[i] = glIsEnabled(Switches[i]);
}

SavedGpuState::~SavedGpuState() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glUseProgram(_program);
    glBindVertexArray(_vertexArray);
    // Not part of the vertex array's state, so it is put back separately.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glDepthMask(_depthWrite);
    glViewport(_viewport[0], _viewport[1], _viewport[2], _viewport[3]);
    glScissor(_scissor[0], _scissor[1], _scissor[2], _scissor[3]);
    for (unsigned unit = 0; unit < _textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _textures[unit]);
    }
    // Comes after the loop, which leaves the last unit active.
    glActiveTexture(_activeUnit);
    for (std::size_t i = 0; i < Switches.size(); ++i)
        (_switches[i] ? glEnable : glDisable)(Switches[i]);
}

} // namespace QuorvexGames::Engine
