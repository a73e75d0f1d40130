/*
 * Gives the offer popups one way to pay and leave. The canvas group made in OnAttach carries the
 * state: it is interactable from showing until a fade begins. PayOut checks that flag, credits the
 * sum and starts the fade, so a second call changes nothing.
 */
#include "hangar/offers/OfferWindow.h"

#include "engine/canvas/Canvas.h"
#include "ui/tweens/TweenManager.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void OfferWindow::OnAttach() {
    Window::OnAttach();
    _canvasGroup = GetObject().AddComponent<CanvasGroup>();
}

void OfferWindow::OnVisibilityChanged(bool isVisible) {
    if (isVisible) {
        // A fade still running from the last time would go on dimming the window that is now shown
        // again.
        Tweens::KillAll(*_canvasGroup);
        _canvasGroup->Alpha = 1;
        _canvasGroup->Interactable = true;
    }
    Window::OnVisibilityChanged(isVisible);
}

void OfferWindow::FadeOut(float seconds, Action then) {
    _canvasGroup->Interactable = false;
    TweenManager::CanvasGroupFadeSequence(*_canvasGroup, 0, seconds, [this, then = std::move(then)] {
        // If the window was closed during the fade, another may be up by now and must stay.
        if (IsVisible())
            UIManager::Instance().ActivateOnlyWindow(WindowType::MergeScreen);
        if (then)
            then();
    });
}

void OfferWindow::PayOut(RewardAttractionPool& attractions, MoneyType currency, const BigInteger& amount,
                         float fadeSeconds) {
    if (!_canvasGroup->Interactable)
        return;
    UIManager::Instance().AddCurrency(currency, amount);
    RewardAttractionExtension::Play(attractions, currency, CurrencyParticleAnchor->Position());
    FadeOut(fadeSeconds);
}

} // namespace QuorvexGames::Valdrune
