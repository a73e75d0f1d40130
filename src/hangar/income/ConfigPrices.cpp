/*
 * Looks up prices and income by level. Parts and income go on past the end of their tables with
 * growth multipliers, which MultiplierOf finds for both, while cell prices end with their table.
 * Part prices are built up step by step through a cache that the caller owns; an income price
 * comes from a closed formula.
 */
#include "hangar/income/ConfigPrices.h"

#include "engine/storage/DefineAsset.h"

namespace QuorvexGames::Valdrune {
namespace {

float MultiplierOf(const std::vector<LevelMultiplier>& rows, int level) {
    if (rows.empty())
        throw std::invalid_argument(fmt::format("Data of {0} place doesnt exists", level));
    // Needs rows in ascending order. With rows from 1, 10 and 20, level 12 gets the row from 10,
    // and level 20 falls out of the loop to the last row.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        if (rows[i]._level == level || (rows[i]._level < level && rows[i + 1]._level > level))
            return rows[i]._multiplier;
    return rows.back()._multiplier;
}

/// How many times the last row's price an income level costs.
template <class Real>
Real PriceFactor(Real base, int level) {
    // The formula below would divide by zero for this base; level - 1 is its limit. With a base of
    // 2, level 3 gives 4 * 3 / 1 = 12.
    if (base == 1)
        return Real(level - 1);
    const Real power = std::pow(base, Real(level - 1));
    return power * (power - 1) / (base - 1);
}

} // namespace

BigInteger ConfigPartPrices::GetPartPriceByLevel(PartPriceCache& cache, int level) const {
    const int tableLength = int(_tutorialPartPrices.size());
    if (level <= tableLength)
        return _tutorialPartPrices.at(std::max(level - 1, 0));
    // The cache only goes forward, so a lower level starts over from the default price. With ten
    // table rows, a default of 100 and a multiplier of 1.05, level 11 costs 100 and level 12 costs
    // 105, leaving {11, 105}.
    if (cache.MaxCachedLevel < tableLength || cache.MaxCachedLevel >= level || cache.CurrentCachedPrice == 0)
        cache = {tableLength, _defaultPrice};

    // In decimal fixed point, so that 100 times 1.05 is 105 and not just under it.
    constexpr std::int64_t One = 1'000'000'000'000'000'000, MultiplierOne = 1'000'000;
    BigInteger price = cache.CurrentCachedPrice * One;
    for (int step = cache.MaxCachedLevel; step < level - 1; ++step)
        price = price * std::llround(double(GetMultiplierByLevel(step)) * MultiplierOne) / MultiplierOne;
    cache = {level - 1, price / One};
    return cache.CurrentCachedPrice;
}

float ConfigPartPrices::GetMultiplierByLevel(int level) const {
    return MultiplierOf(_partMultipliers, level);
}

std::optional<int> ConfigGridCellPrices::GetPrice(int number) const {
    // Numbers below 1 get the first cell's price.
    if (number > int(_gridCellPrices.size()) || _gridCellPrices.empty())
        return std::nullopt;
    return _gridCellPrices[std::max(number - 1, 0)];
}

BigIncomeLevel ConfigIncomeLevels::GetIncomeData(int level) const {
    const int tableLength = int(_incomeLevels.size());
    if (level <= tableLength) {
        const IncomeLevel& row = _incomeLevels.at(level - 1);
        return {row._income, row._price};
    }

    const IncomeLevel& last = _incomeLevels.back();
    double income = last._income;
    for (int step = tableLength; step < level && std::isfinite(income); ++step)
        income *= GetMultiplierByLevel(step);
    double factor = PriceFactor(_incomePriceMultiplier, level);
    // A float overflows past about 3.4e38, and the factor is then worked out again in double.
    if (!std::isfinite(factor))
        factor = PriceFactor(double(_incomePriceMultiplier), level);
    return {BigInteger::FromDouble(income), BigInteger::FromDouble(std::max(last._price * factor, 1.0))};
}

float ConfigIncomeLevels::GetMultiplierByLevel(int level) const {
    return MultiplierOf(_incomeMultipliers, level);
}

void ConfigIncomeLevels::Validate() const {
    // GetIncomeData calls back() on the levels, which needs at least one, and MultiplierOf throws
    // without rows.
    if (_incomeLevels.empty() || _incomeMultipliers.empty())
        Fail("the income needs one level and one multiplier at least");
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigPartPrices)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigPartSellPrices)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigGridCellPrices)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigIncomeLevels)
