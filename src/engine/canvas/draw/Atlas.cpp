/*
 * Packs pictures onto shelves, which are strips of the pages, with small and large pictures on
 * separate pages. A caller looks a key up with `Find` and on a miss paints the picture and hands
 * it to `Add`; both stamp the entry with the current frame. `Tidy` advances that frame and, when
 * room runs short, drops entries with old stamps and packs the rest again. Regions stay put
 * between calls of `Tidy`, but it may move or remove them, even when it answers false.
 */
#include "engine/canvas/draw/Atlas.h"

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace QuorvexGames::Engine {

namespace {

constexpr int WhiteSize = 4;
/// Pictures drawn in the last this many frames are kept when the atlas is packed anew.
constexpr int KeptFrames = 300;

/// With its edge pixels repeated all round, so that filtering never reaches a neighbour.
Picture Padded(const Picture& picture) {
    Picture padded(picture.Size + 2);
    for (int y = 0; y < padded.Size.y; ++y)
        for (int x = 0; x < padded.Size.x; ++x)
            padded.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.Size.x - 1), std::clamp(y - 1, 0, picture.Size.y - 1));
    return padded;
}

} // namespace

std::size_t Atlas::Hash::operator()(const Key& key) const {
    return std::hash<const void*>()(key.Source) * 31 +
           std::size_t((key.Variant.x * 257 + key.Variant.y) * 17 + key.Variant.z);
}

const Atlas::Region* Atlas::Find(const Key& key) {
    const auto found = _regions.find(key);
    if (found == _regions.end())
        return nullptr;
    found->second.LastUse = _frame;
    return &found->second.Region;
}

const Atlas::Region& Atlas::Add(const Key& key, const Picture& picture, IVec2 origin) {
    Entry& entry = _regions[key] = {};
    entry.LastUse = _frame;
    // Such a picture is still entered, with a size of zero, so that `Find` meets it and it is not
    // painted again.
    if (picture.Pixels.empty() || std::max(picture.Size.x, picture.Size.y) > PageSize - 2 * WhiteSize)
        return entry.Region;
    // Before `Place`, which carries it over into the new region.
    entry.Region.Origin = origin;
    Place(entry, Padded(picture));
    return entry.Region;
}

void Atlas::Place(Entry& entry, const Picture& padded) {
    entry.Shelf = ShelfFor(padded.Size);
    Shelf& shelf = _shelves[entry.Shelf];
    // Takes the next free spot on the shelf and moves the mark on by the picture's width.
    entry.Corner = {std::exchange(shelf.Used, shelf.Used + padded.Size.x), shelf.Top};
    Page(shelf.Page).Paste(padded, entry.Corner);
    const IVec2 size = padded.Size - 2;
    // Leaves out the padding: a 10 pixel picture with its corner at 100 spans 101 to 111. Below,
    // the vertical ends are swapped, as rows run downwards and `Uv` upwards.
    const Vec2 from = Vec2(entry.Corner + 1) / float(PageSize), to = Vec2(entry.Corner + 1 + size) / float(PageSize);
    entry.Region = {shelf.Page, size, entry.Region.Origin, {{from.x, to.y}, {to.x, from.y}}};
}

Texture& Atlas::Page(int page) {
    while (int(_pages.size()) <= page) {
        _pages.push_back(std::make_unique<Texture>(Picture(IVec2(PageSize))));
        // The white block whose middle is `WhiteUv`; shelves start below it.
        _pages.back()->Paste(Picture(IVec2(WhiteSize), {255, 255, 255, 255}), {});
    }
    return *_pages[page];
}

bool Atlas::Tidy() {
    ++_frame;
    bool hasLetGo = false;
    for (const bool isLarge : {false, true}) {
        // A reference, so the check after `Compact` sees the new frontier.
        const Frontier& frontier = _frontiers[isLarge];
        const auto isOnLastPage = [&] { return frontier.Slot == int(_pagesOf[isLarge].size()) - 1; };
        if (_pagesUsed < _pageLimit || !isOnLastPage() || frontier.Top < PageSize * 3 / 4)
            continue;
        hasLetGo |= Compact(isLarge);
        // What was drawn lately fills most of the pages by itself: packing again soon would not help.
        if (isOnLastPage() && frontier.Top > PageSize / 2)
            ++_pageLimit;
    }
    return hasLetGo;
}

