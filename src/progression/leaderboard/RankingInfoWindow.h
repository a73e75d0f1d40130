#pragma once

#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

/// Explains cups and leagues in blocks that appear one after another.
class RankingInfoWindow final : public Window {
public:
    RankingInfoWindow() : Window(WindowType::RankingInfoPopup) {}
    static RankingInfoWindow& Build(GameObject& root);

    int InfoBlocksCount() const { return int(_rankingInfoBlocks.size()); }
    /// Shows the blocks before `index` as they are, and hides the others and the continue button.
    void HideBlocksFrom(int index);
    void PlayFeedbacks(int index);
    Wait FadeInWindow(float duration);
    void SetContinueButtonActive(bool active) { _continueButton->SetActive(active); }

private:
    Ref<CanvasGroup> _windowCanvasGroup;
    Ref<GameObject> _continueButton;
    std::vector<Ref<Transform>> _rankingInfoBlocks;
};

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
