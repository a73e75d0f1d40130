#include "progression/leaderboard/LeaderboardView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "progression/leaderboard/LeaderboardConfig.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views {

void LeaderboardRobotInfo::Show(int index, const Entry& entry, const LeaderboardConfig& config) {
    _textPlace->SetText(std::to_string(index + 1));
    _textNickname->SetText(entry.Nickname);
    // A score below zero is shown as 0; the entry keeps its real value.
    _textCups->SetText(std::to_string(std::max(entry.Score, 0)));

    const LeaderboardPlaceInfo& ordinary = config._leaderboardPlaceInfoForOriginal;
    const bool isOnPodium = index < int(config._leaderboardPlaceInfo.size());
    // The configured places are the podium: with three of them, indices 0 to 2 have a style of
    // their own and index 3 gets the ordinary one.
    const LeaderboardPlaceInfo& ofPlace = isOnPodium ? config._leaderboardPlaceInfo[index] : ordinary;
    const LeaderboardPlaceInfo& style = entry.IsPlayer ? config._leaderboardPlaceInfoForPlayer : ofPlace;
    // A style without special fields lends only its place outline, and perhaps its plate; font
    // sizes and row colours then come from the ordinary style.
    const LeaderboardPlaceInfo& fields = style.NeedSpecialFields ? style : ordinary;
    // On the podium the place outranks the player: a player in first place has the player's
    // outline on the number, but the first place's plate.
    const LeaderboardPlaceInfo& plate = isOnPodium ? ofPlace : style;

    _textNickname->Style.Size = fields.NicknameFontSize;
    _textCups->Style.Size = fields.CupsFontSize;
    _textNickname->Style.OutlineColor = _textCups->Style.OutlineColor = fields.NicknameLabelMaterial;
    _textPlace->Style.OutlineColor = style.PlaceLabelMaterial;
    _bgImg->Color = fields.BgColor;
    _bgUserIcn->Color = fields.BgUserColor;
    _userIcon->Sprite = entry.IsPlayer ? "robot" : "robot_foe";
    _bgNumberPlace1Img->Color = plate.BgNumberPlace1Color;
    _bgNumberPlace2Img->Color = plate.BgNumberPlace2Color;
    _frameSelected->SetActive(entry.IsPlayer);
}

void LeaderboardView::UpdatePins(int offsetSign) {
    TopPin->GetObject().SetActive(offsetSign < 0);
    BottomPin->GetObject().SetActive(offsetSign > 0);
}

Wait LeaderboardView::ShowTransitionAsync() {
    Transition->GetObject().SetActive(true);
    return Tweens::Scale(Transition->GetTransform(), 1.05f, 0.35f).SetEase(Ease::OutBack).Ended();
}

void LeaderboardView::HideTransition() {
    // The tween goes first, or it would write over the scale that is reset next. This also allows
    // hiding the row in the middle of its lift.
    Tweens::KillAll(Transition->GetTransform());
    Transition->GetTransform().SetLocalScale(1);
    Transition->GetObject().SetActive(false);
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard::Views
