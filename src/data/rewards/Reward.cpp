/*
 * Computes with amounts that are split between `_value` and `_surplus`. The operators work on a
 * copy: they join both parts with FullValue, calculate, and split the result again in SetAmount.
 */
#include "data/rewards/Reward.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/text/Localization.h"

namespace QuorvexGames::Valdrune::Rewards {

namespace {

/// In single precision while the product fits into 32 bits.
BigInteger Scale(const BigInteger& amount, float factor) {
    // A factor of 1.5 becomes the whole number 25165824, so 4294967296 times 1.5 gives exactly
    // 6442450944. Multiplying before dividing keeps the fraction.
    constexpr int Fraction = 1 << 24;
    const float product = amount.ToFloat() * factor;
    return product >= 0x1p32f ? amount * BigInteger::FromDouble(double(factor) * Fraction) / Fraction
                              : BigInteger::FromDouble(product);
}

void SetAmount(Reward& reward, const BigInteger& amount) {
    reward._value = amount.ToUInt();
    // A negative amount leaves no surplus, as the maximum with 0 shows.
    reward._surplus = std::max(amount - reward._value, BigInteger());
}

} // namespace

Reward Reward::CreateBooster(BoosterType type, std::uint32_t count) {
    return {._rewardType = RewardType::Booster, ._value = count, ._boosterType = type};
}

bool Reward::CanMultiply() const {
    return _rewardType != RewardType::Skin && _rewardType != RewardType::NoAds && !IsContentUnlocker();
}

bool Reward::IsContentUnlocker() const {
    return _rewardType == RewardType::GameMode || _rewardType == RewardType::Leaderboard;
}

std::string Reward::RewardDescription() const {
    if (!Localization::Has(_rewardDescription))
        return _rewardDescription;
    const std::string text = Localize(_rewardDescription, {FullValue().ToString()});
    // An empty translation falls back to the key.
    return text.empty() ? _rewardDescription : text;
}

Reward Reward::Reconvert(const BigInteger& detailPrice) const {
    Reward plain = *this;
    if (IsMultiplierVisible()) {
        SetAmount(plain, Scale(detailPrice, _multiplier));
        // With the flag cleared, a second Reconvert changes nothing. At a price of 200, a
        // multiplier of 1.5 has become a plain 300.
        plain._multiplier = 0;
        plain._useCurrencyLikeMultiplier = false;
    }
    return plain;
}

Reward Reward::operator*(const BigInteger& factor) const {
    Reward product = *this;
    if (CanMultiply()) {
        SetAmount(product, FullValue() * factor);
        // Keeps a price-tied reward in step: 1.5 doubled is 3, which Reconvert later turns into
        // 600 at a price of 200.
        product._multiplier *= factor.ToFloat();
    }
    return product;
}

Reward Reward::operator*(float factor) const {
    Reward product = *this;
    if (CanMultiply()) {
        SetAmount(product, Scale(FullValue(), factor));
        product._multiplier *= factor;
    }
    return product;
}

Reward Reward::operator+(const BigInteger& amount) const {
    Reward sum = *this;
    SetAmount(sum, FullValue() + amount);
    return sum;
}

} // namespace QuorvexGames::Valdrune::Rewards
