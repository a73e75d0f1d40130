#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Engine {
class Animator;
struct ScreenItem;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class ThemedButton;
class UIManager;

/// One row of the list.
class AchievementsItemView final : public Component {
public:
    Ref<Image> Frame, Icon;
    Ref<Label> Name, Description, ProgressAmount;
    Ref<Engine::Slider> Slider;
    Ref<ThemedButton> GetRewardButton; ///< With the reward's icon and amount.
    Ref<GameObject> ClaimState, LockedState;
    Ref<Image> CompleteState;
    Ref<Image> LockedRewardIcon;
    Ref<Label> LockedReward;

    static AchievementsItemView& Build(GameObject& root);
};

/// The banner that slides in from the top of any screen, and away again, each time that its flag is raised. It chooses
/// its place once, as it comes in, and keeps it for its whole show. It covers nothing that the player may press, greyed
/// or not, no title, badge or bubble, nor the widgets that it keeps clear of, at the largest that their pulses make
/// them: it comes in at the top where they leave room, or else below one of them, narrower between those at the sides.
/// Of those places it takes the first that hides nothing written in the window beneath it, and never fades in over
/// writing. What passes over the screens, as the markers of earnings and the rows of the kill feed that come from
/// pools, counts for none of it. It comes in only on a window that has come to rest, once what it keeps clear of and
/// what that window writes have stood still for a look. Where no place is free, as on a window full of writing, or
/// while it stands back, it waits out of sight, and its time stands still, until the player is on a window with room.
/// When another window comes in front of the one that it came in on, its place is judged again on that one until it has
/// come to rest. Should what it keeps clear of come under it, should the window in front write where it lies, or should
/// it have to stand back, it goes, and is shown whole again later; so is one that was never seen in its place. It lies
/// under the popups, and takes no touches.
class AchievementIntroducePanel final : public Component {
public:
    static constexpr const char* ShowFlag = "IsShow";
    static constexpr float Height = 146, FullWidth = 1040, LeastWidth = 640, Gap = 8; ///< Canvas units.
    /// Where the full height finds no room, as between the pass's bar and the robot's figures on the merge screen.
    static constexpr float CompactHeight = 100;
    /// Over the screens, the mode window and a result; under the popups, which dim it with the rest, and under the
    /// tutorials' mask.
    static constexpr int SortingOrder = 290;

    Ref<Engine::Animator> Animator;
    Ref<Label> Title, Description;
    /// True when the banner starts to wait for a place, false when it finds one or is hidden.
    Event<bool> Waiting;
    /// When it goes before it has shown whole: the banner is to be played again from its start.
    Event<> Withdrawn;

    static AchievementIntroducePanel& Build(GameObject& root, float seconds);
    /// While that widget shows, the banner covers no part of it; with `eachChild`, no part of each of its children that
    /// shows, which suits a column of buttons with room to spare. It keeps `margin` canvas units from it besides.
    void KeepClearOf(RectTransform& widget, bool eachChild = false, float margin = 0);
    /// Of each of the widgets that it answers, as they are at the time.
    void KeepClearOf(std::function<std::span<const Ref<RectTransform>>()> widgets, float margin = 0);
    /// Of each of the areas that it answers, in screen pixels, such as the written parts of a panel in the world.
    void KeepClearOfAreas(std::function<std::vector<Rect>()> areas);
    /// Of the texts and icons of the window that it answers, as the window is at the time: of what the player reads
    /// there, as the name and price of a talent. Where every place would hide some, it waits for another window.
    void KeepClearOfWritingIn(std::function<GameObject*()> window);
    /// While that holds, it shows nowhere: a tutorial that points at something has the screen to itself, and whatever
    /// its mask covers will take touches again when the step ends.
    void StandBackWhile(std::function<bool()> holds);
    /// A show comes in only while that holds, as while no window animates in or out; one that shows stays.
    void ComeInOnlyWhile(std::function<bool()> holds);
    /// Asked, as it is about to show, with where it will lie in screen pixels, and with nothing once it has gone: what
    /// would lie under it there makes room, and it comes in once each answers that it has.
    void MakeRoomWith(std::function<bool(const std::optional<Rect>&)> makeRoom);
    bool IsWaiting() const { return _isWaiting; }

private:
    static constexpr float Inset = 4; ///< From the top of the screen.
    /// Real seconds, and as long as what it keeps clear of must stand still.
    static constexpr double LookEvery = 0.2;
    /// Real seconds for which the window in front must have rested before a show comes in on it.
    static constexpr double ComeInAfter = 0.3;
    static constexpr float LargestControl = 0.25f; ///< Of the screen: a larger one takes touches all over a screen.
    /// Of an area's size, on each side: as much as a pulse or a bounce makes a widget grow.
    static constexpr float Swell = 0.04f;

