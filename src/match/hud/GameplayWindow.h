#pragma once

#include "core/pools/IPool.h"
#include "data/GameEnums.h"
#include "engine/base/Single.h"
#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class KillInfo;
class NamePlates;
class TeamKillCounter;
struct KillInfoModel;

/// The clock of one mode, with the team counters beside it in a team mode.
struct TimePanelView {
    GameMode _gameMode;
    Ref<GameObject> Root;
    Ref<Label> _timerLabel;
    Ref<TeamKillCounter> _teamAKillCounter, _teamBKillCounter;

    // Only in a mode with a hold timer.
    Ref<GameObject> _holdTimer;
    Ref<Label> _holdTimerLabel;
    Ref<FeedbackPlayer> _holdTimerFeedback;
};

/// The battle screen: clock, scores, kill feed and the way out.
class GameplayWindow final : public Window, private Single<GameplayWindow> {
public:
    static constexpr int RatingRows = 4;

    Ref<CanvasGroup> _canvasGroup;
    Ref<NamePlates> Plates; ///< Of the robots, which keep clear of what this screen shows.

    static GameplayWindow& Build(GameObject& root);
    static GameplayWindow& Current() { return Instance(); }
    GameplayWindow() : Window(WindowType::Gameplay) {}

    /// Shows the clock and the scores of that mode. A team mode's rules must be in force.
    void Setup(GameMode mode);
    /// Opaque and touchable again, after `FadeOut`. Both cover the joystick too.
    void ShowGameplay();
    void FadeOut(float seconds);

    /// In whole seconds, the fraction dropped.
    void UpdateMatchTime(float seconds);
    /// Both do nothing in a mode without a hold timer.
    void UpdateHoldTimer(int seconds);
    void SetHoldTimerVisibility(bool isVisible);

    void SetRatingRow(int row, int place, const std::string& nickname, int score, Color color);
    /// In a team mode; the player's team is 1.
    TeamKillCounter& KillCounterOf(int team) const;
    void AddKillInfo(const KillInfoModel& model);
    /// In screen pixels: where each row of the kill feed stands, at its place in the column however far it has slid in
    /// or out, and where the next row will come, as wide as a row may be. Nothing while the window is hidden.
    void FeedPlaces(std::vector<Rect>& rows, Rect& next) const;
    /// Where the rows of the kill feed show, as many as it holds.
    RectTransform& KillFeed() const;
    /// While something shows over the top of the feed, as the medal banner below the clock and the scores, the feed
    /// moves down below it, smoothly, and back to its place once it has gone (`area` in screen pixels, or nothing).
    /// True once the feed stands clear of it, and at once while this window is hidden.
    bool MakeRoomFor(const std::optional<Rect>& area);

private:
    friend class Single<GameplayWindow>;

    static constexpr float FeedMoveSeconds = 0.25f, FeedStaysSeconds = 0.6f;

    struct RatingRow {
        Ref<Label> Place, Name, Points;
    };

    void BuildRating(GameObject& root);
    void OnCreate() override;
    void OnVisibilityChanged(bool isVisible) override;
    void DropFeed(float units);

    std::vector<TimePanelView> _timePanelViews;
    TimePanelView* _currentTimePanelView = nullptr;
    Ref<GameObject> _individualScoreContainer;
    std::vector<RatingRow> _ratingRows;
    Ref<Transform> _killInfoContainer;
    std::unique_ptr<IPool<KillInfo>> _killInfoPool;
    bool _keepsClearOfBanner = false; ///< Whether the plates have been told of the ad banner.
    Tween _fade;
    float _feedY = 0;                     ///< The feed's anchored height at its own place.
    float _feedDrop = 0, _feedDropTo = 0; ///< Canvas units below it, now and where it is going.
    Tween _feedMove;
};

} // namespace QuorvexGames::Valdrune
