#pragma once

#include "combat/Forward.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

#include <optional>

namespace QuorvexGames::Valdrune {

/// Keeps the plates over the robots (name, health, ammo) readable where robots crowd. The player's plate comes first
/// and the others by nearness to the camera. A plate that would cover one before it rises above that one; one that
/// would have to rise too far stays over its robot, smaller and faint, behind the others. No plate goes under the
/// battle screen's own widgets: one that would lie under them fades away, and one that would rise under them stays
/// faint. A plate shows whole within the screen, below the clock and scores, or not at all: one that the screen's edge
/// would cut, or that would reach above the clock and scores, goes at once.
/// Plates glide to their places, but never through a plate before them: one that would touch it on the way goes to its
/// place at once.
class NamePlates final : public Component {
public:
    /// A widget of the battle screen that plates keep clear of while it shows.
    void KeepClearOf(RectTransform& widget);
    /// One along the top of the screen that plates stay below while it shows, as they do below the screen's edge.
    void KeepBelow(RectTransform& widget);
    /// An area of the screen, in pixels, that only the floating texts keep off while it answers one, such as the
    /// banner of an announcement, which comes and goes too quickly for the plates to make way. A text that finds no
    /// place near it waits for it to go, and one that it comes over gives way (`FeedbackPool::Passing`).
    void KeepTextsOff(std::function<std::optional<Rect>()> area);
    /// Where the kill feed's rows stand and where the next one will come, in screen pixels, which the floating texts
    /// keep off as they keep off the plates. It is asked as the texts take their places, so that a row that came in the
    /// same frame counts; a row that comes over a text that stands there ends it (`FeedbackPool::Arriving`).
    void KeepTextsOffFeed(std::function<void(std::vector<Rect>& rows, Rect& next)> feed);
    /// The widgets that plates keep clear of, which other overlays may keep clear of too.
    std::span<const Ref<RectTransform>> KeptClear() const { return _widgets; }
    /// Where the plates that can be read lie now, in screen pixels: the battle's floating texts keep off them.
    std::span<const Rect> Areas() const { return _areas; }
    /// Those and the battle screen's widgets that plates keep clear of, which the floating texts keep off as well.
    std::span<const Rect> TextsKeepOff() const { return _textAreas; }

    float Gap = 6;            ///< Canvas units between two stacked plates.
    float MaxLift = 220;      ///< Canvas units: a stack of three bots' plates at most.
    float FaintAlpha = 0.35f; ///< Of a plate that found no room.
    float FaintScale = 0.75f; ///< Likewise.
    float Pace = 12;          ///< Per second: how quickly a plate goes to its new place.

private:
    struct Plate {
        Robot* Owner = nullptr;
        Canvas* Sorted = nullptr;
        Vec2 Origin;     ///< Screen pixels.
        float Unit = 0;  ///< Screen pixels to a canvas unit.
        float Depth = 0; ///< From the camera.
        Rect Box;        ///< Canvas units, around its origin, before it is lifted.
        float Lift = 0;  ///< Screen pixels.
        float Shift = 0; ///< Screen pixels, sideways, to keep it within the screen.
        bool IsFaint = false;
        bool IsHidden = false; ///< Under a widget of the screen, or cut by its edge.
        bool IsCut = false;    ///< By the screen's edge: it goes at once rather than fade there.
        Vec2 Shown;            ///< Screen pixels: the shift and lift where it is drawn this frame.
        float ShownScale = 1;
        bool Touches = false; ///< A plate before it, where both are drawn.

        Rect OnScreen(float lift) const;
        Rect AsShown() const;
        bool IsSolid() const { return !IsFaint && !IsHidden; }
        void KeepWithin(const Rect& screen, float robotX);
    };

    /// What of a robot's plate takes room: the rows that show, the names that set their widths and the texts deeper in
    /// them. It is found again only when the robot's hierarchy changes or its canvas announces a change of its layout,
    /// such as a row shown or hidden; the positions, rectangles and texts, which nothing announces, are read in every
    /// frame.
    struct Rows {
        struct Row {
            const Transform* Anchor = nullptr;
            const RectTransform* Rect = nullptr;
            std::uint32_t NamesEnd = 0, TextsEnd = 0; ///< Into `Names` and `Texts`, after those of the rows before.
        };
        struct Text {
            Label* Label = nullptr;
            const RectTransform* Rect = nullptr;
            std::uint32_t PathEnd = 0; ///< Into `Path`, after that of the text before.
        };

        Ref<Robot> Owner;
        const Transform* Top = nullptr;
        Ref<Canvas> Outermost;
        std::uint32_t Shape = 0;
        std::uint64_t Layout = 0;
        bool IsKept = false; ///< Whether each object in its rows has a rectangle, which announces its activity.
        Ref<Canvas> Sorted;  ///< On the object that holds the plate, if any: the plate's sorting order goes there.
        std::vector<Row> Shown;
        std::vector<Label*> Names; ///< Active, on an object of a row itself.
        std::vector<Text> Texts;   ///< Below those objects.
        /// For each text, the objects from the row down to it, without the row, whose positions add up to its own.
        std::vector<const Transform*> Path;

        bool IsCurrent(const Robot& robot, const Transform& top) const;
        void Find(Robot& robot, const Transform& top);
        /// Those below the last of `trail`, which leads to it from the row.
        void AddDeeperTexts(std::vector<const Transform*>& trail);
        /// Around the plate's origin, in canvas units; nothing when no row shows.
        std::optional<Rect> Box() const;
    };

    void OnLateUpdate() override;
    void Arrange();
    /// Moves it towards its place: the earlier plates have moved already.
    void Glide(std::vector<Plate>::iterator plate);
    /// Whether part of it lies beyond the screen's edge, or above the widgets that plates keep below.
    bool IsCut(const Rect& box) const;
    bool IsUnderWidget(const Rect& box) const;
    void Apply(const Plate& plate) const;

    std::vector<Plate> _plates; ///< Kept from frame to frame, so that a frame allocates nothing.
    std::vector<Rows> _rows;    ///< Of each of the current robots, in their order.
    std::vector<Ref<RectTransform>> _widgets, _ceilings;
    std::vector<std::function<std::optional<Rect>()>> _textsOnlyKeepOff;
    std::function<void(std::vector<Rect>&, Rect&)> _feed;
    Rect _screen;                   ///< Screen pixels, down to the widgets that plates keep below.
    std::vector<Rect> _widgetAreas; ///< Those that show, in screen pixels.
    std::vector<Rect> _areas, _textAreas;
    /// As the floating texts last asked for them: those of `_textAreas` and the feed's, the passing areas, and the
    /// rows.
    std::vector<Rect> _textsAsked, _passingAsked, _feedRows;
    bool _isKeptOff = false; ///< Whether the battle's floating texts have been told of `Areas`.
};

} // namespace QuorvexGames::Valdrune
