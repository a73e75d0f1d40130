#pragma once

#include "engine/base/Single.h"
#include "engine/canvas/Sprite.h"

#include <unordered_map>

namespace QuorvexGames::Engine {

/// The art of every sprite that has been drawn, by name.
class SpriteLibrary final : public Single<SpriteLibrary> {
public:
    /// Stays at its address. A missing or broken icon is logged once, and is clear.
    const SpriteArt& Get(const Sprite& sprite);
    /// From 0 to 1, at a point given in fractions of the size, y up.
    float AlphaAt(const Sprite& sprite, Vec2 point);

private:
    struct Entry {
        std::shared_ptr<const SpriteArt> Art;
        std::shared_ptr<const Picture> Sample; ///< A small copy for hit tests.
    };

    std::unordered_map<std::string, Entry> _entries;
};

/// The asset that holds the icon of that name.
std::string IconFile(const std::string& name);
/// Throws when the document cannot be read.
Picture PaintSvg(const std::string& document, IVec2 pixels);

} // namespace QuorvexGames::Engine
