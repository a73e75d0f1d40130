#pragma once

#include "engine/base/Single.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Engine {

/// A tween or a sequence. It can be put at any time, forwards or back, which is all that loops and eased sequences
/// need.
struct TweenState {
    struct Item {
        float Start;
        std::shared_ptr<TweenState> State;
    };

    // In the order in which an update reads them, so that a tween costs as few reads of memory as it can.
    Handle Target, Owner;
    double Elapsed = 0;   ///< Seconds played, with the delay.
    double Position = -1; ///< Seconds shown, after the delay; negative before the start.
    float Length = 0;     ///< Seconds of one loop.
    float Delay = 0;      ///< Seconds.
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    Ease Easing = Ease::OutQuad;
    bool RealTime = false;
    bool Playing = true;
    bool Nested = false;
    bool Ended = false;
    std::function<void(float)> Apply;
    Action Begin, Updated;
    std::vector<Item> Items; ///< By rising start.
    Curve Shape;             ///< Replaces the ease when it has keys.
    Action Completed;
    float ItemTime = 0;     ///< Where the items were last put.
    float LastAppended = 0; ///< The start of what was appended last.

    bool IsAlive() const { return !Ended && Target.IsAlive() && Owner.IsAlive(); }
    void Seek(double time);
    /// Drops the callbacks, which may hold handles to this very tween.
    void Release();

private:
    int LoopAt(double position) const;
    void Show(int loop, float progress);
    void Rewind();
};

/// Advances the running tweens once a frame, in the order they were made.
class TweenPlayer final : public Single<TweenPlayer> {
public:
    ~TweenPlayer();

    /// Makes room for that many tweens and sequences. It is not a limit.
    void SetCapacity(int tweens, int sequences) { _tweens.reserve(std::max(0, tweens + sequences)); }
    void Add(std::shared_ptr<TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void KillAll(Handle target);
    void Update();

private:
    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace QuorvexGames::Engine
