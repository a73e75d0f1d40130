/*
 * Builds the battle pass button and changes its look on request. Build creates the parts and keeps
 * references to them, and Init then ties the button's visibility to the player's experience.
 * SetNewItemsAmount stores whether something waits to be claimed, and that flag also decides
 * whether SetGlowState may switch the glow on. The endless bounce lives in scaleSequence, so that
 * it can be stopped or restarted.
 */
#include "progression/battle_pass/BattlePassButton.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

BattlePassButton& BattlePassButton::Build(GameObject& root) {
    auto& view = root.AddComponent<BattlePassButton>();
    const auto button = Ui::ShapeButton(root).Stretch(Insets::Symmetric(90, 0)).Named("OpenBattlePass");
    view.OpenButton = button;
    const auto bar = Ui::Bar(button, Theme::Main).Stretch({50, 19, 50, 19});
    view._slider = bar;
    view._progressText = Ui::Heading(bar, {}, 44).Stretch({70, 0, 70, 4}).Named("Progress");

    const auto glow = Ui::Space(button, 0).CenterAt(Anchor::Left, 54).Hidden();
    view._glow = glow;
    Ui::Glow(glow, 260);
    Ui::Sparkles(glow, 70);
    view.StarIcon = Ui::Icon(button, "star", 116).CenterAt(Anchor::Left, 54, 4);
    view._prize = Ui::Icon(button, "battle_pass", 128).CenterAt(Anchor::Right, -56);
    const auto badge = Ui::Badge(button).CenterAt(Anchor::TopRight, 0, -22);
    view._notificationMarker = badge;
    view._newItemsAmount = badge;
    Ui::Pulse(badge.GetObject(), 0.12f);
    return view;
}

void BattlePassButton::Init(int firstTarget) {
    OpenButton->Clicked.Subscribe(this, [] {
        UIManager::Instance().ActivateOnlyWindow(WindowType::BattlePass);
        EventManager::Instance().Event(Message::BattlePass);
    });
    DataManager& data = DataManager::Instance();
    const auto checkIfCanBeActive = [this, &data, firstTarget] {
        GetObject().SetActive(data.Experience >= firstTarget);
    };
    data.OnExperienceChanged.Subscribe(this, checkIfCanBeActive);
    // The subscription reports later changes only, so the first state is set by hand.
    checkIfCanBeActive();
}

void BattlePassButton::SetNewItemsAmount(int amount) {
    _hasNewContent = amount > 0;
    _notificationMarker->SetActive(_hasNewContent);
    _newItemsAmount->SetText(std::to_string(amount));
    _prize->Sprite = _hasNewContent ? "gift" : "battle_pass";
    _slider->FillImage->Sprite = Theme::BarShape(_hasNewContent ? Theme::Go : Theme::Main);
}

void BattlePassButton::SetProgress(float progressValue, std::string progressText) {
    _slider->SetValue(progressValue);
    _progressText->SetText(std::move(progressText));
}

void BattlePassButton::SetBounceAnimation(bool value, bool forceRestart) {
    // Asking for the state that already holds changes nothing, so repeated calls do not start the
    // bounce over unless forced.
    if (value == scaleSequence.IsActive() && !forceRestart)
        return;
    Transform& body = OpenButton->GetTransform();
    // A killed tween can leave the button at any size between the two scales, so the scale is put
    // back to 1 before the next round or the rest.
    scaleSequence.Kill();
    body.SetLocalScale(1);
    if (!value)
        return;
    const ConfigSettings& settings = ConfigSettings::Instance();
    const Sequence bounces(*this);
    // Each bounce is two tweens, up and back. Two bounces of 0.1 seconds with an idle time of 1
    // make a round of 1.4 seconds. An amount of 0 leaves just the idle time.
    for (int i = 0; i < settings._battlePassButtonBounceAmount; ++i)
        bounces
            .Append(
                Tweens::Scale(body, settings._battlePassButtonBounceScale, settings._battlePassButtonBounceDuration))
            .Append(Tweens::Scale(body, 1, settings._battlePassButtonBounceDuration));
    scaleSequence = bounces.AppendInterval(settings._battlePassButtonBounceIdleTime).SetLoops(Tween::Endless);
}

// Switching off works in any state. Switching on needs a visible button with nothing to claim;
// otherwise the call leaves the glow as it was.
void BattlePassButton::SetGlowState(bool value) {
    if (!value || (GetObject().IsActiveInHierarchy() && !_hasNewContent))
        _glow->SetActive(value);
}

void BattlePassButton::BounceFirstUnlock() {
    Transform& body = OpenButton->GetTransform();
    body.SetLocalScale(0.3f);
    // OutBack shoots a little past full size before it settles.
    Tweens::Scale(body, 1, 0.45f).SetEase(Ease::OutBack);
}

} // namespace QuorvexGames::Valdrune
