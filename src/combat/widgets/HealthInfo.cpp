/*
 * Shows health as two stacked fills and a number. Health changes from a robot go through
 * `SetInfo`, which moves the main fill and the text at once, and `OnUpdate` then draws the second
 * fill after it. A bar hung on a plain anchor has no such events and keeps the full, textless
 * state of `Reset` until `SetInfo` is called.
 */
#include "combat/widgets/HealthInfo.h"

#include "combat/robot/Robot.h"
#include "combat/widgets/WorldCanvas.h"
#include "data/config/ConfigReferences.h"
#include "engine/base/Time.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {

HealthInfo& HealthInfo::Build(GameObject& root) {
    auto& info = root.AddComponent<HealthInfo>();
    info._lerpSpeed = 3.5f;
    RectTransform& rect = RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {148, 26});
    AddBar(rect, Theme::Ink.WithAlpha(0.9f));
    info._fillLerp = AddBar(rect.CreateChild("Lag").Stretch(Insets::All(4)), Color::Hex(0xFFF1C2));
    info._fillMain = rect.CreateChild("Fill").Stretch(Insets::All(4)).GetObject().AddComponent<Image>();
    info._healthText = AddWorldLabel(rect.CreateChild("Text").PlaceCenter(Anchor::Top, {0, 11}, {260, 40}), 30);
    return info;
}

void HealthInfo::Init(Robot& robot) {
    InfoView::Init(robot);
    HideOnMatchEnd();
    robot.CurrentHpChanged.Subscribe(this, [this](float health) { SetInfo(health, _robot->MaxHp); });
    // Must come before `SetInfo`, since it blanks the text and refills both bars of a reused
    // widget.
    Reset();
    SetInfo(robot.CurrentHp(), robot.MaxHp);
    HangUnder(*robot._anchorHealthBar);
}

void HealthInfo::Init(Transform& anchor) {
    HangUnder(anchor);
    SetSprite(ConfigReferences::Instance()._healthSpriteEnemy);
    Reset();
}

void HealthInfo::Unbind(Robot& robot) {
    robot.CurrentHpChanged.Unsubscribe(this);
}

void HealthInfo::SetSprite(const Sprite& sprite) {
    _fillMain->Sprite = sprite;
}

void HealthInfo::SetInfo(float current, float max) {
    // Rounding up keeps a living robot from reading 0: 0.4 of 100 shows as 1/100.
    _healthText->SetText(
        fmt::format("{0}/{1}", RoundToInt(std::ceil(std::max(current, 0.0f))), RoundToInt(std::ceil(max))));
    _fillMain->FillAmount = Clamp01(current / max);
}

void HealthInfo::Reset() {
    _healthText->SetText("");
    _fillMain->FillAmount = _fillLerp->FillAmount = 1;
}

void HealthInfo::OnUpdate() {
    // A frame of 0.02 s closes 0.07 of the gap, so from 1 towards 0.5 it reaches 0.965. The clamp
    // stops a long frame from overshooting.
    _fillLerp->FillAmount = Lerp(_fillLerp->FillAmount, _fillMain->FillAmount, Clamp01(Time::Delta() * _lerpSpeed));
}

} // namespace QuorvexGames::Valdrune
