#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class ButtonRewardedAdCheck;
class ThemedButton;
class UITabsController;

/// The controls over the garage: the nickname and the skins on the first tab, and the talents on the second.
class HangarWindow final : public Window {
public:
    /// Canvas units from the top of the screen to the list of skins; the garage shows above it.
    static constexpr float StageHeight = 1010;

    Ref<UITabsController> TabsController;
    Ref<ThemedButton> TalentsTab;
    /// The second tab's page, on an opaque ground: from the tabs down to the tab bar, within the side margins.
    Ref<RectTransform> TalentsPlace;

    Ref<TextField> _playerNicknameInputField;
    Ref<PointerArea> _robotViewRotatorTrigger;
    Ref<ScrollView> _skinsScrollRect;
    Ref<Transform> _skinItemsContainer;
    Ref<Label> _textUnlockedSkinsAmount;
    Ref<Button> _skinsForRewardButton;
    Ref<Label> _skinsForRewardProgressText;

    HangarWindow() : Window(WindowType::Hangar) {}
    static HangarWindow& Build(GameObject& root);

    /// The offer of the skin that is being tried on.
    void ShowSkinsForRewardPanel(bool isShown);
    void SetAdCheckButtonDelay(float seconds);

private:
    void OnFirstFrame() override;
    void AddStage(GameObject& page);
    void AddSkinList(GameObject& page);

    Ref<Button> _buttonHome;
    Ref<CanvasGroup> _skinsForRewardPanel;
    Ref<ButtonRewardedAdCheck> _skinsForRewardButtonAdCheck;
};

} // namespace QuorvexGames::Valdrune
