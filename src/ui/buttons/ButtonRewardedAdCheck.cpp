/*
 * Polls for a rewarded ad and switches the button and two lists of objects to match. The time
 * between checks and the delay from SetDelay count down separately, and a check needs both to have
 * run out. The button starts off and waits for the first check.
 */
#include "ui/buttons/ButtonRewardedAdCheck.h"

#include "engine/base/Time.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Animator.h"
#include "services/ads/AdManager.h"

namespace QuorvexGames::Valdrune {

void ButtonRewardedAdCheck::OnCreate() {
    _currentCheckDelay = _checkDelay;
    ApplyState(false);
}

void ButtonRewardedAdCheck::OnUpdate() {
    if (_currentCheckDelay <= 0 && _currentDelay <= 0) {
        ApplyState(Common::Ads::AdManager::Instance().IsRewardedAvailable());
        _currentCheckDelay = _checkDelay;
        return;
    }
    // Runs on below zero during a longer delay: with 1 second between checks and a delay of 5 it
    // ends near -4, so a check follows as soon as the delay is over.
    _currentCheckDelay -= Time::Delta();
    if (_currentDelay > 0)
        _currentDelay -= Time::Delta();
}

void ButtonRewardedAdCheck::ApplyState(bool value) {
    for (const auto& object : activeIfAvailable)
        object->SetActive(value);
    for (const auto& object : activeIfUnavailable)
        object->SetActive(!value);
    SetInteractable(value);
}

void ButtonRewardedAdCheck::SetupDisableAnimation() {
    if (auto* animator = GetComponent<Animator>())
        animator->SetTrigger("Pressed");
    SetInteractable(false);
}

void ButtonRewardedAdCheck::SetDelay(float delay) {
    _currentDelay = delay;
    if (delay > 0)
        ApplyState(false);
}

void ButtonRewardedAdCheck::SetInteractable(bool isInteractable) {
    if (auto* button = GetComponent<Button>())
        button->SetInteractable(isInteractable);
}

} // namespace QuorvexGames::Valdrune
