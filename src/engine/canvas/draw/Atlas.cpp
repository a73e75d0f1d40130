#include "engine/canvas/draw/Atlas.h"

#include <ranges>

namespace QuorvexGames::Engine {

namespace {

constexpr int WhiteSize = 4;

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

const Atlas::Region* Atlas::Find(const Key& key) const {
    const auto found = _regions.find(key);
    return found == _regions.end() ? nullptr : &found->second;
}

const Atlas::Region& Atlas::Add(const Key& key, const Picture& picture, IVec2 origin) {
    if (picture.Pixels.empty() || std::max(picture.Size.x, picture.Size.y) > PageSize - 2 * WhiteSize)
        return _regions[key] = {};

    const Picture padded = Padded(picture);
    Shelf& shelf = ShelfFor(padded.Size);
    const IVec2 corner(std::exchange(shelf.Used, shelf.Used + padded.Size.x), shelf.Top);
    Page(shelf.Page).Paste(padded, corner);
    const Vec2 from = Vec2(corner + 1) / float(PageSize), to = Vec2(corner + 1 + picture.Size) / float(PageSize);
    return _regions[key] = {shelf.Page, picture.Size, origin, {{from.x, to.y}, {to.x, from.y}}};
}

Texture& Atlas::Page(int page) {
    while (int(_pages.size()) <= page) {
        _pages.push_back(std::make_unique<Texture>(Picture(IVec2(PageSize))));
        _pages.back()->Paste(Picture(IVec2(WhiteSize), {255, 255, 255, 255}), {});
    }
    return *_pages[page];
}

bool Atlas::Tidy() {
    if (std::exchange(_wasJustTidied, false)) // One frame's own needs are no reason to start again.
        _pageLimit = std::max(_pageLimit, _pagesUsed + 1);
    if (_pagesUsed <= _pageLimit)
        return false;
    _regions.clear();
    _shelves.clear();
    _pagesUsed = 0;
    return _wasJustTidied = true;
}

Atlas::Shelf& Atlas::ShelfFor(IVec2 size) {
    const bool isLarge = std::max(size.x, size.y) > LargePicture;
    for (Shelf& shelf : _shelves)
        if (shelf.IsLarge == isLarge && shelf.Height >= size.y && shelf.Height <= size.y * 3 / 2 + 8 &&
            shelf.Used + size.x <= PageSize)
            return shelf;

    Shelf shelf{0, WhiteSize, std::min((size.y + 7) / 8 * 8, PageSize - WhiteSize), 0, isLarge};
    const auto last = std::ranges::find(_shelves | std::views::reverse, isLarge, &Shelf::IsLarge);
    if (last != _shelves.rend() && last->Top + last->Height + shelf.Height <= PageSize) {
        shelf.Page = last->Page;
        shelf.Top = last->Top + last->Height;
    } else {
        shelf.Page = _pagesUsed++;
    }
    return _shelves.emplace_back(shelf);
}

} // namespace QuorvexGames::Engine
