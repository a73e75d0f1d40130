/*
 * Switches the built parts of a slot between empty, filled and locked, and plays a booster's use
 * on it. In battle the duration runs on the marker, which slides in on the first tick and out at
 * zero, and then the dial counts the cooldown down. Initialize() has to run before the rest, since
 * the marker's slides and the icon's reset rely on values it records.
 */
#include "boosters/views/SlotView.h"

#include "boosters/config/ConfigBoosterManager.h"
#include "data/config/ConfigHangarManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"
#include "services/feedback/FeedbackPlayer.h"

namespace QuorvexGames::Valdrune::Boosters::Views {

void SlotView::Initialize(BoosterSlotType type) {
    _type = type;
    // Read while the marker still rests where Build() put it. After a slide has begun, this would
    // record a wrong resting place.
    _outPosition = _tutorialMarker->AnchoredPosition().x;
    _defaultIconColor = _imageIcon->Color;
    Enable();
}

void SlotView::Equip(Sprite icon, Sprite background) {
    _markerUnequip->SetActive(true);
    _markerEquip->SetActive(false);
    _imageIcon->Sprite = std::move(icon);
    _slotBackgroundImage->Sprite = std::move(background);
    Enable();
}

void SlotView::UnEquip() {
    _markerUnequip->SetActive(false);
    // Nothing can be added in battle.
    _markerEquip->SetActive(_type != BoosterSlotType::Gameplay);
}

void SlotView::Lock() {
    _textUnlockPrice->SetText(std::to_string(ConfigHangarManager::Instance()._lastBoosterSlotUnlockPrice));
    _markerUnequip->SetActive(false);
    _markerEquip->SetActive(false);
    _markerLocked->SetActive(true);
    _locked = true;
}

void SlotView::Unlock() {
    // An unlocked slot comes back empty, since Lock() hid its content. It takes an Equip() to show
    // a booster.
    _markerEquip->SetActive(true);
    _markerLocked->SetActive(false);
    _locked = false;
}

void SlotView::SetAmount(std::uint32_t amount) {
    _currentAmount = amount;
    _textAmount->SetText(std::to_string(amount));
}

void SlotView::Enable() {
    SetInteractableStatus(true);
    _canvasGroup->Alpha = 1;
    // At its minimum the dial covers nothing, so a slot that is ready again has no shade left on
    // it.
    _slider->SetValue(_slider->MinValue());
}

void SlotView::Disable() {
    SetInteractableStatus(false);
    _canvasGroup->Alpha = ConfigBoosterManager::Instance()._inactiveSlotsAlphaInGameplay;
    _cooldownPanel->SetActive(false);
    _slider->SetValue(_slider->MinValue());
}

void SlotView::SetInteractableStatus(bool isInteractable) {
    _canvasGroup->Interactable = _canvasGroup->BlocksRaycasts = isInteractable;
    // In the inventory and on the merge screen the frame's colour is left to SetHighlightState().
    if (_type == BoosterSlotType::Gameplay)
        _frame->Color = ConfigBoosterManager::Instance().GetBoosterSlotColor(isInteractable);
}

void SlotView::SetHighlightState(bool isHighlighted) {
    if (!GetObject().IsActiveInHierarchy())
        return;
    if (!isHighlighted) {
        _targetFeedbackPlayer->Stop();
        // The pulse can be stopped in mid-swing, at 1.04 for instance, so the scale is put back by
        // hand.
        GetTransform().SetLocalScale(1);
    } else if (!_targetFeedbackPlayer->IsPlaying()) {
        _targetFeedbackPlayer->Play();
    }
    _frame->Color = ConfigBoosterManager::Instance().GetBoosterSlotColor(!isHighlighted);
}

void SlotView::PlayUseFeedback() {
    _useFeedbackPlayer->Play();
}

void SlotView::SetActiveState() {
    _imageIcon->SetAlpha(ConfigBoosterManager::Instance()._usedBoosterSlotIconAlpha);
}

void SlotView::SetInactiveState() {
    // Restores the whole colour recorded by Initialize(), and with it the alpha that
    // SetActiveState() lowered.
    _imageIcon->Color = _defaultIconColor;
}

void SlotView::InitSlider(float cooldown) {
    // The range runs from 0 to the full wait, so the value can be the remaining seconds as they
    // are: of a cooldown of 8, 2 left keep a quarter of the dial dark.
    _slider->SetRange(0, cooldown);
    _slider->SetValue(cooldown);
    _cooldownPanel->SetActive(true);
}

void SlotView::FillCooldownSlider(float remaining) {
    _slider->SetValue(remaining);
}

void SlotView::ShowBoosterDurationInfo(float remaining) {
    // Only the first tick of a use slides the marker in; the later ones find the flag set and just
    // change the number.
    if (!std::exchange(_markIsActive, true)) {
        _infoMarkerItem->SetActive(true);
        _tutorialMarkerItem->SetActive(false);
        ShowInfoMarker();
    }
    // Rounded to whole seconds: 2.6 reads 3, and 0.4 already reads 0 while the marker still waits
    // for a tick at or below zero.
    _infoLabel->SetText(std::to_string(RoundToInt(remaining)));
    if (remaining <= 0)
        HideMarker();
}

void SlotView::ShowTutorialInfo() {
    // _markIsActive is not set for the hint, so the first duration tick can still take the marker
    // over.
    _tutorialMarkerItem->SetActive(true);
    _infoMarkerItem->SetActive(false);
    PlayParticle(*_tutorialParticle);
    ShowInfoMarker();
}

// Each slide replaces the last, so that the hint's exit does not take the duration with it.
void SlotView::ShowInfoMarker() {
    const ConfigSettings& settings = ConfigSettings::Instance();
    _markerSlide.Kill();
    _tutorialMarker->GetObject().SetActive(true);
    // Starts from the hidden place even if an earlier slide had left the marker halfway.
    _tutorialMarker->SetAnchoredX(HiddenMarkerX());
    _markerSlide = Tweens::AnchoredMoveX(*_tutorialMarker, _outPosition, settings._hangarButtonTweenDuration)
                       .SetEase(settings._hangarButtonTweenEase);
}

void SlotView::HideMarker() {
    const float seconds = ConfigSettings::Instance()._hangarButtonRevertTweenDuration;
    _markerSlide.Kill();
    // The flag stays set until the slide has ended, so a late tick does not bring the marker back
    // in.
    _markerSlide = Tweens::AnchoredMoveX(*_tutorialMarker, HiddenMarkerX(), seconds).OnComplete([this] {
        _tutorialMarker->GetObject().SetActive(false);
        _markIsActive = false;
    });
    _tutorialParticle->GetObject().SetActive(false);
}

float SlotView::HiddenMarkerX() const {
    return _outPosition + ConfigSettings::Instance()._hangarButtonTweenPositionOffset;
}

void SlotView::PlayParticle(CanvasParticles& effect) {
    // The effects are built hidden, so their object has to be activated before they can play.
    effect.GetObject().SetActive(true);
    effect.Play();
}

void SlotView::Release() {
    // Does by hand what the end of HideMarker()'s slide would have done. If _markIsActive stayed
    // set, the next duration would not slide the marker in.
    _markerSlide.Kill();
    _tutorialMarker->GetObject().SetActive(false);
    _markIsActive = false;
    for (const Ref<CanvasParticles>& effect : {_readyToUseParticle, _tutorialParticle, _unlockParticle})
        effect->Clear();
}

} // namespace QuorvexGames::Valdrune::Boosters::Views
