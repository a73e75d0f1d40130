#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gpu/GpuHandle.h"

namespace QuorvexGames::Engine {

struct MeshVertex {
    Vec3 Position;
    std::array<std::int8_t, 4> Normal;
    Rgba8 Tint;   ///< Straight alpha.
    Rgba8 Traits; ///< Glow, role (1 is paint, a half is trim), gloss and shade; see `Swatch`.
    Vec2 Uv;      ///< Units of the model.
};

/// Coloured triangles, made by a `MeshBuilder` and uploaded when they are first drawn.
class Mesh {
public:
    static constexpr float CoarseDetail = 0.8f; ///< Units.

    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Bounds Box;
    bool IsTranslucent = false; ///< Some of its colours are.

    int Triangles() const { return int(Indices.size() / 3); }
    /// Its outline without bevels and whatever else is smaller than `CoarseDetail`, for distant shadows.
    const Mesh& Coarse() const;
    /// With the current shader. `pose` only tells whether it is mirrored.
    void Draw(const Mat4& pose) const;

private:
    mutable std::unique_ptr<Mesh> _coarse;
    mutable GpuHandle _array{GpuHandle::Kind::VertexArray};
    mutable GpuHandle _vertices{GpuHandle::Kind::Buffer}, _indices{GpuHandle::Kind::Buffer};
};

} // namespace QuorvexGames::Engine
