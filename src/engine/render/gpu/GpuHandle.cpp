/*
 * Makes and deletes graphics objects by kind, remembering which context each id came from. Owners
 * call `Ensure` before use and fill the object again whenever it answers true.
 */
#include "engine/render/gpu/GpuHandle.h"

#include "engine/render/Display.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

bool GpuHandle::Ensure() {
    const std::uint32_t context = Display::ContextSerial();
    // An id of an earlier context is overwritten without being deleted, since it means nothing in
    // the present one.
    if (_id != 0 && _context == context)
        return false;
    _context = context;
    switch (_kind) {
    case Kind::Texture: glGenTextures(1, &_id); break;
    case Kind::Buffer: glGenBuffers(1, &_id); break;
    case Kind::VertexArray: glGenVertexArrays(1, &_id); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &_id); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &_id); break;
    case Kind::Program: _id = glCreateProgram(); break;
    }
    return true;
}

void GpuHandle::Release() {
    // Cleared first, so a second release does nothing.
    const unsigned id = std::exchange(_id, 0);
    // In another context the same number may name somebody else's object, which deleting would
    // destroy.
    if (id == 0 || _context != Display::ContextSerial())
        return;
    switch (_kind) {
    case Kind::Texture: glDeleteTextures(1, &id); break;
    case Kind::Buffer: glDeleteBuffers(1, &id); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
    case Kind::Program: glDeleteProgram(id); break;
    }
}

} // namespace QuorvexGames::Engine
