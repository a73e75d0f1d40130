#pragma once

#include "engine/render/gpu/Texture.h"

#include <unordered_map>

namespace QuorvexGames::Engine {

/// Packs glyphs and sprites into a few large textures, so that a canvas is drawn in one call or so.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestPicture = 1024;
    /// Pictures larger than this keep to pages of their own, so that they do not split the batches of the small ones.
    static constexpr int LargePicture = 256;
    /// Every page is white here.
    static constexpr Vec2 WhiteUv{2.0f / PageSize, 2.0f / PageSize};

    struct Key {
        const void* Source;
        glm::ivec3 Variant;

        bool operator==(const Key&) const = default;
    };

    struct Region {
        int Page = 0;
        IVec2 Size;   ///< Pixels; zero when there is nothing to draw.
        IVec2 Origin; ///< Of a glyph.
        Rect Uv;      ///< `Min` belongs to the picture's bottom left corner.
    };

    const Region* Find(const Key& key) const;
    const Region& Add(const Key& key, const Picture& picture, IVec2 origin = {});
    Texture& Page(int page);
    /// Between frames: starts afresh when it has filled up with pictures that may not be needed any more, and then
    /// answers true.
    bool Tidy();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A strip of a page that holds pictures of about one height, from left to right.
    struct Shelf {
        int Page, Top, Height, Used;
        bool IsLarge;
    };

    Shelf& ShelfFor(IVec2 size);

    std::unordered_map<Key, Region, Hash> _regions;
    std::vector<Shelf> _shelves;
    std::vector<std::unique_ptr<Texture>> _pages;
    int _pagesUsed = 0;
    int _pageLimit = 3;
    bool _wasJustTidied = false;
};

} // namespace QuorvexGames::Engine
