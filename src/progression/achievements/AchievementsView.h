#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Engine {
class Animator;
}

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

/// The banner that slides in from the top of any screen, and away again, each time that its flag is raised.
class AchievementIntroducePanel final : public Component {
public:
    static constexpr const char* ShowFlag = "IsShow";

    Ref<Engine::Animator> Animator;
    Ref<Label> Title, Description;

    static AchievementIntroducePanel& Build(GameObject& root, float seconds);
    /// While that widget shows at the top of the screen, the banner comes in below it, unless there is room above it.
    void HangBelow(RectTransform& widget);

private:
    static constexpr float Height = 146, Gap = 8;

    /// From the top of the screen to where the banner's top goes, in canvas units.
    float Clearance() const;
    /// The clearance where the banner is drawn this frame.
    float Glide(bool isShown);

    std::vector<Ref<RectTransform>> _hangBelow;
    float _clearance = 0; ///< Canvas units.
    bool _wasShown = false;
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
