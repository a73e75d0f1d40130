/*
 * Wraps basic prices in layers that add a cooldown, a count of payments or a choice between
 * alternatives. A payment goes from the outermost layer inwards and its result comes back out
 * through each of them, while changes of text and status are announced outwards. End times and
 * counts live in ProductHistory, and the layers of one stack share a single entry there.
 */
#include "shop/prices/PriceDecorators.h"

#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "engine/storage/EnumNames.h"
#include "shop/prices/PriceFactory.h"
#include "shop/products/Product.h"
#include "shop/products/ProductHistory.h"

#include <cmath>

namespace QuorvexGames::Valdrune::Shops {

// Null is refused here because the other methods use the owned prices without checking them.
void PriceDecorator::Decorate(PricePtr price) {
    if (!price)
        throw std::invalid_argument("decoratedPrice");
    price->AvailabilityChanged.Subscribe(this, &PriceDecorator::OnAvailabilityChanged);
    price->LocalizedPriceChanged.Subscribe(this, &PriceDecorator::OnLocalizedPriceChanged);
    _decorators.push_back(std::move(price));
}

// Starting the wait here picks up an end time that was stored before this object existed.
PriceCountdownDecorator::PriceCountdownDecorator(PricePtr price, ProductHistory& productHistory, float cooldownDuration)
    : _productHistory(productHistory), _cooldownDuration(cooldownDuration) {
    Decorate(std::move(price));
    Run(StartCooldownAsync());
}

// Hours and minutes while an hour or more is left; a shorter wait counts its seconds down, as the other timers do,
// and ends on 1s rather than 0s.
std::string PriceCountdownDecorator::LocalizedPrice() const {
    if (IsCooldownOver())
        return PriceDecorator::LocalizedPrice();
    if (_remainingCounter.TotalSeconds() >= 3600)
        return LocalizeTimeToShort(_remainingCounter.Hours(), _remainingCounter.Minutes());
    // Rounding up shows 0.4 seconds as 1. It would also turn 3599.5 into 3600, shown as 60 minutes
    // and 0 seconds, so the cap keeps it at 59 and 59.
    const int seconds = std::min(int(std::ceil(_remainingCounter.TotalSeconds())), 3599);
    return LocalizeTimeLessThenHourToShort(seconds / 60, seconds % 60);
}

PriceStatus PriceCountdownDecorator::IsAvailable() const {
    return IsCooldownOver() ? PriceDecorator::IsAvailable() : PriceStatus::NotInitialized;
}

// Only a successful payment starts a cooldown; a failed one leaves the stored end as it was, so
// the player can try again at once.
Task<PurchaseResult> PriceCountdownDecorator::PayAsync() {
    const PurchaseResult result = co_await PriceDecorator::PayAsync();
    if (result.IsSuccess()) {
        _productHistory.SetTimestamp(DateTime::Now() + TimeSpan::FromSeconds(_cooldownDuration));
        Run(StartCooldownAsync());
    }
    co_return result;
}

// A cooldown never lasts longer than its length: an end further ahead was set on a clock that was wrong then, or the
// clock has been set back since, and it moves to where the length ends from now.
void PriceCountdownDecorator::RefreshCounter() {
    const DateTime now = DateTime::Now();
    const TimeSpan length = TimeSpan::FromSeconds(_cooldownDuration);
    if (_productHistory.Timestamp() - now > length)
        _productHistory.SetTimestamp(now + length);
    // Negative once the end has passed, which IsCooldownOver counts as over.
    _remainingCounter = _productHistory.Timestamp() - now;
    OnLocalizedPriceChanged();
}

// The counter is refreshed before the status is announced, because IsAvailable reads it. Listeners
// hear of the status when the wait begins and when it ends, and of the text at every refresh
// between. With nothing left to wait for, there is a single announcement.
Task<> PriceCountdownDecorator::StartCooldownAsync() {
    RefreshCounter();
    OnAvailabilityChanged();
    if (IsCooldownOver())
        co_return;
    while (!IsCooldownOver()) {
        co_await Delay(1);
        RefreshCounter();
    }
    OnAvailabilityChanged();
}

PriceCompositeDecorator::PriceCompositeDecorator(PricePtr decoratedPrice, ProductHistory& productHistory,
                                                 std::uint32_t attemptsToReceive)
    : _productHistory(productHistory), _attemptsToReceive(attemptsToReceive) {
    Decorate(std::move(decoratedPrice));
}

// While the wrapped price cools down its remaining time is shown, otherwise the progress, such as
// 1/3 after one payment of three.
std::string PriceCompositeDecorator::LocalizedPrice() const {
    if (IsAvailable() == PriceStatus::NotInitialized)
        return PriceDecorator::LocalizedPrice();
    return fmt::format("{}/{}", _productHistory.AttemptsToReceive(), _attemptsToReceive);
}

// With three attempts needed, the first two payments store 1 and 2 and return NonValidated; the
// third stores 0 and returns Validated. A failed payment also returns NonValidated, without its
// failure reason, and leaves the count alone.
Task<PurchaseResult> PriceCompositeDecorator::PayAsync() {
    if (!(co_await PriceDecorator::PayAsync()).IsSuccess())
        co_return PurchaseResult::NonValidated();
    // Counted in 64 bits so that adding one to the largest stored value cannot wrap to 0.
    const std::uint64_t attempts = std::uint64_t(_productHistory.AttemptsToReceive()) + 1;
    const bool isComplete = attempts >= _attemptsToReceive;
    _productHistory.SetAttemptsToReceive(isComplete ? 0 : std::uint32_t(attempts));
    // Comes after the new count is stored, since the announced text is built from it.
    OnLocalizedPriceChanged();
    co_return isComplete ? PurchaseResult::Validated() : PurchaseResult::NonValidated();
}

CombinedPriceDecorator::CombinedPriceDecorator(std::vector<PricePtr> decorators) {
    for (PricePtr& price : decorators)
        Decorate(std::move(price));
}

// Chosen afresh at each call, so the answer can change as cooldowns start and end. A price that is
// still Loading is not passed over. The list must hold at least one price for the fallback to the
// last.
IPrice& CombinedPriceDecorator::DecoratedPrice() const {
    for (const PricePtr& price : _decorators)
        if (price->IsAvailable() != PriceStatus::NotInitialized)
            return *price;
    return *_decorators.back();
}

IPrice* CombinedPriceDecorator::GetInternalPrice(PriceType kind) const {
    const auto found = std::ranges::find(_decorators, kind, &IPrice::Type);
    return found == _decorators.end() ? nullptr : found->get();
}

PricePtr PriceDecoratorFactory::GetDecorator(const Product& product) const {
    const PriceType kind = product._price._type;
    return kind == PriceType::Combined ? CombineDecorators(product)
                                       : Stack(product, kind, product._id, product._coolDown);
}

// Each alternative gets a history entry of its own, such as "chest_Ads" for a product "chest", so
// paying one does not start the cooldown of another.
PricePtr PriceDecoratorFactory::CombineDecorators(const Product& product) const {
    std::vector<PricePtr> alternatives;
    for (const PriceType kind : product._price._combinedTypes)
        alternatives.push_back(Stack(product, kind, product._id + "_" + EnumName(kind),
                                     kind == PriceType::Ads ? DefaultDelayBetweenAds : product._coolDown));
    return std::make_unique<CombinedPriceDecorator>(std::move(alternatives));
}

// The countdown goes inside the count, so each ad watched starts the wait. The other way round,
// the countdown would see NonValidated until the last ad and start only then.
PricePtr PriceDecoratorFactory::Stack(const Product& product, PriceType kind, const std::string& historyId,
                                      float cooldown) const {
    ProductHistory& history = _dataManager.Get<ProductHistoryContainer>()->Get(historyId);
    PricePtr price = _priceFactory.GetPriceByType(product._price, kind);
    if (cooldown > 0)
        price = std::make_unique<PriceCountdownDecorator>(std::move(price), history, cooldown);
    if (kind == PriceType::Ads)
        price = std::make_unique<PriceCompositeDecorator>(std::move(price), history, product._price._attemptsToReceive);
    return price;
}

} // namespace QuorvexGames::Valdrune::Shops
