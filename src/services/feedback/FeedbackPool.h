#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

/// Where the cues of a pool's effects lie.
enum class FeedbackSpace { World, Screen };

class FeedbackPool;

/// Holds an effect on a screen canvas over the point that it was played at. A text that keeps off areas takes its
/// place once, when it appears, and stays there: only its own animation moves it from then on.
class FeedbackAnchor final : public Component {
public:
    void Pin(FeedbackSpace space, Vec3 position);
    /// It shows afresh, as a text that takes in a further hit does: it has yet to be read, and gives way to none. One
    /// that had given way takes a place anew.
    void Renew();
    /// The animation that moves its text, whose anchored position goes from `start` by `travel` times `Reach`, in
    /// canvas units. It is held while the text waits for a place.
    void Animate(Tween animation, Vec2 start, Vec2 travel);
    /// How much of its travel the text makes: less where its place leaves no room for all of it.
    float Reach() const { return _reach; }

    /// Whether it gives way and has shown long enough to be read, and so would make room for a newer text.
    bool CanGiveWay() const;
    /// It fades out quickly and leaves its place, for a newer text over it, or is gone `atOnce`, for something that
    /// came over it. A further hit that it takes in shows it again.
    void GiveWay(bool atOnce = false);
    bool IsGivingWay() const { return _givingWaySince.has_value(); }
    /// Screen pixels: all that its text covers from now to the end of its animation, once it has its place.
    std::optional<Rect> Course() const;

    /// Whether its text goes below (or else above or beside) the areas that its pool keeps off, rather than cover them.
    bool KeepsOff = false;
    /// Whether, once read, its text gives way to a newer one that finds no room, as a number of a hit does. A text
    /// that tells of more, such as a kill, stays for its whole time, unless a passing area comes over it.
    bool GivesWay = false;

private:
    void OnLateUpdate() override;
    void Follow();
    /// Finds its text a place clear of the pool's areas, or else holds it until one is free.
    void Place(FeedbackPool& pool);
    /// While it gives way: its text shows less and less, and then not at all.
    void Fade();
    /// Screen pixels: where its text goes from now to the end of its animation with the anchor at `place`, as large as
    /// it grows, and half the size of the text. None without a text.
    std::optional<std::pair<Rect, Vec2>> CourseAt(Vec2 place) const;
    /// Screen pixels: how far its text must move from that place to be clear of them, or none when no place near
    /// enough is. Below them is preferred. `text` becomes where the text goes at that place.
    /// It stays `within` those pixels too, where it fits, unless that is empty.
    /// It goes no further than `mostLines` of its height, counted as the moves count.
    std::optional<Vec2> ClearOf(std::span<const Rect> areas, Vec2 place, const Rect& within, Rect& text,
                                float mostLines = MostLines) const;

    static constexpr float MostLines = 3;          ///< Further, a text would have left what it tells of.
    static constexpr float FarthestLines = 16;     ///< To get out from under a widget of the screen.
    static constexpr float ReadSeconds = 0.25f;    ///< A number has popped in and been seen by then.
    static constexpr float GiveWaySeconds = 0.12f; ///< How long one that gives way takes to fade out.
    static constexpr float LongestWait = 2;        ///< Seconds; later, a text no longer tells of its moment.

    FeedbackSpace _space = FeedbackSpace::Screen;
    Vec3 _position;
    double _since = 0;                     ///< When it showed afresh, in game time.
    std::optional<double> _givingWaySince; ///< When it began to give way.
    float _givingWayAlpha = 1;             ///< How strongly it showed then.
    bool _isPlaced = false;                ///< It has its place, where it stays.
    std::optional<double> _waitingSince;   ///< While it waits for a place, its animation held.
    Tween _animation;
    Vec2 _start{0};
    std::optional<Vec2> _travel;
    float _reach = 1;
};

/// A screen canvas of effects that are used again: an inactive child is a free one.
class FeedbackPool final : public Component {
public:
    explicit FeedbackPool(FeedbackSpace space) : _space(space) {}

    /// An active effect named `kind` at `position`, made by `build` if none is free. Whoever takes it deactivates it.
    GameObject& Take(const std::string& kind, const Builder& build, Vec3 position);
    void DeactivateAll();

    /// Areas of the screen, in pixels, that texts which keep off them do not cover, such as plates over robots.
    std::function<std::span<const Rect>()> KeepOff;
    /// Areas of the screen, in pixels, that show for a moment only, such as an announcement. Texts keep off them as
    /// they do off those of `KeepOff`, but one that finds no place near them waits until they have gone rather than go
    /// far, and one that they come over gives way.
    std::function<std::span<const Rect>()> Passing;
    /// Areas of the screen, in pixels, that come where a text may stand already, such as the rows of the kill feed.
    /// Texts keep off them as they do off those of `KeepOff`, where those foresee them, and one that stands where one
    /// of them comes gives way at once, as for a passing area.
    std::function<std::span<const Rect>()> Arriving;
    /// The part of the screen, in pixels, that those texts keep within.
    std::function<Rect()> Within;
    /// This frame's areas to keep off: those of `KeepOff` and of `Passing`, and then the courses of the texts placed
    /// so far, so that a newer text does not cover an older one either.
    std::span<const Rect> KeptOff();
    /// How many of them are those of `KeepOff` and `Passing`, which come first.
    std::size_t FirmAreas() const { return _firmAreas; }
    /// This frame's areas of `Passing`, among the firm ones.
    std::span<const Rect> PassingAreas() { return KeptOff().subspan(_firmAreas - _passingAreas, _passingAreas); }
    /// This frame's areas of `Arriving`.
    std::span<const Rect> ArrivingAreas() {
        KeptOff();
        return _arriving;
    }
    /// A text placed this frame, after the others.
    void Keep(const Rect& area, FeedbackAnchor& text);
    /// Whose text the area at `index` of `KeptOff` is, or null for one of `KeepOff`.
    FeedbackAnchor* KeptBy(std::size_t index) const;

private:
    const FeedbackSpace _space;
    std::vector<Rect> _keptOff, _arriving;
    std::vector<Ref<FeedbackAnchor>> _keptBy; ///< Of the areas after the firm ones.
    std::uint64_t _keptOffFrame = 0;          ///< Plus one.
    std::size_t _firmAreas = 0, _passingAreas = 0;
};

/// Empties a pool among its children when the player leaves a screen, so that its effects do not linger over the next.
class FeelMenuExitObjectPoolHandler final : public Component {
public:
    explicit FeelMenuExitObjectPoolHandler(std::string nameObjectPooler)
        : _nameObjectPooler(std::move(nameObjectPooler)) {}

    void Release();

private:
    void OnFirstFrame() override;

    std::string _nameObjectPooler;
    Ref<FeedbackPool> _objectPool;
};

} // namespace QuorvexGames::Valdrune
