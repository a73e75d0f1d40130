/*
 * Runs the battle screen: the mode's clock and scores, the fade at the end, and the kill feed.
 * Setup picks the time panel through which the timers and team counters are then reached, so it
 * comes before them. Kill rows come from a pool and stand in one column, which MakeRoomFor lowers
 * beneath a banner, while FeedPlaces reports where the rows stand so that other texts can avoid
 * them.
 */
#include "match/hud/GameplayWindow.h"

#include "core/pools/ObjectsPool.h"
#include "data/config/ConfigReferences.h"
#include "engine/base/DateTime.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scene.h"
#include "engine/text/Markup.h"
#include "match/hud/KillInfo.h"
#include "match/hud/NamePlates.h"
#include "match/hud/TeamKillCounter.h"
#include "match/team/TeamMatchConfigManager.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/outside/HouseAdView.h"
#include "ui/theme/Theme.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void GameplayWindow::OnCreate() {
    // A row's plate is registered when the row is built, not each time it is taken, so a reused
    // row is not registered again. `Plates` must be set by then.
    _killInfoPool = ObjectsPoolHelper::CreatePool(Template<KillInfo>{
        "KillInfo", [this](GameObject& root) { Plates->KeepClearOf(KillInfo::Build(root).Plate()); }});
}

// Hiding clears the feed and sends it back to its place. The pool exists only once OnCreate has
// run, hence the test. The search for the ad banner is repeated at each showing until one is
// found, and its area is then registered just once.
void GameplayWindow::OnVisibilityChanged(bool isVisible) {
    if (!isVisible && _killInfoPool)
        _killInfoPool->Clear();
    if (!isVisible)
        MakeRoomFor(std::nullopt);
    // The ad banner at the bottom is drawn over the battle too.
    if (isVisible && !_keepsClearOfBanner)
        if (const auto* ads = Scene::Instance().FindFirst<HouseAdView>()) {
            Plates->KeepClearOf(ads->BannerArea());
            _keepsClearOfBanner = true;
        }
    Window::OnVisibilityChanged(isVisible);
}

void GameplayWindow::Setup(GameMode mode) {
    for (TimePanelView& panel : _timePanelViews) {
        panel.Root->SetActive(panel._gameMode == mode);
        // Points into `_timePanelViews`, so that vector must not grow or be replaced once a mode
        // is chosen.
        if (panel._gameMode == mode)
            _currentTimePanelView = &panel;
    }
    SetHoldTimerVisibility(false);
    _individualScoreContainer->SetActive(mode == GameMode::DeathMatch);
    // Deathmatch has no team counters, so it stops before the team rules are read.
    if (mode == GameMode::DeathMatch)
        return;
    const int markers = TeamMatchConfigManager::Instance().CurrentConfig->_amountForVictory;
    const GameObject& panel = *_currentTimePanelView->Root;
    Log::Info("Init: {} active:{}", panel.Name, panel.IsActiveInHierarchy() ? "True" : "False");
    const ConfigReferences& references = ConfigReferences::Instance();
    KillCounterOf(1).Init(markers, references.TeamAKillMarkerTemplate, references.TeamAKillMarkerTemplateFirst, false);
    KillCounterOf(2).Init(markers, references.TeamBKillMarkerTemplate, references.TeamBKillMarkerTemplateFirst, true);
}

void GameplayWindow::ShowGameplay() {
    // A fade still running would go on lowering the alpha set below.
    _fade.Kill();
    _canvasGroup->Alpha = UIManager::Instance()._joystickCanvasGroup->Alpha = 1;
    _canvasGroup->Interactable = _canvasGroup->BlocksRaycasts = true;
}

// Touches are cut off at once, while the picture takes `seconds` to go. Join fades the joystick
// alongside the window instead of after it.
void GameplayWindow::FadeOut(float seconds) {
    _canvasGroup->Interactable = _canvasGroup->BlocksRaycasts = false;
    _fade = Sequence(*this)
                .Append(Tweens::Fade(*_canvasGroup, 0, seconds))
                .Join(Tweens::Fade(*UIManager::Instance()._joystickCanvasGroup, 0, seconds));
}

void GameplayWindow::UpdateMatchTime(float seconds) {
    // A clock that has run below zero shows 0:00; 65.9 seconds show as 1:05.
    const TimeSpan time = TimeSpan::FromSeconds(std::max(seconds, 0.0f));
    if (_currentTimePanelView)
        _currentTimePanelView->_timerLabel->SetText(fmt::format("{}:{:02}", time.Minutes(), time.Seconds()));
}

void GameplayWindow::UpdateHoldTimer(int seconds) {
    if (!_currentTimePanelView || !_currentTimePanelView->_holdTimer)
        return;
    _currentTimePanelView->_holdTimerLabel->SetText(std::to_string(seconds));
    _currentTimePanelView->_holdTimerFeedback->Play();
}

void GameplayWindow::SetHoldTimerVisibility(bool isVisible) {
    if (_currentTimePanelView && _currentTimePanelView->_holdTimer)
        _currentTimePanelView->_holdTimer->SetActive(isVisible);
}

