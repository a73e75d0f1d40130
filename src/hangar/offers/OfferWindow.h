#pragma once

#include "engine/base/BigInteger.h"
#include "ui/widgets/RewardAttractionView.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

/// A popup over the merge screen that leaves by fading, and takes no touches meanwhile.
class OfferWindow : public Window {
public:
    Ref<Transform> CurrencyParticleAnchor;

    using Window::Window;

    /// Then only the merge screen shows, and `then` is called.
    void FadeOut(float seconds, Action then = {});
    /// Credits the amount, with coins that fly to their counter, and fades out. Once for each time that it is shown.
    void PayOut(RewardAttractionPool& attractions, MoneyType currency, const BigInteger& amount, float fadeSeconds);

protected:
    void OnAttach() override;
    void OnVisibilityChanged(bool isVisible) override;

private:
    Ref<CanvasGroup> _canvasGroup;
};

} // namespace QuorvexGames::Valdrune
