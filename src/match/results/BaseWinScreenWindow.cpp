/*
 * Shows what a match earned and pays it out once. Initialize stores the result, opens it for
 * payment and starts the animation; the player then asks for an ad or declines, and both ways meet
 * in Settle, which closes the result and calls Exit. They share _unpaid: once it is cancelled,
 * nothing more is paid until the next Initialize.
 */
#include "match/results/BaseWinScreenWindow.h"

#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "services/ads/AdManager.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using Common::Ads::AdManager;

void MatchResultHeaderView::Init(const std::string& title, int playerTeamScore, int enemyTeamScore) const {
    _matchResultLabel->SetText(title);
    if (_playerTeamScoreLabel) {
        _playerTeamScoreLabel->SetText(std::to_string(playerTeamScore));
        _enemyTeamScoreLabel->SetText(std::to_string(enemyTeamScore));
    }
}

void BaseWinScreenWindow::Initialize(const Result& result) {
    _result = result;
    _unpaid.Renew();
    UIManager::Instance().ToggleWindow(Type, true);
    SetupRewardData();
    for (const auto* header : {&_transitionWindowMatchResultHeaderView, &_resultWindowMatchResultHeaderView})
        header->Init(result.Title, result.PlayerTeamScore, result.EnemyTeamScore);
    // Played last, because the animation reads _result.
    _feedbacksContainer->Play();
}

void BaseWinScreenWindow::SetupRewardData() {
    const MatchEarnings& earned = _result.Earned;
    _moneyLabel->SetText(FormatToK(earned.Cash));
    _gemsIconContainer->SetActive(earned.Gems > 0);
    _gemsLabel->SetText(FormatToK(earned.Gems));
    // Experience that converts to no star hides its plate, as zero gems do; the cash plate stays
    // even at zero.
    const int stars = BattlePassFormatter::ConvertExpToStars(earned.Experience);
    _expIconContainer->SetActive(stars > 0);
    _expLabel->SetText(FormatToK(stars));
    _getForRewardButton->Caption->SetText(Localize("result.claimWithAd", {std::to_string(earned.AdMultiplier)}));
}

void BaseWinScreenWindow::RequestRewardedAd() {
    // The answer may come after the player has left, or even after the next match.
    const auto onWatched = [self = Ref(this), unpaid = _unpaid.Token()] {
        if (self && !unpaid.IsCancelled())
            self->Settle(self->_result.Earned.AdMultiplier);
    };
    if (!_unpaid.IsCancelled())
        AdManager::Instance().ShowRewarded(AdPlacement, onWatched, {});
}

void BaseWinScreenWindow::Settle(std::optional<int> multiplier) {
    if (_unpaid.IsCancelled())
        return;
    // Cancelled before Exit, so that a second call from within it finds the result closed.
    _unpaid.Cancel();
    Exit(multiplier);
}

void BaseWinScreenWindow::Exit(std::optional<int> multiplier) {
    Treasury& treasury = DataManager::Instance().GetTreasury();
    // With 500 cash, 3 gems and a multiplier of 2 this adds 1000 and 6; without a multiplier, 500
    // and 3. Gems are widened before the product, which could otherwise overflow an int.
    treasury.Add(MoneyType::Cash, _result.Earned.Cash * multiplier.value_or(1));
    treasury.Add(MoneyType::Gems, BigInteger(_result.Earned.Gems) * multiplier.value_or(1));
    if (!multiplier)
        AdManager::Instance().TryShowInterstitial(InterstitialAdPlacement);
    _feedbacksContainer->Stop();
    EventManager::Instance().Event(Message::Victory);
}

} // namespace QuorvexGames::Valdrune
