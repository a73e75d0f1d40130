/*
 * Lays pages out in a row inside one container and shows one of them by moving the container the
 * opposite way. Page changes go through SetIndex, which limits the index and raises IndexChanged;
 * the dots follow that event and PageAdded.
 */
#include "match/selection/PagesView.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"

namespace QuorvexGames::Valdrune {

void PagesView::AddPage(RectTransform& page) {
    constexpr float Gap = 16; // Keeps the neighbours wholly out of sight, so that their pictures need not be painted.
    page.GetTransform().SetParent(&_container->GetTransform(), Keep::Local);
    // Size() does not yet count this page: with pages 500 wide, the third goes to 2 * (500 + 16) =
    // 1032.
    page.SetAnchoredPosition({float(Size()) * (page.Size().x + Gap), 0});
    _pages.emplace_back(page);
    PageAdded.Raise();
}

void PagesView::SetIndex(int index) {
    // A slide still running would go on moving the container after an instant jump.
    _swipeAnimation.Kill();
    // The limit of 0 is applied last, so an empty book, whose MaxIndex() is -1, still gets index
    // 0.
    index = std::max(std::min(index, MaxIndex()), 0);
    if (std::exchange(_index, index) != index)
        IndexChanged.Raise(index);
}

Vec2 PagesView::GetContainerPosition() const {
    return {-_pages.at(_index)->AnchoredPosition().x, 0};
}

void PagesView::ShowPage(int index) {
    SetIndex(index);
    _swipeAnimation = Tweens::AnchoredMove(*_container, GetContainerPosition(), _swipeAnimationDuration)
                          .SetEase(_swipeAnimationCurve);
}

void PagesView::ShowPageInstant(int index) {
    SetIndex(index);
    _container->SetAnchoredPosition(GetContainerPosition());
}

void PaginationView::OnCreate() {
    Refresh();
    _book->IndexChanged.Subscribe(this, [this](int) { Refresh(); });
    _book->PageAdded.Subscribe(this, &PaginationView::Refresh);
}

void PaginationView::Refresh() {
    while (int(_dots.size()) < _book->Size())
        _dots.emplace_back(_dotTemplate.Instantiate(_dotsContainer.Get()));
    for (int index = 0; const Ref<Image>& dot : _dots)
        dot->Color = index++ == _book->Index() ? _active : _inactive;
}

} // namespace QuorvexGames::Valdrune
