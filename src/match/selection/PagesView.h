#pragma once

#include "engine/canvas/Forward.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

/// A row of pages, of which one shows at a time.
class PagesView final : public Component {
public:
    Event<int> IndexChanged;
    Event<> PageAdded;

    Ref<RectTransform> _container;
    float _swipeAnimationDuration = 0.3f; ///< Seconds.
    Ease _swipeAnimationCurve = Ease::Linear;

    int Index() const { return _index; }
    int Size() const { return int(_pages.size()); }
    int MaxIndex() const { return Size() - 1; }

    /// To the right of the others.
    void AddPage(RectTransform& page);
    /// Both stop at the first and the last page.
    void ShowPage(int index);
    void ShowPageInstant(int index);

private:
    void SetIndex(int index);
    Vec2 GetContainerPosition() const;

    std::vector<Ref<RectTransform>> _pages;
    int _index = 0;
    Tween _swipeAnimation;
};

/// A dot for each page of a book.
class PaginationView final : public Component {
public:
    Ref<PagesView> _book;
    Template<Image> _dotTemplate;
    Ref<Transform> _dotsContainer;
    Color _active, _inactive;

    void Show(bool visible) { _dotsContainer->GetObject().SetActive(visible); }

private:
    void OnCreate() override;
    void Refresh();

    std::vector<Ref<Image>> _dots;
};

/// Which neighbour a swipe asks for: a drag to the right brings in the page on the left.
enum class SwipeDirection : std::int16_t { Left = -1, None = 0, Right = 1 };

class SwipeInput final : public Component, public IDragHandler {
public:
    Event<SwipeDirection> Swiped;

    static SwipeDirection GetDirection(Vec2 delta) {
        return delta.x >= 0 ? SwipeDirection::Left : SwipeDirection::Right;
    }

    void OnBeginDrag(const PointerEvent& event) override { _distance = event.Delta; }
    void OnDrag(const PointerEvent& event) override { _distance += event.Delta; }
    void OnEndDrag(const PointerEvent& event) override { Swiped.Raise(GetDirection(_distance + event.Delta)); }

private:
    Vec2 _distance;
};

} // namespace QuorvexGames::Valdrune
