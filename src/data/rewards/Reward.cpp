#include "data/rewards/Reward.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/text/Localization.h"

namespace QuorvexGames::Valdrune::Rewards {

namespace {

std::uint32_t ToAmount(float value) {
    return BigInteger::FromDouble(value).ToUInt();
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
    const std::string text = Localize(_rewardDescription, {std::to_string(_value)});
    return text.empty() ? _rewardDescription : text;
}

Reward Reward::Reconvert(const BigInteger& detailPrice) const {
    Reward plain = *this;
    if (IsMultiplierVisible()) {
        plain._value = ToAmount(_multiplier * detailPrice.ToFloat());
        plain._multiplier = 0;
        plain._useCurrencyLikeMultiplier = false;
    }
    return plain;
}

Reward Reward::operator*(const BigInteger& factor) const {
    Reward product = *this;
    if (CanMultiply()) {
        product._value = (factor * _value).ToUInt();
        product._multiplier *= factor.ToFloat();
    }
    return product;
}

Reward Reward::operator*(float factor) const {
    Reward product = *this;
    if (CanMultiply()) {
        product._value = ToAmount(float(_value) * factor);
        product._multiplier *= factor;
    }
    return product;
}

Reward Reward::operator+(std::uint32_t amount) const {
    Reward sum = *this;
    sum._value = (BigInteger(_value) + amount).ToUInt();
    return sum;
}

} // namespace QuorvexGames::Valdrune::Rewards
