#pragma once

#include "combat/widgets/InfoView.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;

/// A bot's name.
class NicknameInfo final : public InfoView {
public:
    static NicknameInfo& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;

private:
    Ref<Label> _text;
};

/// How many batteries a robot carries, while it carries any.
class BatteryInfo final : public InfoView {
public:
    static BatteryInfo& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;
    void SetInfo(int count);
    void Reset() { SetInfo(0); }

private:
    void Unbind(Robot& robot) override;

    Ref<Label> _countText;
    Tween _batteryCollectFeedback;
    Ref<FeedbackPlayer> _playerCollectFeedback; ///< Only the player's own batteries are heard.
};

/// The ring under the player's robot, with an arrow the way it walks.
class DirectionMarker final : public InfoView {
public:
    static DirectionMarker& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;
};

} // namespace QuorvexGames::Valdrune
