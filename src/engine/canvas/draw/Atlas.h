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

    /// Counts as a use in this frame.
    const Region* Find(const Key& key);
    const Region& Add(const Key& key, const Picture& picture, IVec2 origin = {});
    Texture& Page(int page);
    int PageCount() const { return int(_pages.size()); }
    /// Between frames. When the pages are nearly full, lets go of the pictures that have not been drawn for a while
    /// and packs the others anew, and then answers true: those let go have to be painted again when needed.
    bool Tidy();

private:
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        Region Region;
        int Shelf = -1;  ///< None for an empty picture.
        IVec2 Corner;    ///< Of the padded picture, on its page.
        int LastUse = 0; ///< The frame that last drew it.
    };

    /// A strip of a page that holds pictures of about one height, from left to right.
    struct Shelf {
        int Page, Top, Height, Used;
        bool IsLarge;
    };

    /// Where the next shelf of small or large pictures goes.
    struct Frontier {
        int Slot = -1; ///< In the pages of its kind.
        int Top = 0;
    };

    int ShelfFor(IVec2 size);
    void Place(Entry& entry, const Picture& padded);
    bool Compact(bool isLarge);

    std::unordered_map<Key, Entry, Hash> _regions;
    std::vector<Shelf> _shelves;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<int> _pagesOf[2]; ///< Small and large pictures keep to pages of their own.
    Frontier _frontiers[2];
    /// Two pages to begin with, one for small pictures and one for large; more only when those drawn in the last
    /// frames do not fit.
    int _pageLimit = 2;
    int _pagesUsed = 0;
    int _frame = 1;
};

} // namespace QuorvexGames::Engine
