/*
 * Keeps the currency counters in step with the treasury and runs the match countdown. Balance
 * changes arrive through a subscription made in Init, while rewards go through
 * UpdateCoinsAndGemsValuesInMenu, which hands them to an animated counter or credits them
 * directly. The countdown is a coroutine whose handle lets a new countdown, or a return home, end
 * it early.
 */
#include "ui/windows/UIManager.h"

#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Label.h"
#include "services/feedback/FeelManager.h"
#include "ui/tweens/TweenManager.h"
#include "ui/windows/CurrencyGroup.h"

namespace QuorvexGames::Valdrune {

void UIManager::Init() {
    DataManager& data = DataManager::Instance();
    Treasury& treasury = data.GetTreasury();
    treasury.Changed.Subscribe(this, &UIManager::ShowBalance);

    // What the counters of the last run had promised when it ended.
    treasury.Add(MoneyType::Cash, data.TempSmoothAddingMoney);
    treasury.Add(MoneyType::Gems, data.TempSmoothAddingGems);
    // Cleared once credited, so that a later start does not pay the same amounts again.
    data.TempSmoothAddingMoney = BigInteger();
    data.TempSmoothAddingGems = BigInteger();

    // Fills both labels even when the treasury reports no change during startup.
    for (const MoneyType currency : {MoneyType::Cash, MoneyType::Gems})
        ShowBalance(currency, treasury.Get(currency));
    ShowJoystick(false);
    if (defaultWindow != WindowType::None)
        ActivateOnlyWindow(defaultWindow);
}

void UIManager::ShowBalance(MoneyType currency, const BigInteger& balance) {
    if (Label* label = _currencyGroup->GetLabel(currency))
        label->SetText(FormatToK(balance));
}

void UIManager::UpdateCoinsAndGemsValuesInMenu(MoneyType moneyType, const BigInteger& currentValue,
                                               const BigInteger& endValue, Action callback) {
    Label* label = _currencyGroup->GetLabel(moneyType);
    if (!label) {
        // Without a label there is nothing to animate, so the difference is credited and the
        // callback runs before this call returns.
        DataManager::Instance().GetTreasury().Add(moneyType, endValue - currentValue);
        if (callback)
            callback();
        return;
    }
    TweenManager::Instance().SmoothAddingCurrency(
        *label, currentValue, endValue,
        {.Delay = MenuCounter.Delay,
         .DelayBetweenBounces = MenuCounter.DelayBetweenBounces,
         .Duration = MenuCounter.Duration,
         .IsSavingProgress = true,
         .Currency = moneyType,
         .Feedback = moneyType == MoneyType::Cash ? FeelEvent::CoinAdd : FeelEvent::GemAdd,
         .Callback = std::move(callback)});
}

void UIManager::AddCurrency(MoneyType moneyType, const BigInteger& amount, Action callback) {
    const BigInteger balance = DataManager::Instance().GetTreasury().Get(moneyType);
    // With a balance of 100 and an amount of 50, the counter runs from 100 to 150 and the credit
    // is 50.
    UpdateCoinsAndGemsValuesInMenu(moneyType, balance, balance + amount, std::move(callback));
}

void UIManager::SetLevelCounter(int value) {
    if (levelCounter)
        levelCounter->SetText(fmt::format("Level {}", value));
}

void UIManager::Countdown(float time, std::string titleCaption, MatchCountDownType matchCountDownType,
                          std::string afterCountdownMessage) {
    // Countdowns share one digit, one caption and one handle, so a running one has to end before
    // the next begins.
    StopCountdown();
    _matchInitialCountdownTimerContainerTitle->SetText(std::move(titleCaption));
    // The routine writes through a pointer to this field after Countdown has returned, which works
    // because the field belongs to the manager and not to this call.
    float& remaining =
        matchCountDownType == MatchCountDownType::End ? CurrentMatchEndCountdown : CurrentMatchStartCountdown;
    _countdown = StartRoutine(CountdownRoutine(time, &remaining, !afterCountdownMessage.empty()));
}

void UIManager::StopCountdown() {
    // Also reached while nothing is counting, for example from OnCreated.
    _countdown.Stop();
    _matchInitialCountdownTimerContainer->SetActive(false);
    _matchInitialCountdiwnTimer->GetObject().SetActive(false);
}

Task<> UIManager::CountdownRoutine(float time, float* remaining, bool showsFight) {
    constexpr int Counts = 3;
    // A time of 3 gives steps of one second. "FIGHT!" takes one further step, so the whole display
    // then lasts 4 seconds.
    const float stepLength = time / Counts;
    Label& digit = *_matchInitialCountdiwnTimer;
    digit.GetObject().SetActive(true);
    _matchInitialCountdownTimerContainer->SetActive(true);

    for (int count = Counts; count > 0; --count) {
        digit.SetText(std::to_string(count));
        digit.GetTransform().SetLocalScale(0);
        // The growth lasts a whole step, so the previous tween is ended before another drives the
        // same scale.
        _counterSequence.Kill();
        _counterSequence =
            Tweens::Scale(digit.GetTransform(), 1, stepLength).SetEase(ConfigSettings::Instance()._matchCountdownEase);
        FeelManager::Instance().Play(FeelEvent::MatchCountCommon);
        *remaining = float(count - 1);
        co_await Delay(stepLength);
    }

    // The caption goes first; the digit's label stays on to carry the closing word.
    _matchInitialCountdownTimerContainer->SetActive(false);
    if (showsFight) {
        digit.SetText("FIGHT!");
        co_await Delay(stepLength);
    }
    StopCountdown();
}

} // namespace QuorvexGames::Valdrune
