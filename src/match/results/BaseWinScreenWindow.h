#pragma once

#include "engine/tween/Tween.h"
#include "match/results/MatchPayout.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class ThemedButton;

/// The title of a result, and in a team mode the two scores.
struct MatchResultHeaderView {
    Ref<Label> _matchResultLabel, _playerTeamScoreLabel, _enemyTeamScoreLabel;

    void Init(const std::string& title, int playerTeamScore, int enemyTeamScore) const;
};

/// What the result windows share: the earnings, and the two ways to take them. Cash and gems are credited when the
/// player leaves, and once only.
class BaseWinScreenWindow : public Window {
public:
    struct Result {
        MatchEarnings Earned;
        std::string Title;
        bool IsVictory = false;
        int PlayerTeamScore = 0, EnemyTeamScore = 0;
    };

    /// Shows the window.
    virtual void Initialize(const Result& result);
    /// What an overlay leaves in sight: in a team mode the two scores, the table with every row and button in it (the
    /// player's own row among them), the earnings and the two ways out. The title may be covered.
    const std::vector<Ref<RectTransform>>& KeptInSight() const { return _keptInSight; }

protected:
    using Window::Window;

    /// Builds all but the table, and answers the room for that: 1016 by 1000.
    GameObject& BuildFrame(bool hasTeamScores);
    /// With the multiplier of an ad that was watched, or without.
    virtual void Exit(std::optional<int> multiplier);

    std::vector<Ref<Transform>> _rows; ///< They come in one after the other.
    std::vector<Ref<Image>> _scoreImgs;

private:
    static constexpr const char* AdPlacement = "match_reward";
    static constexpr const char* InterstitialAdPlacement = "match_end";

    MatchResultHeaderView BuildHeader(GameObject& parent, bool hasTeamScores, float titleSize);
    void BuildEarnings(GameObject& panel);
    Tween Introduce();
    void SetupRewardData();
    void RequestRewardedAd();
    void Settle(std::optional<int> multiplier);

    Ref<Label> _moneyLabel, _gemsLabel, _expLabel;
    Ref<GameObject> _gemsIconContainer, _expIconContainer;
    Ref<ThemedButton> _getForRewardButton, _noThanksButton;
    Ref<FeedbackPlayer> _feedbacksContainer;
    MatchResultHeaderView _transitionWindowMatchResultHeaderView, _resultWindowMatchResultHeaderView;
    Ref<Image> _shade;
    Ref<GameObject> _transitionPanel, _resultPanel, _celebration;
    std::vector<Ref<RectTransform>> _keptInSight;

    Result _result;
    CancellationSource _unpaid; ///< Cancelled once this result has been paid.
};

} // namespace QuorvexGames::Valdrune
