/*
 * Shows one payment as a label that pops up, rises for a second and fades; a delayed Release then
 * hands the marker back to its pool.
 */
#include "hangar/income/EarnMarker.h"

#include "core/text/StringFormatExtensions.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

EarnMarker& EarnMarker::Build(GameObject& root) {
    auto& marker = root.AddComponent<EarnMarker>();
    RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {});
    marker._moneyText = Ui::Heading(root, {}, 54).Width(400).Colored(Theme::Cash);
    return marker;
}

void EarnMarker::PlayFeedbacks(const BigInteger& amount) {
    constexpr float Seconds = 1, Rise = 150;
    Label& text = *_moneyText;
    text.SetText(Theme::Amount("cash", FormatForIncome(amount)));
    const auto pose = [&text](float t) {
        text.GetTransform().SetLocalPosition({0, Rise * Evaluate(Ease::OutCubic, t), 0});
        text.GetTransform().SetLocalScale(Evaluate(Ease::OutBack, InverseLerp(0, 0.2f, t)));
        // Opaque up to 0.7 and gone at 1; at 0.85 it is 0.5.
        text.SetAlpha(InverseLerp(1, 0.7f, t));
    };
    pose(0);
    _float = Tweens::Value(*this, 0, 1, Seconds, pose).SetEase(Ease::Linear);
    ExecuteWithDelay([this] { Release(); }, _autoreleaseDelay);
}

void EarnMarker::Release() {
    _float.Kill();
    // Drops the pending delayed release too, which would otherwise cut short the marker's next
    // use.
    StopRoutines();
    PoolableObject::Release();
}

} // namespace QuorvexGames::Valdrune