int Atlas::ShelfFor(IVec2 size) {
    // The size includes the padding, so 254 pixels is the most that counts as small.
    const bool isLarge = std::max(size.x, size.y) > LargePicture;
    for (int index = 0; index < int(_shelves.size()); ++index) {
        const Shelf& shelf = _shelves[index];
        // Not much higher than the picture, to waste little: one 12 high takes shelves of 12 to
        // 26.
        if (shelf.IsLarge == isLarge && shelf.Height >= size.y && shelf.Height <= size.y * 3 / 2 + 8 &&
            shelf.Used + size.x <= PageSize)
            return index;
    }

    // Steps of 8 let pictures of nearly one height share a shelf: 30 becomes 32.
    const int height = std::min((size.y + 7) / 8 * 8, PageSize - WhiteSize);
    Frontier& frontier = _frontiers[isLarge];
    std::vector<int>& pages = _pagesOf[isLarge];
    if (frontier.Slot < 0 || frontier.Top + height > PageSize) {
        // After `Compact` the kind's earlier pages are filled again before a new one is taken.
        if (frontier.Slot + 1 == int(pages.size())) {
            // Beyond the limit too, if one frame needs it.
            pages.push_back(_pagesUsed++);
            _pageLimit = std::max(_pageLimit, _pagesUsed);
        }
        frontier = {frontier.Slot + 1, WhiteSize};
    }
    _shelves.push_back({pages[frontier.Slot], frontier.Top, height, 0, isLarge});
    frontier.Top += height;
    return int(_shelves.size()) - 1;
}

bool Atlas::Compact(bool isLarge) {
    struct Kept {
        Entry* Entry;
        Picture Padded;
    };
    std::vector<Kept> kept;
    bool hasLetGo = false;
    for (auto at = _regions.begin(); at != _regions.end();) {
        Entry& entry = at->second;
        // Empty pictures have no shelf and take no room, so they stay.
        if (entry.Shelf < 0 || _shelves[entry.Shelf].IsLarge != isLarge) {
            ++at;
        } else if (entry.LastUse <= _frame - KeptFrames) {
            at = _regions.erase(at);
            hasLetGo = true;
        } else {
            // Copied out now, since placing the others overwrites the page. The pointer stays
            // good, as erasing from the map does not move other entries.
            kept.push_back({&entry, _pages[entry.Region.Page]->Pixels().Part(entry.Corner, entry.Region.Size + 2)});
            ++at;
        }
    }

    // The other kind's shelves stay, under new numbers.
    std::vector<int> renumbered(_shelves.size(), -1);
    std::vector<Shelf> others;
    for (int index = 0; index < int(_shelves.size()); ++index)
        if (_shelves[index].IsLarge != isLarge) {
            renumbered[index] = int(others.size());
            others.push_back(_shelves[index]);
        }
    // Looks up the old shelves, so it has to come before they are replaced.
    for (auto& [key, entry] : _regions)
        if (entry.Shelf >= 0 && _shelves[entry.Shelf].IsLarge != isLarge)
            entry.Shelf = renumbered[entry.Shelf];
    _shelves = std::move(others);
    _frontiers[isLarge] = {};

    // The highest first, for shelves that are full.
    std::ranges::sort(kept, [](const Kept& a, const Kept& b) {
        return std::pair(a.Padded.Size.y, a.Padded.Size.x) > std::pair(b.Padded.Size.y, b.Padded.Size.x);
    });
    for (const Kept& picture : kept)
        Place(*picture.Entry, picture.Padded);
    // Frees the copies before the allocator is asked to give memory back.
    kept.clear();
#ifdef __GLIBC__
    // The copies were many and small, and the allocator would keep their pages.
    malloc_trim(0);
#endif
    return hasLetGo;
}

} // namespace QuorvexGames::Engine
