#include "progression/leaderboard/ListStates.h"

#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "progression/leaderboard/LeaderboardConfig.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

namespace {

/// How far below the top of the view a row's middle lies, in canvas units.
float DepthOf(int index, const RecyclingScrollView& list) {
    // Row 3 with cells of 124 and an offset of 200 lies at 3.5 * 124 - 200 = 234.
    return (float(index) + 0.5f) * list.CellHeight - list.ScrollOffset();
}

} // namespace

RegularState::RegularState(LeaderboardView& view, const LeaderboardConfig& config, Snapshot leaderboard)
    : _leaderboardView(view), _leaderboardConfig(config), _leaderboard(leaderboard) {
    view.ScrollRect->Initialized.Subscribe(this, [this] { Show(); });
    view.ScrollRect->Scrolled.Subscribe(this, &RegularState::UpdatePins);
    // Names the base version on purpose: a tap on a pin only centres the list and must not restart
    // a transition.
    view.RecenterRequested.Subscribe(this, [this] { RegularState::Show(); });
    // Comes after the subscriptions, so an Initialized raised during the call is heard. In this
    // constructor virtual calls still resolve to RegularState, even when a TransitionState is
    // being made.
    view.ScrollRect->ReloadData(this);
}

void RegularState::SetCell(ICell& cell, int index) {
    dynamic_cast<LeaderboardRobotInfo&>(cell).Show(index, _leaderboard[index], _leaderboardConfig);
}

void RegularState::Show() {
    _leaderboardView->ScrollRect->CenterOn(_leaderboard.PlayerIndex);
    UpdatePins();
}

void RegularState::Hide() {
    _leaderboardView->ScrollRect->StopMovement();
}

int RegularState::GetPlayerOffset() const {
    // A row that shows only under a pin does not count as seen; one at an end of the list never needs its pin.
    const RecyclingScrollView& list = *_leaderboardView->ScrollRect;
    const float depth = DepthOf(_leaderboard.PlayerIndex, list), edge = list.CellHeight / 2 - 1;
    // With cells of 124 the edge is 61: row 0 of an unscrolled list has depth 62 and needs no pin,
    // while at an offset of 2 its depth is 60 and the top pin shows.
    return depth < edge ? -1 : depth > list.Viewport->Size().y - edge ? 1 : 0;
}

void RegularState::UpdatePins() {
    for (const auto& pin : {_leaderboardView->TopPin, _leaderboardView->BottomPin})
        RegularState::SetCell(*pin, _leaderboard.PlayerIndex);
    _leaderboardView->UpdatePins(GetPlayerOffset());
}

void TransitionState::SetCell(ICell& cell, int index) {
    RegularState::SetCell(cell, index);
    if (_mode == Mode::Promote && index == _targetIndex) // The transition row stands in for it.
        dynamic_cast<LeaderboardRobotInfo&>(cell).GetObject().SetActive(false);
}

void TransitionState::Show() {
    RegularState::Show();
    // Stops a shift that is still waiting, so that showing twice does not run two. Once the mode
    // is Final, showing only centres the list.
    StopTasks();
    if (_mode == Mode::Preview)
        Run(StartShiftAsync());
}

void TransitionState::Hide() {
    // The task must stop first, or it would go on moving the list and the row after Finish has
    // settled them.
    StopTasks();
    Finish();
    RegularState::Hide();
}

Task<> TransitionState::StartShiftAsync() {
    const TransitionAnimations& timing = _leaderboardConfig._animations;
    LeaderboardView& view = *_leaderboardView;
    RecyclingScrollView& list = *view.ScrollRect;
    RectTransform& row = view.Transition->GetRect();
    view.SetInteractable(false);
    if (timing._delay > 0)
        co_await Delay(timing._delay);

    const int start = _leaderboard.PlayerIndex;
    RegularState::SetCell(*view.Transition, start);
    // Depth counts downwards and the anchored position upwards, hence the sign.
    row.SetAnchoredY(-DepthOf(start, list));
    co_await view.ShowTransitionAsync();

    // The row keeps its place on the screen while the list runs under it, and glides what the list's ends leave over.
    _mode = Mode::Promote;
    // Only now does the player change rows: cells filled from here on show the new order, and
    // SetCell hides the target row.
    _leaderboard = _leaderboard.Swap(_targetIndex);
    const float offset = list.ScrollOffset(), depth = DepthOf(start, list);
    // Negative on the way up: from row 7 to row 4 with cells of 124 it is -372.
    const float distance = float(_targetIndex - start) * list.CellHeight;
    // A duration of 0 skips the loop, and with it the division; the jump after it still reaches
    // the target.
    for (float elapsed = 0; elapsed < timing._scrollDuration; co_await NextFrame()) {
        const float travelled =
            distance * Evaluate(Ease::InOutSine, (elapsed += Time::Delta()) / timing._scrollDuration);
        list.ScrollTo(offset + travelled);
        // The difference between the offset reached and the one asked for moves the row. From an
        // offset of 200, travelling -372 asks for -172; if the list stops at 0, the row ends 172
        // higher.
        row.SetAnchoredY(list.ScrollOffset() - offset - travelled - depth);
    }
    list.ScrollTo(offset + distance);
    Finish();
}

void TransitionState::Finish() {
    // Both Hide and the end of the shift come here, and only the first call does the work. Coming
    // straight from Preview, it jumps to the final place.
    if (std::exchange(_mode, Mode::Final) == Mode::Final)
        return;
    _leaderboard = _leaderboard.Swap(_targetIndex);
    _leaderboardView->HideTransition();
    _leaderboardView->SetInteractable(true);
    // Asks for the offset the list already has, so nothing moves; the mode is Final by now, and
    // SetCell no longer hides the target row.
    _leaderboardView->ScrollRect->ScrollTo(_leaderboardView->ScrollRect->ScrollOffset());
    UpdatePins();
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
