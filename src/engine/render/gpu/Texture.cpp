/*
 * Keeps a picture in memory and brings its copy on the graphics card up to date when bound. A
 * painter, if given, runs the first time the pixels are needed. `Paste` changes the memory and
 * notes the rows; `Bind` uploads those rows, or everything when the handle is new, so a lost
 * context is refilled from memory.
 */
#include "engine/render/gpu/Texture.h"

#include "engine/base/Log.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

Texture::Texture(Picture picture, Sampling sampling)
    : _size(picture.Size), _sampling(sampling), _picture(std::move(picture)) {}

Texture::Texture(IVec2 size, std::function<Picture()> paint, Sampling sampling)
    : _size(size), _sampling(sampling), _paint(std::move(paint)) {}

// The painter is taken out of `_paint` before it runs, so it runs at most once even if it throws.
void Texture::Paint() {
    if (!_paint)
        return;
    // A painter that fails is reported once and leaves the texture blank.
    Guarded([this] { _picture = std::exchange(_paint, nullptr)(); });
    if (_picture.Pixels.empty())
        _picture = Picture(_size);
    // The painter may return another size than the one announced.
    _size = _picture.Size;
}

void Texture::Paste(const Picture& part, IVec2 corner) {
    Paint();
    _picture.Paste(part, corner);
    // One span of rows, its end excluded, covers all pastes since the last upload: rows 10 to 14
    // and then 40 to 50 become 10 to 50. It is empty when the start is not below the end.
    _dirtyFrom = _dirtyFrom < _dirtyTo ? std::min(_dirtyFrom, corner.y) : corner.y;
    _dirtyTo = std::max(_dirtyTo, corner.y + part.Size.y);
}

const Picture& Texture::Pixels() {
    Paint();
    return _picture;
}

void Texture::Bind(int unit) {
    Paint();
    const bool isNew = _handle.Ensure();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _handle.Id());
    if (!isNew && _dirtyFrom >= _dirtyTo)
        return;

    const bool mipmapped = _sampling != Sampling::Smooth;
    if (isNew) {
        const GLint wrap = _sampling == Sampling::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        // Without smaller levels the filter must not ask for them, or the texture would be
        // incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     _picture.Pixels.data());
    } else {
        // Whole rows are sent, because they lie one after another in memory.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _dirtyFrom, _size.x, _dirtyTo - _dirtyFrom, GL_RGBA, GL_UNSIGNED_BYTE,
                        &_picture.At(0, _dirtyFrom));
    }
    // The smaller levels do not follow the first by themselves, so they are rebuilt after each
    // upload.
    if (mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
    _dirtyFrom = _dirtyTo = 0;
}

} // namespace QuorvexGames::Engine
