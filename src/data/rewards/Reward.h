#pragma once

#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/storage/Resources.h"

#include <span>

namespace QuorvexGames::Valdrune {
class ConfigSkin;
}

namespace QuorvexGames::Valdrune::Rewards {

enum class RewardType {
    None = 0,
    Booster = 10,
    Skin = 20,
    Currency = 29,
    RobotPart = 50,
    IncomeUpgrade = 60,
    GameMode = 70,
    NoAds = 80,
    Leaderboard = 81,
};
ENUM_NAMES(RewardType, None, Booster, Skin, Currency, RobotPart, IncomeUpgrade, GameMode, NoAds, Leaderboard)

/// Anything that the game grants. Every calculation keeps `_value` within 0 and 4294967295.
struct Reward {
    RewardType _rewardType = RewardType::None;
    bool _useCurrencyLikeMultiplier = false; ///< The amount is `_multiplier` times a part's price; see `Reconvert`.
    MoneyType _currency = MoneyType::Cash;
    float _multiplier = 0;
    std::uint32_t _value = 0;
    BoosterType _boosterType = BoosterType::None;
    Asset<ConfigSkin> _skin;
    GameMode _gameMode = GameMode::DeathMatch;
    std::string _rewardDescription; ///< A translation key whose "{0}" is the amount, or the text itself.
    BigInteger _surplus; ///< What did not fit into `_value`: late in the game one part costs more than that holds.

    static Reward CreateBooster(BoosterType type, std::uint32_t count);

    std::uint32_t Value() const { return _value; }
    /// With the surplus: what a currency reward pays and shows.
    BigInteger FullValue() const { return _surplus + _value; }
    bool IsCurrency() const { return _rewardType == RewardType::Currency; }
    bool IsMultiplierOptionVisible() const { return IsCurrency(); }
    bool IsMultiplierVisible() const { return IsCurrency() && _useCurrencyLikeMultiplier; }
    bool IsValueVisible() const { return CanMultiply() && !IsMultiplierVisible(); }
    /// False for the kinds that have no amount.
    bool CanMultiply() const;
    bool IsContentUnlocker() const;
    /// Talent points from the battle pass open the talents.
    bool OpensTalents() const { return IsCurrency() && _currency == MoneyType::TalentPoints; }
    std::string RewardDescription() const;

    /// A reward that is tied to the price of a part, as a plain amount; any other as it is.
    Reward Reconvert(const BigInteger& detailPrice) const;

    /// Both scale the amount and the multiplier of a reward that `CanMultiply`.
    Reward operator*(const BigInteger& factor) const;
    Reward operator*(float factor) const;
    Reward operator*(std::integral auto factor) const { return *this * BigInteger(factor); }
    Reward operator+(const BigInteger& amount) const;

    static constexpr FormerName FormerNames[] = {{"_gameMode", "GameMode"}};
    RECORD(Reward, (), _rewardType, _useCurrencyLikeMultiplier, _currency, _multiplier, _value, _boosterType, _skin,
           _gameMode, _rewardDescription)
};

/// Applies rewards to the player's state.
class IRewardClaimer {
public:
    virtual ~IRewardClaimer() = default;
    virtual void ClaimReward(const Reward& reward) = 0;

    void ClaimRewards(std::span<const Reward> rewards) {
        for (const Reward& reward : rewards)
            ClaimReward(reward);
    }
};

} // namespace QuorvexGames::Valdrune::Rewards

namespace QuorvexGames::Valdrune {
using Rewards::IRewardClaimer;
using Rewards::Reward;
using Rewards::RewardType;
} // namespace QuorvexGames::Valdrune
