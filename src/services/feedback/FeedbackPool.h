#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

/// Where the cues of a pool's effects lie.
enum class FeedbackSpace { World, Screen };

/// Holds an effect on a screen canvas over the point that it was played at.
class FeedbackAnchor final : public Component {
public:
    void Pin(FeedbackSpace space, Vec3 position);

    /// Whether its text goes below (or else above or beside) the areas that its pool keeps off, rather than cover them.
    bool KeepsOff = false;

private:
    void OnLateUpdate() override;
    void Follow();
    /// Screen pixels: how far its text must move from that place to be clear of them, or none when no place near
    /// enough is. Below them is preferred. `text` becomes where the text is at that place.
    /// It stays `within` those pixels too, where it fits, unless that is empty.
    /// It goes no further than `mostLines` of its height, counted as the moves count.
    std::optional<Vec2> ClearOf(std::span<const Rect> areas, Vec2 place, const Rect& within, Rect& text,
                                float mostLines = MostLines) const;

    static constexpr float MostLines = 3;      ///< Further, a text would have left what it tells of.
    static constexpr float FarthestLines = 16; ///< To get out from under a widget of the screen.

    FeedbackSpace _space = FeedbackSpace::Screen;
    Vec3 _position;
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
    /// The part of the screen, in pixels, that those texts keep within.
    std::function<Rect()> Within;
    /// This frame's areas to keep off: those of `KeepOff`, and then those of the texts placed so far, so that a newer
    /// text does not cover an older one either.
    std::vector<Rect>& KeptOff();
    /// How many of them are those of `KeepOff`, which come first.
    std::size_t FirmAreas() const { return _firmAreas; }

private:
    const FeedbackSpace _space;
    std::vector<Rect> _keptOff;
    std::uint64_t _keptOffFrame = 0; ///< Plus one.
    std::size_t _firmAreas = 0;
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
