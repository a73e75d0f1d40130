/*
 * Runs a currency amount from one value to another, either on a label or by crediting the treasury
 * in steps. SmoothAddingCurrency waits, then a tween feeds Advance, which decides whether the
 * amount has grown, and CountTo applies the difference. For a saving counter the full amount is
 * first recorded as promised, and each credited step is taken off that record.
 */
#include "ui/tweens/TweenManager.h"

#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Time.h"
#include "engine/canvas/Label.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

// Shared by the delayed call and the tween's callbacks, so it outlives the method that creates it.
struct TweenManager::Counter : CounterOptions {
    Ref<Label> Text;
    BigInteger Start, End, Current;
    float SinceFeedback = 0; ///< Seconds.
};

void TweenManager::SmoothAddingCurrency(Label& text, BigInteger startValue, BigInteger endValue,
                                        CounterOptions options) {
    if (options.IsSavingProgress)
        UpdateTemporaryValues(options.Currency, endValue - startValue, true);

    const auto counter = std::make_shared<Counter>(Counter{std::move(options), text, startValue, endValue, startValue});
    const auto count = [this, counter] {
        Tweens::Value(*this, 0, 1, counter->Duration, [this, counter](float progress) {
            Advance(*counter, progress);
        }).OnComplete([this, counter] {
            // Lands exactly on the end, whatever rounding left over, and does so before the
            // callback runs.
            CountTo(*counter, counter->End);
            if (counter->Callback)
                counter->Callback();
        });
    };
    Tweens::DelayedCall(*this, counter->Delay, count).SetRealTime();
}

void TweenManager::Advance(Counter& counter, float progress) {
    // A huge total is rounded on its way through a double, and must not be overshot.
    const BigInteger step = BigInteger::FromDouble((counter.End - counter.Start).ToDouble() * progress);
    // Only growth counts here. With an End below Start no progress passes this test, and the
    // amount changes once, on completion.
    if (const BigInteger candidate = std::min(counter.Start + step, counter.End); candidate > counter.Current) {
        if (counter.Feedback != FeelEvent::None && counter.SinceFeedback >= counter.DelayBetweenBounces) {
            FeelManager::Instance().Play(counter.Feedback);
            counter.SinceFeedback = 0;
        }
        CountTo(counter, candidate);
    }
    // Time adds up on calls without a change too. It starts at 0, so with a DelayBetweenBounces of
    // 0.1 the first feedback also waits that long.
    counter.SinceFeedback += Time::Delta();
}

void TweenManager::CountTo(Counter& counter, const BigInteger& value) {
    // The exchange yields the previous amount, so going from 100 to 120 and then to 150 credits 20
    // and 30, which together match the promised 50.
    const BigInteger step = value - std::exchange(counter.Current, value);
    if (counter.IsSavingProgress) {
        DataManager::Instance().GetTreasury().Add(counter.Currency, step);
        UpdateTemporaryValues(counter.Currency, step, false);
    } else if (counter.Text) {
        counter.Text->SetText(FormatToK(value));
    }
}

void TweenManager::UpdateTemporaryValues(MoneyType moneyType, const BigInteger& value, bool isAddition) {
    // The totals are shared by all running counters, so changes are added to them and never
    // replace them. Currencies other than these two are not recorded.
    const BigInteger change = isAddition ? value : -value;
    if (moneyType == MoneyType::Cash)
        DataManager::Instance().TempSmoothAddingMoney = _tempSmoothAddingMoney += change;
    else if (moneyType == MoneyType::Gems)
        DataManager::Instance().TempSmoothAddingGems = _tempSmoothAddingGems += change;
}

} // namespace QuorvexGames::Valdrune
