#pragma once

#include "engine/Forward.h"

#include <cstdint>

namespace QuorvexGames::Engine {

/// Owns one object of the graphics library. It may be made without a context and may outlive one: it then reads as
/// empty, and its owner creates the object again.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GpuHandle(Kind kind) : _kind(kind) {}
    ~GpuHandle() { Release(); }
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;

    /// While drawing: creates the object unless it exists, and answers whether it is new.
    bool Ensure();
    void Release();
    unsigned Id() const { return _id; }

private:
    Kind _kind;
    unsigned _id = 0;
    std::uint32_t _context = 0; ///< The serial number of the context that `_id` belongs to.
};

} // namespace QuorvexGames::Engine
