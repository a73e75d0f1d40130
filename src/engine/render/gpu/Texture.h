#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gpu/GpuHandle.h"

#include <functional>
#include <memory>

namespace QuorvexGames::Engine {

/// A picture to draw with: v = 0 is its top row and alpha is premultiplied. Nothing is painted or uploaded until it is
/// first bound, so making one costs nothing in a run that never draws.
class Texture {
public:
    enum class Sampling {
        Smooth,    ///< Bilinear, edges clamped.
        Mipmapped, ///< The same, for pictures that are shown much smaller than they are.
        Tiled,     ///< Mipmapped and repeating.
    };

    explicit Texture(Picture picture, Sampling sampling = Sampling::Smooth);
    /// `paint` answers a picture of that size.
    Texture(IVec2 size, std::function<Picture()> paint, Sampling sampling = Sampling::Smooth);

    IVec2 Size() const { return _size; }
    /// Replaces a part of the picture, as in an atlas; the changed rows are uploaded at the next `Bind`.
    void Paste(const Picture& part, IVec2 corner);
    /// As painted, with every paste.
    const Picture& Pixels();
    /// While drawing: binds it to a texture unit.
    void Bind(int unit = 0);

private:
    void Paint();

    IVec2 _size;
    Sampling _sampling;
    Picture _picture;
    std::function<Picture()> _paint;
    GpuHandle _handle{GpuHandle::Kind::Texture};
    int _dirtyFrom = 0, _dirtyTo = 0; ///< Rows that changed since the upload.
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace QuorvexGames::Engine
