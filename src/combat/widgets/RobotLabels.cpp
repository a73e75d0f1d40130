/*
 * Three widgets that hang on a robot, each put together once by `Build` and bound by `Init`. The
 * name and the ground marker are set at binding and then just follow their parent, while the
 * battery badge also listens for count changes and undoes that in `Unbind`.
 */
#include "combat/widgets/RobotLabels.h"

#include "combat/robot/Robot.h"
#include "combat/widgets/WorldCanvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/SpriteRenderer.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

NicknameInfo& NicknameInfo::Build(GameObject& root) {
    auto& info = root.AddComponent<NicknameInfo>();
    info._text = AddWorldLabel(RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {300, 44}), 30);
    return info;
}

void NicknameInfo::Init(Robot& robot) {
    InfoView::Init(robot);
    HideOnMatchEnd();
    _text->SetText(robot._nickname);
    // The tint is chosen once, here; a later change of `_playersTeammate` does not reach the
    // label.
    _text->Color = robot._playersTeammate ? Color::Hex(0xBFE6FF) : Color::White();
    HangUnder(*robot._anchorNickname);
}

BatteryInfo& BatteryInfo::Build(GameObject& root) {
    auto& info = root.AddComponent<BatteryInfo>();
    RectTransform& rect = RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {110, 56});
    rect.CreateChild("Icon")
        .Place(Anchor::Left, {}, {56, 56})
        .GetObject()
        .AddComponent<Image>("battle/carried_battery");
    info._countText = AddWorldLabel(rect.CreateChild("Count").Stretch({.Left = 50}), 42);
    info._playerCollectFeedback = root.AddComponent<FeedbackPlayer>().AddSound("pickup");
    return info;
}

void BatteryInfo::Init(Robot& robot) {
    InfoView::Init(robot);
    HideOnMatchEnd();
    robot.NumberOfBatteriesChanged.Subscribe(this, &BatteryInfo::SetInfo);
    HangUnder(*robot._anchorBatteryInfo);
    // Clears what the previous robot left and hides the badge, which then appears with the first
    // change to a positive count.
    Reset();
}

void BatteryInfo::Unbind(Robot& robot) {
    robot.NumberOfBatteriesChanged.Unsubscribe(this);
    // Ends a punch still in progress, so that the widget does not go back to the pool in the
    // middle of one.
    _batteryCollectFeedback.Complete();
}

void BatteryInfo::SetInfo(int count) {
    GetObject().SetActive(count > 0);
    _countText->SetText(count > 0 ? std::to_string(count) : "");
    // Finishes the previous punch before the next starts, so that quick pickups do not add up
    // their scales. This also runs at zero, where no new punch follows.
    _batteryCollectFeedback.Complete();
    if (count <= 0)
        return;
    _batteryCollectFeedback = Tweens::PunchScale(GetTransform(), Vec3(0.5f), 0.35f);
    if (_robot->IsPlayerRobot)
        _playerCollectFeedback->Play();
}

DirectionMarker& DirectionMarker::Build(GameObject& root) {
    using Theme::Friend;

    AddGroundSprite(root, SpriteShape::Disc, Friend.WithAlpha(0.25f), {13, 13});
    AddGroundSprite(root, SpriteShape::Ring, Friend, {14, 14});
    auto& arrow = root.CreateChild("Arrow").AddComponent<LineRenderer>();
    // Along local z the arrow runs from 7.6 to 10.8, narrowing from 4.4 to a point. The height of
    // 0.35 matches the lift that `AddGroundSprite` gives the disc and ring.
    arrow.Points = {{0, 0.35f, 7.6f}, {0, 0.35f, 10.8f}};
    // Local points make the arrow turn with the robot it hangs under.
    arrow.UseWorldSpace = false;
    arrow.Flat = true;
    arrow.StartWidth = 4.4f;
    arrow.EndWidth = 0;
    arrow.SortingOrder = -1;
    arrow.SetColor(Friend);
    return root.AddComponent<DirectionMarker>();
}

void DirectionMarker::Init(Robot& robot) {
    InfoView::Init(robot);
    HideOnMatchEnd();
    HangUnder(robot.GetTransform());
}

} // namespace QuorvexGames::Valdrune