    struct Place {
        float Clearance = 0; ///< Canvas units from the top of the screen to where the banner's top goes.
        float Width = FullWidth;
        float Height = AchievementIntroducePanel::Height;
    };
    struct Kept {
        Ref<RectTransform> Widget;
        bool EachChild = false;
        std::function<std::span<const Ref<RectTransform>>()> Widgets; ///< In place of one.
        std::function<std::vector<Rect>()> Areas;                     ///< Likewise.
        float Margin = 0;                                             ///< Canvas units around each.
    };

    /// Whether it has to stand back: for a tutorial, or for whatever covers the whole screen over it, as an ad does.
    bool StandsBack() const;
    bool MayComeIn() const;
    /// The highest place that covers none of the widgets and hides none of `written`, with the banner in the middle of
    /// the screen: at its full height where it has room, or else compact. Nothing where there is none.
    std::optional<Place> FindPlace(std::span<const Rect> areas, std::span<const Rect> written) const;
    /// In canvas units, as `areas` are: what it keeps clear of now, as large as a pulse makes it where `swollen`.
    std::vector<Rect> Areas(std::span<const ScreenItem> items, bool swollen) const;
    /// Likewise, where the window beneath writes: the words themselves, and its icons.
    std::vector<Rect> WrittenAreas(std::span<const ScreenItem> items) const;
    /// How wide a banner from `top` down and that high may be about the middle and come no nearer to the areas than
    /// `gap`.
    float HalfWidthBeside(std::span<const Rect> areas, float top, float height, float gap = Gap) const;
    /// Where a banner in that place lies, in canvas units.
    Rect AreaOf(const Place& place) const;
    /// Whether a banner in that place covers none of `areas` and hides none of `written`.
    bool IsClear(const Place& place, std::span<const Rect> areas, std::span<const Rect> written) const;
    /// The window whose writing it keeps clear of, or null.
    GameObject* WritingWindow() const;
    /// Looks for a place now and then, and takes one that is free once what it keeps clear of has stood still.
    void Look();
    /// Shows it as far as `shown` has come in, in its place.
    void Pose(float shown, bool isLeaving);
    /// Its words show whole at its size: the description on one line below the title where that fits, else on two, or
    /// in the compact height after the title on the same two lines.
    void FitWords();
    /// Whether it may stay in its place; where it may not, it goes.
    bool KeepsPlace(bool isLeaving);
    void OnLateUpdate() override;
    /// It goes at once, and its show is to be played again from its start.
    void Withdraw();
    void Wait(bool waits);
    /// Tells those that make room for it where it will lie, or that it has gone; true once all have made room.
    bool MakeRoom(const std::optional<Rect>& area);

    Ref<RectTransform> _banner, _words;
    Ref<Label> _line; ///< The compact form of the title and a long description.
    std::string _fittedTitle, _fittedDescription;
    Vec2 _fittedSize{0}; ///< Of the banner, when its words were last fitted.
    Ref<Transform> _medal;
    Ref<CanvasGroup> _fade;
    std::vector<Kept> _keptClear;
    std::vector<std::function<bool()>> _standsBackWhile, _comesInOnlyWhile;
    std::vector<std::function<bool(const std::optional<Rect>&)>> _makesRoom;
    bool _hasRoom = false; ///< Whether those that make room for it were last told where it lies.
    std::function<GameObject*()> _writingIn;
    std::optional<Place> _place;                  ///< Chosen as it comes in, for the whole show.
    std::optional<std::vector<Rect>> _lastLooked; ///< What it kept clear of at the last look, while it has no place.
    std::vector<Rect> _lastWritten;               ///< And what the window wrote then.
    GameObject* _lookedOn = nullptr;              ///< The window of the last look.
    GameObject* _placedOn = nullptr;              ///< The window in front when its place was last judged.
    bool _isJudging = false;      ///< Since another window came in front, until that one has come to rest.
    double _restsSince = -1;      ///< Real seconds: since when no window has moved, while it judges.
    GameObject* _front = nullptr; ///< The window in front at the last frame.
    double _frontSince = 0;       ///< Real seconds: since when it has been in front with no window animating.
    bool _wasSeen = false;        ///< Whether it has shown in its place during this show.
    bool _isLeaving = false;      ///< As it was last posed.
    double _lookedAt = -1;        ///< Real seconds; negative before the first look of a show.
    bool _isWaiting = false;
    bool _isWithdrawn = false; ///< Until its show starts again.
};

class AchievementsView final : public Window {
public:
    Ref<Button> OpenButton;
    Ref<GameObject> Notification;
    Ref<Label> NotificationLabel;
    Ref<ScrollView> AchievementsScroll;
    Ref<AchievementIntroducePanel> IntroducePanel;

    AchievementsView() : Window(WindowType::Achievements) {}
    /// With its banner, and with its button in `buttonPlace`.
    static AchievementsView& Build(UIManager& ui, GameObject& buttonPlace);
};

} // namespace QuorvexGames::Valdrune
