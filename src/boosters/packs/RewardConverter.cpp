/*
 * Splits a booster pack into random lots. The base class collects and shuffles the types that may
 * appear, then the subclass draws how many to use, gives each the smallest share and spreads the
 * rest at random up to the largest share.
 */
#include "boosters/packs/RewardConverter.h"

#include "boosters/BoosterManager.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "core/util/RandomExtensions.h"

namespace QuorvexGames::Valdrune {
namespace {

/// Fewer types than boosters, where the settings allow it, and never more.
int DrawLotCount(IntRange lots, std::int64_t amount) {
    // For 2 to 5 lots and an amount of 3, the range becomes 2 to 2. For an amount of 1 both ends
    // become 1, since the lower end wins over amount - 1.
    lots._min = int(std::min<std::int64_t>(lots._min, amount));
    lots._max = int(std::max<std::int64_t>(std::min<std::int64_t>(lots._max, amount - 1), lots._min));
    return lots.GetRandomValue();
}

} // namespace

BoosterLots RewardConverterBase::OpenBoostersPack(std::uint32_t amount) {
    std::vector<BoosterType> available;
    for (const Asset<ConfigBooster>& booster : _manager.Config()._boosters)
        if (IsAvailable(booster->_boosterType))
            available.push_back(booster->_boosterType);
    // Once shuffled, the first few types are a random draw without repeats.
    RandomExtensions::Shuffle(available);
    return OpenBoostersPack(available, amount);
}

bool RewardConverterBase::IsAvailable(BoosterType type) const {
    return _manager.BoostersSaveDataContainer().IsUnlocked(type);
}

BoosterLots RevampedRewardConverter::OpenBoostersPack(std::span<const BoosterType> available, std::uint32_t amount) {
    const BoosterPackSettings& settings = _manager.Config()._packs;
    // The ratios are percentages of the pack. With 20 and 50, a pack of 10 gives each lot 2 to 5.
    // The least is never below 1, so no drawn type comes out empty, and the most is rounded up.
    const auto least = std::max(std::uint32_t(double(settings._ratio.x) * amount / 100), 1u);
    const auto most = std::uint32_t(std::ceil(std::min(double(settings._ratio.y), 100.0) * amount / 100));

    BoosterLots lots;
    // The draw must not ask for more types than are available.
    for (const BoosterType type : available.first(DrawLotCount(settings._distinctLots, amount)))
        lots.emplace_back(type, least);

    // The settings are checked when they are loaded, so there is always room for what remains.
    for (auto remaining = std::uint32_t(amount - lots.size() * least); remaining > 0;) {
        for (auto& [type, count] : lots) {
            const int room = int(std::min({most - count, remaining, std::uint32_t(INT_MAX)}));
            // A lot with room takes at least one, so each pass brings the remainder down and the
            // loop ends.
            const int extra = room > 0 ? 1 + Random::Range(0, room) : 0;
            count += extra;
            remaining -= extra;
        }
    }
    return lots;
}

bool RevampedRewardConverter::IsAvailable(BoosterType type) const {
    return type != BoosterType::BonusAuxiliaryDrone || RewardConverterBase::IsAvailable(type);
}

} // namespace QuorvexGames::Valdrune
