#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

/// Something on a tab that pops in and out. It starts hidden, at scale 0.
class TabView : public MyBehaviour {
public:
    /// Nothing happens when it is in that state already.
    void UpdateFeedback(bool isActive);

protected:
    void OnAttach() override { GetTransform().SetLocalScale(0); }
    /// What it does once it has popped in.
    virtual Tween PlayShown() { return {}; }

private:
    Tween _feedback;
    bool _isFeedbackActive = false;
};

/// The badge with a count, which bounces while it shows.
class TabNotificationView final : public TabView {
public:
    Ref<Label> AmountLabel;

private:
    Tween PlayShown() override;
};

class TabTooltipView final : public TabView {
public:
    static constexpr float TimerForDisappearance = 2; ///< Seconds of real time.

    Ref<Label> ToolTipInfoLabel;

    void ShowBriefly();

private:
    TaskHandle _disappearance;
};

} // namespace QuorvexGames::Valdrune
