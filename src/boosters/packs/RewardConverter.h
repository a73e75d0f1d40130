#pragma once

#include "data/GameEnums.h"

#include <span>
#include <vector>

namespace QuorvexGames::Valdrune {

class BoosterManager;

/// Booster types with their counts.
using BoosterLots = std::vector<std::pair<BoosterType, std::uint32_t>>;

class IBoosterPackConverter {
public:
    virtual ~IBoosterPackConverter() = default;

    /// Draws what a pack holds, without granting it. The counts add up to `amount`, and no type comes twice.
    virtual BoosterLots OpenBoostersPack(std::uint32_t amount) = 0;
};

/// Finds the types that a pack may hold, and leaves the split to its subclass.
class RewardConverterBase : public IBoosterPackConverter {
public:
    explicit RewardConverterBase(BoosterManager& manager) : _manager(manager) {}

    BoosterLots OpenBoostersPack(std::uint32_t amount) final;

protected:
    /// `available` is shuffled.
    virtual BoosterLots OpenBoostersPack(std::span<const BoosterType> available, std::uint32_t amount) = 0;
    /// Whether the player has unlocked the type.
    virtual bool IsAvailable(BoosterType type) const;

    BoosterManager& _manager;
};

/// Splits a pack by `BoosterPackSettings`, among all types but a bonus drone that the player has never owned.
class RevampedRewardConverter final : public RewardConverterBase {
public:
    using RewardConverterBase::OpenBoostersPack;
    using RewardConverterBase::RewardConverterBase;

private:
    BoosterLots OpenBoostersPack(std::span<const BoosterType> available, std::uint32_t amount) override;
    bool IsAvailable(BoosterType type) const override;
};

} // namespace QuorvexGames::Valdrune