void GameplayWindow::SetRatingRow(int row, int place, const std::string& nickname, int score, Color color) {
    // `row` counts from 0, and `at` throws for one outside the board. The nickname is escaped so
    // that markup characters in it show as plain text.
    const RatingRow& labels = _ratingRows.at(row);
    labels.Place->SetText(std::to_string(place));
    labels.Name->SetText(Markup::Escape(nickname));
    labels.Points->SetText(std::to_string(score));
    labels.Name->Color = labels.Points->Color = color;
}

// Any team other than 1 gets the B counter. Setup must have chosen a team mode, since the panel is
// not tested here.
TeamKillCounter& GameplayWindow::KillCounterOf(int team) const {
    return team == 1 ? *_currentTimePanelView->_teamAKillCounter : *_currentTimePanelView->_teamBKillCounter;
}

RectTransform& GameplayWindow::KillFeed() const {
    return RectTransform::Of(*_killInfoContainer);
}

bool GameplayWindow::MakeRoomFor(const std::optional<Rect>& area) {
    float drop = 0;
    const bool isShown = IsVisible();
    if (area && isShown) {
        const RectTransform& column = RectTransform::Of(*_killInfoContainer);
        const Rect now = column.WorldRect();
        // Screen pixels per canvas unit. The floor of 1 avoids a division by zero when the column
        // has no height.
        const float perUnit = now.Height() / std::max(column.LocalRect().Height(), 1.0f);
        // The column at its own place; where the area comes over it, the column goes a gap below the area.
        const float top = now.Max.y + _feedDrop * perUnit, bottom = now.Min.y + _feedDrop * perUnit;
        // Tested against the place at rest, not where the feed is now, so the answer doesn't flip
        // as the feed moves away. With the top at 900 pixels, the area's lower edge at 840 and 0.5
        // pixels per unit, the drop is 60 / 0.5 = 120 units plus the gap.
        if (area->Min.y < top && area->Max.y > bottom && area->Min.x < now.Max.x && area->Max.x > now.Min.x)
            drop = (top - area->Min.y) / perUnit + Theme::Gap;
    }
    // Nobody sees a hidden feed, so it jumps home without a tween.
    if (!isShown) {
        _feedMove.Kill();
        DropFeed(_feedDropTo = 0);
        return true;
    }
    // Repeated calls with the same goal leave the running move alone; restarting it each time
    // would keep it from getting there.
    if (std::abs(drop - _feedDropTo) > 0.5f) {
        _feedDropTo = drop;
        _feedMove.Kill();
        // Back to its place only once the next banner of a run has had time to come, so as not to rise and fall
        // between them.
        _feedMove =
            Tweens::To(
                *this, [this] { return _feedDrop; }, [this](float units) { DropFeed(units); }, drop, FeedMoveSeconds)
                .SetEase(Ease::InOutSine)
                .SetDelay(area ? 0 : FeedStaysSeconds);
    }
    // Half a unit short counts as there: for a drop of 120 the answer is true from 119.5. A feed
    // already lower than needed is clear at once.
    return !area || _feedDrop >= _feedDropTo - 0.5f;
}

void GameplayWindow::DropFeed(float units) {
    _feedDrop = units;
    // Heights grow upwards, so a drop is subtracted: a feed resting at -300 and dropped by 120
    // lies at -420.
    RectTransform::Of(*_killInfoContainer).SetAnchoredY(_feedY - units);
}

void GameplayWindow::AddKillInfo(const KillInfoModel& model) {
    KillInfo& row = _killInfoPool->Take();
    row.GetTransform().SetParent(&*_killInfoContainer, Keep::Local);
    row.Display(model);
    // The row takes its place in the column and its width now, so that what keeps clear of the feed finds it there in
    // this frame already.
    RectTransform::Of(*_killInfoContainer).RebuildLayout();
}

// Adds to `rows` without emptying it, so the caller clears it first. While the window is inactive
// `rows` is left as it was and `next` is empty.
void GameplayWindow::FeedPlaces(std::vector<Rect>& rows, Rect& next) const {
    next = {};
    if (!GetObject().IsActiveInHierarchy())
        return;
    const RectTransform& column = RectTransform::Of(*_killInfoContainer);
    const Rect area = column.WorldRect();
    const float perUnit = area.Width() / std::max(column.LocalRect().Width(), 1.0f);
    float bottom = area.Max.y;
    for (const Transform* child : _killInfoContainer->Children()) {
        const GameObject& object = child->GetObject();
        const KillInfo* row = object.IsActiveSelf() ? object.GetComponent<KillInfo>() : nullptr;
        if (!row)
            continue;
        // The plate lies along the row's left edge once it has slid in.
        const Rect slot = RectTransform::Of(*child).WorldRect(), plate = row->Plate().WorldRect();
        // Only the plate's x moves in the slide, so x is taken from the slot, and the height and
        // width from the plate.
        rows.push_back({{slot.Min.x, plate.Min.y}, {slot.Min.x + plate.Width(), plate.Max.y}});
        bottom = std::min(bottom, slot.Min.y);
    }
    // One plate high, right under the lowest row, or at the column's top when there is none. With
    // the top at 800 pixels, 0.5 pixels per unit and one open row of 64 units, the bottom is 768
    // and the next place is 740 to 768.
    next = {{area.Min.x, bottom - KillInfo::PlateHeight * perUnit}, {area.Max.x, bottom}};
}

} // namespace QuorvexGames::Valdrune
