#pragma once

#include "engine/Forward.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace QuorvexGames::Engine {

/// Feeds an attribute from the bound buffer. Whole numbers are scaled to at most 1.
inline void DescribeAttribute(GLuint location, GLint components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

} // namespace QuorvexGames::Engine
