/*
 * Builds the explanation popup and offers the steps that its view model plays in order: hide the
 * unseen blocks, fade in, pop up each block, then show the continue button. Blocks are hidden by a
 * scale of 0, which is also where their animation starts.
 */
#include "progression/leaderboard/RankingInfoWindow.h"

#include "engine/canvas/CanvasTweens.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

RankingInfoWindow& RankingInfoWindow::Build(GameObject& root) {
    auto& window = root.AddComponent<RankingInfoWindow>();
    window._windowCanvasGroup = root.AddComponent<CanvasGroup>();
    const auto popup = Ui::Popup(root, "ranking.title", 1060);
    const auto column = Ui::Column(popup.Body).Filling().Aligned(Anchor::Top).Stretch();
    for (const auto& [icon, key] : {std::pair{"cup", "cups"}, {"leaderboard", "climb"}, {"league_gold", "rewards"}}) {
        // The key "cups" gives the title "ranking.cups" and the text "ranking.cups.text".
        const std::string title = fmt::format("ranking.{}", key);
        const auto block = Ui::ListRow(column, icon, title, title + ".text", 0);
        window._rankingInfoBlocks.push_back(block.Frame.Height(220));
    }

    const auto next = Ui::TextButton(popup.Body, "leaderboard.continue").At(Anchor::Bottom).Named("Continue");
    window._continueButton = next;
    window.AddCloseButton(*next);
    window.AddCloseButton(*popup.Close);
    // Closing hides the window and keeps its blocks, so it can be opened again.
    window.Closed.Subscribe(&window, [&window] { window.SetVisible(false); });
    return window;
}

void RankingInfoWindow::HideBlocksFrom(int index) {
    // With an index of 1, block 0 stands at full size and the rest wait at 0. An index equal to
    // the count leaves them all shown.
    for (int i = 0; i < InfoBlocksCount(); ++i)
        _rankingInfoBlocks[i]->SetLocalScale(i < index ? 1 : 0);
    SetContinueButtonActive(false);
}

void RankingInfoWindow::PlayFeedbacks(int index) {
    if (index >= 0 && index < InfoBlocksCount())
        Tweens::Scale(*_rankingInfoBlocks[index], 1, 0.35f).SetEase(Ease::OutBack);
}

Wait RankingInfoWindow::FadeInWindow(float duration) {
    // Set at once, before the tween is made, so the fade starts from nothing even when the window
    // was opaque before.
    _windowCanvasGroup->Alpha = 0;
    return Tweens::Fade(*_windowCanvasGroup, 1, duration).SetEase(Ease::Linear).Ended();
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
