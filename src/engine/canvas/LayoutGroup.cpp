/*
 * Places the children of a rectangle in a line or a grid, and can size that rectangle to fit them.
 * `Arrange` gathers the children that count, compares a hash of sizes and settings with that of
 * its last run, and only on a difference hands over to `ArrangeLine` or `ArrangeGrid`. Both
 * measure from the top left corner downwards and set their items through `PlaceItem`.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/Canvases.h"

namespace QuorvexGames::Engine {

namespace {

/// `corner` is measured from the parent's top left corner, rightwards and downwards.
template <class... Values>
void Mix(std::size_t& hash, Values... values) {
    ((hash = (hash ^ std::bit_cast<std::uint32_t>(float(values))) * 0x100000001B3 + (hash >> 29)), ...);
}

void PlaceItem(RectTransform& item, Vec2 corner, Vec2 size) {
    const Vec2 pivot = item.Pivot();
    item.SetAnchors(Anchor::TopLeft, Anchor::TopLeft);
    item.SetSizeDelta(size);
    // Anchored positions grow upwards and refer to the pivot, hence the signs: a corner of (10,
    // 20), a size of 100 by 40 and a centred pivot give (60, -40).
    item.SetAnchoredPosition({corner.x + pivot.x * size.x, -corner.y - (1 - pivot.y) * size.y});
}

} // namespace

void LayoutGroup::OnAttach() {
    GetRect()._layout = this;
    MarkForWalks();
    Canvases::Unsettle(GetTransform());
}

void LayoutGroup::OnEnable() {
    Canvases::Unsettle(GetTransform());
}

void LayoutGroup::OnDisable() {
    Canvases::Unsettle(GetTransform());
}

void LayoutGroup::OnDestroy() {
    Canvases::Unsettle(GetTransform());
}

void LayoutGroup::Arrange() {
    // A disabled group leaves its items where they are.
    if (!IsEnabled())
        return;
    _arrangedSettings = Settings();
    _items.clear();
    for (const Transform* child : GetTransform().Children()) {
        RectTransform* rect = RectTransform::Find(*child);
        if (rect && !rect->IgnoresLayout() && child->GetObject().IsActiveSelf() &&
            !child->GetObject().IsBeingDestroyed())
            _items.push_back(rect);
    }
    if (Fingerprint() == _arranged)
        return;

    // An item that stretches with this rectangle must not grow when this rectangle grows to fit it.
    for (RectTransform* item : _items)
        PlaceItem(*item, {}, item->Size());
    if (Direction == Flow::Grid)
        ArrangeGrid();
    else
        ArrangeLine(Direction == Flow::Horizontal ? 0 : 1);
    // Taken again after the work, which may have changed the sizes it covers; with the earlier
    // hash, the next pass could arrange everything once more.
    _arranged = Fingerprint();
}

// A new setting has to go in here and in `Fingerprint`, or a change of it alone would leave the
// hashes as they were.
std::size_t LayoutGroup::Settings() const {
    std::size_t hash = 0;
    Mix(hash, int(Direction), Spacing, Padding.Left, Padding.Top, Padding.Right, Padding.Bottom, Alignment.x,
        Alignment.y, Columns, StretchesAcross, SharesLength, FitsContent);
    return hash;
}

std::size_t LayoutGroup::Fingerprint() const {
    std::size_t hash = 0;
    const Vec2 size = GetRect().Size();
    Mix(hash, size.x, size.y, int(Direction), Spacing, Padding.Left, Padding.Top, Padding.Right, Padding.Bottom,
        Alignment.x, Alignment.y, Columns, StretchesAcross, SharesLength, FitsContent);
    for (const RectTransform* item : _items)
        Mix(hash, item->GetHandle().Index, item->GetHandle().Generation, item->Size().x, item->Size().y);
    return hash;
}

void LayoutGroup::ArrangeLine(int along) {
    const int across = 1 - along;
    const Vec2 start(Padding.Left, Padding.Top), padding = start + Vec2(Padding.Right, Padding.Bottom);
    const Vec2 alignment(Alignment.x, 1 - Alignment.y);
    // The minimum of 1 keeps the unsigned subtraction from wrapping around when there are no
    // items.
    const float gaps = Spacing * float(std::max<std::size_t>(_items.size(), 1) - 1);
    Vec2 room = GetRect().Size() - padding;

    const auto sizeOf = [&](const RectTransform& item) {
        Vec2 size = item.Size();
        if (StretchesAcross)
            size[across] = room[across];
        if (SharesLength)
            size[along] = (room[along] - gaps) / float(_items.size());
        return size;
    };
    float length = gaps;
    for (const RectTransform* item : _items)
        length += sizeOf(*item)[along];
    if (FitsContent && !SharesLength) {
        room[along] = length;
        GetRect().SetSize(room + padding);
    }

    Vec2 corner;
    // The alignment shares out the room that is left: items of 50 and 70 with a spacing of 10 take
    // 130, so in 230 of room, centred, they start 50 past the padding.
    corner[along] = start[along] + (room[along] - length) * alignment[along];
    for (RectTransform* item : _items) {
        const Vec2 size = sizeOf(*item);
        corner[across] = start[across] + (room[across] - size[across]) * alignment[across];
        PlaceItem(*item, corner, size);
        corner[along] += size[along] + Spacing;
    }
}

void LayoutGroup::ArrangeGrid() {
    const Vec2 start(Padding.Left, Padding.Top), padding = start + Vec2(Padding.Right, Padding.Bottom);
    const int columns = std::max(Columns, 1), count = int(_items.size());
    // Rows are rounded up: seven items in three columns take (7 + 2) / 3 = 3.
    const Vec2 cells(columns, std::max(1, (count + columns - 1) / columns));
    Vec2 room = GetRect().Size() - padding;

    Vec2 cell;
    for (const RectTransform* item : _items)
        cell = glm::max(cell, item->Size());
    // The last column has no spacing after it, so one is added before dividing: 320 of room, three
    // columns and a spacing of 10 give 330 / 3 - 10 = 100.
    if (StretchesAcross)
        cell.x = (room.x + Spacing) / cells.x - Spacing;
    const Vec2 block = (cell + Spacing) * cells - Spacing;
    if (FitsContent) {
        room.y = block.y;
        GetRect().SetHeight(room.y + padding.y);
    }

    const Vec2 origin = start + (room - block) * Vec2(Alignment.x, 1 - Alignment.y);
    for (int i = 0; i < count; ++i) {
        const Vec2 size(StretchesAcross ? cell.x : _items[i]->Size().x, _items[i]->Size().y);
        // Cells fill row by row, each item centred in its own: with three columns, index 4 goes to
        // column 1 of row 1.
        PlaceItem(*_items[i], origin + (cell + Spacing) * Vec2(i % columns, i / columns) + (cell - size) / 2.0f, size);
    }
}

} // namespace QuorvexGames::Engine
