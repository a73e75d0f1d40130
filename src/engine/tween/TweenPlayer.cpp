/*
 * Puts tweens and sequences at a given time and drives them once a frame. Update adds the frame's
 * time to Elapsed and passes it to Seek, which finds the loop, runs the callbacks that are due and
 * calls Show. Show gives the eased progress to Apply or seeks the nested items, so sequences
 * recurse along the same path. Position links one call to the next: it is negative before the
 * start, and seeking to the same position does nothing.
 */
#include "engine/tween/TweenPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/base/Time.h"

namespace QuorvexGames::Engine {

namespace {
constexpr double Tolerance = 1e-5; ///< Seconds; sums of rounded times must still reach the end.
}

int TweenState::LoopAt(double position) const {
    // The clamp keeps the conversion to int within range.
    const int loop = Length > 0 ? int(std::clamp(position / Length, 0.0, 1e9)) : 0;
    // At the very end of 3 loops the division gives 3, but the last loop is 2.
    return Loops == Tween::Endless ? loop : std::min(loop, Loops - 1);
}

void TweenState::Seek(double time) {
    if (!IsAlive())
        return;
    double position = time - Delay;
    if (position < -Tolerance)
        return Rewind();
    const bool done = Loops != Tween::Endless && position >= double(Length) * Loops - Tolerance;
    position = done ? double(Length) * Loops : std::max(position, 0.0);
    const double previous = std::exchange(Position, position);
    if (position == previous)
        return;

    if (Begin)
        std::exchange(Begin, nullptr)();
    const int loop = LoopAt(position);
    if (!Items.empty()) { // Callbacks at the end of a loop are not skipped.
        // A step from 0.9 to 2.3 with length 1 shows the ends of loops 0 and 1 first. Rewinding
        // lets their callbacks run again in the next loop.
        for (int passed = LoopAt(previous); passed < loop; ++passed) {
            Show(passed, 1);
            if (Looping == LoopType::Restart)
                for (auto item = Items.rbegin(); item != Items.rend(); ++item)
                    item->State->Rewind();
            ItemTime = Looping == LoopType::Restart ? 0 : ItemTime;
        }
    }
    Show(loop, done || Length <= 0 ? 1 : float(position / Length - loop));

    if (Updated && IsAlive())
        Action{Updated}();
    // The update callback may have killed or moved the tween.
    if (done && IsAlive() && Position == position) {
        // Nested tweens stay alive so that their sequence can replay them.
        Ended = !Nested;
        if (Completed)
            Action{Completed}();
    }
}

void TweenState::Show(int loop, float progress) {
    if (Looping == LoopType::Yoyo && loop % 2 == 1)
        progress = 1 - progress;
    const float eased = Shape.Keys.empty() ? Evaluate(Easing, progress) : Shape.Evaluate(progress);
    if (Apply)
        return Apply(eased);

    // Where two items drive one property, the one nearer in time must write last.
    const float time = Clamp01(eased) * Length;
    const bool backwards = time < std::exchange(ItemTime, time);
    for (std::size_t i = 0, count = Items.size(); i < count && IsAlive(); ++i) {
        // The item is copied because a callback may insert others and move the vector's storage.
        const Item item = Items[backwards ? count - 1 - i : i];
        item.State->Seek(time - item.Start);
    }
}

void TweenState::Rewind() {
    if (std::exchange(Position, -1) < 0 || !IsAlive())
        return;
    if (Apply)
        Show(0, 0);
    // Backwards, so that the earliest item writes its start value last.
    for (auto item = Items.rbegin(); item != Items.rend(); ++item)
        item->State->Rewind();
    ItemTime = 0;
}

void TweenState::Release() {
    Ended = true;
    // This breaks the ownership cycle of a callback that holds its own tween.
    Begin = Updated = Completed = nullptr;
    Apply = nullptr;
    for (const Item& item : std::exchange(Items, {}))
        item.State->Release();
}

TweenPlayer::~TweenPlayer() {
    for (const auto& tween : _tweens)
        tween->Release();
}

void TweenPlayer::KillAll(Handle target) {
    for (const auto& tween : _tweens)
        if (tween->Target == target && !tween->Nested)
            tween->Ended = true;
}

void TweenPlayer::Update() {
    PROFILE_SCOPE("TweenPlayer.Update");
    // Tweens added by callbacks wait for the next update.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.Nested || !tween.Playing)
            continue;
        try {
            tween.Seek(tween.Elapsed += tween.RealTime ? Time::RealDelta() : Time::Delta());
        } catch (...) {
            // One failing tween ends without stopping the others.
            tween.Ended = true;
            Log::CurrentException();
        }
    }
    std::erase_if(_tweens, [](const auto& tween) {
        if (!tween->Nested && !tween->IsAlive())
            tween->Release();
        // Nested states leave the list here, and their sequence keeps them.
        return tween->Nested || tween->Ended;
    });
}

} // namespace QuorvexGames::Engine
